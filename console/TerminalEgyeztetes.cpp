// The keyboard question's answers put in force whenever they come: the second question that
// the first answers allow, the modes that give every key, the cursor's colour, and the margins
// the renderer may scroll within, each with its reset in the exit bytes.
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

// Once the sentinel's first reply is in, what it shows the terminal reads is asked; once every
// reply is in, the answers are no longer owed. Each answer is put in force as it comes.
void TerminalEszkoz::Valaszolt() {
  if (valasz_.Kesz() && !potkerdezve_) {
    Potkerdez();
    modokVarnak_ = false;  // set right after the second question, which asks them as found
  }
  MargokFrissit();
  ModokFrissit();
  if (valasz_.Kesz()) jelek::ValaszokMegjottek();
}

// The second question, owed like the first: its answers are waited for on a way out too.
void TerminalEszkoz::Potkerdez() {
  potkerdezve_ = true;
  const std::string kerdes = Potkerdes(valasz_, kepessegek_.multiplexelo);
  if (kerdes.empty()) return;
  valasz_.MasodikKerdes();
  valaszHatarido_ = MonotonUtan(BillentyuzetVarakozasMs);
  jelek::KerdesElkuldve(true);
  MindetIr(kerdes);
}

// Margins the terminal has go into a new renderer, which repaints whole if the old one had
// drawn.
void TerminalEszkoz::MargokFrissit() {
  if (!valasz_.Margok() || !kepessegek_.mintak.smglr.empty()) return;
  kepessegek_.MargokkalRajzol();
  megjelenito_ = Megjelenito(meret_.szelesseg, meret_.magassag, kepessegek_);
  if (rajzolt_) megjelenito_.Ervenytelenit();
  KilepoFrissit();
}

// The modes that fit the answers so far. Their resets go into the exit bytes before they are
// set: every way out gives them back from then on, and a stop gives them back and Atvesz sets
// them again. The bytes that set them only grow as answers come, so only what is new is sent.
void TerminalEszkoz::ModokFrissit() {
  if (modokVarnak_) return;
  BillentyuzetModok modok = BillentyuzetBeallitas(BillentyuzetValaszt(valasz_, kepessegek_.tmux),
                                                  kepessegek_.billentyuzetBe, kepessegek_.billentyuzetKi, &valasz_);
  if (modok.be == billentyuzetModok_.be && modok.ki == billentyuzetModok_.ki) return;
  const std::string& volt = billentyuzetModok_.be;
  const std::string uj = modok.be.starts_with(volt) ? modok.be.substr(volt.size()) : modok.be;
  billentyuzetModok_ = std::move(modok);
  KilepoFrissit();
  MindetIr(uj);
}

// Reports of the cursor keys' and keypad's modes that come after this are of the program's
// own setting, not as found.
void TerminalEszkoz::ModokValaszNelkul() {
  if (!modokVarnak_ || MonotonHatra(valaszHatarido_) > 0) return;
  modokVarnak_ = false;
  valasz_.KurzorKeypadElvet();
  ModokFrissit();
}

}  // namespace konzol
