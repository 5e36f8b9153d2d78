// The Konzol object that carries out the console operations (console/Konzol.hpp) on a device,
// and the one current console they use.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/Billentyuk.hpp"
#include "console/Eszkoz.hpp"
#include "console/Kepernyo.hpp"
#include "console/Kimenet.hpp"
#include "console/SorOlvaso.hpp"

namespace konzol {

class Konzol final : private BillentyuForras, private Visszhang {
 public:
  // A screen device's model takes its starting size, within MaxMeret.
  explicit Konzol(Eszkoz& eszkoz);
  Konzol(const Konzol&) = delete;
  Konzol& operator=(const Konzol&) = delete;

  // The cells behind the screen; nothing when the device has none.
  const Kepernyo* Modell() const { return kimenet_->Modell(); }

  void AblakBeallit(int x1, int y1, int x2, int y2);
  void HatterSzin(int c);
  void SzovegSzin(int c);
  void AblakTorles();
  void Szunet(std::uint16_t ezredmasodperc);
  char32_t BillentyuOlvas();
  void Ir(std::string_view utf8);
  void IrJobbra(std::string_view utf8, int szelesseg);
  void SorVege();
  std::int32_t EgeszOlvas();
  bool HibaKivesz();
  // Everything written is on the device now (the program's last act before it ends).
  void Kiurit();

 private:
  Kulcsok Kovetkezok(std::size_t legfeljebb) override;  // BillentyuForras
  // The next keys, waited for: a run into hely where there is one in hand, else one key.
  Kulcsok Kovetkezok(std::span<char> hely);
  Billentyu Kovetkezo() { return Kovetkezok(std::span<char>{}).kulcs; }  // one key, waited for
  void Visszhangoz(char32_t k) override;  // Visszhang: the echo of line editing
  void VisszhangozTobb(std::string_view ascii) override;
  void Visszatorol(std::size_t n) override;
  void Sorvege() override;

  Kulcsok Emlekez(Kulcsok k);
  std::optional<Kulcsok> Keszek(std::span<char> hely);  // keys that need no wait, if any
  Kulcsok Varakozva(std::span<char> hely);               // waits as long as it takes
  Bemenet Olvas(Kulcsok& k, std::span<char> hely, int varakozasMs);
  void Ujrarajzol();                         // the whole screen again, if the device asks
  void Frissit();  // makes the change visible, unless typed-ahead keys are still to come

  Eszkoz& eszkoz_;
  std::unique_ptr<Kimenet> kimenet_;
  SorOlvaso sorok_;
  std::array<char, FutamHatar> futam_{};  // the run the line editor took last
  std::optional<std::uint8_t> fuggoKod_;  // extended code owed to the next read
  bool crUtan_ = false;  // the last key was CR: an LF that came with it is part of it
  bool hiba_ = false;    // the read's error status, until taken
  bool elore_;           // keys were left in hand by the last read: the screen can wait
};

// The one current console that the free functions use: set by a program that sets up its own,
// and taken back (nullptr) before it goes.
void Aktival(Konzol* konzol);

}  // namespace konzol
