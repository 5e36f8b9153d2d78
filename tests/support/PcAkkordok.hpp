// The PC keyboard's 144 extended codes, each with the chord that gives it on a PC, and what
// the common terminals send for that chord (from their documentation and terminfo entries):
// the fixture for the Windows map, the terminal decoder and the reach of each terminal.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace teszt {

// What kind of key it is, for the terminals' encodings.
enum class KulcsFajta { Iro, Ketto, Esc, Tab, Backspace, Enter, KpEnter, KpJel, Kozep, Kurzor, Fkulcs, PrtSc };

// A key of the PC keyboard: what a Windows console reports for it, and its legacy and kitty forms.
struct Kulcs {
  const char* nev;
  KulcsFajta fajta;
  std::uint16_t vk, scan;
  bool bovitett;                    // the Windows event's enhanced flag
  char16_t kar, shiftKar, ctrlKar;  // the character a Windows event carries: plain, Shift, Ctrl
  long szam;                        // the CSI number (xterm's, kitty's for u), or the F key's
  char zaro;                        // the CSI final byte; 0 for an F key
  char ss3;                         // the keypad's letter in application mode
};

// Modifiers as in the console (pc::Shift, pc::Alt, pc::Ctrl).
inline constexpr unsigned S = 1, A = 2, C = 4;

struct Akkord {
  int kod;
  Kulcs kulcs;
  unsigned mod;
  std::string Nev() const;  // "Ctrl+Alt+Tab"
};

// The 144 codes, each once, with their chords.
const std::vector<Akkord>& PcAkkordok();

// The bytes a terminal sends for a chord; nothing when it sends nothing for it.
using Kodolo = std::optional<std::string> (*)(const Akkord&);
struct Terminal {
  const char* nev;
  Kodolo kodol;
};
// xterm at its defaults; xterm as the program sets it up (keypad and cursor keys in application
// mode, modifyOtherKeys 2, metaSendsEscape); kitty with its protocol's flag 1 (its own shortcuts
// cleared); tmux 3.3 (its extended keys asked for) and GNU screen 4.9, which send the same
// but for Ctrl+Tab; alacritty, st and mlterm as recorded in the modes the program sets for
// them.
const std::vector<Terminal>& Terminalok();

}  // namespace teszt
