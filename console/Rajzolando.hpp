// What a screen cell's character is drawn as: itself when it takes exactly one cell and is no
// control, else a one-cell stand-in. Shared by the renderer and the plain transcript, so that
// both show the same.
#pragma once

namespace konzol {

inline constexpr char32_t Potjel = U'?';  // drawn for what would not take exactly one cell

// Never a control, never a width other than 1 (by wcwidth in the current LC_CTYPE).
char32_t Rajzolando(char32_t k);

}  // namespace konzol
