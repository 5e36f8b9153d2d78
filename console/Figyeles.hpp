// Waiting until descriptors are ready: poll(), and select() in its place where poll() refuses a
// descriptor that is open (macOS answers POLLNVAL for terminal devices). Touches only the
// descriptors it is given, and only to wait on them.
#pragma once
#include <poll.h>

namespace konzol {

// As poll(): the count of descriptors with revents set, 0 once ms have passed (negative: no
// limit), -1 with errno. POLLNVAL only for a descriptor that is not open.
int Figyel(pollfd* p, nfds_t n, int ms);

}  // namespace konzol
