#!/usr/bin/env python3
"""The text layer of a typeset manual, as search and copy see it:
- no ligature characters (U+FB00 to U+FB06), so that a search for "öffnen" finds it as typed;
- WORD, when given, is found;
- every line lies inside the text column or is the footer: a line cut by a page's end, or
  drawn again on the next page above the column (the same line twice across a page break),
  lies outside it.
usage: check_pdf_text.py PDF [WORD]
"""
import re
import subprocess
import sys

LIGATURES = {chr(code) for code in range(0xFB00, 0xFB07)}
# The manuals' pages: A4 with 20 mm margins and a 9 mm footer below the text column, in points.
POINTS_PER_MM = 72 / 25.4
COLUMN_TOP = 20 * POINTS_PER_MM
COLUMN_BOTTOM = (297 - 20 - 9) * POINTS_PER_MM
SLACK = 1.0
LINE = re.compile(r'<line xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*?)</line>',
                  re.S)
WORD = re.compile(r">([^<]*)</word>")


def pages_of(pdf):
    """Each page's lines as (top, bottom, text)."""
    layout = subprocess.run(["pdftotext", "-enc", "UTF-8", "-bbox-layout", pdf, "-"],
                            capture_output=True, check=True).stdout.decode("utf-8")
    pages = []
    for page in layout.split("<page ")[1:]:
        lines = [(float(top), float(bottom), " ".join(WORD.findall(words)))
                 for top, bottom, words in LINE.findall(page)]
        pages.append(lines)
    return pages


def problems_of(pdf, word):
    pages = pages_of(pdf)
    if not pages:
        return [f"{pdf}: no text"]
    found = []
    text = "\n".join(line for page in pages for _, _, line in page)
    ligatures = sorted({c for c in text if c in LIGATURES})
    if ligatures:
        found.append(f"{pdf}: ligature characters {' '.join(f'U+{ord(c):04X}' for c in ligatures)}")
    if word and word not in text:
        found.append(f'{pdf}: "{word}" is not found')
    for number, page in enumerate(pages, start=1):
        for top, bottom, line in page:
            in_column = top >= COLUMN_TOP - SLACK and bottom <= COLUMN_BOTTOM + SLACK
            in_footer = top >= COLUMN_BOTTOM + SLACK
            if not in_column and not in_footer:
                found.append(f'{pdf}: page {number}: "{line}" lies outside the text column '
                             f"({top:.1f} to {bottom:.1f} pt)")
    return found


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        return 2
    problems = problems_of(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else "")
    for problem in problems:
        print("FAIL:", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
