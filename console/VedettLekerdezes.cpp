// The child that tries the terminfo lookup: no core file, no words on the terminal, a time limit.
#include "console/VedettLekerdezes.hpp"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/Eszkoz.hpp"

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

// The lookup ended well in a child; a child that cannot be made leaves the lookup trusted.
bool GyermekbenSikerul(const char* term, const std::vector<std::string>& kulcsNevek) {
  const pid_t pid = fork();
  if (pid < 0) return true;
  if (pid == 0) Probal(term, kulcsNevek);
  int allapot = 0;
  while (waitpid(pid, &allapot, 0) < 0) {
    if (errno != EINTR) return true;
  }
  return WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0;
}

}  // namespace

Kepessegek VedettLekerdez(const char* term, const std::vector<std::string>& kulcsNevek) {
  if (term != nullptr && *term != '\0' && !GyermekbenSikerul(term, kulcsNevek)) {
    throw KonzolLeallas{HibasBejegyzesStatusz, std::string("tomb-proba: a TERM=") + term +
                                                   " terminál terminfo-leírása hibás; próbálja "
                                                   "másik TERM-mel (például TERM=vt100), vagy "
                                                   "fordítsa újra a leírást (infocmp, tic)"};
  }
  return Lekerdez(term, kulcsNevek);
}

}  // namespace konzol
