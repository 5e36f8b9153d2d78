// Signal handlers that only restore the terminal or set a flag and wake the read.
#include "console/Jelek.hpp"

#include <cerrno>
#include <unistd.h>

namespace konzol::jelek {

Allapot allapot;

namespace {

// Every signal whose default action ends the process, but SIGPIPE (a failed write instead)
// and the real-time ones (added at run time). SIGIO ends a process only on Linux.
constexpr int VegzetesJelek[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef __linux__
    SIGIO,
#endif
};

// The deadly handlers run here: a stack overflow's SIGSEGV finds no room on the stack itself.
alignas(16) char jelVerem[64 * 1024];

// Give the terminal back, then end as the signal ends a program. Every signal is blocked
// while this runs, so a second one cannot cut the restore short.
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

// Installs kezelo for the signal; returns what was there before. A deadly handler blocks
// every signal and runs on jelVerem.
struct sigaction Beallit(int jelszam, void (*kezelo)(int)) {
  struct sigaction uj{};
  struct sigaction regi{};
  uj.sa_handler = kezelo;
  if (kezelo == Vegzetes) {
    sigfillset(&uj.sa_mask);
    uj.sa_flags = SA_RESTART | SA_ONSTACK;
  } else {
    sigemptyset(&uj.sa_mask);
    uj.sa_flags = SA_RESTART;
  }
  sigaction(jelszam, &uj, &regi);
  return regi;
}

void Kezelo(int jelszam, void (*kezelo)(int), Visszaallito& v) {
  const struct sigaction regi = Beallit(jelszam, kezelo);
  v.Hozzaad([jelszam, regi] { sigaction(jelszam, &regi, nullptr); });
}

// A signal that whoever started us ignores (nohup's hang-up, a shell's trap "" TSTP) stays
// ignored.
void HaNemMellozott(int jelszam, void (*kezelo)(int), Visszaallito& v) {
  if (!Mellozott(jelszam)) Kezelo(jelszam, kezelo, v);
}

void JelVerem(Visszaallito& v) {
  stack_t s{};
  s.ss_sp = jelVerem;
  s.ss_size = sizeof jelVerem;
  if (sigaltstack(&s, nullptr) != 0) return;  // the handlers then run on the stack as it is
  v.Hozzaad([] {
    stack_t ki{};
    ki.ss_flags = SS_DISABLE;
    sigaltstack(&ki, nullptr);
  });
}

}  // namespace

bool Mellozott(int jelszam) {
  struct sigaction most{};
  return sigaction(jelszam, nullptr, &most) == 0 && most.sa_handler == SIG_IGN;
}

// Only async-signal-safe calls: write and tcsetattr; errors are ignored, a hung-up terminal
// takes nothing more.
void Visszaad() {
  if (allapot.kepernyo) {
    [[maybe_unused]] auto n = write(STDOUT_FILENO, allapot.kilepo.data(), allapot.kilepo.size());
  }
  if (allapot.nyers) tcsetattr(allapot.modFd, TCSADRAIN, &allapot.eredeti);
}

void KilepoBeallit(std::string_view bajtok) { allapot.kilepo = bajtok; }

void Telepit(Visszaallito& v) {
  JelVerem(v);
  // A closed reader is a failed write, not a silent death.
  Kezelo(SIGPIPE, SIG_IGN, v);
  for (int j : VegzetesJelek) HaNemMellozott(j, Vegzetes, v);
#ifdef SIGRTMIN
  for (int j = SIGRTMIN; j <= SIGRTMAX; ++j) HaNemMellozott(j, Vegzetes, v);
#endif
  HaNemMellozott(SIGTSTP, Ebreszt, v);
  Kezelo(SIGCONT, Ebreszt, v);
  Kezelo(SIGWINCH, Ebreszt, v);
}

void FelfuggesztesUtan() { Beallit(SIGTSTP, Ebreszt); }

}  // namespace konzol::jelek
