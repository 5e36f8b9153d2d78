// The one-cell rule every device draws by: a cell's character goes out as itself only when it
// is no control and takes exactly one cell; anything else is drawn as a one-cell stand-in.
#pragma once

namespace konzol {

inline constexpr char32_t Potjel = U'?';  // drawn for what would not take exactly one cell

// egyCellas: the device's own answer, asked only beyond ASCII, Latin-1 and Latin Extended-A.
inline char32_t Rajzolando(char32_t k, bool (*egyCellas)(char32_t)) {
  if (k >= 0x20 && k < 0x7F) return k;
  if (k >= 0xA0 && k <= 0x17F) return k;  // Latin-1 and Latin Extended-A: the Hungarian letters
  if (k < 0xA0) return Potjel;            // C0, DEL, C1
  if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return Potjel;
  return egyCellas(k) ? k : Potjel;
}

}  // namespace konzol
