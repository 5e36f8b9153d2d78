/*
 * Keeps a number together with a fault flag, so bad text or input is recorded for the caller to
 * test later instead of being refused.
 */
#include "types/OE_1_10_Unit.hpp"

#include "console/Konzol.hpp"

namespace {

constexpr std::int32_t Also = 1;
constexpr std::int32_t Felso = 10;

bool Tartomanyon(std::int32_t v) { return v >= Also && v <= Felso; }

}  // namespace

std::shared_ptr<OE_1_10> OE_1_10::Letrehoz() {
  return std::shared_ptr<OE_1_10>(new OE_1_10());
}

std::shared_ptr<OE_1_10> OE_1_10::Szovegbol(std::string_view s) {
  auto e = Letrehoz();
  const auto v = konzol::SzovegbolEgesz(s);
  // The empty result is tested first, so *v is read only when it exists; "11" converts but still
  // gives hibas true and ertek 1.
  e->hibas = !v || !Tartomanyon(*v);
  e->ertek = e->hibas ? 1 : *v;
  return e;
}

bool OE_1_10::Beolvas(std::string_view kerdes) {
  konzol::SzovegIr(kerdes);
  // Stored as read: 0 after a conversion error, an out-of-range number unchanged.
  ertek = konzol::EgeszOlvas();
  const bool olvasasiHiba = konzol::HibaKivesz();
  hibas = olvasasiHiba || !Tartomanyon(ertek);
  return !hibas;
}

void OE_1_10::Kiir(std::string_view elotte, std::string_view utana) const {
  konzol::SzovegIr(elotte);
  konzol::EgeszIr(ertek);
  konzol::SzovegIr(utana);
}

bool OE_1_10::HibasE() {
  // Clearing changes what Szoveg shows: after reading 42 it gives "Hibás", and once this has run,
  // "42".
  const bool volt = hibas;
  hibas = false;
  return volt;
}

std::string OE_1_10::Szoveg() const {
  return hibas ? std::string("Hibás") : konzol::EgeszbolSzoveg(ertek);
}
