// The device under the console: a screen of cells with a keyboard (a terminal, a Windows console,
// a test's script), or a plain stream of the text shown.
#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/Billentyuk.hpp"
#include "console/Kepernyo.hpp"
#include "console/Leallas.hpp"  // which a device throws

namespace konzol {

struct Meret {
  int szelesseg;
  int magassag;
  bool operator==(const Meret&) const = default;
};

inline constexpr Meret AlapMeret{80, 25};  // when the console gives no size
// The largest screen the model and the renderer hold, whatever size the console reports: the
// program draws in the top-left 80 x 25, and this is room to spare for a window call on a big
// terminal (a maximised one on a full-HD display is about 240 x 67) at 256 KiB a copy of the cells.
inline constexpr Meret MaxMeret{256, 128};

// A reported size made one the model can hold: each side in 1..MaxMeret.
constexpr Meret Korlatoz(Meret m) {
  return {std::clamp(m.szelesseg, 1, MaxMeret.szelesseg), std::clamp(m.magassag, 1, MaxMeret.magassag)};
}

enum class Bemenet { Adat, IdoLejart, Vege };

inline constexpr int IrasHibaStatusz = 217;
inline constexpr int BemenetVegeStatusz = 1;
// The system refuses what the device needs to start (a descriptor, with all in use).
inline constexpr int ForrasHianyStatusz = 2;

class Eszkoz {
 public:
  virtual ~Eszkoz() = default;

  // Cells on a screen (frames), or else the plain text stream of what the program shows.
  virtual bool Kepernyos() const = 0;
  // The screen size when the program starts.
  virtual Meret KezdoMeret() const = 0;
  // The next key press into hova.kulcs; or, where hely is not empty, a run of printable ASCII
  // keys (0x20..0x7E) in hand, at most hely.size(), written into hely for hova.futam, as one
  // key after another would give them (one key is always right). Waits at most varakozasMs,
  // or as long as it takes when negative; IdoLejart also when the screen must be repainted
  // (Ujrarajzolas then says so). End of input is Bemenet::Vege.
  virtual Bemenet Olvas(Kulcsok& hova, std::span<char> hely, int varakozasMs) = 0;
  // A wait for a person begins, the screen up to date: what the device shows only then (the
  // cell under the cursor, drawn as the renderer wants it there). The console calls it just
  // before such a wait, so that reading need write nothing.
  virtual void VarakozasElott() {}
  // A key typed ahead is already in hand: the screen can wait until they run out.
  virtual bool Elore() = 0;
  // Shows the model: the rows it marks changed and its scrolls since the last frame, which it
  // then takes (Kepernyo::Atvesz). A failed write is KonzolLeallas with IrasHibaStatusz.
  virtual void Megjelenit(Kepernyo& kepernyo) = 0;
  // The plain stream, when the device has no screen: all of the bytes, or KonzolLeallas.
  virtual void Kiir(std::string_view bajtok) = 0;
  virtual void Szunet(int ezredmasodperc) = 0;
  // The screen's size when it must be repainted whole (resized, or taken back after a stop;
  // for the plain stream on a terminal, taken back after a stop: its current row again);
  // the next frame then repaints everything.
  virtual std::optional<Meret> Ujrarajzolas() = 0;
};

}  // namespace konzol
