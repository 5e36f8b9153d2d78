// The one-cell rule for a cell's character on a POSIX terminal.
#include "console/Rajzolando.hpp"

#include <wchar.h>

namespace konzol {

namespace {

bool EgyCellas(char32_t k) { return wcwidth(static_cast<wchar_t>(k)) == 1; }

}  // namespace

char32_t Rajzolando(char32_t k) { return Rajzolando(k, EgyCellas); }

}  // namespace konzol
