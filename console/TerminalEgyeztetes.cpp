// The keyboard question's answers put in force whenever they come: the modes that give every
// key, and the margins the renderer may scroll within, each with its reset in the exit bytes.
#include <csignal>

#include "console/BillentyuzetKerdes.hpp"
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
  const BillentyuzetFajta fajta = BillentyuzetValaszt(valasz_, kepessegek_.xtermSzeru, kepessegek_.tmux);
  if (fajta != fajta_) {
    fajta_ = fajta;
    const BillentyuzetModok modok =
        BillentyuzetBeallitas(fajta, kepessegek_.billentyuzetBe, kepessegek_.billentyuzetKi, &valasz_);
    const std::string uj = modok.be.substr(billentyuzetModok_.be.size());  // the keypad's is set
    billentyuzetModok_ = modok;
    KilepoFrissit();
    MindetIr(uj);
  }
  SzintAllit();
  if (valasz_.Kesz() && !MasodikKerdes()) jelek::ValaszokMegjottek();
}

// Once the sentinel's reply says the terminal knows mode reports, and nothing chosen yet says
// what its keyboard speaks: the second question, owed like the first.
// The protocol's terminals are asked their cursor's colour instead.
bool TerminalEszkoz::MasodikKerdes() {
  if (masodikKerdes_ || kepessegek_.tmux) return false;
  const bool szin = fajta_ == BillentyuzetFajta::Protokoll;
  if (!szin && (fajta_ != BillentyuzetFajta::Alap || valasz_.Osztaly() < ModKerdoOsztaly)) return false;
  masodikKerdes_ = true;
  valasz_.MasodikKerdes(szin);
  valaszHatarido_ = MonotonUtan(BillentyuzetVarakozasMs);
  jelek::KerdesElkuldve(true);
  MindetIr(szin ? SzinKerdes : MetaKerdes);
  return true;
}

// A cursor colour the terminal told: one that stands out on the grey for the run, set again
// after a stop, and the told one back on every way out.
void TerminalEszkoz::SzintAllit() {
  if (szinAllitva_ || valasz_.Szin().empty()) return;
  szinAllitva_ = true;
  billentyuzetModok_.be += KurzorSzin;
  billentyuzetModok_.ki = "\x1b]12;" + std::string(valasz_.Szin()) + "\x1b\\" + billentyuzetModok_.ki;
  KilepoFrissit();
  MindetIr(KurzorSzin);
}

}  // namespace konzol
