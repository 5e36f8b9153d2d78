// The POSIX terminal: raw input with signals kept (Ctrl-C, Ctrl-Z and Ctrl-\ stay signals), the
// alternate screen, and the terminal given back on every way out.
#include "console/Terminal.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/Jelek.hpp"
#include "console/RendszerEszkoz.hpp"

namespace konzol {

namespace {

constexpr int Be = STDIN_FILENO;
constexpr int Ki = STDOUT_FILENO;

Meret MostaniMeret() {
  winsize w{};
  if (ioctl(Ki, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) return {w.ws_col, w.ws_row};
  return AlapMeret;
}

void NyersMod() {
  termios t = jelek::allapot.eredeti;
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

TerminalEszkoz::TerminalEszkoz()
    : kepessegek_(isatty(Ki) == 1 ? Lekerdez(std::getenv("TERM")) : Ismeretlen()),
      terminal_(isatty(Ki) == 1 && kepessegek_.cimzes),
      nyers_(isatty(Be) == 1),
      kezdoMeret_(terminal_ ? MostaniMeret() : AlapMeret),
      megjelenito_(kezdoMeret_.szelesseg, kezdoMeret_.magassag, kepessegek_) {
  auto& jel = jelek::allapot;
  if (pipe(jel.cso) != 0) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: nem indítható (pipe)"};
  for (int fd : jel.cso) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  visszaallito_.Hozzaad([&jel] {
    close(jel.cso[0]);
    close(jel.cso[1]);
    jel.cso[0] = jel.cso[1] = -1;
  });
  jelek::Telepit(visszaallito_);
  if (nyers_ && tcgetattr(Be, &jel.eredeti) != 0) nyers_ = false;
  jelek::KilepoBeallit(kepessegek_.Kilepo());
  visszaallito_.Hozzaad([&jel] {
    jelek::Visszaad();
    jel.kepernyo = jel.nyers = false;
  });
  Atvesz();
}

void TerminalEszkoz::Atvesz() {
  auto& jel = jelek::allapot;
  if (nyers_) {
    NyersMod();
    jel.nyers = true;
  }
  if (terminal_) {
    jel.kepernyo = true;
    MindetIr(kepessegek_.Belepo());
  }
}

void TerminalEszkoz::Felfuggeszt() {
  auto& jel = jelek::allapot;
  jelek::Visszaad();
  jel.kepernyo = jel.nyers = false;
  std::signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);  // stops here until continued
  jelek::FelfuggesztesUtan();
  Atvesz();
  jel.ujrarajz = 1;
}

void TerminalEszkoz::UresitCso() {
  char szemet[64];
  while (read(jelek::allapot.cso[0], szemet, sizeof szemet) > 0) {
  }
}

Bemenet TerminalEszkoz::Olvas(std::string& cel, int varakozasMs) {
  auto& jel = jelek::allapot;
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

void TerminalEszkoz::Megjelenit(Kepernyo& kepernyo) {
  const std::string bajtok = megjelenito_.Keret(kepernyo);
  if (!bajtok.empty()) MindetIr(bajtok);
}

void TerminalEszkoz::Kiir(std::string_view bajtok) { MindetIr(bajtok); }

void TerminalEszkoz::Szunet(int ezredmasodperc) {
  timespec hatra{ezredmasodperc / 1000, static_cast<long>(ezredmasodperc % 1000) * 1000000L};
  while (nanosleep(&hatra, &hatra) != 0 && errno == EINTR) {
  }
}

std::optional<Meret> TerminalEszkoz::Ujrarajzolas() {
  auto& jel = jelek::allapot;
  if (!jel.ujrarajz) return std::nullopt;
  jel.ujrarajz = 0;
  if (!terminal_) return std::nullopt;
  const Meret m = MostaniMeret();
  megjelenito_.Atmeretez(m.szelesseg, m.magassag);
  return m;
}

std::unique_ptr<Eszkoz> RendszerEszkoz() { return std::make_unique<TerminalEszkoz>(); }

}  // namespace konzol
