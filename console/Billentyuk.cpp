// Key decoding: UTF-8 characters, the escape sequences of the common terminals, and the lone Esc
// that only a timeout can tell from the start of a sequence.
#include "console/Billentyuk.hpp"

#include "console/Utf8.hpp"

namespace konzol {

namespace {

constexpr unsigned char Esc = 0x1B;
constexpr std::size_t SorozatHatar = 32;  // longest escape sequence held; longer ones are dropped
constexpr std::size_t TomoritesiKuszob = 4096;  // decoded bytes kept before the buffer is compacted

// What the bytes at the front of the buffer make.
enum class Fajta {
  Kulcs,      // a key, of hossz bytes
  Eldobas,    // hossz bytes that make no key
  Tulhosszu,  // hossz bytes of a sequence over the limit; its rest is dropped as it comes
  Varakozas,  // all the bytes may still become a key
};

struct Lepes {
  Fajta fajta;
  std::size_t hossz = 0;
  Billentyu kulcs{};
};

Lepes Kulcs(std::size_t n, Billentyu b) { return {Fajta::Kulcs, n, b}; }
Lepes Eldobas(std::size_t n) { return {Fajta::Eldobas, n, {}}; }
Lepes Varakozas() { return {Fajta::Varakozas, 0, {}}; }
Billentyu Kar(char32_t k) { return Billentyu::Karakter(k); }
Billentyu Kit(int kod) { return Billentyu::Kiterjesztett(static_cast<std::uint8_t>(kod)); }

unsigned char Bajt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

bool Torzs(unsigned char c) { return c >= 0x20 && c <= 0x3F; }  // parameter or intermediate
bool Zaro(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool Nyomtathato(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
bool Szamjegy(unsigned char c) { return c >= '0' && c <= '9'; }

// The VT220 "~" keys by their number (rxvt ends the same numbers in "$", "^" or "@").
std::optional<Billentyu> TildeKulcs(int n) {
  switch (n) {
    case 1: case 7: return Kit(kod::Home);
    case 4: case 8: return Kit(kod::End);
    case 2: return Kit(kod::Ins);
    case 3: return Kit(kod::Del);
    case 5: return Kit(kod::PgUp);
    case 6: return Kit(kod::PgDn);
    case 23: return Kit(kod::F11);
    case 24: return Kit(kod::F12);
    default: break;
  }
  if (n >= 11 && n <= 15) return Kit(kod::F1 + (n - 11));
  if (n >= 17 && n <= 21) return Kit(kod::F1 + 5 + (n - 17));  // 16 is a gap in the numbering
  return std::nullopt;
}

// Final letters that CSI and SS3 share; rxvt's lower case arrows are the modified ones.
std::optional<Billentyu> BetuKulcs(unsigned char c) {
  switch (c) {
    case 'A': case 'a': return Kit(kod::Fel);
    case 'B': case 'b': return Kit(kod::Le);
    case 'C': case 'c': return Kit(kod::Jobbra);
    case 'D': case 'd': return Kit(kod::Balra);
    case 'H': return Kit(kod::Home);
    case 'F': return Kit(kod::End);
    case 'P': case 'Q': case 'R': case 'S': return Kit(kod::F1 + (c - 'P'));
    default: return std::nullopt;
  }
}

// The numeric keypad in application mode still means its characters.
std::optional<Billentyu> BillentyuzetKulcs(unsigned char c) {
  if (c >= 'p' && c <= 'y') return Kar(U'0' + (c - 'p'));
  switch (c) {
    case 'j': return Kar(U'*');
    case 'k': return Kar(U'+');
    case 'l': return Kar(U',');
    case 'm': return Kar(U'-');
    case 'n': return Kar(U'.');
    case 'o': return Kar(U'/');
    case 'X': return Kar(U'=');
    case 'M': return Kar(U'\r');
    default: return std::nullopt;
  }
}

// A whole CSI or SS3 sequence. Only plain numeric parameters make a key; the modifier
// parameters of xterm are ignored, and private or intermediate bytes mean a report, not a key.
std::optional<Billentyu> Ertelmez(std::string_view torzs, unsigned char zaro, bool csi) {
  int elso = 0;  // the first parameter
  bool elsoben = true;
  for (const char ch : torzs) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';') {
      elsoben = false;
    } else if (!Szamjegy(c)) {
      return std::nullopt;
    } else if (elsoben && elso < 1000) {
      elso = elso * 10 + (c - '0');
    }
  }
  if (!csi) {
    if (auto k = BetuKulcs(zaro)) return k;
    return BillentyuzetKulcs(zaro);
  }
  if (zaro == '~' || zaro == '$' || zaro == '^' || zaro == '@') return TildeKulcs(elso);
  if (zaro == 'Z') return Kit(kod::ShiftTab);
  return BetuKulcs(zaro);
}

// A sequence after ESC "[" (csi) or ESC "O": the body bytes from index 2, then one final byte.
Lepes Sorozat(std::string_view b, bool csi) {
  std::size_t i = 2;
  if (csi && i < b.size() && b[i] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (b.size() < 4) return Varakozas();
    const unsigned char c = Bajt(b, 3);
    if (!Nyomtathato(c)) return Eldobas(3);
    if (c >= 'A' && c <= 'E') return Kulcs(4, Kit(kod::F1 + (c - 'A')));
    return Eldobas(4);
  }
  bool csakSzam = true;  // a body of digits only ends in rxvt's "$" as in a final byte
  for (; i < b.size(); ++i) {
    const unsigned char c = Bajt(b, i);
    if (Zaro(c) || (csi && c == '$' && csakSzam && i > 2)) {
      const auto k = Ertelmez(b.substr(2, i - 2), c, csi);
      return k ? Kulcs(i + 1, *k) : Eldobas(i + 1);
    }
    if (!Torzs(c)) return Eldobas(i);  // cannot continue: drop what came, decode c afresh
    if (i + 1 >= SorozatHatar) return {Fajta::Tulhosszu, i + 1, {}};
    csakSzam = csakSzam && Szamjegy(c);
  }
  return Varakozas();
}

// A character of two to four bytes. A byte that cannot come next makes the lead byte a
// stand-in on its own, so each bad byte gives one stand-in and nothing good is swallowed.
Lepes Utf8(std::string_view b) {
  const unsigned char e = Bajt(b, 0);
  const int n = SorozatHossz(e);
  if (n == 0) return Kulcs(1, Kar(Helyettesito));
  char32_t k = e & (0x7F >> n);
  for (std::size_t j = 1; j < static_cast<std::size_t>(n); ++j) {
    if (j >= b.size()) return Varakozas();
    const unsigned char c = Bajt(b, j);
    unsigned char also = 0x80, felso = 0xBF;
    if (j == 1) {
      // The second byte already rules out overlong forms, surrogates and code points past U+10FFFF.
      if (e == 0xE0) also = 0xA0;
      if (e == 0xED) felso = 0x9F;
      if (e == 0xF0) also = 0x90;
      if (e == 0xF4) felso = 0x8F;
    }
    if (c < also || c > felso) return Kulcs(1, Kar(Helyettesito));
    k = (k << 6) | (c & 0x3F);
  }
  return Kulcs(static_cast<std::size_t>(n), Kar(k));
}

// What the bytes at the front make (b is not empty).
Lepes Elso(std::string_view b) {
  const unsigned char c = Bajt(b, 0);
  if (c == 0) return Kulcs(1, Kit(kod::CtrlSpace));
  if (c == Esc) {
    if (b.size() < 2) return Varakozas();
    const unsigned char d = Bajt(b, 1);
    if (d == '[') return Sorozat(b, true);
    if (d == 'O') return Sorozat(b, false);
    if (Nyomtathato(d)) return Eldobas(2);  // Alt with a key: no key of ours
    return Kulcs(1, Kar(Esc));  // nothing can follow it: the Esc key, and d afresh
  }
  if (c < 0x80) return Kulcs(1, Kar(c));
  return Utf8(b);
}

// What the timeout makes of bytes that were waiting for more.
Lepes Lejart(std::string_view b) {
  if (Bajt(b, 0) == Esc) return b.size() == 1 ? Kulcs(1, Kar(Esc)) : Eldobas(b.size());
  return Kulcs(1, Kar(Helyettesito));  // a cut-off character: its lead byte; the rest follows
}

}  // namespace

void Dekoder::Etet(std::string_view bajtok) {
  if (bajtok.empty()) return;
  puffer_.append(bajtok);
  lejart_ = false;
}

void Dekoder::Elvesz(std::size_t n) {
  hol_ += n;
  if (hol_ == puffer_.size()) {
    puffer_.clear();
    hol_ = 0;
  } else if (hol_ >= TomoritesiKuszob && 2 * hol_ >= puffer_.size()) {
    // Not on every key: a large paste would cost a move of all that follows per key.
    puffer_.erase(0, hol_);
    hol_ = 0;
  }
}

std::optional<Billentyu> Dekoder::Kovetkezo(bool idoLejart) {
  if (idoLejart) lejart_ = true;
  for (;;) {
    if (eldobas_) {
      std::size_t n = 0;
      const std::string_view b = std::string_view(puffer_).substr(hol_);
      while (n < b.size() && Torzs(Bajt(b, n))) ++n;
      if (n < b.size()) {
        if (Zaro(Bajt(b, n))) ++n;  // its final byte; any other byte is decoded afresh
        eldobas_ = false;
      } else if (lejart_) {
        eldobas_ = false;
      }
      Elvesz(n);
      if (eldobas_) return std::nullopt;
    }
    const std::string_view b = std::string_view(puffer_).substr(hol_);
    if (b.empty()) return std::nullopt;
    Lepes l = Elso(b);
    if (l.fajta == Fajta::Varakozas) {
      if (!lejart_) return std::nullopt;
      l = Lejart(b);
    }
    Elvesz(l.hossz);
    if (l.fajta == Fajta::Kulcs) return l.kulcs;
    if (l.fajta == Fajta::Tulhosszu) eldobas_ = true;
  }
}

bool Dekoder::Fuggoben() const { return eldobas_ || hol_ < puffer_.size(); }

}  // namespace konzol
