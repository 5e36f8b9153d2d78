// poll() with select() behind it, for the systems whose poll() does not take terminals.
#include "console/Figyeles.hpp"

#include <fcntl.h>
#include <sys/select.h>
#include <sys/time.h>

namespace konzol {

namespace {

// poll() marked an open descriptor invalid: it cannot wait on that kind of device.
bool Elutasitva(const pollfd* p, nfds_t n) {
  for (nfds_t i = 0; i < n; ++i) {
    if ((p[i].revents & POLLNVAL) != 0 && p[i].fd >= 0 && fcntl(p[i].fd, F_GETFD) != -1) return true;
  }
  return false;
}

// The same wait through select(): readable for POLLIN, writable for POLLOUT. A descriptor
// beyond FD_SETSIZE cannot be waited on and counts as invalid.
int Selecttel(pollfd* p, nfds_t n, int ms) {
  fd_set olvas;
  fd_set ir;
  FD_ZERO(&olvas);
  FD_ZERO(&ir);
  int legnagyobb = -1;
  int ervenytelen = 0;
  for (nfds_t i = 0; i < n; ++i) {
    p[i].revents = 0;
    if (p[i].fd < 0) continue;
    if (p[i].fd >= FD_SETSIZE) {
      p[i].revents = POLLNVAL;
      ++ervenytelen;
      continue;
    }
    if ((p[i].events & POLLIN) != 0) FD_SET(p[i].fd, &olvas);
    if ((p[i].events & POLLOUT) != 0) FD_SET(p[i].fd, &ir);
    if (p[i].fd > legnagyobb) legnagyobb = p[i].fd;
  }
  if (ervenytelen > 0) return ervenytelen;
  timeval ido{ms / 1000, static_cast<suseconds_t>(ms % 1000) * 1000};
  const int r = select(legnagyobb + 1, &olvas, &ir, nullptr, ms < 0 ? nullptr : &ido);
  if (r <= 0) return r;
  int kesz = 0;
  for (nfds_t i = 0; i < n; ++i) {
    if (p[i].fd < 0) continue;
    if (FD_ISSET(p[i].fd, &olvas)) p[i].revents |= POLLIN;
    if (FD_ISSET(p[i].fd, &ir)) p[i].revents |= POLLOUT;
    if (p[i].revents != 0) ++kesz;
  }
  return kesz;
}

}  // namespace

int Figyel(pollfd* p, nfds_t n, int ms) {
  const int r = poll(p, n, ms);
  if (r <= 0 || !Elutasitva(p, n)) return r;
  return Selecttel(p, n, ms);
}

}  // namespace konzol
