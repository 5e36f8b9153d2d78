// Bytes to keys: a sequence cut short waits at most the Esc timeout for its rest; a signal key
// that a keyboard protocol sent as a sequence acts as the byte itself would.
#include "console/BajtBillentyuzet.hpp"

namespace konzol {

bool BajtBillentyuzet::Jelzes(const Billentyu& b) {
  return dekoder_.Protokollbol() && b.kar < 0x80 && forras_.JelKulcs(static_cast<unsigned char>(b.kar));
}

bool BajtBillentyuzet::Vesz(Kulcsok& hova, std::span<char> hely, bool idoLejart) {
  while (auto k = dekoder_.Kovetkezok(hely, idoLejart)) {
    if (k->futam.empty() && Jelzes(k->kulcs)) continue;  // a run holds no signal key
    hova = *k;
    return true;
  }
  return false;
}

Bemenet BajtBillentyuzet::Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs) {
  for (;;) {
    if (Vesz(hova, hely, false)) return Bemenet::Adat;
    std::string bajtok;
    if (dekoder_.Fuggoben()) {
      if (forras_.BajtOlvas(bajtok, EscIdo) == Bemenet::Adat) {
        dekoder_.Etet(bajtok);
      } else if (Vesz(hova, hely, true)) {
        return Bemenet::Adat;
      }
      continue;
    }
    const Bemenet r = forras_.BajtOlvas(bajtok, varakozasMs);
    if (r != Bemenet::Adat) return r;
    dekoder_.Etet(bajtok);
  }
}

}  // namespace konzol
