// The POSIX terminal's signals: the restore that every deadly signal runs before it ends the
// program, and the flags by which a stop, a resize or a continue wake a waiting read.
#pragma once
#include <csignal>
#include <string_view>
#include <termios.h>

#include "console/Visszaallito.hpp"

namespace konzol::jelek {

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
};
extern Allapot allapot;

// The terminal as it was found: screen, then modes. Async-signal-safe.
void Visszaad();
// The bytes must last as long as the handlers may write them.
void KilepoBeallit(std::string_view bajtok);

// The handlers, undone in reverse order by v: every signal whose default action ends the
// process restores and re-raises (on a stack of its own, so a stack overflow still restores),
// the stop, continue and resize signals wake the read through the self-pipe. A deadly signal
// or a stop that was ignored at start stays ignored.
void Telepit(Visszaallito& v);
// The signal is ignored (as whoever started the program set it).
bool Mellozott(int jelszam);
// Ctrl-Z taken: the handler again after the stop.
void FelfuggesztesUtan();

}  // namespace konzol::jelek
