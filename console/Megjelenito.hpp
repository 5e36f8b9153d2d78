// Model -> terminal bytes: keeps a shadow of what the terminal shows and emits only the
// difference, in the strings the terminal's capabilities give. Pure: returns bytes, never
// writes them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "console/Kepernyo.hpp"
#include "console/Kepessegek.hpp"
#include "console/Vezerlok.hpp"

namespace konzol {

class Megjelenito {
 public:
  // A terminal of the given size whose screen is blank in its default colours, as right after
  // entering the alternate screen and clearing it; its scroll region is set by the first frame.
  Megjelenito(int szelesseg, int magassag, Kepessegek kepessegek = {});

  // The terminal now has this size, or was taken back after a suspend: the next frame starts
  // with a full repaint.
  void Atmeretez(int szelesseg, int magassag);
  void Ervenytelenit();

  // The bytes that make the terminal show the model (the part of it that fits), with the
  // terminal cursor at the model's cursor. Takes the model's changes (Kepernyo::Atvesz).
  std::string Keret(Kepernyo& kepernyo);

  // The bytes to send before waiting for a person, after the last frame: the cell under the
  // cursor written where an erase made it, since some terminals draw the cursor in the cell's
  // text colour and an erase leaves that at the terminal's default. A few erased cells after
  // it in the same colours go with it, so that the keys typed next need no write of this.
  std::string Varakozas();

 private:
  // A cell as the terminal shows it; torolt: made by an erase, so its text colour is the
  // terminal's default whatever the attribute says.
  struct Latott {
    Cella cella;
    bool torolt;
  };

  void TeljesTorles(std::string& ki);
  void RegioBeallit(std::string& ki, int felso, int also);
  void KezdoRegio(std::string& ki, const Ablak& ablak);
  bool EgeszTorles(std::string& ki, const Kepernyo& k, bool mind);
  // How the terminal's own scroll does a scroll of the model: the columns it moves and the
  // blank it fills their new rows with.
  struct Gorgethet {
    int bal, jobb;  // margins where these are not the whole row
    Cella kitoltes;
  };
  std::optional<Gorgethet> TerminalGorgeti(const Kepernyo& k, const Gorgetes& g) const;
  // The last scroll of a frame also gets mind, the frame's compare-every-row flag.
  void Gorget(std::string& ki, const Kepernyo& k, const Gorgetes& g, const Gorgethet& hogyan, const bool* mind);
  void MargokBeallit(std::string& ki, int bal, int jobb);
  // Columns x1..x2 of model row ym onto terminal row y.
  void Sor(std::string& ki, const Kepernyo& k, int ym, int y, int x1, int x2);
  int Uresek(std::string& ki, const Kepernyo& k, int x, int ym, int y, int w);
  int UresekEleje(const Kepernyo& k, int x, int ym, int y, int utolso, std::string& torles) const;
  void Hezag(std::string& ki, const Kepernyo& k, int x, int ym, int y);
  std::string Lepes(int x, int y) const;
  std::optional<std::string> Relativ(int x, int y) const;
  std::optional<std::string> ElsoOszlopon(int x, int y) const;
  std::optional<std::string> Vizszintes(int honnan, int x) const;
  bool MargotAtlep(int y) const;
  void Mozgat(std::string& ki, int x, int y);
  void AttrBeallit(std::string& ki, Attr a);
  void AlapSzin(std::string& ki);
  void AlapHatter(std::string& ki);
  void Rajzol(std::string& ki, int x, int y, const Cella& c);
  void Torolt(int x1, int x2, int y, const Cella& c);
  Latott& Arny(int x, int y) { return arnyek_[RacsIndex(szelesseg_, x, y)]; }
  const Latott& Arny(int x, int y) const { return arnyek_[RacsIndex(szelesseg_, x, y)]; }
  bool Latszik(const Cella& m, int x, int y) const { return m == Arny(x, y).cella; }

  Kepessegek kep_;
  Vezerlok sor_;
  int szelesseg_;
  int magassag_;
  std::vector<Latott> arnyek_;  // what the terminal shows, cell by cell
  bool teljes_ = false;         // the next frame starts with a full repaint
  // The terminal cursor; unknown after a write in the last column (the wrap is pending there)
  // and after setting the scroll region.
  int kx_ = 1;
  int ky_ = 1;
  bool kIsmert_ = true;
  bool kurzorLatszik_ = false;  // the last frame left the cursor at the model's, on the screen
  // The colours in effect, in ANSI order; -1: the terminal's default.
  int eloter_ = -1;
  int hatter_ = -1;
  bool Szinben(Attr a) const;
  // The scroll region; 0 while unknown (as the terminal was handed to us).
  int regioFelso_ = 0;
  int regioAlso_ = 0;
  // Left and right margins; 0: none (the terminal as handed to us has none).
  int margoBal_ = 0;
  int margoJobb_ = 0;
  bool Margon(int x) const { return x >= margoBal_ && x <= margoJobb_; }
};

}  // namespace konzol
