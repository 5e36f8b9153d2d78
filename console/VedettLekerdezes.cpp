// The child that tries the terminfo lookup: no core file, no words on the terminal, a time limit.
#include "console/VedettLekerdezes.hpp"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/Eszkoz.hpp"
#include "console/TerminfoFajl.hpp"

namespace konzol {

namespace {

constexpr unsigned ProbaIdoMp = 5;  // an entry whose lookup does not end in this is broken too

// In the child: whatever libtinfo or a sanitizer says of the fault goes nowhere; only a crash or
// a lookup that never ends counts.
[[noreturn]] void Probal(const char* term, const std::vector<std::string>& kulcsNevek) {
  const rlimit nincsMag{0, 0};
  setrlimit(RLIMIT_CORE, &nincsMag);
  const int semmi = open("/dev/null", O_WRONLY);
  if (semmi >= 0) dup2(semmi, STDERR_FILENO);
  std::signal(SIGALRM, SIG_DFL);
  alarm(ProbaIdoMp);
  try {
    (void)Lekerdez(term, kulcsNevek);
  } catch (...) {
    // Out of memory, say: not the entry's fault, and the lookup proper will meet it too.
  }
  _exit(0);
}

// The child's end says the lookup failed: a fault, its time limit, or a sanitizer's report.
// A signal from outside (Ctrl-C at start, which reaches us as well) says nothing of the entry.
bool Elbukott(int allapot) {
  if (WIFEXITED(allapot)) return WEXITSTATUS(allapot) != 0;
  if (!WIFSIGNALED(allapot)) return false;
  switch (WTERMSIG(allapot)) {
    case SIGSEGV: case SIGBUS: case SIGABRT: case SIGFPE: case SIGILL: case SIGALRM:
    case SIGSYS: case SIGTRAP:
      return true;
    default:
      return false;
  }
}

// The lookup did not fail in a child; where no child can be made, the compiled entry's own
// bounds hold.
// SIGCHLD ignored by whoever started us would reap the child before we learn how it ended.
bool GyermekbenSikerul(const char* term, const std::vector<std::string>& kulcsNevek) {
  struct sigaction alap{};
  struct sigaction volt{};
  alap.sa_handler = SIG_DFL;
  sigemptyset(&alap.sa_mask);
  sigaction(SIGCHLD, &alap, &volt);
  const pid_t pid = fork();
  if (pid == 0) Probal(term, kulcsNevek);
  int allapot = 0;
  bool megvan = pid > 0;
  while (megvan && waitpid(pid, &allapot, 0) < 0) megvan = errno == EINTR;
  sigaction(SIGCHLD, &volt, nullptr);
  if (!megvan) return BejegyzesEp(term);  // no child: the compiled file read here, with care
  return !Elbukott(allapot);
}

[[noreturn]] void Hibas(const char* term) {
  throw KonzolLeallas{HibasBejegyzesStatusz, std::string("tomb-proba: a TERM=") + term +
                                                 " terminál terminfo-leírása hibás; próbálja "
                                                 "másik TERM-mel (például TERM=vt100), vagy "
                                                 "fordítsa újra a leírást (infocmp, tic)"};
}

}  // namespace

Kepessegek VedettLekerdez(const char* term, const std::vector<std::string>& kulcsNevek) {
  if (term == nullptr || *term == '\0') return Lekerdez(term, kulcsNevek);
  if (!GyermekbenSikerul(term, kulcsNevek)) Hibas(term);
  Kepessegek k = Lekerdez(term, kulcsNevek);
  if (!k.hibas.empty()) Hibas(term);
  return k;
}

}  // namespace konzol
