// The terminal device's read loop: standard input and the signals' self-pipe waited on together,
// the bytes read taken through the answers' reader, the signal keys and the character set.
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include <unistd.h>

#include "console/Figyeles.hpp"
#include "console/Hatarido.hpp"
#include "console/Jelek.hpp"
#include "console/Terminal.hpp"
#include "console/TerminalIras.hpp"
#include "console/TerminalModok.hpp"

namespace konzol {

bool TerminalEszkoz::Bevesz(std::string& hova, std::string_view nyers) {
  if (!ValaszraVar()) return Atad(hova, nyers);
  const bool tartott = valasz_.Tart();
  std::string kulcsok;
  valasz_.Etet(nyers, kulcsok);
  if (valasz_.Tart() && (!tartott || !kulcsok.empty())) tartasVege_ = MonotonUtan(ValaszTartasMs);
  Valaszolt();
  return Atad(hova, kulcsok);
}

int TerminalEszkoz::TartasHatra() const {
  if (!ValaszraVar() || !valasz_.KulcsLehet()) return -1;
  return MonotonHatra(tartasVege_);
}

bool TerminalEszkoz::TartottatFelad(std::string& hova) {
  if (TartasHatra() != 0) return false;
  std::string kulcsok;
  valasz_.Felad(kulcsok);
  return Atad(hova, kulcsok);
}

void TerminalEszkoz::VarakozasElott() {
  if (const std::string b = megjelenito_.Varakozas(); !b.empty()) MindetIr(keszlet_.Ki(b));
}

// A timed wait that a signal interrupts goes on for the time left; a start of an answer held
// too long ends it as the keys it was.
Bemenet TerminalEszkoz::BajtOlvas(std::string& hova, int varakozasMs) {
  const std::size_t volt = hova.size();
  const timespec hatarido = MonotonUtan(std::max(varakozasMs, 0));
  for (;;) {
    ModokValaszNelkul();
    if (jelek::FelfuggesztesKivesz()) Felfuggeszt(false);
    if (jelek::Ujrarajz() && varakozasMs < 0) return Bemenet::IdoLejart;  // the caller repaints
    if (!megallasElott_.empty()) Atad(hova, std::exchange(megallasElott_, {}));
    if (TartottatFelad(hova) || hova.size() > volt) return Bemenet::Adat;
    pollfd p[2] = {{Be, POLLIN, 0}, {jelek::Ebreszto(), POLLIN, 0}};
    const int r = Figyel(p, 2, VarakozasIdo(varakozasMs, hatarido));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Bemenet::Vege;
    if (r == 0) {
      if (varakozasMs >= 0 && MonotonHatra(hatarido) == 0) return Bemenet::IdoLejart;
      continue;  // a held start of an answer given up, above
    }
    if (p[1].revents != 0) {
      jelek::CsoUrit();
      continue;
    }
    if ((p[0].revents & POLLNVAL) != 0) return Bemenet::Vege;
    if (const auto b = Beolvas(hova)) return *b;
  }
}

int TerminalEszkoz::VarakozasIdo(int varakozasMs, const timespec& hatarido) const {
  int ido = varakozasMs < 0 ? -1 : MonotonHatra(hatarido);
  // Whichever ends first: a held start of an answer, the window the modes wait for.
  for (const int masik : {TartasHatra(), modokVarnak_ ? MonotonHatra(valaszHatarido_) : -1}) {
    if (masik >= 0 && (ido < 0 || masik < ido)) ido = masik;
  }
  return ido;
}

std::optional<Bemenet> TerminalEszkoz::Beolvas(std::string& hova) {
  char puffer[4096];
  const ssize_t n = read(Be, puffer, sizeof puffer);
  if (n > 0) {
    if (Bevesz(hova, {puffer, static_cast<std::size_t>(n)})) return Bemenet::Adat;
    return std::nullopt;  // only answers or signal keys, and the program goes on (a stop, an ignored signal)
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
  return Bemenet::Vege;  // end of file, or a terminal that hung up
}

// While answers are owed, the pause reads them: the keys typed meanwhile go to the decoder,
// first in line.
void TerminalEszkoz::Szunet(int ezredmasodperc) {
  const timespec hatarido = MonotonUtan(ezredmasodperc);
  while (ValaszraVar() && MonotonHatra(hatarido) > 0) {
    std::string bajtok;
    const Bemenet r = BajtOlvas(bajtok, MonotonHatra(hatarido));
    billentyuzet_.Dekodolo().Etet(bajtok);
    if (r == Bemenet::Vege) break;  // the next read finds it again
  }
  const int ms = MonotonHatra(hatarido);
  timespec hatra{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&hatra, &hatra) != 0 && errno == EINTR) {
  }
}

}  // namespace konzol
