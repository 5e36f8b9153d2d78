// The terminal's signal keys (Ctrl-C, Ctrl-Z and Ctrl-\, as stty set them), matched on the bytes
// as the terminal sent them, before any conversion, as the kernel would; and the stop.
#include <csignal>
#include <utility>

#include <termios.h>
#include <unistd.h>

#include "console/BillentyuzetKerdes.hpp"
#include "console/Jelek.hpp"
#include "console/Terminal.hpp"
#include "console/TerminalModok.hpp"

namespace konzol {

namespace {

// The signal that byte b stands for among the terminal's signal keys as we found them (stty
// intr, quit, susp), or 0. A key set to _POSIX_VDISABLE, or ISIG off, sends nothing.
int JelBillentyu(unsigned char b) {
  const termios& t = jelek::Eredeti();
  if ((t.c_lflag & ISIG) == 0) return 0;
  constexpr std::pair<int, int> kulcsok[] = {{VINTR, SIGINT}, {VQUIT, SIGQUIT}, {VSUSP, SIGTSTP}};
  for (const auto& [hely, jel] : kulcsok) {
    if (t.c_cc[hely] != _POSIX_VDISABLE && t.c_cc[hely] == b) return jel;
  }
  return 0;
}

// A signal key's signal, where the terminal would have sent it: to the whole job when this is
// its controlling terminal and the job its foreground, else to this process alone.
void JelKuld(int jelszam) {
  if (tcgetpgrp(Be) == getpgrp())
    kill(0, jelszam);
  else
    raise(jelszam);
}

// Stops the process once: SIGTSTP is held back while its default action is put in place and
// it is sent, so every SIGTSTP that comes meanwhile (a burst of them, one that stopped us before
// our own) is the one stop. From the key it goes to the job, as the terminal sends it.
void Megall(bool billentyurol) {
  sigset_t tstp;
  sigset_t volt;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_BLOCK, &tstp, &volt);
  std::signal(SIGTSTP, SIG_DFL);
  if (billentyurol)
    JelKuld(SIGTSTP);
  else
    raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &volt, nullptr);  // stops here until continued
}

}  // namespace

// Ctrl-C and Ctrl-\ end the program by their signal (unless it is ignored), Ctrl-Z stops it,
// once for all the Ctrl-Z of one read, as a shell needs one fg. True when hova grew.
bool TerminalEszkoz::Atad(std::string& hova, std::string_view bajtok) {
  const std::size_t volt = hova.size();
  if (!nyers_) {
    hova.append(keszlet_.Be(bajtok));
    return hova.size() > volt;
  }
  std::string maradt;
  bool megallt = false;
  for (const char b : bajtok) {
    const int jel = JelBillentyu(static_cast<unsigned char>(b));
    if (jel == 0) {
      maradt.push_back(b);
    } else if (jel == SIGTSTP) {
      if (!megallt) Felfuggeszt(true);
      megallt = true;
    } else {
      JelKuld(jel);
    }
  }
  hova.append(keszlet_.Be(maradt));
  return hova.size() > volt;
}

void TerminalEszkoz::Felfuggeszt(bool billentyurol) {
  // Ignored by whoever started us (trap "" TSTP): a stop would leave a parent waiting on us.
  if (jelek::Mellozott(SIGTSTP)) return;
  ValaszokraVarMegallas();
  jelek::Visszaad();
  jelek::KepernyoAtveve(false);
  jelek::Modositva(false);
  Megall(billentyurol);
  jelek::FelfuggesztesUtan();
  jelek::FelfuggesztesKivesz();  // a SIGTSTP that came while stopping: that stop is the one just done
  Atvesz(false);
  megjelenito_.Ervenytelenit();  // also for a frame drawn before the next wait repaints
  folytatva_ = true;
  jelek::UjrarajzKell();
}

// The answers still owed within their window, awaited before the echo comes back; the keys
// typed meanwhile kept for the first read after the stop.
void TerminalEszkoz::ValaszokraVarMegallas() {
  if (!ValaszraVar()) return;
  char kulcsok[256];
  const std::size_t n = ValaszokraVar(Be, valasz_, valaszHatarido_, kulcsok, sizeof kulcsok);
  megallasElott_.append(kulcsok, n);
  Valaszolt();
}

}  // namespace konzol
