// Model -> terminal bytes, the frame diff: keeps a shadow of what the terminal shows and emits
// only the difference, in the strings the terminal's capabilities give; the cursor's moves come
// from its path (KurzorUt), the erases of blank runs from their plans (Uresek). Pure: returns
// bytes, never writes them.
#pragma once
#include <optional>
#include <string>

#include "console/Arnyek.hpp"
#include "console/Kepernyo.hpp"
#include "console/Kepessegek.hpp"
#include "console/KurzorUt.hpp"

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
  void TeljesTorles(std::string& ki);
  void KezdoRegio(std::string& ki, const Ablak& ablak);
  bool EgeszTorles(std::string& ki, const Kepernyo& k, bool mind);
  // How the terminal's own scroll does a scroll of the model: the columns it moves and the
  // blank it fills their new rows with.
  struct Gorgethet {
    int bal, jobb;  // margins where these are not the whole row
    Cella kitoltes;
  };
  std::optional<Gorgethet> TerminalGorgeti(const Kepernyo& k, const Gorgetes& g) const;
  bool KintMind(const Ablak& ablak, const Cella& kint) const;
  // The last scroll of a frame also gets mind, the frame's compare-every-row flag.
  void Gorget(std::string& ki, const Kepernyo& k, const Gorgetes& g, const Gorgethet& hogyan, const bool* mind);
  // Columns x1..x2 of model row ym onto terminal row y.
  void Sor(std::string& ki, const SorPar& s, int x1, int x2);
  int Uresek(std::string& ki, const SorPar& s, int x, int w);
  void Hezag(std::string& ki, const SorPar& s, int x);
  void AttrBeallit(std::string& ki, Attr a);
  void AlapSzin(std::string& ki);
  void AlapHatter(std::string& ki);
  void Rajzol(std::string& ki, int x, TermSor y, const Cella& c);
  bool Szinben(Attr a) const;

  Kepessegek kep_;
  KurzorUt kurzor_;
  int szelesseg_;
  int magassag_;
  Arnyek arnyek_;        // what the terminal shows, cell by cell
  bool teljes_ = false;  // the next frame starts with a full repaint
  bool kurzorLatszik_ = false;  // the last frame left the cursor at the model's, on the screen
  // The colours in effect, in ANSI order; -1: the terminal's default.
  int eloter_ = -1;
  int hatter_ = -1;
};

}  // namespace konzol
