// lista: a program of its own that takes the checked types from tomb-proba: an array of ten
// elements read and listed. It sets up no console, so the types use the system's: on a terminal
// its text inline, as a line program writes. Input that ends before the ten entries ends it as
// tomb-proba ends: the message on standard error, status 1.
#include <cstdio>

#include <tomb-proba/console/Konzol.hpp>
#include <tomb-proba/container/OTomb.hpp>
#include <tomb-proba/types/OE_1_10_Unit.hpp>
#include <tomb-proba/types/OI_1_10_Unit.hpp>

int main() {
  try {
    auto tomb = OTomb<OI_1_10, OE_1_10>::Letrehoz();
    tomb->Beolvas("Tíz elem, 1..10:");
    tomb->Kiir("A tömb:");
    return 0;
  } catch (const konzol::KonzolLeallas& leallas) {  // a std::runtime_error
    std::fprintf(stderr, "%s\n", leallas.what());
    return leallas.statusz;
  }
}
