// What the console's operations draw on: the cell model of a screen, or the plain transcript
// of a device without one (Folyam). The facade calls this alone and never asks which it is.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "console/Eszkoz.hpp"
#include "console/Kepernyo.hpp"

namespace konzol {

class Kimenet {
 public:
  virtual ~Kimenet() = default;

  virtual void AblakBeallit(int x1, int y1, int x2, int y2) = 0;
  virtual void HatterSzin(int c) = 0;
  virtual void SzovegSzin(int c) = 0;
  virtual void Torol() = 0;
  // Text by the console's write rules (LF, CR, BS move the cursor, BEL does nothing).
  virtual void Ir(std::string_view utf8) = 0;
  virtual void Szokozok(std::size_t n) = 0;  // n blanks, as Ir would write them
  virtual void SorVege() { Ir("\r\n"); }  // CR, then LF
  virtual void Gepelt(char32_t k) = 0;  // the echo of one typed character as one cell
  // The echo of printable ASCII characters, each as Gepelt.
  virtual void Gepeltek(std::string_view ascii) {
    for (const char c : ascii) Gepelt(static_cast<unsigned char>(c));
  }
  virtual void Visszatorol(std::size_t n) = 0;  // the last n echoed characters erased
  // A wait for one key press begins; only a transcript read aloud says so.
  virtual void KulcsraVar() {}
  // Everything changed so far, to the device.
  virtual void Megjelenit() = 0;
  // The device is shown again whole, now at this size (grown, or taken back after a stop).
  virtual void Ujra(Meret meret) = 0;
  // The cells behind a screen; nothing for the plain transcript.
  virtual const Kepernyo* Modell() const = 0;
};

// The cell model on a device with a screen, else the plain transcript.
std::unique_ptr<Kimenet> KimenetKeszit(Eszkoz& eszkoz);

}  // namespace konzol
