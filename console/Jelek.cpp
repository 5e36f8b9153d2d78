// Signal handlers that only restore the terminal or set a flag and wake the read.
#include "console/Jelek.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace konzol::jelek {

Allapot allapot;

namespace {

constexpr int VegzetesJelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Give the terminal back, then end as the signal ends a program.
void Vegzetes(int jelszam) {
  Visszaad();
  std::signal(jelszam, SIG_DFL);
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, jelszam);
  sigprocmask(SIG_UNBLOCK, &s, nullptr);
  raise(jelszam);
}

void Ebreszt(int jelszam) {
  const int mentett = errno;
  if (jelszam == SIGTSTP) {
    allapot.felfuggesztes = 1;
  } else {
    allapot.ujrarajz = 1;  // resized, or continued after a stop
  }
  [[maybe_unused]] auto n = write(allapot.cso[1], "x", 1);
  errno = mentett;
}

// Installs kezelo for the signal; returns what was there before.
struct sigaction Beallit(int jelszam, void (*kezelo)(int)) {
  struct sigaction uj{};
  struct sigaction regi{};
  uj.sa_handler = kezelo;
  sigemptyset(&uj.sa_mask);
  uj.sa_flags = SA_RESTART;
  sigaction(jelszam, &uj, &regi);
  return regi;
}

void Kezelo(int jelszam, void (*kezelo)(int), Visszaallito& v) {
  const struct sigaction regi = Beallit(jelszam, kezelo);
  v.Hozzaad([jelszam, regi] { sigaction(jelszam, &regi, nullptr); });
}

// A fatal signal that whoever started us ignores (nohup's hang-up) stays ignored.
void VegzetesKezelo(int jelszam, Visszaallito& v) {
  struct sigaction regi{};
  if (sigaction(jelszam, nullptr, &regi) == 0 && regi.sa_handler == SIG_IGN) return;
  Kezelo(jelszam, Vegzetes, v);
}

}  // namespace

// Only async-signal-safe calls: write and tcsetattr; errors are ignored, a hung-up terminal
// takes nothing more.
void Visszaad() {
  if (allapot.kepernyo) {
    [[maybe_unused]] auto n = write(STDOUT_FILENO, allapot.kilepo, allapot.kilepoHossz);
  }
  if (allapot.nyers) tcsetattr(STDIN_FILENO, TCSADRAIN, &allapot.eredeti);
}

void KilepoBeallit(std::string_view bajtok) {
  allapot.kilepoHossz = std::min(bajtok.size(), sizeof allapot.kilepo);
  std::memcpy(allapot.kilepo, bajtok.data(), allapot.kilepoHossz);
}

void Telepit(Visszaallito& v) {
  // A closed reader is a failed write, not a silent death.
  Kezelo(SIGPIPE, SIG_IGN, v);
  for (int j : VegzetesJelek) VegzetesKezelo(j, v);
  Kezelo(SIGTSTP, Ebreszt, v);
  Kezelo(SIGCONT, Ebreszt, v);
  Kezelo(SIGWINCH, Ebreszt, v);
}

void FelfuggesztesUtan() { Beallit(SIGTSTP, Ebreszt); }

}  // namespace konzol::jelek
