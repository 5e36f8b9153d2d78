// The POSIX device: standard input and output as a terminal (raw mode, alternate screen,
// signals, the renderer's bytes) or as plain streams. Everything it changes is given back when
// it goes.
#pragma once
#include "console/BajtBillentyuzet.hpp"
#include "console/Billentyuzetmod.hpp"
#include "console/Eszkoz.hpp"
#include "console/Karakterkeszlet.hpp"
#include "console/Kepessegek.hpp"
#include "console/Megjelenito.hpp"
#include "console/Visszaallito.hpp"

namespace konzol {

class TerminalEszkoz final : public Eszkoz, private BajtForras {
 public:
  // Takes standard input and output, on a terminal as cells when teljesKepernyo, else as the
  // plain stream. Throws KonzolLeallas when the terminal cannot be set up.
  explicit TerminalEszkoz(bool teljesKepernyo);

  bool Kepernyos() const override { return terminal_; }
  Meret KezdoMeret() const override { return kezdoMeret_; }
  Bemenet Olvas(Billentyu& cel, int varakozasMs) override { return billentyuzet_.Olvas(cel, varakozasMs); }
  bool Elore() override { return billentyuzet_.Elore(); }
  std::size_t Karakterek(char* cel, std::size_t legfeljebb) override {
    return billentyuzet_.Karakterek(cel, legfeljebb);
  }
  void Megjelenit(Kepernyo& kepernyo) override;
  void Kiir(std::string_view bajtok) override;
  void Szunet(int ezredmasodperc) override;
  std::optional<Meret> Ujrarajzolas() override;

 private:
  Bemenet Olvas(std::string& cel, int varakozasMs) override;  // BajtForras: standard input
  // The same check as the bytes read: Atad acts on a signal key and keeps any other byte.
  bool JelKulcs(unsigned char b) override {
    std::string egy;
    return !Atad(egy, {reinterpret_cast<const char*>(&b), 1});
  }
  bool Atad(std::string& cel, std::string_view bajtok);
  // Ctrl-Z or SIGTSTP: the terminal given back, the process stopped (from the key, as the
  // terminal would stop it), then taken again.
  void Felfuggeszt(bool billentyurol);
  void ModokMentese();
  void Atvesz();  // raw mode (or no echo), the alternate screen and the keyboard's modes
  // Asks the terminal what keyboard it speaks and sets the modes that give every key.
  void Egyeztet();
  void UresitCso();

  Karakterkeszlet keszlet_{HelyiKeszlet()};  // the bytes on the terminal, both ways
  Kepessegek kepessegek_;
  bool terminal_;         // the output is a terminal that can address its cursor
  bool nyers_;            // standard input is a terminal we put in raw mode
  bool csendes_ = false;  // standard output alone is a terminal: its echo is off
  bool folytatva_ = false;  // taken back after a stop, not yet shown again
  Meret kezdoMeret_;
  Megjelenito megjelenito_;
  BillentyuzetModok billentyuzetModok_;  // none until the terminal has answered
  BajtBillentyuzet billentyuzet_{*this};
  std::string kilepo_;         // the exit bytes the signal handlers write
  Visszaallito visszaallito_;  // last member: undone first
};

}  // namespace konzol
