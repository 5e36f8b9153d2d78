// The terminal cursor's path: where the cursor is known to be, the scroll region and the left
// and right margins that stop its moves, and the fewest bytes that take it to a cell. Terminal
// coordinates only (1-based); knows no cell and no model. Returns bytes, never writes them.
#pragma once
#include <optional>
#include <string>

#include "console/Vezerlok.hpp"

namespace konzol {

class KurzorUt {
 public:
  // regio: the terminal has a scroll region, so it is unknown until set; else always the whole
  // screen.
  KurzorUt(Vezerlok sor, int szelesseg, int magassag, bool regio);

  // The terminal is this wide now; region and margins stay as they were set.
  void Meret(int szelesseg);

  // The fewest bytes that take the cursor to (x, y): the absolute move, or a relative one from
  // where it is known to be; empty where it is there.
  std::string Lepes(int x, int y) const;
  // The cursor moved to (x, y) by those bytes.
  void Mozgat(std::string& ki, int x, int y);
  // The cursor is at (x, y), by a move of the terminal's own (an erase of the screen).
  void Itt(int x, int y);
  // A cell was written at (x, y), the cursor standing there: it is one on, or lost where the
  // terminal's wrap is pending (the last column, or the right margin from within the margins).
  void Irt(int x);

  void Regio(std::string& ki, int felso, int also);
  // A terminal without a scroll region: its whole screen is one, known without a setting.
  void RegioEgesz(int magassag);
  // Margins of the whole row are none at all: the terminal's own setting is cleared.
  void Margok(std::string& ki, int bal, int jobb);

  bool Ismert() const { return ismert_; }
  int X() const { return x_; }
  int Y() const { return y_; }
  int RegioFelso() const { return regioFelso_; }
  int RegioAlso() const { return regioAlso_; }
  bool RegioIsmert() const { return regioAlso_ != 0; }
  bool VanMargo() const { return margoBal_ != 0; }
  int MargoJobb() const { return margoJobb_; }
  bool Margon(int x) const { return x >= margoBal_ && x <= margoJobb_; }
  const Vezerlok& Sor() const { return sor_; }

 private:
  std::optional<std::string> Relativ(int x, int y) const;
  std::optional<std::string> ElsoOszlopon(int x, int y) const;
  std::optional<std::string> Vizszintes(int honnan, int x) const;
  bool MargotAtlep(int y) const;

  Vezerlok sor_;
  int szelesseg_;
  // Unknown after a write in the last column (the wrap is pending there) and after setting the
  // scroll region or the margins.
  int x_ = 1;
  int y_ = 1;
  bool ismert_ = true;
  // The scroll region; 0 while unknown (as the terminal was handed to us).
  int regioFelso_ = 0;
  int regioAlso_ = 0;
  // Left and right margins; 0: none (the terminal as handed to us has none).
  int margoBal_ = 0;
  int margoJobb_ = 0;
};

}  // namespace konzol
