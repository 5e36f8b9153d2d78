// Bytes to keys: a sequence cut short waits at most the Esc timeout for its rest; a signal key
// that a keyboard protocol sent as a sequence acts as the byte itself would.
#include "console/BajtBillentyuzet.hpp"

namespace konzol {

bool BajtBillentyuzet::Jelzes(const Billentyu& b) {
  return dekoder_.Protokollbol() && b.kar < 0x80 && forras_.JelKulcs(static_cast<unsigned char>(b.kar));
}

Bemenet BajtBillentyuzet::Olvas(Billentyu& hova, int varakozasMs) {
  for (;;) {
    if (auto b = dekoder_.Kovetkezo()) {
      if (Jelzes(*b)) continue;
      hova = *b;
      return Bemenet::Adat;
    }
    std::string bajtok;
    if (dekoder_.Fuggoben()) {
      if (forras_.Olvas(bajtok, EscIdo) == Bemenet::Adat) {
        dekoder_.Etet(bajtok);
      } else if (auto b = dekoder_.Kovetkezo(true)) {
        if (Jelzes(*b)) continue;
        hova = *b;
        return Bemenet::Adat;
      }
      continue;
    }
    const Bemenet r = forras_.Olvas(bajtok, varakozasMs);
    if (r != Bemenet::Adat) return r;
    dekoder_.Etet(bajtok);
  }
}

}  // namespace konzol
