// The key decoder: bytes to keys. UTF-8 characters, escape sequences (read by Sorozatok) made PC
// codes (by PcKodok), ESC before a key as Alt, and the lone Esc that only a timeout can tell
// from the start of a sequence.
#include "console/Billentyuk.hpp"

#include <algorithm>

#include "console/BajtOsztaly.hpp"
#include "console/PcKodok.hpp"
#include "console/Sorozatok.hpp"
#include "console/Utf8.hpp"

namespace konzol {

namespace {

constexpr unsigned char Esc = 0x1B;
constexpr std::size_t SorozatHatar = sorozat::Hatar;
constexpr std::size_t TomoritesiKuszob = 4096;  // decoded bytes kept before the buffer is compacted

using sorozat::GombLeutes;
using sorozat::Leutes;
using sorozat::KarLeutes;

Leutes Altos(Leutes j) {
  j.mod |= pc::Alt;
  return j;
}

// Alt with a character: the Alt code of its key on the US layout. The controls are the bytes a
// terminal sends for a key after its ESC.
Billentyu AltKarakter(char32_t c) {
  switch (c) {
    case U'\b': case 0x7F: return Billentyu::Kiterjesztett(pc::Kod(pc::Gomb::Backspace, pc::Alt));
    case U'\r': case U'\n': return Billentyu::Kiterjesztett(pc::Kod(pc::Gomb::Enter, pc::Alt));
    case U'\t': return Billentyu::Kiterjesztett(pc::Kod(pc::Gomb::Tab, pc::Alt));  // Shift+Tab where kcbt says
    case U' ': return Billentyu::Karakter(U' ');  // the PC's Alt+Space types a blank
    case Esc: return Billentyu::Kiterjesztett(pc::Kod(pc::Gomb::Esc, pc::Alt));
    default: break;
  }
  const std::uint8_t k = pc::AltKod(c);
  return Billentyu::Kiterjesztett(k != 0 ? k : kod::AltMas);
}

// What a key makes on a PC: its code or its character; nothing for a chord the PC ignores
// (Ctrl+1).
std::optional<Billentyu> Billentyuve(const Leutes& j) {
  if (j.gombos) {
    if (const auto k = pc::Kod(j.gomb, j.mod)) return Billentyu::Kiterjesztett(k);
    if (const auto c = pc::Karakter(j.gomb, j.mod)) return Billentyu::Karakter(c);
    if (j.mod & pc::Alt) return Billentyu::Kiterjesztett(kod::AltMas);
    return std::nullopt;
  }
  if (j.mod & pc::Alt) return AltKarakter(j.kar);
  if (j.mod & pc::Ctrl) {
    if (j.kar == U'2' || j.kar == U'@') return Billentyu::Kiterjesztett(pc::CtrlKetto);
    if (const auto c = pc::Ctrllal(j.kar)) return Billentyu::Karakter(c);
    return std::nullopt;
  }
  if (j.mod & pc::Shift) return Billentyu::Karakter(pc::Shifttel(j.kar));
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
  Leutes leutes{};
};

Lepes Kulcs(std::size_t n, Leutes j) { return {Fajta::Kulcs, n, j}; }
Lepes Eldobas(std::size_t n) { return {Fajta::Eldobas, n, {}}; }
Lepes Varakozas() { return {Fajta::Varakozas, 0, {}}; }

using bajt::Bajt;
using bajt::Nyomtathato;
using bajt::Torzs;
using bajt::Zaro;

// A sequence after ESC "[" or ESC "O", as the grammar reads it.
Lepes Sorozat(std::string_view b) {
  const sorozat::Olvasat o = sorozat::Olvas(b);
  switch (o.allapot) {
    case sorozat::Allapot::Kesz: return o.leutes ? Kulcs(o.hossz, *o.leutes) : Eldobas(o.hossz);
    case sorozat::Allapot::Rossz: return Eldobas(o.hossz);
    case sorozat::Allapot::Tulhosszu: return {Fajta::Tulhosszu, o.hossz, {}};
    case sorozat::Allapot::Varakozik: break;
  }
  return Varakozas();
}

// ESC and "[" or "O" that start no sequence: Alt with that letter on a terminal; elsewhere the
// Esc key, the letter then typed as it stands.
Lepes Bevezeto(std::string_view b, bool escAlt) {
  if (escAlt) return Kulcs(2, Altos(KarLeutes(Bajt(b, 1))));
  return Kulcs(1, KarLeutes(Esc));
}

// The bytes from ESC "[" or ESC "O" on.
Lepes Bevezetes(std::string_view b, bool escAlt) {
  const Lepes l = Sorozat(b);
  if (l.fajta == Fajta::Eldobas && l.hossz == 2) return Bevezeto(b, escAlt);
  return l;
}

// A character of two to four bytes, or a stand-in for a bad byte (ElsoKar).
Lepes Utf8(std::string_view b) {
  const KarOlvasat o = ElsoKar(b);
  if (o.hossz == 0) return Varakozas();
  return Kulcs(o.hossz, KarLeutes(o.kar));
}

// One character, a control included (b is not empty).
Lepes Karakter(std::string_view b) {
  const unsigned char c = Bajt(b, 0);
  if (c < 0x80) return Kulcs(1, KarLeutes(c));
  return Utf8(b);
}

// What the bytes after a leading ESC made, taken as Alt with that key.
Lepes Altkent(Lepes l) {
  if (l.fajta == Fajta::Varakozas) return l;
  ++l.hossz;
  if (l.fajta == Fajta::Kulcs) l.leutes = Altos(l.leutes);
  return l;
}

// ESC and a key, on a terminal: Alt with that key. ESC ESC before "[" or "O" is Alt with an
// escape sequence (rxvt's Alt+Up is ESC ESC [ A); before anything else it is Alt+Esc, and the
// byte after it is decoded afresh.
Lepes AltKulcs(std::string_view b) {
  const std::string_view r = b.substr(1);
  if (Bajt(r, 0) != Esc) return Altkent(Karakter(r));
  if (r.size() < 2) return Varakozas();
  const unsigned char e = Bajt(r, 1);
  if (e == '[' || e == 'O') return Altkent(Bevezetes(r, true));
  return Kulcs(2, GombLeutes(pc::Gomb::Esc, pc::Alt));
}

// What the bytes at the front make (b is not empty).
Lepes Elso(std::string_view b, bool escAlt) {
  if (Bajt(b, 0) != Esc) return Karakter(b);
  if (b.size() < 2) return Varakozas();
  const unsigned char d = Bajt(b, 1);
  if (d == '[' || d == 'O') return Bevezetes(b, escAlt);
  if (!escAlt) return Kulcs(1, KarLeutes(Esc));  // the Esc key; d afresh
  return AltKulcs(b);
}

// What the timeout makes of bytes that were waiting for more.
Lepes Lejart(std::string_view b, bool escAlt) {
  // A cut-off character: its lead byte is a stand-in, the rest follows.
  if (Bajt(b, 0) != Esc) return Kulcs(1, KarLeutes(Helyettesito));
  if (b.size() == 1) return Kulcs(1, KarLeutes(Esc));
  const unsigned char d = Bajt(b, 1);
  if (d == '[' || d == 'O') return b.size() == 2 ? Bevezeto(b, escAlt) : Eldobas(b.size());
  // Only a terminal holds ESC before anything else. ESC ESC alone is Alt+Esc.
  if (d == Esc) {
    return b.size() == 2 ? Kulcs(2, GombLeutes(pc::Gomb::Esc, pc::Alt)) : Altkent(Lejart(b.substr(1), true));
  }
  return Kulcs(b.size(), Altos(KarLeutes(Helyettesito)));  // Alt with a cut-off character
}

}  // namespace

std::vector<TerminfoKulcs> TerminfoKulcsok() {
  using pc::Gomb;
  std::vector<TerminfoKulcs> ki;
  const auto add = [&ki](std::string nev, Gomb g, unsigned mod) {
    ki.push_back({std::move(nev), *Billentyuve(GombLeutes(g, mod))});
  };
  for (int i = 1; i <= 12; ++i) add("kf" + std::to_string(i), pc::Fgomb(i), 0);
  // Their standard names, then xterm's: Shift alone, and 3..8 for the modifiers it adds as
  // its parameter (CSI 1;5C is kRIT5).
  struct Nev {
    const char* sima;
    const char* shift;
    const char* xterm;
    Gomb gomb;
  };
  constexpr Nev nevek[] = {
      {"kcuu1", "kUP", "kUP", Gomb::Fel},      {"kcud1", "kDN", "kDN", Gomb::Le},
      {"kcub1", "kLFT", "kLFT", Gomb::Balra},  {"kcuf1", "kRIT", "kRIT", Gomb::Jobbra},
      {"khome", "kHOM", "kHOM", Gomb::Home},   {"kend", "kEND", "kEND", Gomb::End},
      {"kpp", "kPRV", "kPRV", Gomb::PgUp},     {"knp", "kNXT", "kNXT", Gomb::PgDn},
      {"kich1", "kIC", "kIC", Gomb::Ins},      {"kdch1", "kDC", "kDC", Gomb::Del},
      {"kb2", nullptr, nullptr, Gomb::Kozep},
  };
  for (const Nev& n : nevek) {
    add(n.sima, n.gomb, 0);
    if (n.shift != nullptr) add(n.shift, n.gomb, pc::Shift);
    for (unsigned m = 3; n.xterm != nullptr && m <= 8; ++m) add(n.xterm + std::to_string(m), n.gomb, m - 1);
  }
  add("ka1", Gomb::Home, 0);
  add("ka3", Gomb::PgUp, 0);
  add("kc1", Gomb::End, 0);
  add("kc3", Gomb::PgDn, 0);
  add("kcbt", Gomb::Tab, pc::Shift);
  return ki;
}

namespace {

// ESC and a control: Alt with that control as most terminals send it, but the entry's key where
// it names one (the Linux console's kcbt is ESC Tab).
bool EscKontroll(std::string_view s) {
  if (s.size() != 2) return false;
  const unsigned char c = Bajt(s, 1);
  return (c < 0x20 || c == 0x7F) && c != Esc;
}

// A kb2 that names the application form of another keypad digit (mlterm's ESC O r): the
// terminal's centre sends the VT100's ESC O u all the same, and the digit keeps its character.
bool MasSzamjegyKozepe(std::string_view s, Billentyu kulcs) {
  if (kulcs != Billentyu::Kiterjesztett(kod::Kozep) || s.size() != 3 || !s.starts_with("\033O")) return false;
  const unsigned char c = Bajt(s, 2);
  return c >= 'p' && c <= 'y' && c != 'u';
}

}  // namespace

bool Dekoder::Tanul(std::string_view sorozat, Billentyu kulcs) {
  if (sorozat.size() < 2 || Bajt(sorozat, 0) != Esc || sorozat.size() > SorozatHatar) return false;
  if (MasSzamjegyKozepe(sorozat, kulcs)) sorozat = "\033Ou";
  Dekoder sajat(escAlt_);
  sajat.Etet(sorozat);
  const auto elso = sajat.Kovetkezo(true);
  const bool sajatja = elso && elso->kar == 0 && !sajat.Kovetkezo(true) && !sajat.Fuggoben();
  if (sajatja && !EscKontroll(sorozat)) return false;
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
  protokollbol_ = false;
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
    if (eldobas_ && !TulhosszuVege()) return std::nullopt;
    const std::string_view b = std::string_view(puffer_).substr(hol_);
    if (b.empty()) return std::nullopt;
    bool var = false;
    if (auto k = Lep(b, var)) return k;
    if (var) return std::nullopt;
  }
}

