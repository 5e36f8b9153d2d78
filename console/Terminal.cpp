// The POSIX terminal: the device set up and given back, and what it shows. Raw input whose
// signal keys are acted on here, the alternate screen, and the terminal given back on every way
// out.
#include "console/Terminal.hpp"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/BillentyuzetKerdes.hpp"
#include "console/Hatarido.hpp"
#include "console/Jelek.hpp"
#include "console/RendszerEszkoz.hpp"
#include "console/TerminalModok.hpp"
#include "console/TerminalIras.hpp"
#include "console/VedettLekerdezes.hpp"

namespace konzol {

namespace {

// The key capabilities the decoder gives a meaning to.
std::vector<std::string> KulcsNevek() {
  std::vector<std::string> nevek;
  for (auto& k : TerminfoKulcsok()) nevek.push_back(std::move(k.nev));
  return nevek;
}

// The entry's key strings that the decoder does not know already.
void KulcsokatTanul(Dekoder& dekoder, const Kepessegek& kepessegek) {
  for (const auto& k : TerminfoKulcsok()) {
    for (const auto& [nev, sorozat] : kepessegek.kulcsok) {
      if (nev == k.nev) dekoder.Tanul(sorozat, k.kulcs);
    }
  }
}

}  // namespace

// The keyboard question goes out with the alternate screen's entry and nothing waits for it:
// its answers are read beside the keys for the whole run (the pause before the first screen
// among them) and put in force whenever they come.
TerminalEszkoz::TerminalEszkoz(bool teljesKepernyo)
    : kepessegek_(isatty(Ki) == 1 ? VedettLekerdez(std::getenv("TERM"), KulcsNevek()) : Ismeretlen()),
      terminal_(teljesKepernyo && isatty(Ki) == 1 && kepessegek_.cimzes),
      nyers_(isatty(Be) == 1),
      kezdoMeret_(terminal_ ? MostaniMeret() : AlapMeret),
      meret_(kezdoMeret_),
      megjelenito_(kezdoMeret_.szelesseg, kezdoMeret_.magassag, kepessegek_),
      valasz_(false) {
  // ESC before a key is Alt only as a keyboard sends it; from a pipe it is the Esc key.
  billentyuzet_.Dekodolo().EscAlt(nyers_);
  if (nyers_) KulcsokatTanul(billentyuzet_.Dekodolo(), kepessegek_);
  if (!jelek::CsoNyit(visszaallito_)) throw KonzolLeallas{ForrasHianyStatusz, "tomb-proba: nem indítható (pipe)"};
  jelek::Telepit(visszaallito_);
  ModokMentese();
  // Without a keyboard on the terminal drawn on, no modes are set; with one, they wait for the
  // first answers, so that the modes are asked before they are changed.
  const bool kerdes = terminal_ && nyers_ && UgyanazTerminal();
  modokVarnak_ = kerdes;
  KilepoFrissit();
  visszaallito_.Hozzaad([] {
    jelek::Visszaad();
    jelek::KepernyoAtveve(false);
    jelek::Modositva(false);
  });
  Atvesz(kerdes);
}

// Standard input's modes, to be made raw; else those of an output-only terminal, to lose echo.
void TerminalEszkoz::ModokMentese() {
  if (nyers_ && !jelek::ModokMentese(Be)) nyers_ = false;
  csendes_ = !nyers_ && isatty(Ki) == 1 && isatty(Be) != 1 && jelek::ModokMentese(Ki);
}

// Each flag of the restore is set before the change it gives back, so that a signal in
// between finds the restore armed. The question goes between the alternate screen and the
// default colours and clearing: a terminal that reads it as "restore the cursor" (st) gets the
// attributes and the cursor's place it restores set again.
void TerminalEszkoz::Atvesz(bool kerdessel) {
  if (nyers_ || csendes_) {
    jelek::Modositva(true);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (nyers_)
      NyersMod();
    else
      VisszhangNelkul();
  }
  if (!terminal_) return;
  jelek::KepernyoAtveve(true);
  if (kerdessel) {
    kerdezve_ = true;
    valaszHatarido_ = MonotonUtan(BillentyuzetVarakozasMs);
    jelek::KerdesElkuldve(false);
  }
  MindetIr(kepessegek_.Belepo(kerdessel ? ElsoKerdes : std::string_view()) + billentyuzetModok_.be);
}

void TerminalEszkoz::Megjelenit(Kepernyo& kepernyo) {
  const std::string bajtok = megjelenito_.Keret(kepernyo);
  rajzolt_ = true;
  if (!bajtok.empty()) MindetIr(keszlet_.Ki(bajtok));
}

void TerminalEszkoz::Kiir(std::string_view bajtok) { MindetIr(keszlet_.Ki(bajtok)); }

std::optional<Meret> TerminalEszkoz::Ujrarajzolas() {
  if (!jelek::UjrarajzKivesz()) return std::nullopt;
  const bool folytatva = std::exchange(folytatva_, false);
  // A plain transcript on a terminal shows its current row again after a stop, not a resize.
  if (!terminal_) return folytatva && isatty(Ki) == 1 ? std::optional(kezdoMeret_) : std::nullopt;
  meret_ = MostaniMeret();
  megjelenito_.Atmeretez(meret_.szelesseg, meret_.magassag);
  return meret_;
}

std::unique_ptr<Eszkoz> RendszerEszkoz(Igeny igeny) {
  SzabvanyosLeirok(igeny.bemenetKell);
  return std::make_unique<TerminalEszkoz>(igeny.teljesKepernyo);
}

std::string HibaSzoveg(std::string_view utf8) {
  Karakterkeszlet keszlet(HelyiKeszlet());
  return std::string(keszlet.Ki(utf8));
}

}  // namespace konzol
