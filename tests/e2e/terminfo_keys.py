"""The key strings of the common terminals, read from their terminfo entries with infocmp, and
what each key means on a PC keyboard; plus Alt with the typing keys, as ESC before the key.

usage: terminfo_keys.py plan            the strings to send at a prompt, in the order to send
                                        them: hex bytes, TAB, the characters the key may type
                                        (hex, comma-separated, "-" for none), TAB, 1 if it may
                                        type nothing
       terminfo_keys.py match PLAN ROW  whether ROW, the entry after the prompt, is what PLAN's
                                        keys may type followed by a 5
       terminfo_keys.py coverage TOOL   how many strings the decoder TOOL (tests/tools/dekodol.cpp)
                                        gives the right PC code, with the misses

A key is "k:N", a PC extended code N, or "c:XX", a character in hex."""
import re
import subprocess
import sys

# The common terminals and the 256-colour forms that ncurses-term installs for them.
ENTRIES = """xterm xterm-256color screen screen-256color tmux tmux-256color linux vt220 rxvt
rxvt-256color rxvt-unicode rxvt-unicode-256color putty putty-256color konsole konsole-256color
gnome gnome-256color vte vte-256color st st-256color alacritty kitty iterm2 mintty Eterm
Eterm-256color xfce ms-terminal cygwin hurd""".split()

SIGNAL_KEYS = {b"\x03", b"\x1a", b"\x1c"}  # Ctrl-C, Ctrl-Z, Ctrl-\: the terminal's, not ours

# The PC codes of the keys with no character: plain, Shift, Ctrl, Alt.
ALT_OTHER = 167  # Alt with a key that has no Alt code
GREY = {
    "Up": (72, 72, 141, 152), "Down": (80, 80, 145, 160), "Left": (75, 75, 115, 155),
    "Right": (77, 77, 116, 157), "Home": (71, 71, 119, 151), "End": (79, 79, 117, 159),
    "PgUp": (73, 73, 132, 153), "PgDn": (81, 81, 118, 161), "Ins": (82, 82, 146, 162),
    "Del": (83, 83, 147, 163), "Centre": (76, 76, 143, ALT_OTHER),
}
FKEYS = {n: (58 + n, 83 + n, 93 + n, 103 + n) for n in range(1, 11)}
FKEYS[11] = (133, 135, 137, 139)
FKEYS[12] = (134, 136, 138, 140)

SHIFT, ALT, CTRL = 1, 2, 4


def pc(codes, mods):
    """A chord takes its strongest modifier: Alt over Ctrl over Shift."""
    if mods & ALT:
        return codes[3]
    if mods & CTRL:
        return codes[2]
    if mods & SHIFT:
        return codes[1]
    return codes[0]


def k(n):
    return f"k:{n}"


def c(ch):
    return f"c:{ord(ch):02x}"


def unescape(value):
    """A terminfo string value as bytes: \\E, ^X, \\NNN, \\n and the like."""
    out = bytearray()
    i = 0
    simple = {"E": 27, "e": 27, "n": 10, "l": 10, "r": 13, "t": 9, "b": 8, "f": 12, "s": 32,
              "^": 94, "\\": 92, ",": 44, ":": 58}
    while i < len(value):
        ch = value[i]
        if ch == "\\":
            nxt = value[i + 1]
            if nxt in simple:
                out.append(simple[nxt])
                i += 2
            elif nxt.isdigit():
                m = re.match(r"[0-7]{1,3}", value[i + 1:])
                n = int(m.group(0), 8)
                out.append(n if n else 0x80)  # \0 stands for a NUL sent as \200
                i += 1 + len(m.group(0))
            else:
                out.append(ord(nxt))
                i += 2
        elif ch == "^":
            nxt = value[i + 1]
            out.append(127 if nxt == "?" else ord(nxt.upper()) & 0x1F)
            i += 2
        else:
            out.append(ord(ch))
            i += 1
    return bytes(out)


def entry_keys(name):
    """(capability, bytes) for every k* string capability of an entry."""
    text = subprocess.run(["infocmp", "-1", "-x", name], check=True, capture_output=True,
                          text=True).stdout
    keys = []
    for line in text.splitlines():
        m = re.match(r"\t(k[A-Za-z0-9_]*)=(.*),$", line)
        if m:
            keys.append((m.group(1), unescape(m.group(2))))
    return keys


# Modifier suffixes of the extended names (kUP5 ...), as xterm numbers them.
SUFFIX = {"": SHIFT, "2": SHIFT, "3": ALT, "4": ALT | SHIFT, "5": CTRL, "6": CTRL | SHIFT,
          "7": CTRL | ALT, "8": CTRL | ALT | SHIFT}
