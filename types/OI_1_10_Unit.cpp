/*
 * Walks 1..10 by making a new index for each step, so one held elsewhere never moves. The
 * constructor is private and gets only values in range, so running off an end shows in the flag
 * alone, which further steps copy.
 */
#include "types/OI_1_10_Unit.hpp"

#include "console/Konzol.hpp"

namespace {

constexpr std::int32_t ElsoErtek = 1;
constexpr std::int32_t UtolsoErtek = 10;
constexpr std::int32_t DarabErtek = 10;

}  // namespace

OI_1_10::OI_1_10(std::int32_t kezdoErtek, bool kezdoHibas) : hibas(kezdoHibas), ertek(kezdoErtek) {}

std::shared_ptr<OI_1_10> OI_1_10::Letrehoz() {
  return std::shared_ptr<OI_1_10>(new OI_1_10(ElsoErtek, false));
}

std::shared_ptr<OI_1_10> OI_1_10::Elso() {
  return std::shared_ptr<OI_1_10>(new OI_1_10(ElsoErtek, false));
}

std::shared_ptr<OI_1_10> OI_1_10::Utolso() {
  return std::shared_ptr<OI_1_10>(new OI_1_10(UtolsoErtek, false));
}

std::int32_t OI_1_10::Darab() { return DarabErtek; }

// Saturates at the last index and flags it there; otherwise the flag travels along.
std::shared_ptr<OI_1_10> OI_1_10::Kov() const {
  if (ertek < UtolsoErtek) return std::shared_ptr<OI_1_10>(new OI_1_10(ertek + 1, hibas));
  return std::shared_ptr<OI_1_10>(new OI_1_10(ertek, true));
}

// Stepping back does not undo an overrun: from 10, Kov gives a flagged 10 and Elozo then a 9 that
// is still flagged.
std::shared_ptr<OI_1_10> OI_1_10::Elozo() const {
  if (ertek > ElsoErtek) return std::shared_ptr<OI_1_10>(new OI_1_10(ertek - 1, hibas));
  return std::shared_ptr<OI_1_10>(new OI_1_10(ertek, true));
}

// Zero-based, 0..9, so even a saturated index stays below Darab.
std::int32_t OI_1_10::Sorszam() const { return ertek - 1; }

void OI_1_10::Kiir(std::string_view elotte, std::string_view utana) const {
  konzol::SzovegIr(elotte);
  konzol::EgeszIr(ertek);
  konzol::SzovegIr(utana);
}

bool OI_1_10::HibasE() {
  const bool volt = hibas;
  hibas = false;
  return volt;
}

std::string OI_1_10::Szoveg() const {
  return hibas ? std::string("Hibás") : konzol::EgeszbolSzoveg(ertek);
}

// At a flagged 10 both this and == are false, even against itself; calling HibasE on it first
// would make it equal Utolso again.
bool operator<(const OI_1_10& a, const OI_1_10& b) { return !a.hibas && a.ertek < b.ertek; }

bool operator==(const OI_1_10& a, const OI_1_10& b) { return !a.hibas && a.ertek == b.ertek; }
