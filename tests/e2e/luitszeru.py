"""A terminal in another character set for a UTF-8 pane, as luit gives xterm: runs the command on
a pseudo-terminal of its own under LC_ALL=<locale>, shows what it writes decoded from the set,
and sends what is typed encoded in it. Usage: luitszeru.py LOCALE CHARSET COMMAND..."""
import codecs
import fcntl
import os
import pty
import select
import signal
import sys
import termios
import tty


def main():
    locale, charset, cmd = sys.argv[1], sys.argv[2], sys.argv[3:]
    size = fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, size)
        os.environ["LC_ALL"] = locale
        os.execvp(cmd[0], cmd)
    signal.signal(signal.SIGWINCH, lambda *_: fcntl.ioctl(fd, termios.TIOCSWINSZ,
                                                           fcntl.ioctl(0, termios.TIOCGWINSZ, b"\0" * 8)))
    saved = termios.tcgetattr(0)
    tty.setraw(0)
    shown = codecs.getincrementaldecoder(charset)(errors="replace")
    typed = codecs.getincrementaldecoder("utf-8")(errors="replace")
    try:
        while True:
            try:
                ready, _, _ = select.select([0, fd], [], [])
            except InterruptedError:
                continue
            if fd in ready:
                try:
                    data = os.read(fd, 65536)
                except OSError:
                    break
                if not data:
                    break
                os.write(1, shown.decode(data).encode("utf-8"))
            if 0 in ready:
                data = os.read(0, 65536)
                if not data:
                    break
                os.write(fd, typed.decode(data).encode(charset, errors="replace"))
    finally:
        termios.tcsetattr(0, termios.TCSADRAIN, saved)
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status) & 0xFF)


main()
