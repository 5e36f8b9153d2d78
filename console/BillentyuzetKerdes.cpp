// The keyboard question on a POSIX terminal: written, and its replies awaited for a bounded
// time on the input descriptor. Touches only the descriptor it is given.
#include <cerrno>
#include <chrono>

#include <poll.h>
#include <unistd.h>

#include "console/Billentyuzetmod.hpp"
#include "console/Figyeles.hpp"

namespace konzol {

BillentyuzetValasz BillentyuzetKerdez(int be, bool margoval, const std::function<void(std::string_view)>& ir) {
  using Ora = std::chrono::steady_clock;
  ir(Kerdes(margoval));
  BillentyuzetValasz valasz;
  const auto hatarido = Ora::now() + std::chrono::milliseconds(BillentyuzetVarakozasMs);
  while (!valasz.Kesz()) {
    const auto hatra = std::chrono::ceil<std::chrono::milliseconds>(hatarido - Ora::now()).count();
    if (hatra <= 0) break;
    pollfd p{be, POLLIN, 0};
    const int r = Figyel(&p, 1, static_cast<int>(hatra));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char puffer[256];
    const ssize_t n = read(be, puffer, sizeof puffer);
    if (n > 0)
      valasz.Etet({puffer, static_cast<std::size_t>(n)});
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
      break;  // end of input: the key read finds it again
  }
  return valasz;
}

}  // namespace konzol
