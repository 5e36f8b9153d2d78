// UTF-8 decoding that never fails: bad bytes become one stand-in each, so the grid never drifts.
#include "console/Utf8.hpp"

namespace konzol {

// C0 and C1 could only start overlong forms and F5 upwards would pass 0x10FFFF, so they give 0
// just as continuation bytes do.
int SorozatHossz(unsigned char b) {
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

namespace {

// The smallest code point a sequence of n bytes may carry (overlong forms are invalid).
char32_t Legkisebb(int n) { return n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000; }

}  // namespace

char32_t KovetkezoKar(std::string_view utf8, std::size_t& p) {
  const auto b = static_cast<unsigned char>(utf8[p]);
  const int n = SorozatHossz(b);
  if (n == 1) {
    ++p;
    return b;
  }
  // With n == 0 the last mask is taken too, but the loop does not run and k is discarded.
  char32_t k = n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  int j = 1;
  for (; n > 0 && j < n && p + j < utf8.size(); ++j) {
    const char c = utf8[p + j];
    if (!Folytatas(c)) break;
    k = (k << 6) | (static_cast<unsigned char>(c) & 0x3F);
  }
  // j falls short of n when the text ends early or a byte does not continue the sequence; E0 80 80
  // has its full length but yields 0, below 0x800.
  const bool jo = n > 0 && j == n && k >= Legkisebb(n) && k <= 0x10FFFF && !(k >= 0xD800 && k <= 0xDFFF);
  p += jo ? static_cast<std::size_t>(n) : 1;
  return jo ? k : Helyettesito;
}

std::u32string Dekodol(std::string_view utf8) {
  std::u32string ki;
  // Each character takes at least one byte, so the byte count is enough room.
  ki.reserve(utf8.size());
  std::size_t p = 0;
  while (p < utf8.size()) ki.push_back(KovetkezoKar(utf8, p));
  return ki;
}

std::size_t KarakterSzam(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < utf8.size(); ++n) KovetkezoKar(utf8, p);
  return n;
}

void Hozzafuz(std::string& cel, char32_t k) {
  if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) k = Helyettesito;
  if (k < 0x80) {
    cel.push_back(static_cast<char>(k));
  } else if (k < 0x800) {
    cel.push_back(static_cast<char>(0xC0 | (k >> 6)));
    cel.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  } else if (k < 0x10000) {
    // U+20AC splits into 2, 02 and 2C, giving E2 82 AC.
    cel.push_back(static_cast<char>(0xE0 | (k >> 12)));
    cel.push_back(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
    cel.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  } else {
    cel.push_back(static_cast<char>(0xF0 | (k >> 18)));
    cel.push_back(static_cast<char>(0x80 | ((k >> 12) & 0x3F)));
    cel.push_back(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
    cel.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  }
}

std::string Kodol(std::u32string_view szoveg) {
  std::string ki;
  ki.reserve(szoveg.size());
  for (char32_t k : szoveg) Hozzafuz(ki, k);
  return ki;
}

}  // namespace konzol
