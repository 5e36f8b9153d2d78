// UTF-8 decoding that never fails: bad bytes become one stand-in each, so the grid never drifts.
#include "console/Utf8.hpp"

namespace konzol {

int SorozatHossz(unsigned char b) {
  if (b < 0x80) return 1;
  // C0 and C1 could only open overlong forms of code points below 0x80, so they lead nothing.
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

KarOlvasat ElsoKar(std::string_view b) {
  const auto e = static_cast<unsigned char>(b[0]);
  const int n = SorozatHossz(e);
  if (n == 1) return {e, 1};
  if (n == 0) return {Helyettesito, 1};
  // Keeps the lead's payload bits: E2 82 AC has n = 3, mask 0x0F, so k goes 0x2, 0x82, 0x20AC.
  char32_t k = e & (0x7F >> n);
  for (std::size_t j = 1; j < static_cast<std::size_t>(n); ++j) {
    // Tested only after the earlier bytes passed: E2 82 alone is unfinished, E2 41 is bad at once.
    if (j >= b.size()) return {0, 0};
    const auto c = static_cast<unsigned char>(b[j]);
    unsigned char also = 0x80, felso = 0xBF;
    if (j == 1) {
      // The second byte already rules out overlong forms, surrogates and code points past U+10FFFF.
      if (e == 0xE0) also = 0xA0;
      if (e == 0xED) felso = 0x9F;
      if (e == 0xF0) also = 0x90;
      if (e == 0xF4) felso = 0x8F;
    }
    if (c < also || c > felso) return {Helyettesito, 1};
    k = (k << 6) | (c & 0x3F);
  }
  return {k, static_cast<std::size_t>(n)};
}

char32_t KovetkezoKar(std::string_view utf8, std::size_t& p) {
  const KarOlvasat o = ElsoKar(utf8.substr(p));
  if (o.hossz == 0) {
    ++p;
    return Helyettesito;
  }
  p += o.hossz;
  return o.kar;
}

std::u32string Dekodol(std::string_view utf8) {
  std::u32string ki;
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

void Hozzafuz(std::string& hova, char32_t k) {
  if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) k = Helyettesito;
  if (k < 0x80) {
    hova.push_back(static_cast<char>(k));
  } else if (k < 0x800) {
    hova.push_back(static_cast<char>(0xC0 | (k >> 6)));
    hova.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  } else if (k < 0x10000) {
    hova.push_back(static_cast<char>(0xE0 | (k >> 12)));
    hova.push_back(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
    hova.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  } else {
    hova.push_back(static_cast<char>(0xF0 | (k >> 18)));
    hova.push_back(static_cast<char>(0x80 | ((k >> 12) & 0x3F)));
    hova.push_back(static_cast<char>(0x80 | ((k >> 6) & 0x3F)));
    hova.push_back(static_cast<char>(0x80 | (k & 0x3F)));
  }
}

std::string Kodol(std::u32string_view szoveg) {
  std::string ki;
  // A lower bound only: a code point takes up to four bytes.
  ki.reserve(szoveg.size());
  for (char32_t k : szoveg) Hozzafuz(ki, k);
  return ki;
}

}  // namespace konzol
