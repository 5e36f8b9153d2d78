// A plugin that takes the checked types from the static libraries linked into it.
#include <tomb-proba/container/OTomb.hpp>
#include <tomb-proba/types/OE_1_10_Unit.hpp>
#include <tomb-proba/types/OI_1_10_Unit.hpp>

extern "C" __attribute__((visibility("default"))) int bovitmeny_fut() {
  auto e = OE_1_10::Szovegbol("7");
  e->Kiir("bővítmény: ", "");
  konzol::SorVege();
  return e->HibasE() ? 1 : 0;
}
