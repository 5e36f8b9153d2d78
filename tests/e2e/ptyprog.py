"""The built program on a pseudo-terminal of the test's own, for what tmux cannot set up: a
terminal that is not the controlling one, absurd sizes, exact moments for signals, the
program's memory. Every byte the program writes is kept; the test's side of the terminal stays
open after the program ends, so its modes can be read then."""
import fcntl
import os
import pty
import random
import re
import select
import signal
import struct
import termios
import time

from keymodes import left_changed

ENTER_ALT = re.compile(rb"\x1b\[\?(1049|1047|47)h")
LEAVE_ALT = re.compile(rb"\x1b\[\?(1049|1047|47)l")


def above_std(fd):
    """The descriptor moved above 2, so that a test run with a standard stream closed cannot
    hand it to the program as one."""
    if fd > 2:
        return fd
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 3)
    os.close(fd)
    return moved


def set_size(fd, cols, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


class Program:
    """Starts prog with the pseudo-terminal as standard input and output (unless stdin or stdout
    is a descriptor to use instead; stderr, if given, is the descriptor for standard error, or
    "pty" for the terminal too). controlling: the terminal is the program's controlling one (in a
    session of its own, as a shell's job), else the program has none. modes(attrs) may change the
    terminal's termios list before the start. env adds to the environment."""

    def __init__(self, prog, cols=80, rows=25, controlling=True, stdin=None, stdout=None, stderr=None,
                 modes=None, env=None):
        self.master, self.slave = (above_std(fd) for fd in pty.openpty())
        set_size(self.slave, cols, rows)
        if modes is not None:
            attrs = termios.tcgetattr(self.slave)
            modes(attrs)
            termios.tcsetattr(self.slave, termios.TCSANOW, attrs)
        self.before = termios.tcgetattr(self.slave)
        # Closed by exec: its end tells that the program runs (see started).
        ready_r, ready_w = (above_std(fd) for fd in os.pipe())
        for fd in (ready_r, ready_w):
            os.set_inheritable(fd, False)  # closed by exec
        self.pid = os.fork()
        if self.pid == 0:
            try:
                os.close(ready_r)
                os.setsid()
                if controlling:
                    fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
                os.dup2(self.slave if stdin is None else stdin, 0)
                os.dup2(self.slave if stdout is None else stdout, 1)
                if stderr is not None:
                    os.dup2(self.slave if stderr == "pty" else stderr, 2)
                for fd in (self.master, self.slave):
                    os.close(fd)
                for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGTSTP, signal.SIGPIPE):
                    signal.signal(s, signal.SIG_DFL)
                os.execve(prog, [prog], {**os.environ, "TERM": "xterm", **(env or {})})
            finally:
                os._exit(127)
        os.close(ready_w)
        self._ready = ready_r
        os.set_blocking(self.master, False)
        self.out = bytearray()
        self.status = None

    def started(self):
        """Returns once the program itself runs (its exec is done)."""
        os.read(self._ready, 1)
        os.close(self._ready)

    def pump(self, timeout=0.0):
        """Takes what the program wrote within timeout seconds."""
        r, _, _ = select.select([self.master], [], [], timeout)
        while r:
            try:
                data = os.read(self.master, 65536)
            except (BlockingIOError, OSError):
                return
            if not data:
                return
            self.out += data
            r, _, _ = select.select([self.master], [], [], 0)

    def wait_for(self, text, since=0, timeout=10.0):
        """Until text (bytes) appears in the output after offset since; fails after timeout."""
        end = time.monotonic() + timeout
        while self.out.find(text, since) < 0:
            if time.monotonic() > end or self.done():
                raise AssertionError(f"no {text!r} from the program; it wrote {bytes(self.out[since:])[-600:]!r}")
            self.pump(0.05)

    def write(self, data):
        os.write(self.master, data)

    def play(self, data, delay=0.0, gap=None):
        """As a terminal answers: data after delay seconds, whole or one byte every gap seconds
        (a pair: a gap drawn between the two each time); what the program writes meanwhile is
        taken."""
        self.pump(delay)
        if gap is None:
            self.write(data)
            return
        for i in range(len(data)):
            self.write(data[i:i + 1])
            self.pump(random.uniform(*gap))

    def queued(self):
        """The bytes waiting on the terminal for its next reader (FIONREAD), a line not ended
        among them: counted with the line discipline non-canonical for the moment."""
        attrs = termios.tcgetattr(self.slave)
        raw = [*attrs[:3], attrs[3] & ~termios.ICANON, *attrs[4:]]
        termios.tcsetattr(self.slave, termios.TCSANOW, raw)
        try:
            return struct.unpack("i", fcntl.ioctl(self.slave, termios.FIONREAD, b"\0" * 4))[0]
        finally:
            termios.tcsetattr(self.slave, termios.TCSANOW, attrs)

    def resize(self, cols, rows):
        set_size(self.master, cols, rows)

    def done(self):
        if self.status is None:
            pid, st = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                self.status = st
        return self.status is not None

    def wait_exit(self, timeout=10.0):
        """How the program ended: "exit N" or "signal NAME"; kills it after timeout."""
        end = time.monotonic() + timeout
        ended = None if self.done() else os.pidfd_open(self.pid)  # readable once it has ended
        try:
            while not self.done():
                if time.monotonic() > end:
                    os.kill(self.pid, signal.SIGKILL)
                    _, self.status = os.waitpid(self.pid, 0)
                    raise AssertionError("the program did not end")
                select.select([self.master, ended], [], [], 0.5)
                self.pump()
        finally:
            if ended is not None:
                os.close(ended)
        self.pump()
        if os.WIFEXITED(self.status):
            return f"exit {os.WEXITSTATUS(self.status)}"
        return f"signal {signal.Signals(os.WTERMSIG(self.status)).name}"

    def modes_back(self):
        return termios.tcgetattr(self.slave) == self.before

    def main_screen(self):
        """The alternate screen, if it was entered, was left after the last entry."""
        enters = list(ENTER_ALT.finditer(self.out))
        return not enters or LEAVE_ALT.search(self.out, enters[-1].end()) is not None

    def given_back(self):
        """What is wrong with the terminal after the end, or None."""
        if not self.modes_back():
            return f"terminal modes changed: {self.before} -> {termios.tcgetattr(self.slave)}"
        if not self.main_screen():
            return "left on the alternate screen"
        changed = left_changed(self.out)
        if changed:
            return f"keyboard modes left set: {changed}"
        return None

    def memory_kb(self, field="VmHWM"):
        with open(f"/proc/{self.pid}/status") as f:
            for row in f:
                if row.startswith(field + ":"):
                    return int(row.split()[1])
        raise AssertionError(f"no {field} for the program")

    def close(self):
        if not self.done():
            os.kill(self.pid, signal.SIGKILL)
            _, self.status = os.waitpid(self.pid, 0)
        for fd in (self.master, self.slave):
            os.close(fd)