EXTENDED = {"UP": "Up", "DN": "Down", "LFT": "Left", "RIT": "Right", "HOM": "Home", "END": "End",
            "PRV": "PgUp", "NXT": "PgDn", "IC": "Ins", "DC": "Del", "BEG": "Centre", "FND": "Home"}
PLAIN = {"kcuu1": "Up", "kcud1": "Down", "kcub1": "Left", "kcuf1": "Right", "khome": "Home",
         "kend": "End", "kpp": "PgUp", "knp": "PgDn", "kich1": "Ins", "kdch1": "Del",
         "kbeg": "Centre", "kfnd": "Home", "kslt": "End"}
# The keypad keys: their character, and their key with Num Lock off.
KEYPAD = {"ka1": "7Home", "ka2": "8Up", "ka3": "9PgUp", "kb1": "4Left", "kb2": "5Centre",
          "kb3": "6Right", "kc1": "1End", "kc2": "2Down", "kc3": "3PgDn",
          "kpZRO": "0", "kpDOT": ".", "kpCMA": ",", "kpADD": "+", "kpSUB": "-", "kpMUL": "*",
          "kpDIV": "/"}
KEYPAD.update({f"kp{n}": str(n) for n in range(1, 10)})
# Names that only repeat another key's string (kri is kUP's, khlp kf15's ...), and F0.
IGNORED = {"kri", "kind", "kel", "ked", "kclr", "kil1", "kdl1", "krmir", "khlp", "krdo", "kf0",
           "kpNUM"}


def function_key(n, ten_key, rxvt):
    """kfN: the twelve-key layout of xterm (13-24 Shift, 25-36 Ctrl, 37-48 Ctrl+Shift, 49-60
    Alt, 61-63 Alt+Shift), or the ten-key one of the VT220, Linux and rxvt: F11-F20 are
    Shift+F1..F10 (F11, F12 themselves too), rxvt going on with Shift+F11, F12, then Ctrl+F1..F12
    from kf23 and Ctrl+Shift+F3..F12 from kf35."""
    if n <= 12:
        return k(FKEYS[n][0])
    if not ten_key:
        group, key = divmod(n - 1, 12)
        mods = [0, SHIFT, CTRL, CTRL | SHIFT, ALT, ALT | SHIFT][group]
        return k(pc(FKEYS[key + 1], mods))
    if n <= 22:
        return k(pc(FKEYS[n - 10], SHIFT))
    if rxvt and n <= 34:
        return k(pc(FKEYS[n - 22], CTRL))
    if rxvt and n <= 44:
        return k(pc(FKEYS[n - 32], CTRL | SHIFT))
    return None


def meanings(cap, layout):
    """The keys a capability may stand for: a set, "silent" (no PC key: it must type nothing),
    or None (the name says nothing of its own)."""
    if cap in IGNORED:
        return None
    if cap == "kmous":
        return "silent"
    if cap in PLAIN:
        return {k(GREY[PLAIN[cap]][0])}
    if cap in ("kcbt", "kcbt2"):
        return {k(15)}
    if cap == "kent":
        return {c("\r")}
    if cap == "kbs":
        return {c("\b"), c("\x7f")}  # the Backspace character the terminal sends
    if cap in KEYPAD:
        v = KEYPAD[cap]
        return {c(v[0])} | ({k(GREY[v[1:]][0])} if len(v) > 1 else set())
    m = re.fullmatch(r"kf(\d+)", cap)
    if m:
        key = function_key(int(m.group(1)), *layout)
        return {key} if key else None
    m = re.fullmatch(r"k([A-Z]+)(\d?)", cap)
    if m and m.group(1) in EXTENDED and m.group(2) in SUFFIX:
        return {k(pc(GREY[EXTENDED[m.group(1)]], SUFFIX[m.group(2)]))}
    sys.exit(f"terminfo_keys.py: no meaning known for {cap}")


def terminfo_strings():
    """{bytes: (set of keys, or "silent"; the capability names)} over all entries."""
    found = {}
    for name in ENTRIES:
        keys = entry_keys(name)
        caps = dict(keys)
        ten_key = caps.get("kf13") == b"\x1b[25~"
        rxvt = caps.get("kf23") == b"\x1b[11^"
        for cap, value in keys:
            if value in SIGNAL_KEYS:
                continue
            sets, names = found.setdefault(value, ([], set()))
            names.add(cap)
            m = meanings(cap, (ten_key, rxvt))
            if m is not None:
                sets.append(m)
    result = {}
    for value, (sets, names) in found.items():
        keys = set().union(*(s for s in sets if s != "silent"))
        result[value] = (keys or "silent", names)
    return result


