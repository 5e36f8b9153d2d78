// Key sequences of terminals: the grammar of CSI and SS3 sequences (the VT220 and xterm forms,
// rxvt's, and the keyboard protocols' CSI u and CSI 27 ~) in a neutral form, and the key each
// names with its modifiers. Pure: knows the terminals' encodings and names the PC's keys, not
// their codes.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "console/PcKodok.hpp"

namespace konzol::sorozat {

// A key before it becomes a PC code: a key of the PC table, or a character, with modifiers
// (pc::Shift, pc::Alt, pc::Ctrl).
struct Leutes {
  bool gombos = false;
  pc::Gomb gomb{};
  char32_t kar = 0;
  unsigned mod = 0;
  bool protokoll = false;  // a character that came as a sequence of a keyboard protocol
};

inline Leutes KarLeutes(char32_t k, unsigned mod = 0) { return {false, {}, k, mod, false}; }
inline Leutes GombLeutes(pc::Gomb g, unsigned mod = 0) { return {true, g, 0, mod, false}; }

// One parameter: its value, then its ":" sub-values (0 where left out).
struct Parameter {
  std::array<long, 3> resz{};
};

// A whole sequence, taken apart.
struct Sorozat {
  bool csi = true;         // CSI, or SS3
  bool jelzett = false;    // a private marker or an intermediate byte: a report, not a key
  unsigned char zaro = 0;  // the final byte
  std::array<Parameter, 4> p{};
  std::size_t db = 0;      // parameters given (more than four count as four)

  long Ertek(std::size_t i, std::size_t resz = 0) const { return i < db ? p[i].resz[resz] : 0; }
};

enum class Allapot {
  Kesz,       // a whole sequence of hossz bytes
  Rossz,      // hossz bytes that cannot go on: dropped, the next byte decoded afresh
  Tulhosszu,  // hossz bytes of a sequence over the limit: its rest is dropped as it comes
  Varakozik,  // all the bytes may still become a sequence
};

struct Olvasat {
  Allapot allapot;
  std::size_t hossz = 0;
  std::optional<Leutes> leutes{};  // Kesz: the key it names, or nothing
};

inline constexpr std::size_t Hatar = 32;  // the longest sequence held; longer ones are dropped

// The sequence at the front of b, which begins ESC "[" or ESC "O".
Olvasat Olvas(std::string_view b);
// A sequence's body (the bytes between its introducer and its final byte) taken apart.
Sorozat Elemez(std::string_view torzs, unsigned char zaro, bool csi);
// The key a sequence names, or nothing: a report, a key released, a modifier or lock key alone,
// a key with no PC meaning.
std::optional<Leutes> Jelentes(const Sorozat& s);
// A modifier parameter (1 + the sum of xterm's and kitty's flags) as pc modifiers. Meta and
// Super count as Alt; Hyper and the lock keys' flags are ignored.
unsigned Modok(long parameter);

}  // namespace konzol::sorozat
