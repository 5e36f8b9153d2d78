// Model -> terminal bytes: keeps a shadow of what the terminal shows and emits only the
// difference. Pure: returns bytes, never writes them.
#pragma once
#include <string>
#include <vector>

#include "console/Kepernyo.hpp"

namespace konzol {

class Megjelenito {
 public:
  // A terminal of the given size whose screen is blank in its default colours, as right after
  // entering the alternate screen and clearing it.
  Megjelenito(int szelesseg, int magassag);

  // The terminal now has this size, or was taken back after a suspend: the next frame starts
  // with a full repaint.
  void Atmeretez(int szelesseg, int magassag);
  void Ervenytelenit();

  // The bytes that make the terminal show the model (the part of it that fits), with the
  // terminal cursor at the model's cursor. Takes the model's changes (Kepernyo::Atvesz).
  std::string Keret(Kepernyo& kepernyo);

 private:
  struct Arnyek;  // what the terminal shows, cell by cell
  // ... implementation state
};

}  // namespace konzol
