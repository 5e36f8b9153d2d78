// OE_1_10: an integer that belongs in 1..10, with an error flag instead of refusals.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <tomb-proba/console/Kivitel.hpp>

class TOMB_API OE_1_10 {
 public:
  static std::shared_ptr<OE_1_10> Letrehoz();
  // A new element from a text by the console's integer rule; faulty (and 1) unless it is 1..10.
  static std::shared_ptr<OE_1_10> Szovegbol(std::string_view s);

  // Writes kerdes, reads an integer into ertek; true when it converted and lies in 1..10.
  bool Beolvas(std::string_view kerdes);
  // elotte, ertek in decimal (whatever the flag), utana; no line end.
  void Kiir(std::string_view elotte, std::string_view utana) const;
  bool HibasE();  // the flag, which it clears
  std::string Szoveg() const;  // "Hibás" when faulty, else ertek in decimal

  // Open to the array and the driver, which read and set it directly.
  bool hibas = false;

 private:
  OE_1_10() = default;
  std::int32_t ertek = 1;
};
