// Bytes to keys: a sequence cut short waits at most the Esc timeout for its rest.
#include "console/BajtBillentyuzet.hpp"

namespace konzol {

Bemenet BajtBillentyuzet::Olvas(Billentyu& cel, int varakozasMs) {
  for (;;) {
    if (auto b = dekoder_.Kovetkezo()) {
      cel = *b;
      return Bemenet::Adat;
    }
    std::string bajtok;
    if (dekoder_.Fuggoben()) {
      if (forras_.Olvas(bajtok, EscIdo) == Bemenet::Adat) {
        dekoder_.Etet(bajtok);
      } else if (auto b = dekoder_.Kovetkezo(true)) {
        cel = *b;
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
