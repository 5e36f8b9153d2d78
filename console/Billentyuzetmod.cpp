// The keyboard question's replies read out of the input, and the bytes of the keyboard modes.
// Pure: no descriptor here (the wait is in BillentyuzetKerdes.cpp).
#include "console/Billentyuzetmod.hpp"

#include <algorithm>
#include <cstddef>

namespace konzol {

namespace {

constexpr char Esc = '\x1b';
// Longer than any reply (DA1 lists a dozen attributes): past it the bytes are typed keys.
constexpr std::size_t ValaszHatar = 64;

enum class Talalat { Nem, Reszleges, Protokoll, Da1, Mod };

// What the bytes from an ESC on are: CSI ? params u (the protocol's flags), CSI ? params c
// (device attributes), CSI ? mode ; state $ y (a mode's report), the start of one, or none.
Talalat Valasz(std::string_view b, std::size_t& hossz) {
  constexpr std::string_view Eleje = "\x1b[?";
  const std::size_t eleje = std::min(b.size(), Eleje.size());
  if (b.substr(0, eleje) != Eleje.substr(0, eleje)) return Talalat::Nem;
  for (std::size_t i = Eleje.size(); i < b.size() && i < ValaszHatar; ++i) {
    const char c = b[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    if (c == '$') {
      if (i + 1 == b.size()) break;
      hossz = i + 2;
      return b[i + 1] == 'y' ? Talalat::Mod : Talalat::Nem;
    }
    hossz = i + 1;
    if (c == 'u') return Talalat::Protokoll;
    if (c == 'c') return Talalat::Da1;
    return Talalat::Nem;
  }
  return b.size() < ValaszHatar ? Talalat::Reszleges : Talalat::Nem;
}

// The state a mode's report ("mode;state") gives the margins' mode, 69; 0 for another mode.
int MargoAllapot(std::string_view parameterek) {
  constexpr std::string_view Mod = "69;";
  if (!parameterek.starts_with(Mod) || parameterek.size() != Mod.size() + 1) return 0;
  const char c = parameterek.back();
  return c >= '0' && c <= '4' ? c - '0' : 0;
}

}  // namespace

std::string Kerdes(bool margoval) {
  std::string k(ProtokollKerdes);
  if (margoval) k += MargoKerdes;
  return k += Jelzo;
}

void BillentyuzetValasz::Etet(std::string_view bajtok) {
  std::string b = std::move(tartott_);
  tartott_.clear();
  b.append(bajtok);
  std::size_t i = 0;
  while (i < b.size() && !da1_) {
    if (b[i] != Esc) {
      kesz_.push_back(b[i++]);
      continue;
    }
    std::size_t hossz = 0;
    switch (Valasz(std::string_view(b).substr(i), hossz)) {
      case Talalat::Nem: kesz_.push_back(b[i++]); break;
      case Talalat::Reszleges: tartott_ = b.substr(i); return;
      case Talalat::Protokoll: protokoll_ = true; i += hossz; break;
      case Talalat::Da1: da1_ = true; i += hossz; break;
      case Talalat::Mod:
        if (const int a = MargoAllapot(std::string_view(b).substr(i + 3, hossz - 5)); a != 0) margoAllapot_ = a;
        i += hossz;
        break;
    }
  }
  kesz_.append(b, i);
}

std::string BillentyuzetValasz::Maradek(bool vege) {
  std::string ki = std::move(kesz_);
  kesz_.clear();
  if (vege) {
    ki += tartott_;
    tartott_.clear();
  }
  return ki;
}

BillentyuzetFajta BillentyuzetValaszt(const BillentyuzetValasz& valasz, bool xtermSzeru) {
  if (valasz.Protokoll()) return BillentyuzetFajta::Protokoll;
  if (valasz.Kesz() && xtermSzeru) return BillentyuzetFajta::Xterm;
  return BillentyuzetFajta::Alap;
}

BillentyuzetModok BillentyuzetBeallitas(BillentyuzetFajta fajta, std::string_view smkx, std::string_view rmkx) {
  BillentyuzetModok m{std::string(smkx), {}};
  switch (fajta) {
    case BillentyuzetFajta::Alap: break;
    case BillentyuzetFajta::Protokoll:
      m.be += "\x1b[>1u";  // push: disambiguate escape codes
      m.ki = "\x1b[<u";    // pop
      break;
    case BillentyuzetFajta::Xterm:
      // modifyOtherKeys 2; metaSendsEscape saved (XTSAVE) before it is set, restored after.
      m.be += "\x1b[>4;2m\x1b[?1036s\x1b[?1036h";
      m.ki = "\x1b[?1036r\x1b[>4m";  // leaving the alternate screen resets neither
      break;
  }
  m.ki += rmkx;
  return m;
}

}  // namespace konzol
