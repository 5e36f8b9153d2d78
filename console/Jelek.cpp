// Signal handlers that only restore the terminal or set a flag and wake the read, and the state
// they reach, which only this file writes.
#include "console/Jelek.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "console/BillentyuzetKerdes.hpp"
#include "console/Figyeles.hpp"
#include "console/Hatarido.hpp"

namespace konzol::jelek {

namespace {

// What the handlers may reach; they reach nothing else, so it is set before any is installed.
struct Allapot {
  bool kepernyo = false;  // the screen is ours to give back with kilepo
  bool nyers = false;     // eredeti holds the modes to give back to modFd
  termios eredeti{};
  int modFd = 0;          // the terminal whose modes changed: standard input, or output alone
  std::string_view kilepo;  // the bytes that give the screen back, whole, held by the device
  int cso[2] = {-1, -1};  // self-pipe that wakes a waiting read
  volatile std::sig_atomic_t felfuggesztes = 0;
  volatile std::sig_atomic_t ujrarajz = 0;
  volatile std::sig_atomic_t valaszVarhato = 0;  // the keyboard question's answers are owed
  bool masodik = false;  // the second question is out
  timespec valaszHatarido{};  // when the terminal's window to answer closes
};
Allapot allapot;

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

// The bytes written as far as the terminal takes them before the deadline: the descriptor made
// non-blocking meanwhile (its flags given back), so a terminal that stops reading cannot hold
// the way out.
void KorlatosanIr(int fd, std::string_view b, const timespec& hatarido) {
  const int jelzok = fcntl(fd, F_GETFL);
  if (jelzok != -1 && (jelzok & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, jelzok | O_NONBLOCK);
  while (!b.empty()) {
    const ssize_t n = write(fd, b.data(), b.size());
    if (n > 0) {
      b.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) break;  // a hung-up terminal takes nothing
    const int hatra = MonotonHatra(hatarido);
    if (hatra == 0) break;
    pollfd p{fd, POLLOUT, 0};
    Figyel(&p, 1, hatra);
  }
  if (jelzok != -1 && (jelzok & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, jelzok);
}

// Until what was written has left (as TCSADRAIN waits), but not past the deadline.
void KiurulesigVar(int fd, const timespec& hatarido) {
  int sorban = 0;
  while (ioctl(fd, TIOCOUTQ, &sorban) == 0 && sorban > 0 && MonotonHatra(hatarido) > 0) {
    const timespec kicsit{0, 5000000L};
    nanosleep(&kicsit, nullptr);
  }
}

// The answers still owed, read while nothing is echoed and dropped, so that neither the kernel
// nor the shell sees them.
void ValaszokatElnyel() {
  if (!allapot.valaszVarhato || !allapot.nyers) return;
  BillentyuzetValasz v(allapot.masodik);
  char semmi[1];
  ValaszokraVar(allapot.modFd, v, allapot.valaszHatarido, semmi, 0);
  allapot.valaszVarhato = 0;
}

}  // namespace

bool Mellozott(int jelszam) {
  struct sigaction most{};
  return sigaction(jelszam, nullptr, &most) == 0 && most.sa_handler == SIG_IGN;
}

// Only async-signal-safe calls; errors are ignored, a hung-up terminal takes nothing more.
// The modes go back at once (TCSANOW) after the bounded wait for the output to leave: a drain
// could wait for ever on a terminal that stopped reading.
void Visszaad() {
  const timespec hatarido = MonotonUtan(KilepesHatarMs);
  if (allapot.kepernyo) KorlatosanIr(STDOUT_FILENO, allapot.kilepo, hatarido);
  ValaszokatElnyel();
  if (allapot.nyers) {
    KiurulesigVar(STDOUT_FILENO, hatarido);
    tcsetattr(allapot.modFd, TCSANOW, &allapot.eredeti);
  }
}

bool ModokMentese(int fd) {
  if (tcgetattr(fd, &allapot.eredeti) != 0) return false;
  allapot.modFd = fd;
  return true;
}

const termios& Eredeti() { return allapot.eredeti; }

void Modositva(bool igen) { allapot.nyers = igen; }

void KepernyoAtveve(bool igen) { allapot.kepernyo = igen; }

void KerdesElkuldve(bool masodik) {
  allapot.masodik = masodik;
  allapot.valaszHatarido = MonotonUtan(BillentyuzetVarakozasMs);
  allapot.valaszVarhato = 1;
}

void ValaszokMegjottek() { allapot.valaszVarhato = 0; }

bool CsoNyit(Visszaallito& v) {
  if (pipe(allapot.cso) != 0) return false;
  for (int fd : allapot.cso) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  v.Hozzaad([] {
    close(allapot.cso[0]);
    close(allapot.cso[1]);
    allapot.cso[0] = allapot.cso[1] = -1;
  });
  return true;
}

int Ebreszto() { return allapot.cso[0]; }

void CsoUrit() {
  char szemet[64];
  while (read(allapot.cso[0], szemet, sizeof szemet) > 0) {
  }
}

bool FelfuggesztesKivesz() {
  const bool volt = allapot.felfuggesztes != 0;
  allapot.felfuggesztes = 0;
  return volt;
}

bool Ujrarajz() { return allapot.ujrarajz != 0; }

bool UjrarajzKivesz() {
  const bool volt = allapot.ujrarajz != 0;
  allapot.ujrarajz = 0;
  return volt;
}

void UjrarajzKell() { allapot.ujrarajz = 1; }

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
