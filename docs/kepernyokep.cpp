// kepernyokep: runs tomb-proba through the walkthrough in an 80 x 25 pseudo-terminal, one key at
// a time, and at the end of each section draws what libvterm shows as an SVG picture.
//   usage: kepernyokep PROGRAM FOLDER
// The picture holds only cells and colours, so it changes when the screen does, never when only
// the bytes that draw it do.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/Utf8.hpp"
#include "support/Vterm.hpp"

namespace {

constexpr int Szelesseg = 80;
constexpr int Magassag = 25;
constexpr int CellaSz = 10;  // pixels
constexpr int CellaM = 20;
constexpr auto Turelem = std::chrono::seconds(20);  // a wait longer than this has gone wrong

// Keys typed one by one, then the picture (if any) of the screen the program then waits on.
struct Lepes {
  std::string_view billentyuk;
  std::string_view fajl;
  std::string_view cim;
};

constexpr Lepes Lepesek[] = {
    {"abc\r12\r5\r", "1-elem-proba.svg", "1. Elem-próba"},
    {"x", "", ""},
    {" ", "2-index-proba.svg", "2. Index-próba"},
    {"x", "3-tomb-proba.svg", "3. Tömb-próba"},
    {"x2\r4\r6\r8\r10\r1\r3\r5\r0\r9\r7\r", "4-tomb-beolvasas.svg", "4. Tömb-beolvasás"},
    {"x", "5-tomb-kiiras-egyenkent.svg", "5. Tömb-kiírás egyenként"},
    {"x", "", ""},
    {"x", "6-tomb-modositas.svg", "6. Tömb-módosítás"},
    {"x", "", ""},
};

// Written to the terminal's own side once the program is idle: everything the program wrote
// arrives before it, so reading up to it reads the whole screen. An APC string, never shown.
constexpr std::string_view Kerites = "\x1b_kepernyokep\x1b\\";
// The primary device attributes asked for, and a VT100's answer.
constexpr std::string_view Kerdes = "\x1b[c";
constexpr std::string_view Attributumok = "\x1b[?1;2c";

[[noreturn]] void Hiba(const std::string& mi) { throw std::runtime_error(mi); }

std::chrono::steady_clock::time_point Ido() { return std::chrono::steady_clock::now(); }
std::chrono::steady_clock::time_point Hatar() { return Ido() + Turelem; }

struct Gyermek {
  pid_t pid = -1;
  int mester = -1;
  int szolga = -1;
};

Gyermek Indit(const char* program) {
  Gyermek g;
  winsize meret{};
  meret.ws_row = Magassag;
  meret.ws_col = Szelesseg;
  if (openpty(&g.mester, &g.szolga, nullptr, nullptr, &meret) != 0) Hiba("openpty");
  g.pid = fork();
  if (g.pid < 0) Hiba("fork");
  if (g.pid == 0) {
    setsid();
    ioctl(g.szolga, TIOCSCTTY, 0);
    dup2(g.szolga, STDIN_FILENO);
    dup2(g.szolga, STDOUT_FILENO);
    close(g.mester);
    close(g.szolga);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);  // the pictures are read as UTF-8, whatever the caller's locale
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  fcntl(g.mester, F_SETFL, fcntl(g.mester, F_GETFL) | O_NONBLOCK);
  return g;
}

// A file of /proc/PID; empty when it cannot be read.
std::string ProcFajl(pid_t pid, const char* nev) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/" + nev);
  std::ostringstream s;
  if (f) s << f.rdbuf();
  return s.str();
}

// Bytes the program has read so far, from any file (only its keys, once it has started).
long long Olvasott(pid_t pid) {
  const std::string io = ProcFajl(pid, "io");
  const auto p = io.find("rchar:");
  if (p == std::string::npos) Hiba("cannot read rchar in /proc/PID/io");
  return std::atoll(io.c_str() + p + 6);
}

// The program sleeps in poll: with its keys read, it waits for the next one. The system call
// it sleeps in says so; where the kernel does not show it, the function it sleeps in must.
bool PollbanAlszik(pid_t pid) {
  const std::string s = ProcFajl(pid, "syscall");
  if (!s.empty()) {
    if (s.rfind("running", 0) == 0) return false;
    const long szam = std::atol(s.c_str());
#ifdef SYS_poll
    if (szam == SYS_poll) return true;
#endif
    return szam == SYS_ppoll;
  }
  const std::string hol = ProcFajl(pid, "wchan");
  if (hol.empty() || hol == "0") Hiba("cannot tell from /proc/PID where the program sleeps");
  return hol.find("poll") != std::string::npos;
}

