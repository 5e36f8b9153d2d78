// Preloaded into the built program by the stand-ins test: poll() answers POLLNVAL at once for
// every terminal it is asked about, as macOS answers for terminal devices; other descriptors
// are polled as ever.
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <cstddef>

namespace {

int Valodi(pollfd* p, nfds_t n, int ms) {
  using Poll = int (*)(pollfd*, nfds_t, int);
  static const Poll valodi = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  return valodi(p, n, ms);
}

int Helyette(pollfd* p, nfds_t n, int ms) {
  int terminalok = 0;
  for (nfds_t i = 0; i < n; ++i) {
    p[i].revents = 0;
    if (p[i].fd >= 0 && isatty(p[i].fd) == 1) {
      p[i].revents = POLLNVAL;
      ++terminalok;
    }
  }
  return terminalok > 0 ? terminalok : Valodi(p, n, ms);
}

}  // namespace

extern "C" int poll(pollfd* p, nfds_t n, int ms) { return Helyette(p, n, ms); }
extern "C" int __poll_chk(pollfd* p, nfds_t n, int ms, std::size_t) { return Helyette(p, n, ms); }
