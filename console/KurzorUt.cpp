// The cursor's moves and their costs, within the region and margins the terminal has.
#include "console/KurzorUt.hpp"

#include <algorithm>
#include <utility>

namespace konzol {

KurzorUt::KurzorUt(Vezerlok sor, int szelesseg, int magassag, bool regio)
    : sor_(std::move(sor)), szelesseg_(std::max(szelesseg, 1)) {
  if (!regio) {  // no region: always the whole screen
    regioFelso_ = 1;
    regioAlso_ = std::max(magassag, 1);
  }
}

void KurzorUt::Meret(int szelesseg) { szelesseg_ = std::max(szelesseg, 1); }

std::string KurzorUt::Lepes(int x, int y) const {
  if (ismert_ && x_ == x && y_ == y) return {};
  std::string ki = sor_.Cim(x, y);
  if (!ismert_) return ki;
  for (const std::optional<std::string>& relativ : {Relativ(x, y), ElsoOszlopon(x, y)}) {
    if (relativ && relativ->size() < ki.size()) ki = *relativ;
  }
  return ki;
}

void KurzorUt::Mozgat(std::string& ki, int x, int y) {
  ki += Lepes(x, y);
  Itt(x, y);
}

void KurzorUt::Itt(int x, int y) {
  x_ = x;
  y_ = y;
  ismert_ = true;
}

void KurzorUt::Irt(int x) {
  if (x < szelesseg_ && !(margoBal_ != 0 && x == margoJobb_ && Margon(x)))
    x_ = x + 1;
  else
    ismert_ = false;
}

void KurzorUt::Regio(std::string& ki, int felso, int also) {
  ki += sor_.Regio(felso, also);
  regioFelso_ = felso;
  regioAlso_ = also;
  ismert_ = false;  // the region's setting homes the cursor
}

void KurzorUt::RegioEgesz(int magassag) {
  regioFelso_ = 1;
  regioAlso_ = magassag;
}

void KurzorUt::Margok(std::string& ki, int bal, int jobb) {
  if (bal == 1 && jobb >= szelesseg_) {
    if (margoBal_ != 0) ki += sor_.MargoTorles();
    margoBal_ = margoJobb_ = 0;
    return;
  }
  if (margoBal_ == bal && margoJobb_ == jobb) return;
  ki += sor_.Margok(bal, jobb);
  margoBal_ = bal;
  margoJobb_ = jobb;
  ismert_ = false;  // the margins' setting homes the cursor
}

// Up or down first, then along the row; none where the terminal lacks a move it needs or a
// margin would stop it. Down to the first column by carriage return and line feeds.
std::optional<std::string> KurzorUt::Relativ(int x, int y) const {
  std::string ki;
  int oszlop = x_;
  if (y != y_) {
    if (MargotAtlep(y)) return std::nullopt;
    if (y < y_) {
      ki = sor_.Fel(y_ - y);
    } else {
      if (x == 1 && oszlop != 1) {
        const std::optional<std::string> vissza = Vizszintes(oszlop, 1);
        if (!vissza) return std::nullopt;
        ki = *vissza;
        oszlop = 1;
      }
      const std::string le = sor_.Le(y - y_, x == 1);
      if (le.empty()) return std::nullopt;
      ki += le;
    }
    if (ki.empty()) return std::nullopt;
  }
  const std::optional<std::string> vizszintes = Vizszintes(oszlop, x);
  if (!vizszintes) return std::nullopt;
  return ki + *vizszintes;
}

// Down by way of the first column: carriage return, line feeds, then along the row.
std::optional<std::string> KurzorUt::ElsoOszlopon(int x, int y) const {
  if (y <= y_ || x == 1 || MargotAtlep(y) || !Vizszintes(1, x)) return std::nullopt;
  std::string ki = sor_.Le(y - y_, true);
  const std::string jobbra = sor_.Jobbra(x - 1);
  if (ki.empty() || jobbra.empty()) return std::nullopt;
  return sor_.Kocsivissza() + ki + jobbra;
}

// Within margins, a step stops at them and a carriage return goes to the left one: no move
// across them, none to the first column unless the left one is there.
std::optional<std::string> KurzorUt::Vizszintes(int honnan, int x) const {
  if (x == honnan) return std::string();
  if (margoBal_ != 0 && (margoBal_ != 1 || Margon(honnan) != Margon(x))) return std::nullopt;
  std::string ki = x == 1 ? sor_.Kocsivissza() : x < honnan ? sor_.Balra(honnan - x) : sor_.Jobbra(x - honnan);
  if (ki.empty()) return std::nullopt;
  return ki;
}

// A terminal stops cursor up and down at a margin they would cross, and a line feed on the
// bottom margin scrolls; from either side of the region. An unknown region stops any.
bool KurzorUt::MargotAtlep(int y) const {
  if (regioAlso_ == 0) return true;
  if (y > y_) return y_ <= regioAlso_ && y > regioAlso_;
  return y_ >= regioFelso_ && y < regioFelso_;
}

}  // namespace konzol
