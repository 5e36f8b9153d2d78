// The cell model behind a screen device, and the choice of output for a device.
#include "console/KepKimenet.hpp"

#include <algorithm>
#include <string>

#include "console/Folyam.hpp"
#include "console/Modok.hpp"
#include "console/Utf8.hpp"

namespace konzol {

KepKimenet::KepKimenet(Eszkoz& eszkoz)
    : eszkoz_(eszkoz),
      kepernyo_(Korlatoz(eszkoz.KezdoMeret()).szelesseg, Korlatoz(eszkoz.KezdoMeret()).magassag) {}

void KepKimenet::Ir(std::string_view utf8) { kepernyo_.Ir(Dekodol(utf8)); }

void KepKimenet::Szokozok(std::size_t n) { kepernyo_.Ir(std::u32string(n, U' ')); }

void KepKimenet::Visszatorol(std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) kepernyo_.Visszatorol();
}

// The model grows with the terminal, up to the cap, and never shrinks: what a smaller terminal
// cannot show is kept for when it grows again.
void KepKimenet::Ujra(Meret meret) {
  const Meret uj = Korlatoz({std::max(meret.szelesseg, kepernyo_.Szelesseg()),
                             std::max(meret.magassag, kepernyo_.Magassag())});
  if (uj.szelesseg == kepernyo_.Szelesseg() && uj.magassag == kepernyo_.Magassag()) return;
  kepernyo_.Novel(uj.szelesseg, uj.magassag);
}

std::unique_ptr<Kimenet> KimenetKeszit(Eszkoz& eszkoz) {
  if (eszkoz.Kepernyos()) return std::make_unique<KepKimenet>(eszkoz);
  return std::make_unique<Folyam>(eszkoz, Akadalymentes());
}

}  // namespace konzol
