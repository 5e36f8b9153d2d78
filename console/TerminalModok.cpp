// The line discipline the device sets, always from the modes as found (saved in Jelek), and the
// descriptors and size it starts from. Touches standard input, output and error only.
#include "console/TerminalModok.hpp"

#include <cerrno>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "console/Jelek.hpp"

namespace konzol {

void NyersMod() {
  termios t = jelek::Eredeti();
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // the renderer's LF must keep the column
  // ISIG off: the signal keys arrive as bytes (JelBillentyu), also from a terminal that is not
  // the controlling one, where they would send nothing.
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN | ISIG);
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(Be, TCSADRAIN, &t);
}

void VisszhangNelkul() {
  termios t = jelek::Eredeti();
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  tcsetattr(Ki, TCSADRAIN, &t);
}

// A closed one gets /dev/null (the lowest free descriptor, so its own number). A closed
// standard output gets it for reading, so every write fails as one to a closed descriptor does.
void SzabvanyosLeirok(bool bemenetKell) {
  bool beZarva = false;
  for (int fd : {Be, Ki, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    beZarva = beZarva || fd == Be;
    open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
  }
  if (beZarva && bemenetKell) throw KonzolLeallas{BemenetVegeStatusz, "tomb-proba: nincs szabványos bemenet"};
}

bool UgyanazTerminal() {
  struct stat be{};
  struct stat ki{};
  return fstat(Be, &be) == 0 && fstat(Ki, &ki) == 0 && be.st_rdev == ki.st_rdev;
}

Meret MostaniMeret() {
  winsize w{};
  if (ioctl(Ki, TIOCGWINSZ, &w) == 0 && w.ws_col > 0 && w.ws_row > 0) return Korlatoz({w.ws_col, w.ws_row});
  return AlapMeret;
}

}  // namespace konzol
