#!/usr/bin/env bash
# What the program asks the terminal about its keyboard and what it sets and gives back, with a
# shell of job control (dash) on a pseudo-terminal that plays three terminals: one with the
# progressive keyboard protocol, xterm as it answers both questions, and others that answer only
# the device-attributes sentinel or nothing. The first question comes once, on the alternate
# screen, the same for every terminal; what the first answers show a terminal reads is asked
# next; the modes that fit the answers are set, whatever TERM says, and given back on every way
# out (the last key, SIGTERM, Ctrl-C also in the protocol's form, Ctrl-Z and fg), as a terminal
# that keeps those modes would then have them.
# Keys typed before and after the answer are read in order, a Ctrl-C among them acts; the
# protocol's Esc (CSI 27 u) erases a line at once; an answer that comes too late types nothing;
# in a Latin-2 locale a letter typed in the wait is read in that character set. Nothing is asked
# under TERM=dumb or with the keys from a pipe. A terminal of class 63 or more is also asked
# about its left and right margins: on a wide one the window scrolls within them only where the
# answer says they are off, and they are off again at the end; margins set before are left alone.
PROG=$1
source "$(dirname "$0")/lib.sh"

python3 - "$PROG" <<'PY' || fail "the keyboard modes"
import os, re, signal, subprocess, sys, time
sys.path.insert(0, os.environ["E2E_DIR"])
from cells import apply
from ptyprog import Program
from keymodes import FOUND, Modes

prog = sys.argv[1]
QUESTION = b"\x1b[?u\x1b[c"
# The second question: of a terminal of the protocol, of one of class 63 or more, of one whose
# entry only is a multiplexer's.
PROTOCOL_SECOND = b"\x1b[?1$p\x1b[?66$p\x1b]12;?\x1b\\\x1b[c"
MODES_SECOND = b"\x1b[?69$p\x1b[?1$p\x1b[?66$p\x1b[?4m\x1b[?1036$p\x1b[>0q\x1b[c"
NAME_SECOND = b"\x1b[>0q\x1b[c"
PROTOCOL = b"\x1b[?0u\x1b[?62;22c"
# xterm 379 as it answers: class 64, then its modes (margins off), modifyOtherKeys 0, its name.
XTERM_DA1 = b"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c"
XTERM_SECOND = (b"\x1b[?69;2$y\x1b[?1;2$y\x1b[?66;2$y\x1b[>4;0m\x1b[?1036;2$y\x1bP>|XTerm(379)\x1b\\" +
                XTERM_DA1)

def xterm_as_it_is(state):
    """xterm's second answer, its cursor keys' and keypad's modes reported as they are."""
    return (XTERM_SECOND.replace(b"?1;2$y", b"?1;1$y" if state["cursor keys"] else b"?1;2$y")
            .replace(b"?66;2$y", b"?66;1$y" if state["keypad"] else b"?66;2$y"))

ENTER = b"\x1b[?1049h"
# The keys that take the program from the key wait after section 1 to its end.
REST = b"x xx2\r4\r6\r8\r10\r1\r3\r5\r0\r9\r7\rxxxx"

on_screen = {**FOUND, "alt": True}
keypad = {**on_screen, "cursor keys": True, "keypad": True}  # xterm's and screen's smkx
xterm_modes = {**keypad, "modifyOtherKeys": 2, "metaSendsEscape": True}
# name, TERM, the terminal's first answer (None: none), the second question and its answer
# (None: none), the modes while the program runs
terminals = [
    ("protocol", "xterm", PROTOCOL, PROTOCOL_SECOND, None, {**keypad, "alt stack": [5]}),
    ("xterm", "xterm", XTERM_DA1, MODES_SECOND, xterm_as_it_is, xterm_modes),
    ("xterm under another name", "st-256color", XTERM_DA1, MODES_SECOND, XTERM_SECOND, xterm_modes),
    ("class 62 under xterm's name", "xterm", b"\x1b[?62;22c", None, None, keypad),
    ("sentinel only, GNU screen", "screen", b"\x1b[?1;2c", NAME_SECOND, b"\x1b[?1;2c", keypad),
    ("no answer", "xterm", None, None, None, keypad),
]
ways = ["last key", "SIGTERM", "Ctrl-Z, fg, last key", "Ctrl-Z, fg, SIGTERM", "Ctrl-C in the wait",
        "Ctrl-C as the protocol sends it"]
