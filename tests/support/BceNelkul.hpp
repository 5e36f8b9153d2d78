// A terminal emulator of our own that does not fill erased or scrolled-in cells with the
// current background (no bce, as GNU screen and kitty): the renderer is judged on it where
// libvterm, which always fills, would hide a blank left uncoloured. It knows the sequences the
// renderer sends and nothing more; anything else fails the test that feeds it. Made with bce,
// it is a terminal whose erases take the current background yet leave the text colour at its
// default (alacritty), where a cursor drawn in the cell's text colour can vanish.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace teszt {

class BceNelkul {
 public:
  static constexpr int Alap = -1;  // the terminal's default colour

  struct Cella {
    char32_t kar = U' ';
    int eloter = Alap;  // PC order 0-15
    int hatter = Alap;  // PC order 0-15
  };

  BceNelkul(int szelesseg, int magassag, bool bce = false);
  void Bemenet(std::string_view bajtok);
  const Cella& Cel(int x, int y) const { return cellak_[static_cast<std::size_t>((y - 1) * w_ + (x - 1))]; }
  int X() const { return x_; }  // the cursor
  int Y() const { return y_; }
  // Sequences it did not know, for the test to show.
  const std::vector<std::string>& Ismeretlenek() const { return ismeretlen_; }

 private:
  Cella& Hely(int x, int y) { return cellak_[static_cast<std::size_t>((y - 1) * w_ + (x - 1))]; }
  void Csi(std::string_view param, char zaro);
  void Sgr(std::string_view param);
  void Karakter(char32_t k);
  void Lefele();  // LF: down, scrolling the region at its bottom
  void Torol(int x1, int y, int x2);

  int w_, h_;
  bool bce_;
  std::vector<Cella> cellak_;
  int x_ = 1, y_ = 1;
  bool tores_ = false;  // written in the last column: the next character wraps first
  int fg_ = Alap, bg_ = Alap;
  int felso_ = 1, also_;
  std::string puffer_;  // an escape sequence or UTF-8 character not yet whole
  std::vector<std::string> ismeretlen_;
};

}  // namespace teszt
