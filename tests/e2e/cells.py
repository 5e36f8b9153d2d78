"""Reads `tmux capture-pane -p -e` on standard input and writes what a viewer sees of each
row: runs of characters with their background, and with their foreground and other
attributes unless the characters are blanks (on which those cannot be seen). tmux sends an
attribute only when it changes, so the state carries over from row to row."""
import re
import sys

SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def apply(state, params):
    codes = [int(p) if p else 0 for p in re.split("[;:]", params)]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.clear()
        elif c in (38, 48):  # extended colour: 5;n or 2;r;g;b
            n = 3 if codes[i + 1 : i + 2] == [5] else 5
            state["fg" if c == 38 else "bg"] = tuple(codes[i : i + n])
            i += n - 1
        elif 30 <= c <= 37 or 90 <= c <= 97:
            state["fg"] = c
        elif c == 39:
            state.pop("fg", None)
        elif 40 <= c <= 47 or 100 <= c <= 107:
            state["bg"] = c
        elif c == 49:
            state.pop("bg", None)
        elif 21 <= c <= 29:
            state.pop(c - 20, None)
            if c == 22:
                state.pop(2, None)
        else:
            state[c] = True
        i += 1


def look(state, ch):
    seen = {k: v for k, v in state.items() if ch != " " or k in ("bg", 7)}
    return str(sorted(seen.items(), key=str))


def rows(text):
    """Each row as a list of (character, state) pairs; the state carries over between rows."""
    state = {}
    out = []
    for row in text.split("\n"):
        cells = []
        for i, part in enumerate(SGR.split(row)):
            if i % 2:
                apply(state, part)
            else:
                cells.extend((ch, dict(state)) for ch in part)
        out.append(cells)
    return out


def main():
    state = {}
    for row in sys.stdin.read().split("\n"):
        show(state, row)


def show(state, row):
    runs = []
    # Split by the one group, the row alternates text and parameters.
    for i, part in enumerate(SGR.split(row)):
        if i % 2:
            apply(state, part)
            continue
        for ch in part:
            lk = look(state, ch)
            if runs and runs[-1][1] == lk:
                runs[-1][0] += ch
            else:
                runs.append([ch, lk])
    while runs and runs[-1][1] == "[]" and runs[-1][0].strip() == "":
        runs.pop()
    print(" | ".join(f"{text!r} {lk}" for text, lk in runs))


if __name__ == "__main__":
    main()
