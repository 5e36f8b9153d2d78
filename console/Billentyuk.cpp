// Key decoding: UTF-8 characters, the escape sequences of the common terminals with their Shift,
// Ctrl and Alt, ESC before a key as Alt, and the lone Esc that only a timeout can tell from the
// start of a sequence.
#include "console/Billentyuk.hpp"

#include <array>

#include "console/Utf8.hpp"

namespace konzol {

namespace {

constexpr unsigned char Esc = 0x1B;
constexpr std::size_t SorozatHatar = 32;  // longest escape sequence held; longer ones are dropped
constexpr std::size_t TomoritesiKuszob = 4096;  // decoded bytes kept before the buffer is compacted

// Modifiers as xterm adds them up in its parameter (1 + the sum).
constexpr unsigned ShiftM = 1, AltM = 2, CtrlM = 4, MetaM = 8;

// The keys with no character; F1 to F12 are F1 + 0..11.
enum Gomb : int { F1 = 0, Fel = 12, Le, Balra, Jobbra, Home, End, PgUp, PgDn, Ins, Del, Kozep, Tab,
                  GombDb };

// A key's PC codes, plain and with Shift, Ctrl or Alt.
struct Kodok {
  std::uint8_t sima, shift, ctrl, alt;
};

constexpr std::array<Kodok, GombDb> KodTabla() {
  std::array<Kodok, GombDb> t{};
  for (int i = 0; i < 10; ++i) {
    const auto u = static_cast<std::uint8_t>(i);
    t[F1 + i] = {static_cast<std::uint8_t>(59 + u), static_cast<std::uint8_t>(84 + u),
                 static_cast<std::uint8_t>(94 + u), static_cast<std::uint8_t>(104 + u)};
  }
  t[F1 + 10] = {133, 135, 137, 139};
  t[F1 + 11] = {134, 136, 138, 140};
  // Shift with a grey key gives its plain code.
  t[Fel] = {72, 72, 141, 152};
  t[Le] = {80, 80, 145, 160};
  t[Balra] = {75, 75, 115, 155};
  t[Jobbra] = {77, 77, 116, 157};
  t[Home] = {71, 71, 119, 151};
  t[End] = {79, 79, 117, 159};
  t[PgUp] = {73, 73, 132, 153};
  t[PgDn] = {81, 81, 118, 161};
  t[Ins] = {82, 82, 146, 162};
  t[Del] = {83, 83, 147, 163};
  t[Kozep] = {kod::Kozep, kod::Kozep, 143, kod::AltMas};
  t[Tab] = {kod::ShiftTab, kod::ShiftTab, 148, 165};  // comes with Shift only: CSI Z
  return t;
}
constexpr std::array<Kodok, GombDb> Kodtabla = KodTabla();

// A chord the PC has no code for takes its strongest modifier, Alt over Ctrl over Shift, the
// order in which the PC's keyboard handler looks at them: Ctrl+Shift+F1 is Ctrl+F1, Ctrl+Alt+Up
// is Alt+Up.
std::uint8_t PcKod(int g, unsigned mod) {
  const Kodok& k = Kodtabla[static_cast<std::size_t>(g)];
  if (mod & AltM) return k.alt;
  if (mod & CtrlM) return k.ctrl;
  if (mod & ShiftM) return k.shift;
  return k.sima;
}

// Alt with a character: the Alt code of its key on the US layout; with Shift (a capital, "!")
// it is the same key's. Alt with a key that has no Alt code gives AltMas.
std::uint8_t AltKod(char32_t c) {
  switch (c) {
    case U'\b': case 0x7F: return 14;  // Backspace
    case U'\r': case U'\n': return 28;  // Enter
    case U'\t': return kod::ShiftTab;  // the Linux console sends ESC TAB for Shift+Tab
    case U' ': return 57;
    default: break;
  }
  if (c < 0x20) return AltKod(c + 0x40);  // Alt with Ctrl+A is Alt+A, as Alt outranks Ctrl
  if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  struct Sor {
    std::u32string_view betuk, shifttel;
    std::array<std::uint8_t, 12> kodok;
  };
  static constexpr Sor sorok[] = {
      {U"qwertyuiop", U"", {16, 17, 18, 19, 20, 21, 22, 23, 24, 25}},
      {U"asdfghjkl", U"", {30, 31, 32, 33, 34, 35, 36, 37, 38}},
      {U"zxcvbnm", U"", {44, 45, 46, 47, 48, 49, 50}},
      {U"1234567890-=", U"!@#$%^&*()_+",
       {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131}},
      {U"[];'`\\,./", U"{}:\"~|<>?", {26, 27, 39, 40, 41, 43, 51, 52, 53}},
  };
  for (const Sor& s : sorok) {
    for (std::size_t i = 0; i < s.betuk.size(); ++i) {
      if (s.betuk[i] == c || (i < s.shifttel.size() && s.shifttel[i] == c)) return s.kodok[i];
    }
  }
  return kod::AltMas;
}

// A key before it becomes a PC code: a character or a key with no character, with modifiers.
struct Jel {
  bool gombos = false;
  char32_t kar = 0;
  int gomb = 0;
  unsigned mod = 0;
};

Jel KarJel(char32_t k) { return {false, k, 0, 0}; }
Jel GombJel(int g, unsigned mod = 0) { return {true, 0, g, mod}; }
Jel Altos(Jel j) {
  j.mod |= AltM;
  return j;
}

Billentyu Billentyuve(const Jel& j) {
  if (j.gombos) return Billentyu::Kiterjesztett(PcKod(j.gomb, j.mod));
  if (j.mod & AltM) return Billentyu::Kiterjesztett(AltKod(j.kar));
  if (j.kar == 0) return Billentyu::Kiterjesztett(kod::CtrlSpace);  // NUL
  return Billentyu::Karakter(j.kar);
}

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
  Jel jel{};
};

Lepes Kulcs(std::size_t n, Jel j) { return {Fajta::Kulcs, n, j}; }
Lepes Eldobas(std::size_t n) { return {Fajta::Eldobas, n, {}}; }
Lepes Varakozas() { return {Fajta::Varakozas, 0, {}}; }

unsigned char Bajt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

bool Torzs(unsigned char c) { return c >= 0x20 && c <= 0x3F; }  // parameter or intermediate
bool Zaro(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool Nyomtathato(unsigned char c) { return c >= 0x20 && c <= 0x7E; }
bool Szamjegy(unsigned char c) { return c >= '0' && c <= '9'; }

// xterm's modifier parameter. Meta counts as Alt; flags above Meta (the lock keys that some
// terminals add) are ignored.
unsigned ParameterMod(int m) {
  if (m < 2) return 0;
  unsigned bitek = static_cast<unsigned>(m - 1) & 0xF;
  if (bitek & MetaM) bitek = (bitek & ~MetaM) | AltM;
  return bitek;
}

// The VT220 "~" keys by their number (rxvt ends the same numbers in "$", "^" or "@").
std::optional<Jel> TildeJel(int n) {
  switch (n) {
    case 1: case 7: return GombJel(Home);
    case 4: case 8: return GombJel(End);
    case 2: return GombJel(Ins);
    case 3: return GombJel(Del);
    case 5: return GombJel(PgUp);
    case 6: return GombJel(PgDn);
    case 23: return GombJel(F1 + 10);
    case 24: return GombJel(F1 + 11);
    default: break;
  }
  if (n >= 11 && n <= 15) return GombJel(F1 + (n - 11));
  if (n >= 17 && n <= 21) return GombJel(F1 + 5 + (n - 17));  // 16 is a gap in the numbering
  // F13-F20 (gaps at 27 and 30): the ten-key layouts of the VT220, the Linux console and rxvt
  // send them for Shift+F3..F10, having given F11 and F12 to Shift+F1 and F2.
  if (n == 25 || n == 26) return GombJel(F1 + 2 + (n - 25), ShiftM);
  if (n == 28 || n == 29) return GombJel(F1 + 4 + (n - 28), ShiftM);
  if (n >= 31 && n <= 34) return GombJel(F1 + 6 + (n - 31), ShiftM);
  return std::nullopt;
}

// Final letters that CSI and SS3 share. rxvt's lower case arrows are Shift ones after CSI and
// Ctrl ones after SS3.
std::optional<Jel> BetuJel(unsigned char c, bool csi) {
  switch (c) {
    case 'A': return GombJel(Fel);
    case 'B': return GombJel(Le);
    case 'C': return GombJel(Jobbra);
    case 'D': return GombJel(Balra);
    case 'a': return GombJel(Fel, csi ? ShiftM : CtrlM);
    case 'b': return GombJel(Le, csi ? ShiftM : CtrlM);
    case 'c': return GombJel(Jobbra, csi ? ShiftM : CtrlM);
    case 'd': return GombJel(Balra, csi ? ShiftM : CtrlM);
    case 'H': return GombJel(Home);
    case 'F': return GombJel(End);
    case 'E': case 'G': return GombJel(Kozep);
    case 'P': case 'Q': case 'R': case 'S': return GombJel(F1 + (c - 'P'));
    default: return std::nullopt;
  }
}

// The numeric keypad in application mode still means its characters.
std::optional<Jel> BillentyuzetJel(unsigned char c) {
  if (c >= 'p' && c <= 'y') return KarJel(U'0' + (c - 'p'));
  switch (c) {
    case 'j': return KarJel(U'*');
    case 'k': return KarJel(U'+');
    case 'l': return KarJel(U',');
    case 'm': return KarJel(U'-');
    case 'n': return KarJel(U'.');
    case 'o': return KarJel(U'/');
    case 'X': return KarJel(U'=');
    case 'M': return KarJel(U'\r');
    default: return std::nullopt;
  }
}

// The numeric parameters of a body, at most three; nothing if it holds any other byte (a
// private or intermediate byte means a report, not a key).
struct Parameterek {
  std::array<int, 3> p{};
  std::size_t db = 0;
};

std::optional<Parameterek> Parameterei(std::string_view torzs) {
  Parameterek ki;
  if (torzs.empty()) return ki;
  ki.db = 1;
  for (const char ch : torzs) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == ';') {
      ++ki.db;
    } else if (!Szamjegy(c)) {
      return std::nullopt;
    } else if (ki.db <= ki.p.size() && ki.p[ki.db - 1] < 1000) {
      ki.p[ki.db - 1] = ki.p[ki.db - 1] * 10 + (c - '0');
    }
  }
  return ki;
}