class Futas {
 public:
  explicit Futas(const char* program) : g_(Indit(program)), vt_(Szelesseg, Magassag) {}
  ~Futas() {
    if (g_.pid > 0) {
      kill(g_.pid, SIGKILL);
      waitpid(g_.pid, nullptr, 0);
    }
    close(g_.mester);
    close(g_.szolga);
  }
  Futas(const Futas&) = delete;
  Futas& operator=(const Futas&) = delete;

  const teszt::Vterm& Vt() const { return vt_; }

  // Until the program waits for a key having read `vart` bytes in all (any number: -1), or
  // has ended; false then.
  bool Tetlen(long long vart) {
    for (const auto hatar = Hatar(); Ido() < hatar;) {
      Atvesz(1);
      if (Vegzett()) return false;
      if ((vart < 0 || Olvasott(g_.pid) >= vart) && PollbanAlszik(g_.pid)) {
        olvasva_ = Olvasott(g_.pid);
        return true;
      }
    }
    Hiba("the program did not come to wait for a key");
  }

  // Types the keys one at a time, each once the program waits for it; false if it has ended.
  bool Gepel(std::string_view billentyuk) {
    for (const char b : billentyuk) {
      if (write(g_.mester, &b, 1) != 1) Hiba("write to the terminal");
      if (!Tetlen(olvasva_ + 1)) return false;
    }
    return true;
  }

  // Answers the program's question for the keyboard as a terminal without the keyboard
  // protocol does (device attributes only), so that its first wait is for a key.
  void Valaszol() {
    for (const auto hatar = Hatar(); Ido() < hatar && puffer_.find(Kerdes) == std::string::npos;) Atvesz(1);
    if (puffer_.find(Kerdes) == std::string::npos) Hiba("the program asked nothing of the terminal");
    if (write(g_.mester, Attributumok.data(), Attributumok.size()) != static_cast<ssize_t>(Attributumok.size())) {
      Hiba("write of the device attributes");
    }
  }

  // Reads what the program wrote, up to the fence.
  void Bevar() {
    if (write(g_.szolga, Kerites.data(), Kerites.size()) != static_cast<ssize_t>(Kerites.size())) {
      Hiba("write of the fence");
    }
    for (const auto hatar = Hatar(); Ido() < hatar && puffer_.find(Kerites) == std::string::npos;) Atvesz(1);
    const auto p = puffer_.find(Kerites);
    if (p == std::string::npos) Hiba("the fence did not come back");
    vt_.Bemenet(std::string_view(puffer_).substr(0, p));
    puffer_.erase(0, p + Kerites.size());
  }

  // The exit status, once the program has ended.
  int Statusz() {
    for (const auto hatar = Hatar(); Ido() < hatar && !Vegzett();) Atvesz(1);
    if (!Vegzett()) Hiba("the program did not end");
    return statusz_;
  }

 private:
  // Takes what has come within ms milliseconds; the screen gets it at the fence.
  void Atvesz(int ms) {
    pollfd p{g_.mester, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0) return;
    char b[65536];
    for (;;) {
      const ssize_t n = read(g_.mester, b, sizeof b);
      if (n <= 0) return;
      puffer_.append(b, static_cast<std::size_t>(n));
    }
  }

  bool Vegzett() {
    int w = 0;
    if (g_.pid > 0 && waitpid(g_.pid, &w, WNOHANG) == g_.pid) {
      g_.pid = -1;
      statusz_ = WIFEXITED(w) ? WEXITSTATUS(w) : 128 + WTERMSIG(w);
    }
    return g_.pid < 0;
  }

  Gyermek g_;
  teszt::Vterm vt_;
  std::string puffer_;
  long long olvasva_ = 0;
  int statusz_ = -1;
};

