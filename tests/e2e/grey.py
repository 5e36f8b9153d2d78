"""Reads `tmux capture-pane -p -e -N` on standard input and prints the cells of the top-left
W x H (the arguments) that are not on light grey, as column,row; nothing when all are.
tmux leaves out the cells that an erase cleared, whatever their colour: with a third argument
"written", only the cells it shows are judged (for terminals that colour an erase)."""
import sys

from cells import rows

w, h = int(sys.argv[1]), int(sys.argv[2])
written = sys.argv[3:] == ["written"]
grid = rows(sys.stdin.read())
bad = []
for y in range(h):
    row = grid[y] if y < len(grid) else []
    for x in range(w):
        if x >= len(row):
            if not written:
                bad.append(f"{x + 1},{y + 1}")
        elif row[x][1].get("bg") != 47:
            bad.append(f"{x + 1},{y + 1}")
if bad:
    print(" ".join(bad[:12]) + (f" and {len(bad) - 12} more" if len(bad) > 12 else ""))