bool Dekoder::TulhosszuVege() {
  const std::string_view b = std::string_view(puffer_).substr(hol_);
  std::size_t n = 0;
  while (n < b.size() && Torzs(Bajt(b, n))) ++n;
  if (n < b.size()) {
    if (Zaro(Bajt(b, n))) ++n;  // its final byte; any other byte is decoded afresh
    eldobas_ = false;
  } else if (lejart_) {
    eldobas_ = false;
  }
  Elvesz(n);
  return !eldobas_;
}

std::optional<Billentyu> Dekoder::Lep(std::string_view b, bool& var) {
  bool varni = false;
  if (auto k = Tanultbol(b, varni)) return k;
  var = varni && !lejart_;
  if (var) return std::nullopt;
  Lepes l = Elso(b, escAlt_);
  if (l.fajta == Fajta::Varakozas) {
    var = !lejart_;
    if (var) return std::nullopt;
    l = Lejart(b, escAlt_);
  }
  Elvesz(l.hossz);
  if (l.fajta == Fajta::Tulhosszu) eldobas_ = true;
  if (l.fajta != Fajta::Kulcs) return std::nullopt;
  const auto k = Billentyuve(l.leutes);
  if (k) protokollbol_ = l.leutes.protokoll && k->kar != 0;
  return k;
}

std::optional<Kulcsok> Dekoder::Kovetkezok(std::span<char> hely, bool idoLejart) {
  if (idoLejart) lejart_ = true;
  if (const std::size_t n = Futam(hely); n > 0) return Kulcsok{{hely.data(), n}};
  if (auto k = Kovetkezo(idoLejart)) return Kulcsok{{}, *k};
  return std::nullopt;
}

std::size_t Dekoder::Futam(std::span<char> hely) {
  if (eldobas_) return 0;
  const std::size_t van = std::min(hely.size(), puffer_.size() - hol_);
  std::size_t n = 0;
  while (n < van && Nyomtathato(Bajt(puffer_, hol_ + n))) {
    hely[n] = puffer_[hol_ + n];
    ++n;
  }
  if (n == 0) return 0;
  protokollbol_ = false;
  Elvesz(n);
  return n;
}

}  // namespace konzol
