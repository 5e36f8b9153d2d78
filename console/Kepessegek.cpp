// The terminfo lookup (ncurses' libtinfo) and the entry and exit bytes built from it.
#include "console/Kepessegek.hpp"

#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "console/Modok.hpp"

// term.h defines macros with common names (lines, columns...): included last, used here only.
#include <curses.h>
#include <term.h>

namespace konzol {

namespace {

// Padding ("$<5>", delays for slow terminals) is for tputs to wait out, never to be sent.
std::string PaddingNelkul(std::string_view s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
      const std::size_t vege = s.find('>', i);
      if (vege != std::string_view::npos) {
        i = vege;
        continue;
      }
    }
    ki.push_back(s[i]);
  }
  return ki;
}

// A string capability of the entry, or nullptr when it has none (or the name is no string's).
const char* Keres(const char* nev) {
  const char* s = tigetstr(const_cast<char*>(nev));
  return s == reinterpret_cast<const char*>(-1) ? nullptr : s;
}

bool Van(const char* nev) { return Keres(nev) != nullptr; }

// A string capability, or fallback when the entry has none.
std::string Szoveg(const char* nev, const std::string& tartalek = {}) {
  const char* s = Keres(nev);
  return s == nullptr ? tartalek : PaddingNelkul(s);
}

// The renderer's templates: the entry's, xterm's where an essential one is missing.
Mintak MintakBeolvas() {
  Mintak m;
  const Mintak x;
  for (auto [mezo, nev] : {std::pair{&Mintak::cup, "cup"}, {&Mintak::cr, "cr"}, {&Mintak::el, "el"},
                           {&Mintak::clear, "clear"}, {&Mintak::csr, "csr"}, {&Mintak::ind, "ind"},
                           {&Mintak::setaf, "setaf"}, {&Mintak::setab, "setab"}})
    m.*mezo = Szoveg(nev, x.*mezo);
  for (auto [mezo, nev] : {std::pair{&Mintak::home, "home"}, {&Mintak::cuu1, "cuu1"}, {&Mintak::cud1, "cud1"},
                           {&Mintak::cuf1, "cuf1"}, {&Mintak::cub1, "cub1"}, {&Mintak::cuu, "cuu"},
                           {&Mintak::cud, "cud"}, {&Mintak::cuf, "cuf"}, {&Mintak::cub, "cub"},
                           {&Mintak::ech, "ech"}, {&Mintak::op, "op"}})
    m.*mezo = Szoveg(nev);
  const int szinek = tigetnum(const_cast<char*>("colors"));
  m.colors = Van("setaf") && Van("setab") ? std::max(szinek, 0) : 0;
  return m;
}

// The template takes numbers only and every operator in it is one tiparm reads: no %s or %l,
// which would take a number for a string's address, and no operator unknown to terminfo.
bool SzamokkalKifejtheto(std::string_view m) {
  constexpr std::string_view Muveletek = "%cdoxXpPg'{+-*/m&|^=<>AO!~i?te;";
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != '%') continue;
    if (++i == m.size()) return false;
    // Flags (- and + only after a colon, else they are operators), width and precision.
    const std::string_view jelzok = m[i] == ':' ? "-+# " : "# ";
    if (m[i] == ':') ++i;
    while (i < m.size() && jelzok.find(m[i]) != std::string_view::npos) ++i;
    while (i < m.size() && std::string_view(".0123456789").find(m[i]) != std::string_view::npos) ++i;
    if (i == m.size() || Muveletek.find(m[i]) == std::string_view::npos) return false;
    const char c = m[i];
    if ((c == 'p' || c == 'P' || c == 'g') && ++i == m.size()) return false;
    if (c == 'p' && (m[i] < '1' || m[i] > '9')) return false;
    if (c == '\'' && (i += 2) >= m.size()) return false;
    if (c == '{' && (i = m.find('}', i)) == std::string_view::npos) return false;
  }
  return true;
}

// The name of the first template the renderer expands that cannot be expanded safely, or "".
std::string KifejthetetlenMinta(const Kepessegek& k) {
  const Mintak& m = k.mintak;
  for (auto [nev, minta] : {std::pair{"cup", &m.cup}, {"csr", &m.csr}, {"cuu", &m.cuu}, {"cud", &m.cud},
                            {"cuf", &m.cuf}, {"cub", &m.cub}, {"ech", &m.ech}, {"setaf", &m.setaf},
                            {"setab", &m.setab}, {"smglr", &k.margoMinta}}) {
    if (!SzamokkalKifejtheto(*minta)) return nev;
  }
  return {};
}

}  // namespace

void Kepessegek::MargokkalRajzol() {
  mintak.smglr = margoMinta;
  mintak.mgc = margoTorles;
}

std::string Kepessegek::Belepo(std::string_view kozte) const {
  return belep + std::string(kozte) + alapSzin + "\x1b[H\x1b[2J";
}

std::string Kepessegek::Kilepo() const {
  return alapSzin + "\x1b[r" + mintak.mgc + "\x1b[H\x1b[2J" + kurzorMutat + kilep;
}

Kepessegek Valasztassal(Kepessegek k, bool akadalymentes, bool szinNelkul) {
  if (akadalymentes) k.cimzes = false;
  if (szinNelkul) {
    k.mintak.setaf = k.mintak.setab = k.mintak.op = "";
    k.mintak.colors = Mintak{}.colors;  // all sixteen from the empty strings, none from xterm's
  }
  return k;
}

Kepessegek Ismeretlen() {
  Kepessegek k;
  k.hatterTorles = false;
  return Valasztassal(k, Akadalymentes(), SzinNelkul());
}

Kepessegek Lekerdez(const char* term, const std::vector<std::string>& kulcsNevek) {
  if (term == nullptr || *term == '\0') return Ismeretlen();
  int hiba = 0;
  if (setupterm(term, STDOUT_FILENO, &hiba) != OK) return Ismeretlen();
  Kepessegek k;
  k.cimzes = Van("cup");
  k.hatterTorles = tigetflag(const_cast<char*>("bce")) > 0;
  k.regio = Van("csr");
  k.belep = Szoveg("smcup");
  k.kilep = Szoveg("rmcup");
  k.kurzorRejt = Szoveg("civis");
  k.kurzorMutat = Szoveg("cnorm");
  k.alapSzin = Szoveg("sgr0", k.alapSzin);
  k.mintak = MintakBeolvas();
  k.margoMinta = Szoveg("smglr", k.margoMinta);
  k.margoTorles = Szoveg("mgc", k.margoTorles);
  for (const std::string& nev : kulcsNevek) {
    if (std::string s = Szoveg(nev.c_str()); !s.empty()) k.kulcsok.emplace_back(nev, std::move(s));
  }
  k.billentyuzetBe = Szoveg("smkx");
  k.billentyuzetKi = Szoveg("rmkx");
  k.xtermSzeru = std::string_view(term).starts_with("xterm");
  k.hibas = KifejthetetlenMinta(k);
  del_curterm(cur_term);
  return Valasztassal(k, Akadalymentes(), SzinNelkul());
}

}  // namespace konzol
