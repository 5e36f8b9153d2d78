// The POSIX terminal: raw input whose signal keys (Ctrl-C, Ctrl-Z and Ctrl-\, as stty set them)
// are acted on here, the alternate screen, and the terminal given back on every way out.
#include "console/Terminal.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "console/Figyeles.hpp"
#include "console/Jelek.hpp"
#include "console/RendszerEszkoz.hpp"
#include "console/VedettLekerdezes.hpp"

namespace konzol {

namespace {

constexpr int Be = STDIN_FILENO;
constexpr int Ki = STDOUT_FILENO;

Meret MostaniMeret() {
  winsize w{};
  if (ioctl(Ki, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) return Korlatoz({w.ws_col, w.ws_row});
  return AlapMeret;
}

void NyersMod() {
  termios t = jelek::allapot.eredeti;
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // the renderer's LF must keep the column
  // ISIG off: the signal keys arrive as bytes (JelBillentyu), also from a terminal that is not
  // the controlling one, where they would send nothing.
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(Be, TCSADRAIN, &t);
}

// Standard output a terminal and input not: what a person types on it is not echoed over the
// screen; its signal keys stay as they are.
void VisszhangNelkul() {
  termios t = jelek::allapot.eredeti;
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  tcsetattr(Ki, TCSADRAIN, &t);
}

// Descriptors 0, 1 and 2 are open before the program makes any of its own, so that none of
// those lands there: a closed one gets /dev/null (the lowest free descriptor, so its own
// number). A closed standard output gets it for reading, so every write fails as one to a
// closed descriptor does. A closed standard input ends the program at once when it needs
// one; else it reads as the end of input.
void SzabvanyosLeirok(bool bemenetKell) {
  bool beZarva = false;
  for (int fd : {Be, Ki, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    beZarva = beZarva || fd == Be;
    open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
  }
  if (beZarva && bemenetKell) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: nincs szabványos bemenet"};
}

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

// The signal that byte b stands for among the terminal's signal keys as we found them (stty
// intr, quit, susp), or 0. A key set to _POSIX_VDISABLE, or ISIG off, sends nothing.
int JelBillentyu(unsigned char b) {
  const termios& t = jelek::allapot.eredeti;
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

using Ora = std::chrono::steady_clock;  // monotonic: a clock set meanwhile does not count

// Milliseconds from now to the deadline, rounded up; 0 once it has passed.
int Hatra(Ora::time_point hatarido) {
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(hatarido - Ora::now()).count();
  return static_cast<int>(std::max<decltype(ms)>(ms, 0));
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
      Figyel(&p, 1, -1);
    } else {
      throw KonzolLeallas{IrasHibaStatusz, {}};
    }
  }
}

// Both standard streams are the same terminal: the replies to what is written come back on the
// input.
bool UgyanazTerminal() {
  struct stat be{};
  struct stat ki{};
  return fstat(Be, &be) == 0 && fstat(Ki, &ki) == 0 && be.st_rdev == ki.st_rdev;
}

// New exit bytes while the restore is armed: no signal may find them half copied. The handlers
// read the holder's bytes in place, so the holder outlives the restore.
void KilepoCsere(std::string& tarto, std::string bajtok) {
  sigset_t minden;
  sigset_t regi;
  sigfillset(&minden);
  sigprocmask(SIG_BLOCK, &minden, &regi);
  tarto = std::move(bajtok);
  jelek::KilepoBeallit(tarto);
  sigprocmask(SIG_SETMASK, &regi, nullptr);
}

}  // namespace

TerminalEszkoz::TerminalEszkoz(bool teljesKepernyo)
    : kepessegek_(isatty(Ki) == 1 ? VedettLekerdez(std::getenv("TERM"), KulcsNevek()) : Ismeretlen()),
      terminal_(teljesKepernyo && isatty(Ki) == 1 && kepessegek_.cimzes),
      nyers_(isatty(Be) == 1),
      kezdoMeret_(terminal_ ? MostaniMeret() : AlapMeret),
      megjelenito_(kezdoMeret_.szelesseg, kezdoMeret_.magassag, kepessegek_) {
  // ESC before a key is Alt only as a keyboard sends it; from a pipe it is the Esc key.
  billentyuzet_.Dekodolo().EscAlt(nyers_);
  if (nyers_) KulcsokatTanul(billentyuzet_.Dekodolo(), kepessegek_);
  auto& jel = jelek::allapot;
  if (pipe(jel.cso) != 0) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: nem indítható (pipe)"};
  for (int fd : jel.cso) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  visszaallito_.Hozzaad([] {
    auto& j = jelek::allapot;
    close(j.cso[0]);
    close(j.cso[1]);
    j.cso[0] = j.cso[1] = -1;
  });
  jelek::Telepit(visszaallito_);
  ModokMentese();
  KilepoCsere(kilepo_, kepessegek_.Kilepo());
  visszaallito_.Hozzaad([] {
    jelek::Visszaad();
    jelek::allapot.kepernyo = jelek::allapot.nyers = false;
  });
  Atvesz();
  if (terminal_ && nyers_ && UgyanazTerminal()) Egyeztet();
}

// The modes' resets go into the exit bytes, before the main screen's (the protocol keeps a
// stack for each screen), before the modes are set: every way out gives them back from then
// on, and a stop gives them back and Atvesz sets them again. Keys typed during the wait are
// the first keys read, their signal keys acted on. Margins the terminal has go into the
// renderer, which has drawn nothing yet, and into the exit bytes.
void TerminalEszkoz::Egyeztet() {
  BillentyuzetValasz valasz = BillentyuzetKerdez(Be, kepessegek_.xtermSzeru, MindetIr);
  if (valasz.Margok()) {
    kepessegek_.MargokkalRajzol();
    megjelenito_ = Megjelenito(kezdoMeret_.szelesseg, kezdoMeret_.magassag, kepessegek_);
  }
  billentyuzetModok_ = BillentyuzetBeallitas(BillentyuzetValaszt(valasz, kepessegek_.xtermSzeru),
                                             kepessegek_.billentyuzetBe, kepessegek_.billentyuzetKi);
  KilepoCsere(kilepo_, billentyuzetModok_.ki + kepessegek_.Kilepo());
  MindetIr(billentyuzetModok_.be);
  std::string billentyuk;
  Atad(billentyuk, keszlet_.Be(valasz.Maradek(true)));
  billentyuzet_.Dekodolo().Etet(billentyuk);
}

// Standard input's modes, to be made raw; else those of an output-only terminal, to lose echo.
void TerminalEszkoz::ModokMentese() {
  auto& jel = jelek::allapot;
  if (nyers_ && tcgetattr(Be, &jel.eredeti) != 0) nyers_ = false;
  csendes_ = isatty(Ki) == 1 && isatty(Be) != 1 && tcgetattr(Ki, &jel.eredeti) == 0;
  jel.modFd = nyers_ ? Be : Ki;
}

// Each flag of the restore is set before the change it gives back, so that a signal in
// between finds the restore armed.
void TerminalEszkoz::Atvesz() {
  auto& jel = jelek::allapot;
  if (nyers_ || csendes_) {
    jel.nyers = true;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (nyers_)
      NyersMod();
    else
      VisszhangNelkul();
  }
  if (terminal_) {
    jel.kepernyo = true;
    MindetIr(kepessegek_.Belepo() + billentyuzetModok_.be);
  }
}

void TerminalEszkoz::Felfuggeszt(bool billentyurol) {
  // Ignored by whoever started us (trap "" TSTP): a stop would leave a parent waiting on us.
  if (jelek::Mellozott(SIGTSTP)) return;
  auto& jel = jelek::allapot;
  jelek::Visszaad();
  jel.kepernyo = jel.nyers = false;
  Megall(billentyurol);
  jelek::FelfuggesztesUtan();
  jel.felfuggesztes = 0;  // a SIGTSTP that came while stopping: that stop is the one just done
  Atvesz();
  megjelenito_.Ervenytelenit();  // also for a frame drawn before the next wait repaints
  folytatva_ = true;
  jel.ujrarajz = 1;
}

void TerminalEszkoz::UresitCso() {
  char szemet[64];
  while (read(jelek::allapot.cso[0], szemet, sizeof szemet) > 0) {
  }
}

// A timed wait that a signal interrupts goes on for the time left.
Bemenet TerminalEszkoz::Olvas(std::string& cel, int varakozasMs) {
  auto& jel = jelek::allapot;
  if (varakozasMs < 0) {  // a wait for a person: the cursor's cell shown as the renderer wants it
    if (const std::string b = megjelenito_.Varakozas(); !b.empty()) MindetIr(keszlet_.Ki(b));
  }
  const Ora::time_point hatarido = Ora::now() + std::chrono::milliseconds(std::max(varakozasMs, 0));
  for (;;) {
    if (jel.felfuggesztes) {
      jel.felfuggesztes = 0;
      Felfuggeszt(false);
    }
    if (jel.ujrarajz && varakozasMs < 0) return Bemenet::IdoLejart;  // the caller repaints
    pollfd p[2] = {{Be, POLLIN, 0}, {jel.cso[0], POLLIN, 0}};
    const int r = Figyel(p, 2, varakozasMs < 0 ? -1 : Hatra(hatarido));
    if (r < 0) {
      if (errno == EINTR) continue;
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
      if (Atad(cel, keszlet_.Be({puffer, static_cast<std::size_t>(n)}))) return Bemenet::Adat;
      continue;  // only signal keys, and the program goes on (a stop, an ignored signal)
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return Bemenet::Vege;  // end of file, or a terminal that hung up
  }
}

// The bytes read, but the signal keys among them, which act at once: Ctrl-C and Ctrl-\ end the
// program by their signal (unless it is ignored), Ctrl-Z stops it, once for all the Ctrl-Z of
// one read, as a shell needs one fg. True when cel grew.
bool TerminalEszkoz::Atad(std::string& cel, std::string_view bajtok) {
  const std::size_t volt = cel.size();
  if (!nyers_) {
    cel.append(bajtok);
    return cel.size() > volt;
  }
  bool megallt = false;
  for (const char b : bajtok) {
    const int jel = JelBillentyu(static_cast<unsigned char>(b));
    if (jel == 0) {
      cel.push_back(b);
    } else if (jel == SIGTSTP) {
      if (!megallt) Felfuggeszt(true);
      megallt = true;
    } else {
      JelKuld(jel);
    }
  }
  return cel.size() > volt;
}

void TerminalEszkoz::Megjelenit(Kepernyo& kepernyo) {
  const std::string bajtok = megjelenito_.Keret(kepernyo);
  if (!bajtok.empty()) MindetIr(keszlet_.Ki(bajtok));
}

void TerminalEszkoz::Kiir(std::string_view bajtok) { MindetIr(keszlet_.Ki(bajtok)); }

void TerminalEszkoz::Szunet(int ezredmasodperc) {
  timespec hatra{ezredmasodperc / 1000, static_cast<long>(ezredmasodperc % 1000) * 1000000L};
  while (nanosleep(&hatra, &hatra) != 0 && errno == EINTR) {
  }
}

std::optional<Meret> TerminalEszkoz::Ujrarajzolas() {
  auto& jel = jelek::allapot;
  if (!jel.ujrarajz) return std::nullopt;
  jel.ujrarajz = 0;
  const bool folytatva = std::exchange(folytatva_, false);
  // A plain transcript on a terminal shows its current row again after a stop, not a resize.
  if (!terminal_) return folytatva && isatty(Ki) == 1 ? std::optional(kezdoMeret_) : std::nullopt;
  const Meret m = MostaniMeret();
  megjelenito_.Atmeretez(m.szelesseg, m.magassag);
  return m;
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
