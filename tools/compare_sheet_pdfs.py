#!/usr/bin/env python3
"""Compares a sheet that the Windows build wrote as PDF with the Linux one.

    python3 tools/compare_sheet_pdfs.py LINUX.pdf WINDOWS.pdf

The two must have the same number of pages and the same page size
(pdfinfo), the same lines of text (pdftotext; the blank lines between them,
which pdftotext infers from the fonts' heights, are left out), and the same
words at the same places within 1.5 pt (pdftotext -bbox: the left and right
edge and the foot of each word; the top is the font's height). The one text
masked is the sheet's creation time after "karteno03b", in the Japanese form
yyyy/MM/dd H:mm:ss in which both builds run: a date in another form is a
difference. Prints each difference; exit status 1 when there is one.
"""
import html
import re
import subprocess
import sys

CREATION_TIME = re.compile(r"(karteno03b\s+)\d{4}/\d{2}/\d{2}(?: \d{1,2}:\d{2}:\d{2})?")
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>')
TOLERANCE = 1.5


def output(*command: str) -> str:
    return subprocess.run(command, check=True, capture_output=True, text=True, encoding="utf-8").stdout


def page_properties(pdf: str) -> list[str]:
    return [line for line in output("pdfinfo", pdf).splitlines() if line.startswith(("Pages:", "Page size:"))]


def text_lines(pdf: str) -> list[str]:
    text = CREATION_TIME.sub(r"\1{creation time}", output("pdftotext", "-enc", "UTF-8", pdf, "-"))
    return [line for line in text.splitlines() if line.strip()]


def words(pdf: str) -> list[tuple[str, float, float, float]]:
    found = []
    for match in WORD.finditer(output("pdftotext", "-enc", "UTF-8", "-bbox", pdf, "-")):
        found.append((html.unescape(match.group(4)),) + tuple(float(match.group(k)) for k in (1, 2, 3)))
    return found


def differences(linux: str, windows: str) -> list[str]:
    if page_properties(linux) != page_properties(windows):
        return [f"pages: Linux {page_properties(linux)}, Windows {page_properties(windows)}"]
    found = []
    linux_lines, windows_lines = text_lines(linux), text_lines(windows)
    if linux_lines != windows_lines:
        found += [f"line {n + 1}: Linux {a!r}, Windows {b!r}"
                  for n, (a, b) in enumerate(zip(linux_lines, windows_lines)) if a != b]
        if len(linux_lines) != len(windows_lines):
            found.append(f"{len(linux_lines)} lines on Linux, {len(windows_lines)} on Windows")
    if not any("{creation time}" in line for line in windows_lines):
        found.append("no creation time in the Japanese form")
    linux_words, windows_words = words(linux), words(windows)
    if len(linux_words) != len(windows_words):
        found.append(f"{len(linux_words)} words on Linux, {len(windows_words)} on Windows")
    for a, b in zip(linux_words, windows_words):
        if max(abs(p - q) for p, q in zip(a[1:], b[1:])) > TOLERANCE:
            found.append(f"{a[0]!r} at x {a[1]:.1f}-{a[2]:.1f}, foot {a[3]:.1f} on Linux, "
                         f"x {b[1]:.1f}-{b[2]:.1f}, foot {b[3]:.1f} on Windows")
    return found


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    found = differences(sys.argv[1], sys.argv[2])
    for difference in found:
        print(f"{sys.argv[2]}: {difference}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