failed = []
waits = {}  # terminal: seconds from the keys typed in the wait to the first screen


def modes(p, since=None):
    return Modes().feed(p.out if since is None else p.out[:since]).state()


def expect_modes(p, want, what):
    end = time.monotonic() + 5
    while modes(p) != want and time.monotonic() < end:
        p.pump(0.05)
    if modes(p) != want:
        raise AssertionError(f"{what}: modes {modes(p)}, not {want}")


def program_pid(shell):
    for _ in range(200):
        with open(f"/proc/{shell}/task/{shell}/children") as f:
            kids = f.read().split()
        if kids:
            return int(kids[0])
        time.sleep(0.02)
    raise AssertionError("no program under the shell")


def shell_status(p, want, since):
    """The shell's prompt after the program left the alternate screen, then its exit status."""
    p.wait_for(b"\x1b[?1049l", since)
    p.wait_for(b"$ ", p.out.rfind(b"\x1b[?1049l"))
    since = len(p.out)
    p.write(b'echo "status=$?"\n')
    p.wait_for(f"status={want}\r".encode(), since)


def typed_both(p, since):
    """Waits until the prompt shows 7 then 1, in one frame or two (the bytes between them no
    more than escapes, blanks and backspaces)."""
    seen = re.compile(rb"e\?7(?:\x1b\[[0-9;?]*[A-Za-z]|\x1b[=>]|[ \x08])*1")
    end = time.monotonic() + 10
    while not seen.search(p.out, since) and time.monotonic() < end:
        p.pump(0.05)
    if not seen.search(p.out, since):
        raise AssertionError(f"no e?71 from the program; it wrote {bytes(p.out[since:])!r}")


def answer_both(p, first, second, then=b"", since=0):
    """The first answer; once the second question has come, its answer (one that a function
    gives from the modes the terminal is in when the question comes); then the keys."""
    p.write(first or b"")
    if second:
        p.wait_for(second[0], since)
        answer = second[1]
        if callable(answer):
            answer = answer(Modes().feed(p.out[:p.out.find(second[0], since)]).state())
        p.write(answer or b"")
    p.write(then)



def run(name, term, answer, second, running, way):
    p = Program("/usr/bin/dash", env={"TERM": term, "PS1": "$ ", "P": os.path.realpath(prog)}, stderr="pty")
    question = QUESTION
    try:
        p.wait_for(b"$ ")
        p.write(b'"$P"\n')
        p.wait_for(question)
        asked = p.out.find(question)
        if p.out.rfind(ENTER, 0, asked) < 0:
            raise AssertionError("asked before the alternate screen")
        if modes(p, asked) != on_screen:
            raise AssertionError(f"modes set before the answer: {modes(p, asked)}")
        if way == "Ctrl-C in the wait":  # acts once the wait is over, the modes set by then
            since = len(p.out)
            answer_both(p, b"7" + (answer or b""), second, b"\x03", asked)
            shell_status(p, 130, since)
            expect_modes(p, FOUND, "after Ctrl-C")
            return
        # Typed while the program waits, before and after the answer.
        started = time.monotonic()
        answer_both(p, b"7" + (answer or b""), second, b"1", asked)
        p.wait_for("Elem-próba".encode(), asked)
        waits.setdefault(name, []).append(time.monotonic() - started)
        typed_both(p, asked)
        expect_modes(p, running, "running")
        # The protocol's Esc, with a digit right after it: the line erased at once.
        since = len(p.out)
        p.write(b"\x1b[27u5\r")
        p.wait_for("után:5(FALSE)".encode(), since)
        if way.startswith("Ctrl-Z"):
            since = len(p.out)
            p.write(b"\x1a")
            p.wait_for(b"Stopped", since)
            expect_modes(p, FOUND, "stopped")
            since = len(p.out)
            p.write(b"fg\n")
            p.wait_for(ENTER, since)
            expect_modes(p, running, "after fg")
            p.wait_for(b"e?", since)
        since = len(p.out)
        if way == "Ctrl-C as the protocol sends it":
            p.write(b"\x1b[99;5u")
            shell_status(p, 130, since)
        elif way.endswith("last key"):
            p.write(REST)
            shell_status(p, 0, since)
        else:
            os.kill(program_pid(p.pid), signal.SIGTERM)
            shell_status(p, 143, since)
        expect_modes(p, FOUND, "after the end")
        if p.out.count(question) != 1 or (second and p.out.count(second[0]) != 1):
            raise AssertionError(f"asked {p.out.count(question)} times")
        if not second and any(q in p.out for q in (MODES_SECOND, NAME_SECOND, PROTOCOL_SECOND)):
            raise AssertionError("asked a second question")
        wrong = p.given_back()
        if wrong:
            raise AssertionError(wrong)
    finally:
        p.close()


