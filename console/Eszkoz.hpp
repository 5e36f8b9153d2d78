// The byte device under the console: a terminal, a plain stream, or a test's script.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace konzol {

struct Meret {
  int szelesseg;
  int magassag;
  bool operator==(const Meret&) const = default;
};

inline constexpr Meret AlapMeret{80, 25};  // when the console gives no size

enum class Bemenet { Adat, IdoLejart, Vege };

// Thrown by a device to end the program: a failed write (217), end of input (1).
struct KonzolLeallas {
  int statusz;
  std::string uzenet;
};

inline constexpr int IrasHibaStatusz = 217;
inline constexpr int BemenetVegeStatusz = 1;

class Eszkoz {
 public:
  virtual ~Eszkoz() = default;

  // Escape sequences (a terminal) or the plain text the program shows.
  virtual bool Terminal() const = 0;
  // The screen size when the program starts.
  virtual Meret KezdoMeret() const = 0;
  // Appends the bytes that arrive; waits at most varakozasMs, or until something comes when
  // negative. End of input is Bemenet::Vege.
  virtual Bemenet Olvas(std::string& cel, int varakozasMs) = 0;
  // All of the bytes, or KonzolLeallas with IrasHibaStatusz.
  virtual void Kiir(std::string_view bajtok) = 0;
  virtual void Szunet(int ezredmasodperc) = 0;
  // The terminal's size when it must be repainted whole (resized, or taken back after a stop).
  virtual std::optional<Meret> Ujrarajzolas() = 0;
};

}  // namespace konzol
