#!/usr/bin/env python3
"""Runs the built tomb-proba in an 80 x 25 pseudo-terminal and measures what reaches the terminal:
bytes against the text shown, paste speed against cat, start-up time, and peak memory. Given the
floor (bench/padlo.c, the first section's rows and echo from a raw loop), it also runs that
through the same pseudo-terminal and pipe paths and prints each CPU figure as program / floor."""

import fcntl
import os
import pty
import select
import statistics
import struct
import sys
import tempfile
import termios
import tty
import time

COLS, ROWS = 80, 25


class Pty:
    """A program in a pseudo-terminal of its own, under TERM=xterm; every byte it writes is kept.
    margins: the terminal says, as xterm does, that it has left and right margins. raw: the
    terminal is set raw before the program starts (for a program that sets no mode itself)."""

    def __init__(self, argv, cols=COLS, rows=ROWS, margins=True, raw=False):
        self.start = time.monotonic()
        self.margins = margins
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
            if raw:
                tty.setraw(0)
            os.execvpe(argv[0], argv, {**os.environ, "TERM": "xterm"})
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        # Never block on a full input queue while the program waits for us to read its output.
        os.set_blocking(self.fd, False)
        # Not held by a program started later: closing it must hang this terminal up.
        os.set_inheritable(self.fd, False)
        self.out = bytearray()
        self.last = self.start  # when the latest byte arrived
        self.rusage = None
        self.status = None

    def pump(self, timeout):
        """Reads what comes within timeout seconds; False once the program has gone."""
        r, _, _ = select.select([self.fd], [], [], timeout)
        if not r:
            return True
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return True
        except OSError:
            return False
        if not data:
            return False
        self.out += data
        self.last = time.monotonic()
        # Answer the device-attributes request as a VT220-class terminal does, so start-up is
        # timed as on a real terminal, not as the wait for one that never answers; where this
        # terminal has margins, as a VT420 (xterm), which is then asked their mode: off.
        reply = b""
        if self.margins and b"\x1b[?69$p" in data:
            reply += b"\x1b[?69;2$y"
        if b"\x1b[c" in data:
            reply += b"\x1b[?64;1;2c" if self.margins else b"\x1b[?62;22c"
        if reply:
            os.write(self.fd, reply)
        return True

    def until(self, needle, timeout=20.0):
        end = time.monotonic() + timeout
        while needle not in self.out:
            if time.monotonic() > end or not self.pump(0.05):
                raise RuntimeError("did not see %r" % needle)

    def quiet(self, gap=0.15, timeout=60.0):
        """Reads until no byte has come for `gap` seconds."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            before = len(self.out)
            self.pump(gap)
            if len(self.out) == before:
                return

    def send(self, data):
        view = memoryview(data)
        while view:
            _, w, _ = select.select([self.fd], [self.fd], [], 1.0)
            if w:
                try:
                    view = view[os.write(self.fd, view[:4096]):]
                except BlockingIOError:
                    pass
            self.pump(0)

    def finish(self):
        while self.pump(0.5):
            pass
        _, status, self.rusage = os.wait4(self.pid, 0)
        self.status = status
        os.close(self.fd)

    def peak_kb(self):
        """Peak resident size of the program's own image (the fork's copy of Python excluded)."""
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return 0

    def cpu_ns(self):
        """CPU time the program has had so far, in nanoseconds (the scheduler's own count)."""
        with open("/proc/%d/schedstat" % self.pid) as f:
            return int(f.read().split()[0])

    def grow(self, before, timeout=20.0):
        """Waits until more than `before` bytes have come."""
        end = time.monotonic() + timeout
        while len(self.out) == before:
            if time.monotonic() > end or not self.pump(0.5):
                raise RuntimeError("no answer")

    def idle(self):
        """Waits until the program sleeps in a read again, its work for the last input done."""
        for _ in range(2000):
            with open("/proc/%d/stat" % self.pid) as f:
                if f.read().rsplit(")", 1)[1].split()[0] == "S":
                    return
            time.sleep(0.0005)

    def kill(self):
        os.close(self.fd)  # the terminal hangs up
        _, self.status, self.rusage = os.wait4(self.pid, 0)


def rows_bytes(rows):
    return sum(len(r.encode()) + 2 for r in rows)


def title(blanks, text):
    return " " * blanks + text


def listing(head, values):
    return ["", head, ""] + ["%d.:%d" % (n + 1, v) for n, v in enumerate(values)]


def walkthrough_rows():
    read = [2, 4, 6, 8, 10, 1, 3, 5, 9, 7]
    rows = [title(34, "Elem-próba"), "", "e létrehozása után:1(FALSE)", "e?abc",
            "e beolvasása után:0(TRUE)", "e?12", "e beolvasása után:12(TRUE)", "e?5",
            "e beolvasása után:5(FALSE)"]
    rows += [title(33, "Index-próba"), "", "i létrehozás után:1(FALSE)", "Ciklus fölfelé 1-től"]
    rows += [" %d(FALSE)" % n for n in range(2, 11)] + ["Ciklus lefelé 10-től"]
    rows += [" %d(FALSE)" % n for n in range(9, 0, -1)]
    rows += [title(34, "Tömb-próba"), ""] + listing("Tömb létrehozása után", [1] * 10)
    rows += [title(32, "Tömb-beolvasás"), "", "Tömb elemei?"]
    rows += ["1.:2", "2.:4", "3.:6", "4.:8", "5.:10", "6.:1", "7.:3", "8.:5", "9.:0", "9.:9", "10.:7"]
    rows += listing("Tömb beolvasása után", read)
    rows += [title(28, "Tömb-kiírás egyenként"), ""]
    rows += ["e:=t[%d] után, e=%d(FALSE)" % (n, read[n - 1]) for n in range(1, 11)]
    rows += [title(32, "Tömb-módosítás"), ""]
    for n in range(1, 11):
        v = "Hibás" if n == 10 else str(10 - n)
        st = "TRUE" if n == 10 else "FALSE"
        rows += ["  %d-->e=%d(%s)" % (n, 1 if n == 10 else 10 - n, st),
                 "  t[%d]:=%s módosítás után a t[%d] hibássága=%s" % (n, v, n, st),
                 "  t[%d]:=%s módosítás után a t hibássága=%s" % (n, v, st),
                 "t[%d]:=%s módosítás után:%d(%s)" % (n, v, 7 if n == 10 else 10 - n, st)]
    rows += listing("Tömb módosítása után", [9, 8, 7, 6, 5, 4, 3, 2, 1, 7])
    return rows


def walkthrough(prog, cols=COLS, rows=ROWS, margins=True):
    """Bytes the walkthrough sends to a terminal of the given size."""
    p = Pty([prog], cols, rows, margins)
    p.until("Elem-próba".encode())
    bursts = [b"abc\r", b"12\r", b"5\r", b"x", b" ", b"x", b"x"]
    bursts += [b"%d\r" % v for v in (2, 4, 6, 8, 10, 1, 3, 5, 0, 9, 7)] + [b"x"] * 4
    for b in bursts:
        p.quiet(0.05)
        p.send(b)
    p.finish()
    return len(p.out)


def paste(prog, lines):
    """Pastes `lines` lines of abc and a 5 at the first prompt; bytes, seconds and peak memory."""
    p = Pty([prog])
    p.until(b"e?")
    p.quiet(0.05)
    shown = len(p.out)
    t0 = time.monotonic()
    p.send(b"abc\r" * lines + b"5\r")
    p.until(b"e?5", timeout=120)
    p.quiet(0.3)
    elapsed = p.last - t0
    sent = len(p.out) - shown
    peak = p.peak_kb()
    p.kill()
    rows = ["e?abc", "e beolvasása után:0(TRUE)"] * lines + ["e?5", "e beolvasása után:5(FALSE)"]
    return sent, rows, elapsed, peak


def cat_time(rows):
    with tempfile.NamedTemporaryFile("wb", delete=False) as f:
        f.write("".join(r + "\r\n" for r in rows).encode())
        name = f.name
    try:
        # cat itself on an identical terminal set raw, as the program leaves it: no shell and no
        # stty run first, whose start would count as cat's time.
        p = Pty(["cat", name], raw=True)
        t0 = p.start
        p.finish()
        return p.last - t0
    finally:
        os.unlink(name)


def startup(prog, runs=5):
    best = None
    for _ in range(runs):
        p = Pty([prog])
        p.until("Elem-próba".encode())
        took = p.last - p.start
        p.kill()
        best = took if best is None else min(best, took)
    return best


def typing_cpu(progs, lines=40, keys=50):
    """CPU a key and a line end for each program, typed one at a time at the first prompt in a
    terminal of its own, each waited for as a person would: `keys` letters (each echoed), then
    Enter, `lines` times. The programs take turns key by key, so that a moment the machine is
    busy elsewhere falls on all alike; each figure is the median of its samples."""
    ptys = [Pty([prog]) for prog in progs]
    for p in ptys:
        p.until(b"e?")
        p.quiet(0.05)
    key_ns = [[] for _ in ptys]
    enter_ns = [[] for _ in ptys]

    def sample(p, data, done):
        p.idle()
        t0 = p.cpu_ns()
        p.send(data)
        done()
        p.idle()
        return p.cpu_ns() - t0

    def prompt_after_answer(p, answers):
        while p.out.count(b"(TRUE)") == answers or b"e?" not in p.out[p.out.rfind(b"(TRUE)"):]:
            if not p.pump(1.0):
                raise RuntimeError("no prompt after Enter")

    for _ in range(lines):
        for _ in range(keys):
            for i, p in enumerate(ptys):
                before = len(p.out)
                key_ns[i].append(sample(p, b"a", lambda: p.grow(before)))
        for i, p in enumerate(ptys):
            answers = p.out.count(b"(TRUE)")
            enter_ns[i].append(sample(p, b"\r", lambda: prompt_after_answer(p, answers)))
    for p in ptys:
        p.kill()
    return [(statistics.median(k) / 1e9, statistics.median(e) / 1e9) for k, e in zip(key_ns, enter_ns)]


def pipe_cpu(prog, lines, env=None):
    """CPU time in all when the keys come from a file and the transcript goes to /dev/null:
    `lines` lines of abc at the first prompt, then a 5; the program then ends at end of input.
    env: the environment's changes (a locale)."""
    with tempfile.NamedTemporaryFile("wb", delete=False) as f:
        f.write(b"abc\n" * lines + b"5\n")
        name = f.name
    try:
        with open(name, "rb") as keys, open(os.devnull, "wb") as out:
            pid = os.fork()
            if pid == 0:
                os.dup2(keys.fileno(), 0)
                os.dup2(out.fileno(), 1)
                os.dup2(out.fileno(), 2)
                os.execve(prog, [prog], {**os.environ, **(env or {})})
            _, _, ru = os.wait4(pid, 0)
        return ru.ru_utime + ru.ru_stime
    finally:
        os.unlink(name)


def pipe_line_cpu(prog, lines, runs=3, env=None):
    """CPU a line through the pipe, start-up and end included, the best of `runs`."""
    return min(pipe_cpu(prog, lines, env) for _ in range(runs)) / lines


LATIN2 = "hu_HU.ISO-8859-2"


def has_latin2():
    out = os.popen("locale -a 2>/dev/null").read().lower().split()
    return "hu_hu.iso88592" in out


def print_table(head, table):
    widths = [max(len(r[i]) for r in [head] + table) for i in range(len(head) - 1)]
    for row in [head] + table:
        print("  ".join("%-*s" % (w, c) for w, c in zip(widths, row)) + "  " + row[-1])


def floor_table(prog, floor, runs=3):
    """Each CPU figure for the program and the floor in the same run, and their ratio; each is
    the best of `runs`."""
    rows = []

    def add(name, got, base, unit, scale):
        ratio = "%.1f" % (got / base) if base > 0 else "-"
        rows.append((name, "%.3f %s" % (got * scale, unit), "%.3f %s" % (base * scale, unit), ratio))

    typed = [typing_cpu([prog, floor]) for _ in range(runs)]
    best = [[min(t[i][j] for t in typed) for j in range(2)] for i in range(2)]
    add("CPU a key (typed, echoed)", best[0][0], best[1][0], "us", 1e6)
    add("CPU an Enter (row and prompt)", best[0][1], best[1][1], "us", 1e6)
    add("pipe CPU of a run of one line (start, end)", pipe_line_cpu(prog, 1), pipe_line_cpu(floor, 1), "ms", 1e3)
    for lines in (10000, 100000, 1000000):
        add("pipe CPU a line, %d lines" % lines, pipe_line_cpu(prog, lines), pipe_line_cpu(floor, lines), "us", 1e6)
    return rows


def latin2_table(prog, lines=1000000):
    """Pipe CPU a line under the Latin-2 locale against the same under UTF-8, in the same run."""
    if not has_latin2():
        return [("pipe CPU a line, Latin-2 / UTF-8", "no locale %s" % LATIN2, "-", "-")]
    latin2 = pipe_line_cpu(prog, lines, env={"LANG": LATIN2, "LC_ALL": LATIN2})
    utf8 = pipe_line_cpu(prog, lines, env={"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
    return [("pipe CPU a line, %d lines" % lines, "%.3f us" % (latin2 * 1e6), "%.3f us" % (utf8 * 1e6),
             "%.2f" % (latin2 / utf8) if utf8 > 0 else "-")]


def main():
    prog = sys.argv[1] if len(sys.argv) > 1 else "build/tomb-proba"
    floor = sys.argv[2] if len(sys.argv) > 2 else None
    text = rows_bytes(walkthrough_rows())
    small = walkthrough(prog)
    big = walkthrough(prog, 256, 128)
    # Without margins, each of the window's 32 scrolls fills its new row beside the window in
    # the default background and erases the window's part again (15 bytes), and each clear of
    # the window is an erase a row: about 1.31 at best.
    plain = walkthrough(prog, 256, 128, margins=False)
    sent, rows, elapsed, rss3 = paste(prog, 3000)
    cat = cat_time(rows)
    _, _, _, rss12 = paste(prog, 12000)
    start = startup(prog)
    table = [
        ("walkthrough bytes / text bytes", "%.3f (%d / %d)" % (small / text, small, text), "<= 1.5"),
        ("walkthrough bytes 256 x 128 / 80 x 25", "%.2f (%d / %d)" % (big / small, big, small), "<= 1.3"),
        ("the same, a terminal without margins", "%.2f (%d / %d)" % (plain / small, plain, small), "1.31 at best"),
        ("paste bytes / text bytes", "%.3f" % (sent / rows_bytes(rows)), "<= 1.3"),
        ("paste time / cat time", "%.2f (%.1f ms / %.1f ms)" % (elapsed / cat, elapsed * 1e3, cat * 1e3), "<= 3"),
        ("title shown after start", "%.1f ms" % (start * 1e3), "<= 130 ms"),
        ("peak resident size, 3000 lines", "%d kB" % rss3, "<= 4096 kB"),
        ("peak resident size, 12000 lines", "%d kB (+%d kB)" % (rss12, rss12 - rss3), "+ <= 256 kB"),
    ]
    print_table(("figure", "measured", "target"), table)
    if floor:
        print()
        print_table(("figure (80 x 25)", "program", "floor", "program / floor (goal: pipe <= 8)"),
                    floor_table(prog, floor))
    print()
    print_table(("figure", "Latin-2", "UTF-8", "Latin-2 / UTF-8 (goal <= 1.3)"), latin2_table(prog))


if __name__ == "__main__":
    main()
