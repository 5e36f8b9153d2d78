#!/usr/bin/env bash
# The terminal's signal keys, as stty sets them, act whether or not the terminal is the
# program's controlling one: the terminal given back, then the same signal on the program.
# A key set to nothing, or a terminal with its signal keys off, sends nothing: the byte is
# then an ordinary character (a control, skipped before a number) and the program goes on.
# The keyboard protocols' forms of the same keys act alike. A key is matched on the byte the
# terminal sent, before the locale's character set is converted: under Latin-2, with intr set to
# 0xA9 (Š), that byte ends the program and é (0xE9, whose UTF-8 form holds 0xA9) is a letter.
PROG=$1
source "$(dirname "$0")/lib.sh"

python3 - "$PROG" <<'PY' || fail "signal keys"
import os, signal, subprocess, sys, termios
sys.path.insert(0, os.environ["E2E_DIR"])
from ptyprog import Program

L2 = {"LANG": "hu_HU.ISO-8859-2", "LC_ALL": "", "LC_CTYPE": ""}
HAS_L2 = "hu_hu.iso88592" in subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()

CC, LFLAG = 6, 3


def cc(**keys):
    def set_modes(attrs):
        for name, byte in keys.items():
            attrs[CC][getattr(termios, name)] = bytes([byte])
    set_modes.__name__ = " ".join(f"{name}={byte:#x}" for name, byte in keys.items())
    return set_modes


def no_isig(attrs):
    attrs[LFLAG] &= ~termios.ISIG


# controlling | stty             | typed at e?  | then: how it ends ("goes on": 7 is read after it)
cases = [
    (False, None,                 b"\x03",      "signal SIGINT"),
    (False, None,                 b"\x1c",      "signal SIGQUIT"),
    (False, None,                 b"12\x03",    "signal SIGINT"),
    (False, None,                 b"\x1a",      "goes on"),  # no job control: the stop is dropped
    (True,  None,                 b"\x03",      "signal SIGINT"),
    (True,  None,                 b"\x1c",      "signal SIGQUIT"),
    (False, cc(VINTR=0x18),       b"\x03",      "goes on"),
    (False, cc(VINTR=0x18),       b"\x18",      "signal SIGINT"),
    (True,  cc(VQUIT=ord("q")),   b"q",         "signal SIGQUIT"),
    (False, cc(VINTR=0),          b"\x03",      "goes on"),  # stty intr undef
    (False, cc(VQUIT=0),          b"\x1c",      "goes on"),
    (False, no_isig,              b"\x03\x1c",  "goes on"),  # stty -isig
    (True,  no_isig,              b"\x03\x1c",  "goes on"),
    # The same keys as the keyboard protocols send them (kitty's CSI u, xterm's CSI 27 ~).
    (False, None,                 b"\x1b[99;5u",          "signal SIGINT"),
    (False, None,                 b"\x1b[99;5:1u",        "signal SIGINT"),
    (True,  None,                 b"\x1b[27;5;92~",       "signal SIGQUIT"),
    (True,  cc(VQUIT=ord("q")),   b"\x1b[113u",           "signal SIGQUIT"),
    (False, cc(VINTR=0),          b"\x1b[99;5u",          "goes on"),
    (False, no_isig,              b"\x1b[99;5u",          "goes on"),
    (False, None,                 b"\x1b[99;5:3u",        "goes on"),  # a release
    # The locale's bytes: é typed and erased, then 7; Š, the intr byte.
    (False, cc(VINTR=0xA9),       b"\xe9\x08",            "goes on", L2),
    (False, cc(VINTR=0xA9),       b"\xa9",                "signal SIGINT", L2),
]
if not HAS_L2:
    print("note: no hu_HU.ISO-8859-2 locale here, its rows skipped", file=sys.stderr)
    cases = [c for c in cases if len(c) == 4]
failed = []
for controlling, modes, typed, want, *env in cases:
    what = f"{typed!r}, controlling {controlling}, {modes.__name__ if modes else 'default'} modes{', Latin-2' if env else ''}"
    p = Program(sys.argv[1], controlling=controlling, modes=modes, env=env[0] if env else None)
    try:
        p.wait_for("e?".encode())
        since = len(p.out)
        p.write(typed)
        if want == "goes on":
            p.write(b"7\r")
            p.wait_for("e beolvasása után:7(FALSE)".encode("iso-8859-2" if env else "utf-8"), since)
            os.kill(p.pid, signal.SIGTERM)
            want = "signal SIGTERM"
        how = p.wait_exit()
        wrong = p.given_back()
        if how != want or wrong:
            failed.append(f"{what}: {how}, not {want}; {wrong}")
    except AssertionError as e:
        failed.append(f"{what}: {e}")
    finally:
        p.close()
sys.exit("\n".join(failed) or 0)
PY
echo "ok"
