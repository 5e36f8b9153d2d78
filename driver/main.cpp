// tomb-proba: runs the six sections on the terminal and gives the terminal back as it found it.
#include <clocale>
#include <cstdio>

#include "console/Konzol.hpp"
#include "console/RendszerEszkoz.hpp"
#include "driver/Proba.hpp"

int main() {
  // Character widths for the renderer; the program's own text is UTF-8 whatever the locale.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  try {
    const auto eszkoz = konzol::RendszerEszkoz();
    konzol::Konzol konzol(*eszkoz);
    konzol::Aktival(&konzol);
    proba::Futtat();
    konzol.Kiurit();
    konzol::Aktival(nullptr);
    return 0;
  } catch (const konzol::KonzolLeallas& leallas) {
    konzol::Aktival(nullptr);
    if (!leallas.uzenet.empty()) std::fprintf(stderr, "%s\n", leallas.uzenet.c_str());
    return leallas.statusz;
  }
}