// A whole CSI or SS3 sequence.
std::optional<Jel> Ertelmez(std::string_view torzs, unsigned char zaro, bool csi) {
  const auto p = Parameterei(torzs);
  if (!p) return std::nullopt;
  if (csi && (zaro == '~' || zaro == '$' || zaro == '^' || zaro == '@')) {
    auto j = TildeJel(p->p[0]);
    if (!j) return std::nullopt;
    // xterm: CSI n;m ~. rxvt: "$" Shift, "^" Ctrl, "@" Ctrl+Shift.
    if (zaro == '~') j->mod |= ParameterMod(p->p[1]);
    if (zaro == '$' || zaro == '@') j->mod |= ShiftM;
    if (zaro == '^' || zaro == '@') j->mod |= CtrlM;
    return j;
  }
  // A letter's modifier is its second parameter (CSI 1;5C), or its only one (SS3 5C).
  const unsigned mod = ParameterMod(p->db >= 2 ? p->p[1] : p->p[0]);
  if (csi && zaro == 'Z') return GombJel(Tab, ShiftM | mod);
  if (auto j = BetuJel(zaro, csi)) {
    j->mod |= mod;
    return j;
  }
  if (!csi) return BillentyuzetJel(zaro);
  return std::nullopt;
}

// A sequence after ESC "[" (csi) or ESC "O": the body bytes from index 2, then one final byte.
Lepes Sorozat(std::string_view b, bool csi) {
  std::size_t i = 2;
  if (csi && i < b.size() && b[i] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (b.size() < 4) return Varakozas();
    const unsigned char c = Bajt(b, 3);
    if (!Nyomtathato(c)) return Eldobas(3);
    if (c >= 'A' && c <= 'E') return Kulcs(4, GombJel(F1 + (c - 'A')));
    return Eldobas(4);
  }
  bool csakSzam = true;  // a body of digits only ends in rxvt's "$" as in a final byte
  for (; i < b.size(); ++i) {
    const unsigned char c = Bajt(b, i);
    if (Zaro(c) || (csi && c == '$' && csakSzam && i > 2)) {
      const auto j = Ertelmez(b.substr(2, i - 2), c, csi);
      return j ? Kulcs(i + 1, *j) : Eldobas(i + 1);
    }
    if (!Torzs(c)) return Eldobas(i);  // cannot continue: drop what came, decode c afresh
    if (i + 1 >= SorozatHatar) return {Fajta::Tulhosszu, i + 1, {}};
    csakSzam = csakSzam && Szamjegy(c);
  }
  return Varakozas();
}

