// The keyboard question's answers put in force whenever they come: the modes that give every
// key, and the margins the renderer may scroll within, each with its reset in the exit bytes.
#include <csignal>

#include "console/Jelek.hpp"
#include "console/Terminal.hpp"
#include "console/TerminalIras.hpp"

namespace konzol {

// New exit bytes while the restore is armed: no signal may find them half copied. The handlers
// read the holder's bytes in place, so the holder outlives the restore. The modes' resets go
// before the main screen's (the protocol keeps a stack for each screen).
void TerminalEszkoz::KilepoFrissit() {
  sigset_t minden;
  sigset_t regi;
  sigfillset(&minden);
  sigprocmask(SIG_BLOCK, &minden, &regi);
  kilepo_ = billentyuzetModok_.ki + kepessegek_.Kilepo();
  jelek::KilepoBeallit(kilepo_);
  sigprocmask(SIG_SETMASK, &regi, nullptr);
}

// The resets go into the exit bytes before the modes are set: every way out gives them back
// from then on, and a stop gives them back and Atvesz sets them again. Margins the terminal has
// go into a new renderer, which repaints whole if the old one had drawn.
void TerminalEszkoz::Valaszolt() {
  if (valasz_.Margok() && kepessegek_.mintak.smglr.empty()) {
    kepessegek_.MargokkalRajzol();
    megjelenito_ = Megjelenito(meret_.szelesseg, meret_.magassag, kepessegek_);
    if (rajzolt_) megjelenito_.Ervenytelenit();
    KilepoFrissit();
  }
  const BillentyuzetFajta fajta = BillentyuzetValaszt(valasz_, kepessegek_.xtermSzeru);
  if (fajta != fajta_) {
    fajta_ = fajta;
    const BillentyuzetModok modok =
        BillentyuzetBeallitas(fajta, kepessegek_.billentyuzetBe, kepessegek_.billentyuzetKi);
    const std::string uj = modok.be.substr(billentyuzetModok_.be.size());  // the keypad's is set
    billentyuzetModok_ = modok;
    KilepoFrissit();
    MindetIr(uj);
  }
  if (valasz_.Kesz()) jelek::ValaszokMegjottek();
}

}  // namespace konzol
