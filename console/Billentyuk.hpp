// A pure key decoder: bytes in, keys out. UTF-8 to one character, escape sequences (with their
// Shift, Ctrl and Alt) and ESC-prefixed keys to a PC extended code, a lone Esc decided by a
// timeout the caller reports. No file descriptor inside.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/PcKodok.hpp"

namespace konzol {

// A key press: a character, or (kar == 0) a key with no character and its PC extended code.
// Both set: the second half of such a key, handed to the read after it as the character kar ==
// kod, which is typed as it stands (127 is not Backspace there).
struct Billentyu {
  char32_t kar = 0;
  std::uint8_t kod = 0;
  bool operator==(const Billentyu&) const = default;
  static Billentyu Karakter(char32_t k) { return {k, 0}; }
  static Billentyu Kiterjesztett(std::uint8_t kod) { return {0, kod}; }
  static Billentyu MasodikFele(std::uint8_t kod) { return {kod, kod}; }
  bool Masodik() const { return kar != 0 && kod != 0; }
};

// Keys as a read gives them: a run of printable ASCII keys (0x20..0x7E) already in hand, taken
// at once (a paste, a file), or else one key.
struct Kulcsok {
  std::string_view futam;  // lasts until the next read
  Billentyu kulcs{};       // where the run is empty
};

inline constexpr std::size_t FutamHatar = 64;  // keys of a run taken at once

// PC extended codes of the unmodified keys with no character. The Shift, Ctrl and Alt forms
// follow the PC's own table (PcKodok.hpp).
namespace kod {
inline constexpr std::uint8_t Fel = 72, Le = 80, Balra = 75, Jobbra = 77;
inline constexpr std::uint8_t Home = 71, End = 79, PgUp = 73, PgDn = 81, Ins = 82, Del = 83;
inline constexpr std::uint8_t F1 = 59, F10 = 68, F11 = 133, F12 = 134;
inline constexpr std::uint8_t ShiftTab = 15, CtrlSpace = 3;  // Ctrl-Space / NUL gives 0, 3
inline constexpr std::uint8_t Kozep = 76;                     // the keypad's centre (5)
// Alt with a key the PC has no Alt code for (Alt+á, Alt with the keypad's centre): a code no
// PC key gives, so that a key wait still ends and nothing is typed.
inline constexpr std::uint8_t AltMas = pc::AltMas;
}  // namespace kod

// A key capability of terminfo (kcuu1, kf5, kRIT5...) and the key it names.
struct TerminfoKulcs {
  std::string nev;
  Billentyu kulcs;
};
// Every key capability whose key has a PC code: the names a terminal's entry is asked for.
std::vector<TerminfoKulcs> TerminfoKulcsok();

class Dekoder {
 public:
  // escAlt: ESC followed by a key is Alt with that key, as a terminal sends it (the default).
  // Without it (input that is not a terminal, such as a pipe) ESC followed by anything but
  // "[" or "O" is the Esc key at once and the next byte is decoded afresh; escape sequences
  // are decoded in both.
  explicit Dekoder(bool escAlt = true) : escAlt_(escAlt) {}
  void EscAlt(bool be) { escAlt_ = be; }

  // A key string of the terminal in use, from its terminfo entry. Kept only when it starts
  // with ESC and the decoder would not make it a key of its own; those it knows stay as they
  // are. Returns whether it was kept.
  bool Tanul(std::string_view sorozat, Billentyu kulcs);

  // Bytes as they came from the device, in any chunks.
  void Etet(std::string_view bajtok);
  // The next whole key, or nothing while the bytes so far may still become one. With
  // idoLejart the caller says no byte came within the Esc timeout: a lone Esc is then the Esc
  // key, and a cut-off sequence or character is settled.
  std::optional<Billentyu> Kovetkezo(bool idoLejart = false);
  // Bytes are held that wait for more (a decision that the timeout may settle).
  bool Fuggoben() const { return eldobas_ || hol_ < puffer_.size(); }
  // The printable ASCII keys (0x20..0x7E) at the front as one run, at most hely.size() of
  // them, copied into hely, where there are any (and hely is not empty); else Kovetkezo's key.
  std::optional<Kulcsok> Kovetkezok(std::span<char> hely, bool idoLejart = false);
  // The last key is a character that a keyboard protocol sent as a sequence (CSI u, CSI 27 ~):
  // the terminal's signal keys are looked for among these as among the bytes.
  bool Protokollbol() const { return protokollbol_; }

 private:
  void Elvesz(std::size_t n);  // the first n held bytes are decided
  std::size_t Futam(std::span<char> hely);  // the printable run at the front, into hely
  // A learned string at the front of b: its key (the bytes taken), or nothing; varni is set
  // while b is the start of one.
  std::optional<Billentyu> Tanultbol(std::string_view b, bool& varni);
  // The rest of an overlong sequence dropped as far as it has come: false while it goes on.
  bool TulhosszuVege();
  // The bytes at the front of b (the held ones) decided: their key, or nothing where they make
  // none; var is set where they wait for more instead.
  std::optional<Billentyu> Lep(std::string_view b, bool& var);

  std::string puffer_;
  std::size_t hol_ = 0;    // puffer_ before hol_ is already decoded
  bool escAlt_;
  bool eldobas_ = false;   // inside an overlong sequence: its rest is dropped as it comes
  bool lejart_ = false;    // the timeout passed after the last byte: the held bytes are settled
  bool protokollbol_ = false;
  std::vector<std::pair<std::string, Billentyu>> tanult_;  // the entry's strings it learned
};

}  // namespace konzol
