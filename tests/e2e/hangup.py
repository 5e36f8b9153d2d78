"""Runs the program on a pseudo-terminal, waits for a screen text, then hangs the terminal up
by closing its master side. Prints how the program ended: "exit N" or "signal N".

usage: hangup.py PROGRAM KEYS WAIT-FOR CONTROLLING
  KEYS are typed at the first prompt; WAIT-FOR is a UTF-8 text to wait for in what follows
  them; CONTROLLING is 1 when the terminal is the program's controlling terminal (the kernel
  then sends SIGHUP), else 0."""
import fcntl
import os
import pty
import select
import sys
import termios
import time

prog, keys, want, controlling = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode(), sys.argv[4] == "1"
master, slave = pty.openpty()
fcntl.ioctl(slave, termios.TIOCSWINSZ, b"\x19\x00\x50\x00\x00\x00\x00\x00")  # 25 x 80
pid = os.fork()
if pid == 0:
    os.setsid()
    if controlling:
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
    for fd in (0, 1):
        os.dup2(slave, fd)
    os.close(master)
    os.close(slave)
    os.execv(prog, [prog])
slave_keep = os.open(os.ttyname(slave), os.O_RDWR | os.O_NOCTTY)
os.close(slave)

shown = b""


def wait_for(text):
    global shown
    while text not in shown:
        ready, _, _ = select.select([master], [], [], 10)
        if not ready:
            sys.exit(f"no {text!r} on the screen: {shown!r}")
        shown += os.read(master, 65536)


def wait_blocked():
    """Until the program sleeps in its wait for input, so that the hang-up meets a read and not
    a write (which would rightly fail with 217). A program that runs (state R: wchan says 0 then)
    is waited for, however long a busy machine keeps it so; where the kernel names no sleeping
    place, the text must do."""
    where = ""
    for _ in range(3000):
        try:
            with open(f"/proc/{pid}/stat") as f:
                state = f.read().rpartition(")")[2].split()[0]
            with open(f"/proc/{pid}/wchan") as f:
                where = f.read()
        except OSError:
            return
        if state == "S" and ("poll" in where or "select" in where or where in ("", "0")):
            return
        time.sleep(0.01)
    sys.exit(f"the program does not wait for input: {where}")


wait_for(b"e?")
shown = b""
if keys:
    os.write(master, keys)
wait_for(want)
wait_blocked()
# A line that drops (vhangup) signals the session before it wakes the readers; a master that
# only closes wakes them first, and a program on another core may see end of input before its
# SIGHUP. Where vhangup is not permitted (not root), the master's close must do.
TIOCVHANGUP = 0x5437
try:
    fcntl.ioctl(slave_keep, TIOCVHANGUP)
except OSError:
    pass
os.close(slave_keep)
os.close(master)
_, status = os.waitpid(pid, 0)
print(f"exit {os.WEXITSTATUS(status)}" if os.WIFEXITED(status) else f"signal {os.WTERMSIG(status)}")