// ESC and "[" or "O" that start no sequence: Alt with that letter on a terminal; elsewhere the
// Esc key, the letter then typed as it stands.
Lepes Bevezeto(std::string_view b, bool escAlt) {
  if (escAlt) return Kulcs(2, Altos(KarJel(Bajt(b, 1))));
  return Kulcs(1, KarJel(Esc));
}

// The bytes from ESC "[" or ESC "O" on.
Lepes Bevezetes(std::string_view b, bool escAlt) {
  const Lepes l = Sorozat(b, b[1] == '[');
  if (l.fajta == Fajta::Eldobas && l.hossz == 2) return Bevezeto(b, escAlt);
  return l;
}

// A character of two to four bytes. A byte that cannot come next makes the lead byte a
// stand-in on its own, so each bad byte gives one stand-in and nothing good is swallowed.
Lepes Utf8(std::string_view b) {
  const unsigned char e = Bajt(b, 0);
  const int n = SorozatHossz(e);
  if (n == 0) return Kulcs(1, KarJel(Helyettesito));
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
    if (c < also || c > felso) return Kulcs(1, KarJel(Helyettesito));
    k = (k << 6) | (c & 0x3F);
  }
  return Kulcs(static_cast<std::size_t>(n), KarJel(k));
}

// One character, a control included (b is not empty).
Lepes Karakter(std::string_view b) {
  const unsigned char c = Bajt(b, 0);
  if (c < 0x80) return Kulcs(1, KarJel(c));
  return Utf8(b);
}