for name, term, answer, second_q, second, running in terminals:
    for way in ways:
        try:
            run(name, term, answer, (second_q, second) if second_q else None, running, way)
        except AssertionError as e:
            failed.append(f"{name}, {way}: {e}")
# Played terminals, each answering its own way; the program ends by its last key. The first
# screen comes at the pause, whatever the answer does; an answer, whenever it comes and however
# cut, puts its modes in force at once and types nothing; a terminal that reads the question as
# "restore the cursor" (st), restoring the reverse video it was started in, still gets the
# default colours before the first screen's first letter.
protocol = {**keypad, "alt stack": [5]}
XTERM_SECOND_8BIT = XTERM_SECOND.replace(b"\x1b[", b"\x9b").replace(b"\x1bP", b"\x90").replace(b"\x1b\\", b"\x9c")
# name, the answers (the second, if any, once its question has come), seconds after each
# question, the gaps between its bytes, the modes then
played = [
    ("silent", [], 0, None, keypad),
    ("answering at 400 ms", [PROTOCOL], 0.4, None, protocol),
    ("cut at every byte, 60-70 ms gaps", [PROTOCOL], 0, (0.06, 0.07), protocol),
    ("xterm, cut at every byte, late", [XTERM_DA1, XTERM_SECOND], 0.3, (0.06, 0.07), xterm_modes),
    ("8-bit", [b"\x9b?0u\x9b?62;22c"], 0, None, protocol),
    ("8-bit, cut at every byte, late", [b"\x9b?0u\x9b?62;22c"], 0.3, (0.06, 0.07), protocol),
    ("xterm, 8-bit", [XTERM_DA1.replace(b"\x1b[", b"\x9b"), XTERM_SECOND_8BIT], 0, None, xterm_modes),
    ("reading the question as DECRC", [PROTOCOL], 0, None, protocol),
]


def after_decrc(out):
    """The attributes of the first letter drawn after the question, on a terminal that takes the
    question for DECRC and so restores the reverse video saved when the alternate screen came."""
    state = {7: True}
    for m in re.finditer(rb"\x1b\[([0-9;:]*)m|\x1b\[[?>=]?[0-9;]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)|\x1b[()*+].|\x1b.|([!-~\x80-\xff])", out):
        if m.group(1) is not None:
            apply(state, m.group(1).decode())
        elif m.group(2) is not None:
            return state
    return state


for name, answers, delay, gap, running in played:
    p = Program(prog, cols=120, rows=40)
    try:
        p.wait_for(QUESTION)
        asked = p.out.find(QUESTION) + len(QUESTION)
        if answers and delay:  # the first screen first: nothing waits for the answer
            p.wait_for("Elem-próba".encode(), asked)
        for i, answer in enumerate(answers):
            if i == 1:
                p.wait_for(MODES_SECOND, asked)
            p.play(answer, delay, gap)
        p.wait_for("Elem-próba".encode(), asked)
        expect_modes(p, running, name)
        p.write(b"5\r")
        p.wait_for("után:5(FALSE)".encode(), asked)
        p.write(REST)
        how, wrong = p.wait_exit(), p.given_back()
        typed = [b for b in (b"?0u", b"?62", b"22c", b"69;", b"$y", b"XTerm", b"\x9b", b"\x90")
                 if b in p.out[asked:].replace(MODES_SECOND, b"")]
        if how != "exit 0" or wrong or typed:
            failed.append(f"played, {name}: {how}, {wrong}, typed {typed}")
        if name.endswith("DECRC") and after_decrc(p.out[asked:]) != {"fg": 30, "bg": 47}:  # black on grey
            failed.append(f"played, {name}: the first letter in {after_decrc(p.out[asked:])}")
    except AssertionError as e:
        failed.append(f"played, {name}: {e}")
    finally:
        p.close()