# Alt with the typing keys of the PC, as ESC before the key, and their codes.
ALT_ROWS = [("qwertyuiop", 16), ("asdfghjkl", 30), ("zxcvbnm", 44), ("1234567890", 120),
            ("-=", 130)]
ALT_PUNCT = {"[": 26, "]": 27, ";": 39, "'": 40, "`": 41, "\\": 43, ",": 51, ".": 52, "/": 53,
             "\x7f": 14, "\b": 14, "\r": 28}


def alt_keys():
    keys = {}
    for row, first in ALT_ROWS:
        for i, ch in enumerate(row):
            keys[b"\x1b" + ch.encode()] = {k(first + i)}
    for ch, code in ALT_PUNCT.items():
        keys[b"\x1b" + ch.encode()] = {k(code)}
    return keys


def plan():
    """Backspace first, on the empty entry; then the strings the decoder may hold for more,
    so that an ESC after them ends them; Alt with every printable key (Alt+Space a blank) and a
    few controls; the rest. The keypad Enter would end the line and is left out."""
    strings = terminfo_strings()
    backspace, waiting, rest = [], [], []
    for value, (keys, names) in sorted(strings.items()):
        if keys != "silent" and c("\r") in keys:
            continue
        if "kbs" in names:
            backspace.append((value, set(), True))
        elif keys == "silent":
            waiting.append((value, set(), True))
        else:
            chars = {x for x in keys if x.startswith("c:")}
            rest.append((value, chars, len(chars) < len(keys)))
    alt = [(b"\x1b" + bytes([b]), set(), True) for b in b"\x7f\b\r\t" + bytes(range(0x21, 0x7F))]
    alt.append((b"\x1b ", {c(" ")}, False))  # Alt+Space types a blank, as on a PC
    for value, chars, may_be_empty in backspace + waiting + alt + rest:
        shown = ",".join(sorted(x[2:] for x in chars)) or "-"
        print(f"{value.hex()}\t{shown}\t{int(may_be_empty)}")


def match(plan_file, row):
    """Each key types one of its characters, or nothing where it may; then the 5."""
    tokens = []
    with open(plan_file) as f:
        for line in f:
            _, shown, may_be_empty = line.rstrip("\n").split("\t")
            chars = set() if shown == "-" else {chr(int(x, 16)) for x in shown.split(",")}
            tokens.append((chars, may_be_empty == "1"))
    tokens.append(({"5"}, False))
    reach = {0}  # how much of the row the keys so far can have typed
    furthest = 0
    for chars, may_be_empty in tokens:
        nxt = set(reach) if may_be_empty else set()
        nxt |= {p + 1 for p in reach if p < len(row) and row[p] in chars}
        reach = nxt
        furthest = max([furthest, *reach])
    if len(row) not in reach:
        sys.exit(f"the entry {row!r} is not what the keys may type: nothing typed "
                 f"{row[furthest:furthest + 1]!r} after {row[:furthest]!r}")


def coverage(tool):
    strings = {v: keys for v, (keys, _) in terminfo_strings().items()}
    strings.update(alt_keys())
    order = sorted(strings)
    out = subprocess.run([tool], input="".join(v.hex() + "\n" for v in order), check=True,
                         capture_output=True, text=True).stdout.splitlines()
    right, misses = 0, []
    for value, got in zip(order, out, strict=True):
        keys, got = strings[value], got.split()
        if keys == "silent":
            ok = not any(g.startswith("c:") for g in got)
        else:
            ok = len(got) == 1 and got[0] in keys
        right += ok
        if not ok:
            misses.append(f"  {value!r}: {' '.join(got) or 'nothing'}, not {keys}")
    print(f"{right} of {len(order)} key strings give the right PC key "
          f"({len(strings) - len(alt_keys())} from {len(ENTRIES)} terminfo entries, "
          f"{len(alt_keys())} Alt keys)")
    for miss in misses:
        print(miss)


if __name__ == "__main__":
    if sys.argv[1:2] == ["plan"]:
        plan()
    elif sys.argv[1:2] == ["match"] and len(sys.argv) == 4:
        match(sys.argv[2], sys.argv[3])
    elif sys.argv[1:2] == ["coverage"] and len(sys.argv) == 3:
        coverage(sys.argv[2])
    else:
        sys.exit(__doc__)
