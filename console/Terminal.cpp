// The POSIX terminal: raw input with signals kept (Ctrl-C, Ctrl-Z and Ctrl-\ stay signals), the
// alternate screen, and the terminal given back on every way out.
#include "console/Terminal.hpp"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace konzol {

namespace {

constexpr int Be = STDIN_FILENO;
constexpr int Ki = STDOUT_FILENO;

constexpr char BelepoBajtok[] = "\x1b[?1049h\x1b[0m\x1b[H\x1b[2J";
constexpr char KilepoBajtok[] = "\x1b[0m\x1b[r\x1b[?25h\x1b[?1049l";

// What the signal handlers need; they may reach nothing else, so it lives here, set up before
// any handler is installed.
struct JelAllapot {
  bool kepernyo = false;  // the alternate screen is ours to leave
  bool nyers = false;     // eredeti holds the modes to give back
  termios eredeti{};
  int cso[2] = {-1, -1};  // self-pipe that wakes a waiting read
  volatile std::sig_atomic_t felfuggesztes = 0;
  volatile std::sig_atomic_t ujrarajz = 0;
};
JelAllapot jel;

constexpr int VegzetesJelek[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Only async-signal-safe calls: write and tcsetattr; errors are ignored, a hung-up terminal
// takes nothing more.
void Visszaad() {
  if (jel.kepernyo) {
    [[maybe_unused]] auto n = write(Ki, KilepoBajtok, sizeof KilepoBajtok - 1);
  }
  if (jel.nyers) tcsetattr(Be, TCSADRAIN, &jel.eredeti);
}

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
    jel.felfuggesztes = 1;
  } else {
    jel.ujrarajz = 1;  // resized, or continued after a stop
  }
  [[maybe_unused]] auto n = write(jel.cso[1], "x", 1);
  errno = mentett;
}

// Installs kezelo for the signal; returns what was there before.
struct sigaction Telepit(int jelszam, void (*kezelo)(int)) {
  struct sigaction uj{};
  struct sigaction regi{};
  uj.sa_handler = kezelo;
  sigemptyset(&uj.sa_mask);
  uj.sa_flags = SA_RESTART;
  sigaction(jelszam, &uj, &regi);
  return regi;
}

void Kezelo(int jelszam, void (*kezelo)(int), Visszaallito& v) {
  const struct sigaction regi = Telepit(jelszam, kezelo);
  v.Hozzaad([jelszam, regi] { sigaction(jelszam, &regi, nullptr); });
}

// A fatal signal that whoever started us ignores (nohup's hang-up) stays ignored.
void VegzetesKezelo(int jelszam, Visszaallito& v) {
  struct sigaction regi{};
  if (sigaction(jelszam, nullptr, &regi) == 0 && regi.sa_handler == SIG_IGN) return;
  Kezelo(jelszam, Vegzetes, v);
}

Meret MostaniMeret() {
  winsize w{};
  if (ioctl(Ki, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) return {w.ws_col, w.ws_row};
  return AlapMeret;
}

void NyersMod() {
  termios t = jel.eredeti;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // the renderer's LF must keep the column
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(Be, TCSADRAIN, &t);
}

void MindetIr(std::string_view bajtok) {
  while (!bajtok.empty()) {
    const ssize_t n = write(Ki, bajtok.data(), bajtok.size());
    if (n > 0) {
      bajtok.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{Ki, POLLOUT, 0};
      poll(&p, 1, -1);
    } else {
      throw KonzolLeallas{IrasHibaStatusz, {}};
    }
  }
}

}  // namespace

Visszaallito::~Visszaallito() {
  while (!lepesek_.empty()) {
    lepesek_.back()();
    lepesek_.pop_back();
  }
}

TerminalEszkoz::TerminalEszkoz()
    : terminal_(isatty(Ki) == 1), nyers_(isatty(Be) == 1), kezdoMeret_(terminal_ ? MostaniMeret() : AlapMeret) {
  // A closed reader is a failed write, not a silent death.
  Kezelo(SIGPIPE, SIG_IGN, visszaallito_);
  if (pipe(jel.cso) != 0) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: nem indítható (pipe)"};
  for (int fd : jel.cso) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  visszaallito_.Hozzaad([] {
    close(jel.cso[0]);
    close(jel.cso[1]);
    jel.cso[0] = jel.cso[1] = -1;
  });
  for (int j : VegzetesJelek) VegzetesKezelo(j, visszaallito_);
  Kezelo(SIGTSTP, Ebreszt, visszaallito_);
  Kezelo(SIGCONT, Ebreszt, visszaallito_);
  Kezelo(SIGWINCH, Ebreszt, visszaallito_);
  if (nyers_ && tcgetattr(Be, &jel.eredeti) != 0) nyers_ = false;
  visszaallito_.Hozzaad([] {
    Visszaad();
    jel.kepernyo = jel.nyers = false;
  });
  Atvesz();
}

void TerminalEszkoz::Atvesz() {
  if (nyers_) {
    NyersMod();
    jel.nyers = true;
  }
  if (terminal_) {
    jel.kepernyo = true;
    MindetIr(BelepoBajtok);
  }
}

void TerminalEszkoz::Felfuggeszt() {
  Visszaad();
  jel.kepernyo = jel.nyers = false;
  std::signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // stops here until continued
  Telepit(SIGTSTP, Ebreszt);
  Atvesz();
  jel.ujrarajz = 1;
}

void TerminalEszkoz::UresitCso() {
  char szemet[64];
  while (read(jel.cso[0], szemet, sizeof szemet) > 0) {
  }
}

Bemenet TerminalEszkoz::Olvas(std::string& cel, int varakozasMs) {
  for (;;) {
    if (jel.felfuggesztes) {
      jel.felfuggesztes = 0;
      Felfuggeszt();
    }
    if (jel.ujrarajz && varakozasMs < 0) return Bemenet::IdoLejart;  // the caller repaints
    pollfd p[2] = {{Be, POLLIN, 0}, {jel.cso[0], POLLIN, 0}};
    const int r = poll(p, 2, varakozasMs);
    if (r < 0) {
      if (errno == EINTR) {
        if (varakozasMs >= 0) return Bemenet::IdoLejart;
        continue;
      }
      return Bemenet::Vege;
    }
    if (r == 0) return Bemenet::IdoLejart;
    if (p[1].revents != 0) {
      UresitCso();
      continue;
    }
    if ((p[0].revents & POLLNVAL) != 0) return Bemenet::Vege;
    char puffer[4096];
    const ssize_t n = read(Be, puffer, sizeof puffer);
    if (n > 0) {
      cel.append(puffer, static_cast<std::size_t>(n));
      return Bemenet::Adat;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return Bemenet::Vege;  // end of file, or a terminal that hung up
  }
}

void TerminalEszkoz::Kiir(std::string_view bajtok) { MindetIr(bajtok); }

void TerminalEszkoz::Szunet(int ezredmasodperc) {
  timespec hatra{ezredmasodperc / 1000, static_cast<long>(ezredmasodperc % 1000) * 1000000L};
  while (nanosleep(&hatra, &hatra) != 0 && errno == EINTR) {
  }
}

std::optional<Meret> TerminalEszkoz::Ujrarajzolas() {
  if (!jel.ujrarajz) return std::nullopt;
  jel.ujrarajz = 0;
  return MostaniMeret();
}

}  // namespace konzol
