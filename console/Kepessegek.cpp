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

// What an entry without the capability gets: no string (the program does without), or xterm's,
// the field's default, for what it cannot do without; and whether it is a template of numbers.
enum class Hiany { Nincs, Xterm };
enum class Fajta { Szoveg, Minta };

// The string capabilities the program reads: the terminfo name, the field, what a missing one
// gets, its kind. The defaults are the fields' own (xterm's).
struct Szoveges {
  const char* nev;
  std::string& (*mezo)(Kepessegek&);
  Hiany hiany;
  Fajta fajta;
};
constexpr Szoveges SzovegesKepessegek[] = {
    {"smcup", [](Kepessegek& k) -> std::string& { return k.belep; }, Hiany::Nincs, Fajta::Szoveg},
    {"rmcup", [](Kepessegek& k) -> std::string& { return k.kilep; }, Hiany::Nincs, Fajta::Szoveg},
    {"civis", [](Kepessegek& k) -> std::string& { return k.kurzorRejt; }, Hiany::Nincs, Fajta::Szoveg},
    {"cnorm", [](Kepessegek& k) -> std::string& { return k.kurzorMutat; }, Hiany::Nincs, Fajta::Szoveg},
    {"sgr0", [](Kepessegek& k) -> std::string& { return k.alapSzin; }, Hiany::Xterm, Fajta::Szoveg},
    {"cup", [](Kepessegek& k) -> std::string& { return k.mintak.cup; }, Hiany::Xterm, Fajta::Minta},
    {"cr", [](Kepessegek& k) -> std::string& { return k.mintak.cr; }, Hiany::Xterm, Fajta::Szoveg},
    {"el", [](Kepessegek& k) -> std::string& { return k.mintak.el; }, Hiany::Xterm, Fajta::Szoveg},
    {"clear", [](Kepessegek& k) -> std::string& { return k.mintak.clear; }, Hiany::Xterm, Fajta::Szoveg},
    {"csr", [](Kepessegek& k) -> std::string& { return k.mintak.csr; }, Hiany::Xterm, Fajta::Minta},
    {"ind", [](Kepessegek& k) -> std::string& { return k.mintak.ind; }, Hiany::Xterm, Fajta::Szoveg},
    {"setaf", [](Kepessegek& k) -> std::string& { return k.mintak.setaf; }, Hiany::Xterm, Fajta::Minta},
    {"setab", [](Kepessegek& k) -> std::string& { return k.mintak.setab; }, Hiany::Xterm, Fajta::Minta},
    {"home", [](Kepessegek& k) -> std::string& { return k.mintak.home; }, Hiany::Nincs, Fajta::Szoveg},
    {"cuu1", [](Kepessegek& k) -> std::string& { return k.mintak.cuu1; }, Hiany::Nincs, Fajta::Szoveg},
    {"cud1", [](Kepessegek& k) -> std::string& { return k.mintak.cud1; }, Hiany::Nincs, Fajta::Szoveg},
    {"cuf1", [](Kepessegek& k) -> std::string& { return k.mintak.cuf1; }, Hiany::Nincs, Fajta::Szoveg},
    {"cub1", [](Kepessegek& k) -> std::string& { return k.mintak.cub1; }, Hiany::Nincs, Fajta::Szoveg},
    {"cuu", [](Kepessegek& k) -> std::string& { return k.mintak.cuu; }, Hiany::Nincs, Fajta::Minta},
    {"cud", [](Kepessegek& k) -> std::string& { return k.mintak.cud; }, Hiany::Nincs, Fajta::Minta},
    {"cuf", [](Kepessegek& k) -> std::string& { return k.mintak.cuf; }, Hiany::Nincs, Fajta::Minta},
    {"cub", [](Kepessegek& k) -> std::string& { return k.mintak.cub; }, Hiany::Nincs, Fajta::Minta},
    {"ech", [](Kepessegek& k) -> std::string& { return k.mintak.ech; }, Hiany::Nincs, Fajta::Minta},
    {"op", [](Kepessegek& k) -> std::string& { return k.mintak.op; }, Hiany::Nincs, Fajta::Szoveg},
    {"smglr", [](Kepessegek& k) -> std::string& { return k.margoMinta; }, Hiany::Xterm, Fajta::Minta},
    {"mgc", [](Kepessegek& k) -> std::string& { return k.margoTorles; }, Hiany::Xterm, Fajta::Szoveg},
    {"smkx", [](Kepessegek& k) -> std::string& { return k.billentyuzetBe; }, Hiany::Nincs, Fajta::Szoveg},
    {"rmkx", [](Kepessegek& k) -> std::string& { return k.billentyuzetKi; }, Hiany::Nincs, Fajta::Szoveg},
};

