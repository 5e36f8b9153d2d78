// The wait for the keyboard question's answers on a descriptor: poll and read only, no
// allocation, so that the deadly signals' restore may run it.
#include "console/BillentyuzetKerdes.hpp"

#include <cerrno>

#include <unistd.h>

#include "console/Figyeles.hpp"

namespace konzol {

std::size_t ValaszokraVar(int be, BillentyuzetValasz& v, const timespec& hatarido, char* ki, std::size_t hely) {
  std::size_t db = 0;
  while (!v.Kesz()) {
    const int hatra = MonotonHatra(hatarido);
    if (hatra == 0) break;
    pollfd p{be, POLLIN, 0};
    const int r = Figyel(&p, 1, hatra);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    char b = 0;
    const ssize_t n = read(be, &b, 1);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;  // end of input, or a terminal gone: nothing more can come
    char kulcsok[ValaszHatar + 1];
    const std::size_t k = v.Bajt(b, kulcsok);
    for (std::size_t i = 0; i < k && db < hely; ++i) ki[db++] = kulcsok[i];
  }
  return db;
}

}  // namespace konzol
