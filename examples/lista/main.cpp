// lista: a program of its own that takes the checked types from tomb-proba: an array of ten
// elements read and listed. It sets up no console, so the types use the system's.
#include <tomb-proba/container/OTomb.hpp>
#include <tomb-proba/types/OE_1_10_Unit.hpp>
#include <tomb-proba/types/OI_1_10_Unit.hpp>

int main() {
  auto tomb = OTomb<OI_1_10, OE_1_10>::Letrehoz();
  tomb->Beolvas("Tíz elem, 1..10:");
  tomb->Kiir("A tömb:");
}