// Every string of the table from the entry; where it has none, the field's default or none.
void SzovegekBeolvas(Kepessegek& k) {
  for (const Szoveges& sz : SzovegesKepessegek) {
    std::string& mezo = sz.mezo(k);
    if (const char* s = Keres(sz.nev)) {
      mezo = PaddingNelkul(s);
    } else if (sz.hiany == Hiany::Nincs) {
      mezo.clear();
    }
  }
}

constexpr std::size_t Rossz = std::string_view::npos;

// The operator at i with what it takes after it (a parameter's digit, a variable's letter, a
// character constant, a number in braces): the index of its last byte, or Rossz.
std::size_t ParameterVege(std::string_view m, std::size_t i) {
  const char c = m[i];
  if ((c == 'p' || c == 'P' || c == 'g') && ++i == m.size()) return Rossz;
  if (c == 'p' && (m[i] < '1' || m[i] > '9')) return Rossz;
  if (c == '\'' && (i += 2) >= m.size()) return Rossz;
  if (c == '{') return m.find('}', i);
  return i;
}

// From just after a %: the index of the operation's last byte, or Rossz where it is not one that
// tiparm reads.
std::size_t MuveletVege(std::string_view m, std::size_t i) {
  constexpr std::string_view Muveletek = "%cdoxXpPg'{+-*/m&|^=<>AO!~i?te;";
  if (i == m.size()) return Rossz;
  // Flags (- and + only after a colon, else they are operators), width and precision.
  const std::string_view jelzok = m[i] == ':' ? "-+# " : "# ";
  if (m[i] == ':') ++i;
  while (i < m.size() && jelzok.find(m[i]) != std::string_view::npos) ++i;
  while (i < m.size() && std::string_view(".0123456789").find(m[i]) != std::string_view::npos) ++i;
  if (i == m.size() || Muveletek.find(m[i]) == std::string_view::npos) return Rossz;
  return ParameterVege(m, i);
}

// The template takes numbers only and every operator in it is one tiparm reads: no %s or %l,
// which would take a number for a string's address, and no operator unknown to terminfo.
bool SzamokkalKifejtheto(std::string_view m) {
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != '%') continue;
    i = MuveletVege(m, i + 1);
    if (i == Rossz) return false;
  }
  return true;
}

// The name of the first template the renderer expands that cannot be expanded safely, or "".
std::string KifejthetetlenMinta(Kepessegek& k) {
  for (const Szoveges& sz : SzovegesKepessegek) {
    if (sz.fajta == Fajta::Minta && !SzamokkalKifejtheto(sz.mezo(k))) return sz.nev;
  }
  return {};
}

}  // namespace

void Kepessegek::MargokkalRajzol() {
  mintak.smglr = margoMinta;
  mintak.mgc = margoTorles;
}

std::string Kepessegek::Belepo(std::string_view kozte) const {
  return belep + std::string(kozte) + alapSzin + mintak.clear;
}

std::string Kepessegek::Kilepo() const {
  // No entry string resets the scroll region whatever the size: CSI r, which every terminal
  // with csr takes.
  return alapSzin + "\x1b[r" + mintak.mgc + mintak.clear + kurzorMutat + kilep;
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
  SzovegekBeolvas(k);
  const int szinek = tigetnum(const_cast<char*>("colors"));
  k.mintak.colors = Van("setaf") && Van("setab") ? std::max(szinek, 0) : 0;
  for (const std::string& nev : kulcsNevek) {
    if (std::string s = Szoveg(nev.c_str()); !s.empty()) k.kulcsok.emplace_back(nev, std::move(s));
  }
  k.tmux = std::string_view(term).starts_with("tmux");
  k.multiplexelo = k.tmux || std::string_view(term).starts_with("screen");
  k.hibas = KifejthetetlenMinta(k);
  del_curterm(cur_term);
  return Valasztassal(k, Akadalymentes(), SzinNelkul());
}

}  // namespace konzol
