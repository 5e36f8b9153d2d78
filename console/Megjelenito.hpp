// Model -> terminal bytes: keeps a shadow of what the terminal shows and emits only the
// difference. Pure: returns bytes, never writes them.
#pragma once
#include <string>
#include <vector>

#include "console/Kepernyo.hpp"
#include "console/Kepessegek.hpp"

namespace konzol {

class Megjelenito {
 public:
  // A terminal of the given size whose screen is blank in its default colours, as right after
  // entering the alternate screen and clearing it.
  Megjelenito(int szelesseg, int magassag, Kepessegek kepessegek = {});

  // The terminal now has this size, or was taken back after a suspend: the next frame starts
  // with a full repaint.
  void Atmeretez(int szelesseg, int magassag);
  void Ervenytelenit();

  // The bytes that make the terminal show the model (the part of it that fits), with the
  // terminal cursor at the model's cursor. Takes the model's changes (Kepernyo::Atvesz).
  std::string Keret(Kepernyo& kepernyo);

 private:
  void TeljesTorles(std::string& ki);
  bool EgeszTorles(std::string& ki, const Kepernyo& k, bool mind);
  bool TerminalGorgeti(const Gorgetes& g) const;
  // The last scroll of a frame also gets mind, the frame's compare-every-row flag.
  void Gorget(std::string& ki, const Kepernyo& k, const Gorgetes& g, const bool* mind);
  void Sor(std::string& ki, const Kepernyo& k, int ym, int y, int w);
  void Hezag(std::string& ki, const Kepernyo& k, int x, int ym, int y);
  std::string Lepes(int x, int y) const;
  void Mozgat(std::string& ki, int x, int y);
  void AttrBeallit(std::string& ki, Attr a);
  void Rajzol(std::string& ki, int x, int y, const Cella& c);
  Cella& Arny(int x, int y) {
    return arnyek_[static_cast<std::size_t>((y - 1) * szelesseg_ + (x - 1))];
  }

  Kepessegek kep_;
  int szelesseg_;
  int magassag_;
  std::vector<Cella> arnyek_;  // what the terminal shows, cell by cell
  bool teljes_ = false;        // the next frame starts with a full repaint
  // The terminal cursor; unknown after a write in the last column (the wrap is pending there)
  // and after setting the scroll region.
  int kx_ = 1;
  int ky_ = 1;
  bool kIsmert_ = true;
  int attr_ = -1;  // the SGR in effect; -1: the terminal's default colours
  // The scroll region; 0 while unknown (as the terminal was handed to us).
  int regioFelso_ = 0;
  int regioAlso_ = 0;
};

}  // namespace konzol
