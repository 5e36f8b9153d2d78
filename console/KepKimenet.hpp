// The console's output on a device with a screen: the cell model, shown by the device's frames.
#pragma once
#include "console/Kimenet.hpp"

namespace konzol {

class KepKimenet final : public Kimenet {
 public:
  // The model takes the device's starting size, within MaxMeret.
  explicit KepKimenet(Eszkoz& eszkoz);

  void AblakBeallit(int x1, int y1, int x2, int y2) override { kepernyo_.AblakBeallit(x1, y1, x2, y2); }
  void HatterSzin(int c) override { kepernyo_.HatterSzin(c); }
  void SzovegSzin(int c) override { kepernyo_.SzovegSzin(c); }
  void Torol() override { kepernyo_.Torol(); }
  void Ir(std::string_view utf8) override;
  void Szokozok(std::size_t n) override;
  void Gepelt(char32_t k) override { kepernyo_.IrGepelt(k); }
  void Visszatorol(std::size_t n) override;
  void Megjelenit() override { eszkoz_.Megjelenit(kepernyo_); }
  void Ujra(Meret meret) override;
  const Kepernyo* Modell() const override { return &kepernyo_; }

 private:
  Eszkoz& eszkoz_;
  Kepernyo kepernyo_;
};

}  // namespace konzol