# A deadly signal soon after the question, the answer 50 ms after the signal: the program waits
# for it before it gives the line discipline back, so the kernel echoes nothing and the next
# reader of the terminal finds nothing.
import resource
resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # SIGQUIT's core: none
for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGQUIT):
    for ms in (0, 5, 10, 20):
        what = f"{sig.name} {ms} ms after the question"
        p = Program(prog)
        try:
            p.wait_for(QUESTION)
            p.pump(ms / 1000)
            os.kill(p.pid, sig)
            p.play(PROTOCOL, 0.05)
            how = p.wait_exit()
            p.pump(0.1)
            left = p.out[p.out.rfind(b"\x1b[?1049l"):]
            if how != f"signal {sig.name}" or b"?0u" in left or b"^[" in left or p.queued():
                failed.append(f"{what}: {how}, after the end {bytes(left)!r}, {p.queued()} bytes queued")
        except AssertionError as e:
            failed.append(f"{what}: {e}")
        finally:
            p.close()
# A stop in the same moments, from a shell of job control, a key typed before the answer: the
# shell reads nothing of the answer while the program is stopped, and after fg the key is the
# first one the program reads.
for ms in (0, 10, 20):
    what = f"SIGTSTP {ms} ms after the question"
    p = Program("/usr/bin/dash", env={"TERM": "xterm", "PS1": "$ ", "P": os.path.realpath(prog)}, stderr="pty")
    try:
        p.wait_for(b"$ ")
        p.write(b'"$P"\n')
        p.wait_for(QUESTION)
        p.pump(ms / 1000)
        os.kill(program_pid(p.pid), signal.SIGTSTP)
        p.play(b"7" + PROTOCOL, 0.05)
        p.wait_for(b"Stopped")
        since = p.out.rfind(b"\x1b[?1049l")
        p.wait_for(b"$ ", since)
        p.pump(0.2)
        if b"?0u" in p.out[since:] or b"^[" in p.out[since:] or b"62;" in p.out[since:]:
            failed.append(f"{what}: the shell got {bytes(p.out[since:])!r}")
        since = len(p.out)
        p.write(b"fg\n")
        p.wait_for(b"e?7", since)
        p.write(b"\x03")
        shell_status(p, 130, since)
        if p.given_back():
            failed.append(f"{what}: {p.given_back()}")
    except AssertionError as e:
        failed.append(f"{what}: {e}")
    finally:
        p.close()

# Terminals that are not named xterm, asked by what their first answer says: mlterm (class 63,
# it reports metaSendsEscape) gets xterm's modes after its second answer, however late; one of
# class 63 that does not know the mode, and one of class 6 such as the Linux console, which is
# asked nothing more, keep only the keypad's.
MODE_QUESTION = MODES_SECOND
mlterm_da1 = b"\x1b[?63;1;2;3;4;6;7;15;18;22;29c"
for name, first, second, running in [
    ("mlterm", mlterm_da1, b"\x1b[?69;2$y\x1b[?1;2$y\x1b[?66;2$y\x1b[?1036;2$y" + mlterm_da1,
     {**keypad, "modifyOtherKeys": 2, "metaSendsEscape": True}),
    ("class 63, the mode not known", b"\x1b[?63c", b"\x1b[?1036;0$y\x1b[?63c", keypad),
    ("class 6", b"\x1b[?6c", None, keypad),
]:
    p = Program(prog, env={"TERM": "mlterm"})
    try:
        p.wait_for(QUESTION)
        asked = p.out.find(QUESTION) + len(QUESTION)
        p.play(first, 0.1)
        if second:
            p.wait_for(MODE_QUESTION, asked)
            p.wait_for("Elem-próba".encode(), asked)
            p.play(second, 0.3, (0.02, 0.03))
        p.wait_for("Elem-próba".encode(), asked)
        p.pump(0.3)
        expect_modes(p, running, name)
        if not second and MODE_QUESTION in p.out:
            failed.append(f"{name}: asked about the mode")
        p.write(b"5\r")
        p.wait_for("után:5(FALSE)".encode(), asked)
        p.write(REST)
        how, wrong = p.wait_exit(), p.given_back()
        typed = [b for b in (b"?63", b"$y", b"29c") if b in p.out[asked:].replace(MODE_QUESTION, b"")]
        if how != "exit 0" or wrong or typed:
            failed.append(f"{name}: {how}, {wrong}, typed {typed}")
    except AssertionError as e:
        failed.append(f"{name}: {e}")
    finally:
        p.close()

