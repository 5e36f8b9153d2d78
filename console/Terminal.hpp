// The POSIX device: standard input and output as a terminal (raw mode, alternate screen,
// signals) or as plain streams. Everything it changes is given back when it goes.
#pragma once
#include <functional>
#include <vector>

#include "console/Eszkoz.hpp"

namespace konzol {

// Set-up steps undone in reverse order, also when set-up stops half-way.
class Visszaallito {
 public:
  Visszaallito() = default;
  Visszaallito(const Visszaallito&) = delete;
  Visszaallito& operator=(const Visszaallito&) = delete;
  ~Visszaallito();
  void Hozzaad(std::function<void()> visszavonas) { lepesek_.push_back(std::move(visszavonas)); }

 private:
  std::vector<std::function<void()>> lepesek_;
};

class TerminalEszkoz final : public Eszkoz {
 public:
  // Takes standard input and output. Throws KonzolLeallas when the terminal cannot be set up.
  TerminalEszkoz();

  bool Terminal() const override { return terminal_; }
  Meret KezdoMeret() const override { return kezdoMeret_; }
  Bemenet Olvas(std::string& cel, int varakozasMs) override;
  void Kiir(std::string_view bajtok) override;
  void Szunet(int ezredmasodperc) override;
  std::optional<Meret> Ujrarajzolas() override;

 private:
  void Felfuggeszt();  // Ctrl-Z: the terminal given back, the process stopped, then taken again
  void Atvesz();       // raw mode and the alternate screen
  void UresitCso();

  bool terminal_;
  bool nyers_;  // standard input is a terminal we put in raw mode
  Meret kezdoMeret_;
  Visszaallito visszaallito_;  // last member: undone first
};

}  // namespace konzol
