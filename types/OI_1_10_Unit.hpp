// OI_1_10: the index over 1..10. Steps saturate at the ends and raise the flag there; a flagged
// left operand makes the comparisons false, which is what ends the array's read loop.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tomb-proba/console/Kivitel.hpp>

class TOMB_API OI_1_10 {
 public:
  static std::shared_ptr<OI_1_10> Letrehoz();
  static std::shared_ptr<OI_1_10> Elso();
  static std::shared_ptr<OI_1_10> Utolso();
  static std::int32_t Darab();

  // New indexes; this one is left unchanged.
  std::shared_ptr<OI_1_10> Kov() const;
  std::shared_ptr<OI_1_10> Elozo() const;
  std::int32_t Sorszam() const;  // ertek - 1, whatever the flag
  void Kiir(std::string_view elotte, std::string_view utana) const;
  bool HibasE();  // the flag, which it clears
  std::string Szoveg() const;  // "Hibás" when faulty, else ertek in decimal

  // Only the left operand's flag counts; neither changes a flag.
  friend bool operator<(const OI_1_10& a, const OI_1_10& b);
  friend bool operator==(const OI_1_10& a, const OI_1_10& b);

  // Read directly by the array, which leaves it unchanged.
  bool hibas = false;

 private:
  OI_1_10(std::int32_t ertek, bool hibas);
  std::int32_t ertek = 1;
};

TOMB_API bool operator<(const OI_1_10& a, const OI_1_10& b);
TOMB_API bool operator==(const OI_1_10& a, const OI_1_10& b);
