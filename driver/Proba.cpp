// The six sections, each on its own screen, in the order the program runs them.
#include "driver/Proba.hpp"

#include "console/Konzol.hpp"
#include "console/Utf8.hpp"

namespace proba {

std::shared_ptr<OI_1_10> i;
std::shared_ptr<OE_1_10> e;
std::shared_ptr<Tomb> t;
bool jo = false;
std::int32_t k = 0;

// Clearing comes after the wait, so the previous section's output stays on view until the key or
// the pause is over.
void Fejlec(std::string_view cim, std::int32_t kesleltetes) {
  konzol::AblakBeallit(1, 1, 80, 25);
  konzol::HatterSzin(15);
  konzol::SzovegSzin(0);
  if (kesleltetes <= 0) {
    Varakozas();
  } else {
    // The product must fit 16 bits: 655 gives 65500, but 656 would wrap from 65600 to 64.
    konzol::Szunet(static_cast<std::uint16_t>(kesleltetes * 100));
  }
  konzol::AblakTorles();
  // Counts decoded characters, not UTF-8 bytes, and takes in the closing LF CR: "Elem-próba" with
  // them is 12, so the next line passes 46.
  const auto hossz = static_cast<int>(konzol::Dekodol(cim).size());
  konzol::JobbraIr(cim, hossz / 2 + 40);
  konzol::SorVege();
}

void Varakozas() { konzol::BillentyuOlvas(); }

void ElemProba() {
  e = OE_1_10::Letrehoz();
  e->Kiir("e létrehozása után:", Utotag(e->HibasE()));
  do {
    e->Beolvas("e?");
    jo = !e->HibasE();
    e->Kiir("e beolvasása után:", Utotag(!jo));
  } while (!jo);
}

void IndexProba() {
  i = OI_1_10::Letrehoz();
  i->Kiir("i létrehozás után:", Utotag(i->HibasE()));
  i->Kiir("Ciklus fölfelé ", "-től\n\r");
  while (*i < *OI_1_10::Utolso()) {
    i = i->Kov();
    jo = !i->HibasE();
    i->Kiir(" ", Utotag(!jo));
  }
  Varakozas();
  i->Kiir("Ciklus lefelé ", "-től\n\r");
  // Goes down from wherever the upward loop left i; the strict comparison stops at the first index
  // without stepping below it.
  while (*OI_1_10::Elso() < *i) {
    i = i->Elozo();
    jo = !i->HibasE();
    i->Kiir(" ", Utotag(!jo));
  }
}

void TombProba() {
  t = Tomb::Letrehoz();
  t->Kiir("\n\rTömb létrehozása után\n\r");
}

// Needs the array TombProba left in t.
void TombBeolvasas() {
  t->Beolvas("Tömb elemei?");
  t->Kiir("\n\rTömb beolvasása után\n\r");
}

void TombKiirasEgyenkent() {
  i = OI_1_10::Elso();
  // k only counts the rounds; i moves beside it, and its last step past the end is never used for
  // a read.
  for (k = 0; k <= OI_1_10::Darab() - 1; ++k) {
    e = t->Elem(i);
    jo = !e->HibasE();
    e->Kiir("e:=t[" + i->Szoveg() + "] után, e=", Utotag(!jo));
    i = i->Kov();
  }
}

// Values fall while the index rises: with ten positions the first is offered 9 and the last 0.
void TombModositas() {
  i = OI_1_10::Elso();
  for (k = OI_1_10::Darab() - 1; k >= 0; --k) {
    e = OE_1_10::Szovegbol(konzol::EgeszbolSzoveg(k));
    jo = !e->hibas;
    e->Kiir("  " + i->Szoveg() + "-->e=", Utotag(!jo));
    t->Modosit(i, e);
    jo = !t->Elem(i)->hibas;
    konzol::SzovegIr("  t[" + i->Szoveg() + "]:=" + e->Szoveg() + " módosítás után a t[" + i->Szoveg() +
                     "] hibássága=");
    // jo means sound, so it is negated to pick the text: a sound element prints FALSE.
    konzol::SzovegIr(std::string(LogikaiSzoveg[!jo]) + "\n\r");
    jo = !t->hibas;
    konzol::SzovegIr("  t[" + i->Szoveg() + "]:=" + e->Szoveg() + " módosítás után a t hibássága=");
    konzol::SzovegIr(std::string(LogikaiSzoveg[!jo]) + "\n\r");
    // After a refused change this is the old element, now flagged, not the one just offered.
    e = t->Elem(i);
    jo = !e->hibas;
    e->Kiir("t[" + i->Szoveg() + "]:=" + e->Szoveg() + " módosítás után:", Utotag(!jo));
    i = i->Kov();
  }
  Varakozas();
  t->Kiir("\n\rTömb módosítása után\n\r");
  // No Fejlec follows to wait for a key, so the last screen is held here.
  Varakozas();
}

void Futtat() {
  Fejlec("Elem-próba\n\r", 1);
  ElemProba();
  Fejlec("Index-próba\n\r", 0);
  IndexProba();
  Fejlec("Tömb-próba\n\r", 0);
  TombProba();
  Fejlec("Tömb-beolvasás\n\r", 0);
  TombBeolvasas();
  Fejlec("Tömb-kiírás egyenként\n\r", 0);
  TombKiirasEgyenkent();
  Fejlec("Tömb-módosítás\n\r", 0);
  TombModositas();
}

}  // namespace proba
