// The terminal device on a pseudo-terminal of its own: the device runs in a child whose
// standard input and output the terminal is, and the test answers as a terminal would. The
// keyboard question's answer, whenever it comes and however cut, types nothing and puts the
// protocol in force; on a terminal that never answers, an Esc is still the Esc key.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "console/RendszerEszkoz.hpp"

namespace {

using std::chrono::milliseconds;

constexpr std::string_view Kerdes = "\x1b[?u\x1b[c";

// What the terminal got until it holds `mit`, or 10 s have passed.
bool Var(int master, std::string& kapott, std::string_view mit) {
  const auto vege = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (kapott.find(mit) == std::string::npos && std::chrono::steady_clock::now() < vege) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char b[4096];
    const ssize_t n = read(master, b, sizeof b);
    if (n > 0) kapott.append(b, static_cast<std::size_t>(n));
  }
  return kapott.find(mit) != std::string::npos;
}

// In the child: the device on the terminal, the pause before the first screen, then one key,
// written to the pipe as its character.
[[noreturn]] void Eszkozkent(const char* szolga, int cso) {
  setsid();
  const int s = open(szolga, O_RDWR);
  ioctl(s, TIOCSCTTY, 0);
  dup2(s, 0);
  dup2(s, 1);
  close(s);
  setenv("TERM", "xterm", 1);
  try {
    auto eszkoz = konzol::RendszerEszkoz({.teljesKepernyo = true, .bemenetKell = true});
    eszkoz->Szunet(100);
    konzol::Kulcsok k;
    if (eszkoz->Olvas(k, {}, -1) != konzol::Bemenet::Adat) _exit(2);
    [[maybe_unused]] auto n = write(cso, &k.kulcs.kar, sizeof k.kulcs.kar);
  } catch (...) {
    _exit(3);
  }
  _exit(0);
}

struct Eset {
  const char* nev;
  std::string valasz;  // what the terminal sends after the question, then the key
  int kesesMs;         // before it starts
  int hezagMs;         // between its bytes (0: at once)
  char32_t kulcs;      // the key the device gives
  bool protokoll;      // the protocol pushed
};

TEST(TerminalEszkoz, AValaszBarmikorJonNemGepelODeHat) {
  const std::vector<Eset> esetek = {
      {"in time", "\x1b[?0u\x1b[?62;22cx", 0, 0, U'x', true},
      {"after the pause", "\x1b[?0u\x1b[?62;22cx", 300, 0, U'x', true},
      {"cut, 70 ms gaps", "\x1b[?0u\x1b[?62;22cx", 0, 70, U'x', true},
      {"8-bit, late", "\x9b?0u\x9b?62;22cx", 300, 0, U'x', true},
      {"silent, then Esc", "\x1b", 300, 0, U'\x1b', false},
      {"the sentinel only, then a key", "\x1b[?62;22cq", 0, 0, U'q', false},
  };
  for (const Eset& e : esetek) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string szolga = ptsname(master);
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(master);
      close(cso[0]);
      Eszkozkent(szolga.c_str(), cso[1]);
    }
    close(cso[1]);
    std::string kapott;
    EXPECT_TRUE(Var(master, kapott, Kerdes)) << e.nev;
    const std::size_t kerdes = kapott.find(Kerdes) + Kerdes.size();
    std::this_thread::sleep_for(milliseconds(e.kesesMs));
    for (std::size_t i = 0; i < e.valasz.size(); i += e.hezagMs > 0 ? 1 : e.valasz.size()) {
      const std::string darab = e.valasz.substr(i, e.hezagMs > 0 ? 1 : std::string::npos);
      ASSERT_EQ(write(master, darab.data(), darab.size()), static_cast<ssize_t>(darab.size()));
      std::this_thread::sleep_for(milliseconds(e.hezagMs));
    }
    char32_t kulcs = 0;
    pollfd p{cso[0], POLLIN, 0};
    const bool jott = poll(&p, 1, 5000) == 1;
    EXPECT_TRUE(jott) << e.nev << ": no key";
    if (!jott) kill(pid, SIGKILL);
    EXPECT_EQ(read(cso[0], &kulcs, sizeof kulcs), static_cast<ssize_t>(sizeof kulcs)) << e.nev;
    EXPECT_EQ(kulcs, e.kulcs) << e.nev;
    int allapot = 0;
    waitpid(pid, &allapot, 0);
    EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0) << e.nev << ": " << allapot;
    Var(master, kapott, "\x1b[?1049l");
    const std::string utana = kapott.substr(kerdes);
    EXPECT_EQ(utana.find("\x1b[>5u") != std::string::npos, e.protokoll) << e.nev;
    EXPECT_EQ(utana.find("\x1b[<u") != std::string::npos, e.protokoll) << e.nev << ": popped at the end";
    close(cso[0]);
    close(master);
  }
}

}  // namespace
