// Templates expanded by libtinfo's tiparm, which reads every terminfo operator.
#include "console/Vezerlok.hpp"

// term.h defines macros with common names (lines, columns...): included last, used here only.
#include <curses.h>
#include <term.h>

namespace konzol {

std::string Kifejt(const std::string& minta, int a, int b) {
  const char* s = tiparm(minta.c_str(), a, b);
  return s == nullptr ? std::string() : std::string(s);
}

}  // namespace konzol
