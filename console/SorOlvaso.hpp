// The integer line read: lines typed with echo and editing, the pending rest of a line after a
// failed conversion, and the skipping of codes up to 32 across lines.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/Billentyuk.hpp"

namespace konzol {

// Where typed keys come from.
class BillentyuForras {
 public:
  // The printable ASCII keys in hand, at most legfeljebb, as one key after another would give
  // them; where there are none (or legfeljebb is 0), the next key, waited for.
  virtual Kulcsok Kovetkezok(std::size_t legfeljebb) = 0;

 protected:
  ~BillentyuForras() = default;
};

// Where the echo of line editing goes.
class Visszhang {
 public:
  virtual void Visszhangoz(char32_t k) = 0;  // one typed character as one cell
  // Printable ASCII characters typed ahead, each as Visszhangoz would echo it.
  virtual void VisszhangozTobb(std::string_view ascii) {
    for (const char c : ascii) Visszhangoz(static_cast<unsigned char>(c));
  }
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
  // The same into sor, which it empties first (the line read keeps its capacity this way).
  static void SortSzerkeszt(std::u32string& sor, BillentyuForras& forras, Visszhang& visszhang);

 private:
  std::u32string fuggo_;  // what is left of the current line, its line end included
  std::size_t hol_ = 0;
  std::u32string szerkesztett_;  // the line being typed (kept, as fuggo_, for its capacity)
};

}  // namespace konzol
