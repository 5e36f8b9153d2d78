// How a failing test prints a key: its character as U+XXXX, or "kod" and its extended code.
#pragma once
#include <ostream>

#include "console/Billentyuk.hpp"

namespace konzol {

inline void PrintTo(const Billentyu& b, std::ostream* os) {
  if (b.kar == 0) {
    *os << "kod " << int{b.kod};
  } else {
    *os << "U+" << std::hex << std::uppercase << static_cast<unsigned long>(b.kar) << std::dec;
  }
}

}  // namespace konzol