# An xterm that starts with modifyOtherKeys 1 and the cursor keys' and keypad's application
# modes set, as it reports them: it has them as found after the end, after Ctrl-C and while
# stopped (and its modes for the program again after fg).
START = {"cursor keys": True, "keypad": True, "modifyOtherKeys": 1}
SET_ANSWER = XTERM_SECOND.replace(b"?1;2$y", b"?1;1$y").replace(b"?66;2$y", b"?66;1$y").replace(b">4;0m", b">4;1m")


def modes_from(p, start, since=None):
    m = Modes()
    m.cursor_app, m.keypad_app, m.other_keys = start["cursor keys"], start["keypad"], start["modifyOtherKeys"]
    return m.feed(p.out if since is None else p.out[:since]).state()


as_found = {**FOUND, **START}
while_running = {**keypad, "modifyOtherKeys": 2, "metaSendsEscape": True}
for way in ["last key", "Ctrl-C", "Ctrl-Z, fg, last key"]:
    p = Program("/usr/bin/dash", env={"TERM": "xterm", "PS1": "$ ", "P": os.path.realpath(prog)}, stderr="pty")
    try:
        p.wait_for(b"$ ")
        p.write(b'"$P"\n')
        p.wait_for(QUESTION)
        p.play(XTERM_DA1, 0.05)
        p.wait_for(MODES_SECOND, p.out.find(QUESTION))
        p.play(SET_ANSWER, 0.05)
        p.wait_for(b"e?", p.out.find(QUESTION))
        end = time.monotonic() + 5
        while modes_from(p, START) != while_running and time.monotonic() < end:
            p.pump(0.05)
        if modes_from(p, START) != while_running:
            raise AssertionError(f"running: {modes_from(p, START)}")
        if way.startswith("Ctrl-Z"):
            since = len(p.out)
            p.write(b"\x1a")
            p.wait_for(b"Stopped", since)
            if modes_from(p, START) != as_found:
                raise AssertionError(f"stopped: {modes_from(p, START)}")
            since = len(p.out)
            p.write(b"fg\n")
            p.wait_for(ENTER, since)
            p.wait_for(b"e?", since)
            p.pump(0.2)
            if modes_from(p, START) != while_running:
                raise AssertionError(f"after fg: {modes_from(p, START)}")
        since = len(p.out)
        if way == "Ctrl-C":
            p.write(b"\x03")
            shell_status(p, 130, since)
        else:
            p.write(b"5\r" + REST)
            shell_status(p, 0, since)
        if modes_from(p, START) != as_found:
            raise AssertionError(f"after the end: {modes_from(p, START)}")
    except AssertionError as e:
        failed.append(f"modes found set, {way}: {e}")
    finally:
        p.close()

# A terminal of the protocol is asked its cursor's colour: one that tells it (kitty's #cccccc,
# hard to see on the grey) gets black for the run and its own back at the end and after Ctrl-C;
# one that does not answer keeps its own, never set.
COLOUR_QUESTION = PROTOCOL_SECOND
SET_COLOUR = b"\x1b]12;#000000\x1b\\"
TOLD = b"\x1b]12;rgb:cccc/cccc/cccc\x1b\\"
for name, answer, end in [("told, last key", TOLD + b"\x1b[?62;c", REST), ("told, Ctrl-C", TOLD + b"\x1b[?62;c", b"\x03"),
                          ("not told", None, REST)]:
    p = Program(prog)
    try:
        p.wait_for(QUESTION)
        asked = p.out.find(QUESTION) + len(QUESTION)
        p.play(PROTOCOL, 0.05)
        p.wait_for(COLOUR_QUESTION, asked)
        if answer:
            p.play(answer, 0.1, (0.01, 0.02))
            p.wait_for(SET_COLOUR, asked)
        p.wait_for("Elem-próba".encode(), asked)
        p.write(b"5\r")
        p.wait_for("után:5(FALSE)".encode(), asked)
        p.write(end)
        how, wrong = p.wait_exit(), p.given_back()
        out = bytes(p.out)
        last = out.rfind(b"\x1b]12;")
        given = out[last:last + len(TOLD)] == TOLD and last > out.rfind(SET_COLOUR) if answer else SET_COLOUR not in out
        if how not in ("exit 0", "signal SIGINT") or wrong or not given or b"cccc" in out[asked:].replace(TOLD, b""):
            failed.append(f"cursor colour, {name}: {how}, {wrong}, given back {given}")
    except AssertionError as e:
        failed.append(f"cursor colour, {name}: {e}")
    finally:
        p.close()