// What the bytes after a leading ESC made, taken as Alt with that key.
Lepes Altkent(Lepes l) {
  if (l.fajta == Fajta::Varakozas) return l;
  ++l.hossz;
  if (l.fajta == Fajta::Kulcs) l.jel = Altos(l.jel);
  return l;
}

// ESC and a key, on a terminal: Alt with that key. ESC ESC before "[" or "O" is Alt with an
// escape sequence (rxvt's Alt+Up is ESC ESC [ A); before anything else it is the Esc key
// pressed twice, so the second ESC is decoded afresh.
Lepes AltKulcs(std::string_view b) {
  const std::string_view r = b.substr(1);
  if (Bajt(r, 0) != Esc) return Altkent(Karakter(r));
  if (r.size() < 2) return Varakozas();
  const unsigned char e = Bajt(r, 1);
  if (e == '[' || e == 'O') return Altkent(Bevezetes(r, true));
  return Kulcs(1, KarJel(Esc));
}

// What the bytes at the front make (b is not empty).
Lepes Elso(std::string_view b, bool escAlt) {
  if (Bajt(b, 0) != Esc) return Karakter(b);
  if (b.size() < 2) return Varakozas();
  const unsigned char d = Bajt(b, 1);
  if (d == '[' || d == 'O') return Bevezetes(b, escAlt);
  if (!escAlt) return Kulcs(1, KarJel(Esc));  // the Esc key; d afresh
  return AltKulcs(b);
}

// What the timeout makes of bytes that were waiting for more.
Lepes Lejart(std::string_view b, bool escAlt) {
  // A cut-off character: its lead byte is a stand-in, the rest follows.
  if (Bajt(b, 0) != Esc) return Kulcs(1, KarJel(Helyettesito));
  if (b.size() == 1) return Kulcs(1, KarJel(Esc));
  const unsigned char d = Bajt(b, 1);
  if (d == '[' || d == 'O') return b.size() == 2 ? Bevezeto(b, escAlt) : Eldobas(b.size());
  // Only a terminal holds ESC before anything else. ESC ESC alone is Esc twice.
  if (d == Esc) return b.size() == 2 ? Kulcs(1, KarJel(Esc)) : Altkent(Lejart(b.substr(1), true));
  return Kulcs(b.size(), Altos(KarJel(Helyettesito)));  // Alt with a cut-off character
}

}  // namespace

