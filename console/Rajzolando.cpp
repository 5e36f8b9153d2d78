// The one-cell rule for a cell's character.
#include "console/Rajzolando.hpp"

#include <wchar.h>

namespace konzol {

char32_t Rajzolando(char32_t k) {
  if (k >= 0x20 && k < 0x7F) return k;
  if (k >= 0xA0 && k <= 0x17F) return k;  // Latin-1 and Latin Extended-A: the Hungarian letters
  if (k < 0xA0) return Potjel;            // C0, DEL, C1
  if (k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return Potjel;
  return wcwidth(static_cast<wchar_t>(k)) == 1 ? k : Potjel;
}

}  // namespace konzol
