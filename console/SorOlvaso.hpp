// The integer line read: lines typed with echo and editing, the pending rest of a line after a
// failed conversion, and the skipping of codes up to 32 across lines.
#pragma once
#include <cstdint>
#include <string>

#include "console/Billentyuk.hpp"

namespace konzol {

// Where typed keys come from.
class BillentyuForras {
 public:
  virtual Billentyu Kovetkezo() = 0;

 protected:
  ~BillentyuForras() = default;
};

// Where the echo of line editing goes.
class Visszhang {
 public:
  virtual void Visszhangoz(char32_t k) = 0;  // one typed character as one cell
  virtual void Visszatorol(std::size_t n) = 0;  // erase the last n echoed characters at once
  virtual void Sorvege() = 0;                // Enter: CR, LF

 protected:
  ~Visszhang() = default;
};

inline constexpr std::size_t SorHatar = 254;  // characters a typed line may hold

class SorOlvaso {
 public:
  struct Eredmeny {
    std::int32_t ertek;
    bool hiba;
  };

  // Skips codes up to 32, reading new lines as needed; converts the next word. On success the
  // rest of the line is dropped; on failure the rest stays for the next read.
  Eredmeny EgeszOlvas(BillentyuForras& forras, Visszhang& visszhang);

  // One typed line, edited and echoed, without its line end.
  static std::u32string SortSzerkeszt(BillentyuForras& forras, Visszhang& visszhang);

 private:
  std::u32string fuggo_;  // what is left of the current line, its line end included
  std::size_t hol_ = 0;
};

}  // namespace konzol