std::vector<TerminfoKulcs> TerminfoKulcsok() {
  std::vector<TerminfoKulcs> ki;
  const auto add = [&ki](std::string nev, int g, unsigned mod) {
    ki.push_back({std::move(nev), Billentyuve(GombJel(g, mod))});
  };
  for (int i = 0; i < 12; ++i) add("kf" + std::to_string(i + 1), F1 + i, 0);
  // Their standard names, then xterm's: Shift alone, and 3..8 for the modifiers it adds as
  // its parameter (CSI 1;5C is kRIT5).
  struct Nev {
    const char* sima;
    const char* shift;
    const char* xterm;
    int gomb;
  };
  constexpr Nev nevek[] = {
      {"kcuu1", "kUP", "kUP", Fel},      {"kcud1", "kDN", "kDN", Le},       {"kcub1", "kLFT", "kLFT", Balra},
      {"kcuf1", "kRIT", "kRIT", Jobbra}, {"khome", "kHOM", "kHOM", Home},   {"kend", "kEND", "kEND", End},
      {"kpp", "kPRV", "kPRV", PgUp},     {"knp", "kNXT", "kNXT", PgDn},     {"kich1", "kIC", "kIC", Ins},
      {"kdch1", "kDC", "kDC", Del},      {"kb2", nullptr, nullptr, Kozep},
  };
  for (const Nev& n : nevek) {
    add(n.sima, n.gomb, 0);
    if (n.shift != nullptr) add(n.shift, n.gomb, ShiftM);
    for (unsigned m = 3; n.xterm != nullptr && m <= 8; ++m) add(n.xterm + std::to_string(m), n.gomb, m - 1);
  }
  add("ka1", Home, 0);
  add("ka3", PgUp, 0);
  add("kc1", End, 0);
  add("kc3", PgDn, 0);
  add("kcbt", Tab, ShiftM);
  return ki;
}

bool Dekoder::Tanul(std::string_view sorozat, Billentyu kulcs) {
  if (sorozat.size() < 2 || Bajt(sorozat, 0) != Esc || sorozat.size() > SorozatHatar) return false;
  Dekoder sajat(escAlt_);
  sajat.Etet(sorozat);
  const auto elso = sajat.Kovetkezo(true);
  if (elso && elso->kar == 0 && !sajat.Kovetkezo(true) && !sajat.Fuggoben()) return false;
  tanult_.emplace_back(sorozat, kulcs);
  return true;
}

std::optional<Billentyu> Dekoder::Tanultbol(std::string_view b, bool& varni) {
  for (const auto& [s, kulcs] : tanult_) {
    if (b.starts_with(s)) {
      Elvesz(s.size());
      return kulcs;
    }
    varni = varni || std::string_view(s).starts_with(b);
  }
  return std::nullopt;
}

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
  if (!eldobas_ && hol_ < puffer_.size()) {
    // An ASCII byte but ESC and NUL is its own key: no sequence and no learned string starts
    // with it (a typed line takes this way, a paste key after key).
    const unsigned char c = Bajt(puffer_, hol_);
    if (c != 0 && c != Esc && c < 0x80) {
      Elvesz(1);
      return Billentyu::Karakter(c);
    }
  }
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
    bool varni = false;
    if (auto k = Tanultbol(b, varni)) return k;
    if (varni && !lejart_) return std::nullopt;
    Lepes l = Elso(b, escAlt_);
    if (l.fajta == Fajta::Varakozas) {
      if (!lejart_) return std::nullopt;
      l = Lejart(b, escAlt_);
    }
    Elvesz(l.hossz);
    if (l.fajta == Fajta::Kulcs) return Billentyuve(l.jel);
    if (l.fajta == Fajta::Tulhosszu) eldobas_ = true;
  }
}

bool Dekoder::Fuggoben() const { return eldobas_ || hol_ < puffer_.size(); }

}  // namespace konzol
