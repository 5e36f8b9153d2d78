// The terminfo lookup guarded against a broken entry: libtinfo may crash on a corrupt compiled
// file, so the lookup runs first in a child process and is trusted only if that child ends well.
#pragma once
#include <string>
#include <vector>

#include "console/Kepessegek.hpp"

namespace konzol {

inline constexpr int HibasBejegyzesStatusz = 1;

// Lekerdez, once a child has done the same lookup and exited cleanly; else KonzolLeallas with
// HibasBejegyzesStatusz and a line that names TERM and what to try, the terminal untouched.
Kepessegek VedettLekerdez(const char* term, const std::vector<std::string>& kulcsNevek);

}  // namespace konzol