// The PC colours as a VGA shows them; -1 (the terminal's default) as a console's, and -2 (a
// colour no PC has) in a colour no PC screen shows, so that it stands out.
std::string Szin(int pc, bool eloter) {
  static const char* const Vga[16] = {"#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA",
                                      "#AA5500", "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF",
                                      "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};
  if (pc >= 0 && pc < 16) return Vga[pc];
  if (pc == teszt::Alapszin) return eloter ? Vga[7] : Vga[0];
  return "#FF00FF";
}

std::string Xml(std::u32string_view s) {
  std::string ki;
  for (const char32_t k : s) {
    switch (k) {
      case U'&': ki += "&amp;"; break;
      case U'<': ki += "&lt;"; break;
      case U'>': ki += "&gt;"; break;
      default: konzol::Hozzafuz(ki, k);
    }
  }
  return ki;
}

// The background most cells have: the picture's ground, the others drawn over it.
int AlapHatter(const teszt::Vterm& v) {
  std::map<int, int> db;
  for (int y = 1; y <= Magassag; ++y)
    for (int x = 1; x <= Szelesseg; ++x) ++db[v.Hatter(x, y)];
  int legtobb = 0;
  int szin = 0;
  for (const auto& [s, n] : db) {
    if (n > legtobb) {
      legtobb = n;
      szin = s;
    }
  }
  return szin;
}

// Runs of one background other than the ground, as rectangles.
void HatterSor(std::ostream& ki, const teszt::Vterm& v, int y, int alap) {
  for (int x = 1; x <= Szelesseg;) {
    const int h = v.Hatter(x, y);
    int vege = x;
    while (vege <= Szelesseg && v.Hatter(vege, y) == h) ++vege;
    if (h != alap) {
      ki << "<rect x=\"" << (x - 1) * CellaSz << "\" y=\"" << (y - 1) * CellaM << "\" width=\""
         << (vege - x) * CellaSz << "\" height=\"" << CellaM << "\" fill=\"" << Szin(h, false) << "\"/>\n";
    }
    x = vege;
  }
}

// The row's characters in runs of one colour; a blank takes any colour, since none shows on it.
void SzovegSor(std::ostream& ki, const teszt::Vterm& v, int y) {
  std::ostringstream sor;
  int x = 1;
  while (x <= Szelesseg) {
    if (v.Cella(x, y) == U" ") {
      ++x;
      continue;
    }
    const int f = v.Eloter(x, y);
    int vege = x;  // one past the run's last cell that is not a blank
    for (int i = x; i <= Szelesseg; ++i) {
      const bool ures = v.Cella(i, y) == U" ";
      if (!ures && v.Eloter(i, y) != f) break;
      if (!ures) vege = i + 1;
    }
    std::u32string szoveg;
    for (int i = x; i < vege; ++i) szoveg += v.Cella(i, y);
    sor << "<tspan x=\"" << (x - 1) * CellaSz << "\" textLength=\"" << (vege - x) * CellaSz
        << "\" lengthAdjust=\"spacingAndGlyphs\" fill=\"" << Szin(f, true) << "\">" << Xml(szoveg) << "</tspan>";
    x = vege;
  }
  if (sor.tellp() > 0) ki << "<text y=\"" << (y - 1) * CellaM + 15 << "\">" << sor.str() << "</text>\n";
}

void SvgIr(const teszt::Vterm& v, const std::string& fajl, std::string_view cim) {
  const int w = Szelesseg * CellaSz;
  const int h = Magassag * CellaM;
  const int alap = AlapHatter(v);
  std::ofstream ki(fajl, std::ios::binary);
  ki << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     << "<!-- tomb-proba as an 80 x 25 terminal shows it, read by libvterm (make screenshots) -->\n"
     << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 "
     << w << ' ' << h << "\" font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"16\""
     << " xml:space=\"preserve\">\n"
     << "<title>tomb-proba: " << cim << "</title>\n"
     << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"" << Szin(alap, false) << "\"/>\n";
  for (int y = 1; y <= Magassag; ++y) HatterSor(ki, v, y, alap);
  for (int y = 1; y <= Magassag; ++y) SzovegSor(ki, v, y);
  ki << "</svg>\n";
  if (!ki) Hiba("cannot write " + fajl);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kepernyokep PROGRAM FOLDER\n");
    return 2;
  }
  try {
    Futas futas(argv[1]);
    futas.Valaszol();
    // The first prompt: only now are the keys the program's own, not the terminal's echo.
    if (!futas.Tetlen(-1)) Hiba("the program ended before its first prompt");
    for (const Lepes& l : Lepesek) {
      const bool fut = futas.Gepel(l.billentyuk);
      if (l.fajl.empty()) continue;
      if (!fut) Hiba(std::string("the program ended before ") + std::string(l.fajl));
      futas.Bevar();
      SvgIr(futas.Vt(), std::string(argv[2]) + "/" + std::string(l.fajl), l.cim);
    }
    const int statusz = futas.Statusz();
    if (statusz != 0) Hiba("the program ended with status " + std::to_string(statusz));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kepernyokep: %s\n", e.what());
    return 1;
  }
  return 0;
}
