"""The keyboard modes a terminal is in after the bytes a program wrote to it, as a terminal
keeps them: the progressive protocol's stack for each screen (push CSI > f u, pop CSI < n u,
set CSI = f ; m u), xterm's modifyOtherKeys (CSI > 4 ; v m, reset CSI > 4 m), metaSendsEscape
(CSI ? 1036 h/l, saved by CSI ? 1036 s and restored by CSI ? 1036 r), the cursor keys' mode
(CSI ? 1 h/l), the keypad's (ESC = / ESC >), the left and right margins' (CSI ? 69 h/l), and
which screen shows."""
import re

SEQ = re.compile(rb"\x1b\[([?<>=]?)([0-9;]*)([a-zA-Z])|\x1b([=>])")
ALT = {b"1049", b"1047", b"47"}


class Modes:
    def __init__(self):
        self.alt = False
        self.stacks = {False: [], True: []}  # main, alternate
        self.other_keys = None  # as found: the terminal's own setting
        self.meta_esc = False
        self.meta_saved = None
        self.cursor_app = False
        self.keypad_app = False
        self.margins = False

    def feed(self, data):
        for m in SEQ.finditer(bytes(data)):
            if m.group(4):
                self.keypad_app = m.group(4) == b"="
                continue
            mark, params, final = m.group(1), m.group(2), m.group(3)
            self._csi(mark, params.split(b";") if params else [], final)
        return self

    def _csi(self, mark, p, final):
        stack = self.stacks[self.alt]
        if mark == b">" and final == b"u":
            stack.append(int(p[0]) if p else 0)
        elif mark == b"<" and final == b"u":
            del stack[len(stack) - min(int(p[0]) if p else 1, len(stack)):]
        elif mark == b"=" and final == b"u":
            stack[-1:] = [int(p[0])]
        elif mark == b">" and final == b"m" and p[:1] == [b"4"]:
            self.other_keys = int(p[1]) if len(p) > 1 else None
        elif mark == b"?" and final in b"hlsr":
            for n in p:
                self._private(n, final)

    def _private(self, n, final):
        on = final == b"h"
        if n in ALT and final in b"hl":
            self.alt = on
        elif n == b"1" and final in b"hl":
            self.cursor_app = on
        elif n == b"69" and final in b"hl":
            self.margins = on
        elif n == b"1036":
            if final in b"hl":
                self.meta_esc = on
            elif final == b"s":
                self.meta_saved = self.meta_esc
            elif self.meta_saved is not None:
                self.meta_esc = self.meta_saved

    def state(self):
        """What a key press would find: everything but the saved slot, which only XTRESTORE reads.
        modifyOtherKeys 0 is xterm's own setting, as a reset gives."""
        return {"alt": self.alt, "main stack": self.stacks[False], "alt stack": self.stacks[True],
                "modifyOtherKeys": self.other_keys or None, "metaSendsEscape": self.meta_esc,
                "cursor keys": self.cursor_app, "keypad": self.keypad_app, "margins": self.margins}


FOUND = Modes().state()


def left_changed(data):
    """What the bytes leave set that the terminal did not have at the start, or None."""
    now = Modes().feed(data).state()
    changed = {k: v for k, v in now.items() if v != FOUND[k]}
    return changed or None
