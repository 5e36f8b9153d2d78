// The POSIX terminal's signals and the one owner of their state: the restore that every way out
// runs (a deadly signal before it ends the program, a stop, the end), registered here by the
// device, and the flags by which a stop, a resize or a continue wake a waiting read.
#pragma once
#include <csignal>
#include <string_view>
#include <termios.h>

#include "console/Visszaallito.hpp"

namespace konzol::jelek {

// The terminal as it was found: screen, then modes, with at most KilepesHatarMs spent on a
// terminal that takes no more output. Answers still owed to the keyboard question are awaited
// first (until their window closes) while no echo is on. Async-signal-safe.
void Visszaad();
inline constexpr int KilepesHatarMs = 1000;

// What the restore gives back, registered by the device before each change is made.
// The modes of fd saved (tcgetattr), to be given back once Modositva(true): false if it has none.
bool ModokMentese(int fd);
const termios& Eredeti();  // as saved
void Modositva(bool igen);  // the saved modes differ from the terminal's now
void KepernyoAtveve(bool igen);  // the screen is ours to give back with the exit bytes
// The bytes that give the screen back; they must last as long as the handlers may write them.
void KilepoBeallit(std::string_view bajtok);
// The keyboard question is out (masodik: the second one): its answers are owed to the program
// until they come or BillentyuzetVarakozasMs pass.
void KerdesElkuldve(bool masodik);
void ValaszokMegjottek();

// The self-pipe that wakes a waiting read, made and closed by v's undo; false if it cannot be.
bool CsoNyit(Visszaallito& v);
int Ebreszto();  // its end to wait on
void CsoUrit();
// A stop was asked (SIGTSTP) since the last call; the flag cleared.
bool FelfuggesztesKivesz();
// The screen must be repainted (a resize, a continue), flag kept until UjrarajzKivesz.
bool Ujrarajz();
bool UjrarajzKivesz();
void UjrarajzKell();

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
