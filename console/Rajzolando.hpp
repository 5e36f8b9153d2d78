// What a screen cell's character is drawn as: itself when it takes exactly one cell and is no
// control, else a one-cell stand-in. Shared by the renderers and the plain transcript, so that
// all show the same.
#pragma once

namespace konzol {

inline constexpr char32_t Potjel = U'?';  // drawn for what would not take exactly one cell

// The rule, with the screen's own answer to whether k takes exactly one cell; it is asked only
// beyond ASCII, Latin-1 and Latin Extended-A.
inline char32_t Rajzolando(char32_t k, bool (*egyCellas)(char32_t)) {
  if (k >= 0x20 && k < 0x7F) return k;
  if (k >= 0xA0 && k <= 0x17F) return k;  // Latin-1 and Latin Extended-A: the Hungarian letters
  if (k < 0xA0) return Potjel;            // C0, DEL, C1
  if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return Potjel;
  return egyCellas(k) ? k : Potjel;
}

// By the system's screen: wcwidth in a UTF-8 locale on POSIX (Rajzolando.cpp), the
// console's narrow blocks on Windows (Windows.cpp).
char32_t Rajzolando(char32_t k);

}  // namespace konzol