# Nothing is asked where no answer can be read or no screen is drawn: TERM=dumb, and keys that
# come from elsewhere than the terminal drawn on.
keys_r, keys_w = os.pipe()
for what, kw in [("TERM=dumb", {"env": {"TERM": "dumb"}}), ("keys from a pipe", {"stdin": keys_r})]:
    p = Program(prog, **kw)
    try:
        p.wait_for(b"e?")
        p.pump(0.3)
        if b"\x1b[?u" in p.out or b"\x1b[?1h" in p.out:
            failed.append(f"{what}: asked or set: {bytes(p.out[:200])!r}")
    except AssertionError as e:
        failed.append(f"{what}: {e}")
    finally:
        p.close()
os.close(keys_r)
os.close(keys_w)

# A Latin-2 terminal: a letter typed in the wait is read in the locale's character set, as
# every key is (echoed as the same Latin-2 byte).
L2 = "hu_HU.ISO-8859-2"
if subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().count("hu_hu.iso88592"):
    p = Program(prog, env={"LANG": L2, "LC_ALL": "", "LC_CTYPE": ""})
    try:
        p.wait_for(QUESTION)
        p.write(b"\xe1\x1b[?62;22c")
        p.wait_for(b"e?\xe1")
        p.write(b"\x03")
        how, wrong = p.wait_exit(), p.given_back()
        if how != "signal SIGINT" or wrong:
            failed.append(f"Latin-2: {how}, {wrong}")
    except AssertionError as e:
        failed.append(f"Latin-2: {e}")
    finally:
        p.close()

# On a terminal wider and taller than the window, through section 6's scrolls to the end: the
# margins set (CSI ? 69 h) only where the answer says they are off, whatever XTERM_VERSION says;
# given back in every case. A terminal of class 62 is not asked.
for first, answer, extra, uses in [(XTERM_DA1, b"\x1b[?69;2$y" + XTERM_DA1, {}, True),
                                   (XTERM_DA1, b"\x1b[?69;1$y" + XTERM_DA1, {}, False),
                                   (XTERM_DA1, b"\x1b[?69;0$y" + XTERM_DA1, {"XTERM_VERSION": "XTerm(379)"}, False),
                                   (XTERM_DA1, XTERM_DA1, {"XTERM_VERSION": "XTerm(379)"}, False),
                                   (b"\x1b[?62;22c", None, {"XTERM_VERSION": "XTerm(379)"}, False)]:
    what = f"margins, answer {answer!r}"
    p = Program(prog, cols=120, rows=40, env=extra)
    try:
        p.wait_for(QUESTION)
        p.write(first)
        if answer:
            p.wait_for(MODES_SECOND)
            p.write(answer)
        p.wait_for(b"e?")
        p.write(b"5\r")
        p.wait_for("után:5(FALSE)".encode())
        p.write(REST)
        how, wrong = p.wait_exit(), p.given_back()
        used = b"\x1b[?69h" in p.out
        if how != "exit 0" or wrong or used != uses:
            failed.append(f"{what}: {how}, {wrong}, margins {'used' if used else 'not used'}")
        if not uses and b"\x1b[?69l" in p.out:
            failed.append(f"{what}: the margins' mode reset, though the program did not set it")
        if not answer and b"$p" in p.out:
            failed.append(f"{what}: asked a mode of a terminal of class 62")
    except AssertionError as e:
        failed.append(f"{what}: {e}")
    finally:
        p.close()

for name, w in waits.items():  # a figure, not a check: the first screen comes after a 100 ms pause
    print(f"{name}: keys in the wait to the first screen {min(w) * 1000:.0f}..{max(w) * 1000:.0f} ms", file=sys.stderr)
sys.exit("\n".join(failed) if failed else 0)
PY
echo "ok"
