// What the terminal in use can do, looked up once from its terminfo entry: the renderer and the
// terminal device ask this, nothing else reads TERM. An unknown terminal gets safe defaults.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/Vezerlok.hpp"

namespace konzol {

struct Kepessegek {
  // Cursor addressing (cup): without it only the plain text stream can be shown.
  bool cimzes = true;
  // Erases and scrolls fill with the current background (bce); without it only the default
  // colours come from them, and coloured blanks must be written as spaces.
  bool hatterTorles = true;
  // A scroll region (csr) for the terminal's own scrolling of part of the screen.
  bool regio = true;
  std::string belep = "\x1b[?1049h";    // smcup: the alternate screen, if there is one
  std::string kilep = "\x1b[?1049l";    // rmcup
  std::string kurzorRejt = "\x1b[?25l";  // civis
  std::string kurzorMutat = "\x1b[?25h";  // cnorm
  std::string alapSzin = "\x1b[0m";      // sgr0
  // The strings the renderer draws with.
  Mintak mintak;
  // The key strings the entry has, of the capabilities asked for: name and string.
  std::vector<std::pair<std::string, std::string>> kulcsok;
  // The keypad's application mode (smkx, rmkx), in which its keys differ from the main ones.
  std::string billentyuzetBe;
  std::string billentyuzetKi;
  // The entry is tmux's: its extended keys may be asked for where it answers (GNU screen's entry
  // gets nothing it could show).
  bool tmux = false;
  // The entry is one that tmux or GNU screen sets (tmux*, screen*): both read the question of
  // the terminal's name, and tmux's answer tells it whatever TERM it sets.
  bool multiplexelo = false;
  // Left and right margins (smglr, mgc): the entry's, else xterm's. Many terminals take xterm's
  // entry without having them, so they are drawn with only once the terminal says it has them.
  std::string margoMinta = "\x1b[?69h\x1b[%i%p1%d;%p2%ds";
  std::string margoTorles = "\x1b[?69l";
  // The name of a template of the entry that the program cannot expand safely (a string
  // taken where a number is given, an operator terminfo does not know): a broken entry.
  std::string hibas;
  // The terminal said it has the margins, and they are off: the renderer may scroll within
  // them, and the exit bytes turn them off again.
  void MargokkalRajzol();

  // The bytes that take the terminal over: its alternate screen, cleared (the entry's clear)
  // in default colours. Kozte goes right after the alternate screen's entry: what it changes
  // of the colours and the cursor's place is set again after it.
  std::string Belepo(std::string_view kozte = {}) const;
  // The bytes that give it back: default colours, no scroll region nor margins, the screen
  // cleared in the default colours, the cursor shown, the main screen, each by the entry's
  // string where it has one. The clearing is there whatever smcup says: a terminal may ignore
  // the alternate screen (GNU screen by default, xterm's titeInhibit), and the shell must never
  // start on the program's rows.
  std::string Kilepo() const;
};

// The user's modes on what the terminal can do: accessible takes the cursor addressing away
// (the plain transcript), without colour the colour strings (the renderer then sends none and
// the terminal's default colours stay).
Kepessegek Valasztassal(Kepessegek k, bool akadalymentes, bool szinNelkul);

// xterm's strings without bce: for TERM unset or a terminal whose entry is not installed.
Kepessegek Ismeretlen();

// The entry of the terminal named term (nullptr: TERM unset), through terminfo, which also
// honours TERMINFO and ~/.terminfo; with the strings of the key capabilities named. Both take
// the environment's ACCESSIBLE and NO_COLOR (Modok.hpp).
Kepessegek Lekerdez(const char* term, const std::vector<std::string>& kulcsNevek = {});

}  // namespace konzol
