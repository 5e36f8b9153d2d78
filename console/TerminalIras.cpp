// The terminal device's writes: every byte to standard output, waiting where it is not
// blocking; a write that fails ends the program's use of the console.
#include "console/TerminalIras.hpp"

#include <cerrno>

#include <unistd.h>

#include "console/Figyeles.hpp"
#include "console/TerminalModok.hpp"

namespace konzol {

void MindetIr(std::string_view bajtok) {
  while (!bajtok.empty()) {
    const ssize_t n = write(Ki, bajtok.data(), bajtok.size());
    if (n > 0) {
      bajtok.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{Ki, POLLOUT, 0};
      Figyel(&p, 1, -1);
    } else {
      throw KonzolLeallas{IrasHibaStatusz, {}};
    }
  }
}

}  // namespace konzol
