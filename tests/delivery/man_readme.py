"""Checks that the README and the manual page name the same keys and the same exit statuses.

usage: man_readme.py README.md PAGE.1
The README names them in the tables under "## Keys" (the key column) and "## Exit statuses" (the
status column); the page in the tags of its KEYS and EXIT STATUS sections, read from mandoc's HTML
so that roff escapes come out as the characters they stand for. A cell or tag may name several
keys, parted by commas. Prints what one names and the other does not; exits 1 then."""
import html.parser
import re
import subprocess
import sys

# (what, README heading, its table column, manual section)
LISTS = [
    ("keys", "Keys", 1, "KEYS"),
    ("exit statuses", "Exit statuses", 0, "EXIT STATUS"),
]


def names(text):
    """The names a cell or tag holds: parted by commas, blanks evened out, code marks dropped."""
    text = text.replace("`", "").replace("\u00a0", " ")
    return {re.sub(r"\s+", " ", n).strip() for n in text.split(",") if n.strip()}


def readme_column(readme, heading, column):
    section = re.search(rf"^## {re.escape(heading)}\n(.*?)(?=^## |\Z)", readme, re.M | re.S)
    if not section:
        sys.exit(f"README: no section '## {heading}'")
    rows = [r for r in section.group(1).splitlines() if r.startswith("|")]
    found = set()
    for row in rows[2:]:  # past the header and its rule
        # A pipe inside a code span is written \| in the table.
        cells = [c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", row)[1:-1]]
        found |= names(cells[column])
    return found


class Tags(html.parser.HTMLParser):
    """The text of every <dt> under each <h1> of mandoc's HTML."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.sections = {}
        self.section = None
        self.into = None  # "h1" or "dt" while inside one
        self.text = ""

    def handle_starttag(self, tag, attrs):
        if tag in ("h1", "dt"):
            self.into, self.text = tag, ""

    def handle_endtag(self, tag):
        if tag != self.into:
            return
        if tag == "h1":
            self.section = " ".join(self.text.split())
            self.sections.setdefault(self.section, [])
        elif self.section is not None:
            self.sections[self.section].append(self.text)
        self.into = None

    def handle_data(self, data):
        if self.into:
            self.text += data


def page_tags(page):
    out = subprocess.run(["mandoc", "-Thtml", "-Ofragment", page], capture_output=True, text=True, check=True)
    parser = Tags()
    parser.feed(out.stdout)
    return parser.sections


def main(readme_path, page_path):
    readme = open(readme_path, encoding="utf-8").read()
    sections = page_tags(page_path)
    ok = True
    for what, heading, column, manual in LISTS:
        in_readme = readme_column(readme, heading, column)
        in_page = set().union(*(names(t) for t in sections.get(manual, [])))
        if not in_readme or not in_page:
            print(f"{what}: none found (README {sorted(in_readme)}, page {sorted(in_page)})")
            ok = False
        for name in sorted(in_readme - in_page):
            print(f"{what}: '{name}' is in the README, not in the manual page")
            ok = False
        for name in sorted(in_page - in_readme):
            print(f"{what}: '{name}' is in the manual page, not in the README")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
