#!/usr/bin/env python3
"""Compares the command-line runs that two builds' tests recorded
(KARTENO_CLI_RECORD, tests/support/clirun.h) byte for byte.

    python3 tools/compare_cli_records.py LINUX_RECORDS WINDOWS_RECORDS [WINDOWS_TEST_LOG...]

Exit status, standard output and every file that the run wrote must be the
same bytes, but for the sheet's creation time: the date and time after
"karteno03b" in the Japanese form, yyyy/MM/dd H:mm:ss (no time at 0:00:00),
in which both builds run (a date in another form is a difference). Standard
error must be the same but for the system's own reason texts (what follows
the program's sentence on a line: after the "。" that has at most one more
sentence, the system's, after it; Windows ends its reasons with "。") and the
program's path in --help's usage line. A test recorded
by one build only is a difference, unless the Windows test logs name it
skipped. Prints each difference and the count of runs compared; exit status
1 when any run differs.
"""
import pathlib
import re
import sys

CREATION_TIME = re.compile(rb"(karteno03b\s+)\d{4}/\d{2}/\d{2}(?: \d{1,2}:\d{2}:\d{2})?")
USAGE = re.compile(rb"^Usage: \S*karteno-cli(?:\.exe)? ", re.M)
REASON = re.compile("(。)[^。\n]*。?\\s*$", re.M)


def neutral(kind: str, data: bytes) -> bytes:
    if kind == ".err":
        return REASON.sub(r"\1", data.decode("utf-8", "replace")).encode("utf-8")
    data = CREATION_TIME.sub(rb"\1{creation time}", data)
    return USAGE.sub(b"Usage: karteno-cli ", data)


def records(root: pathlib.Path) -> dict[str, pathlib.Path]:
    return {str(path.relative_to(root)): path for path in root.rglob("*") if path.is_file()}


def skipped_tests(logs: list[str]) -> set[str]:
    names = set()
    for log in logs:
        text = pathlib.Path(log).read_text(encoding="utf-8", errors="replace")
        names.update(name.replace("/", "_") for name in re.findall(r"^\[  SKIPPED \] (\S+)", text, re.M))
    return names


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    linux, windows = (records(pathlib.Path(folder)) for folder in sys.argv[1:3])
    skipped = skipped_tests(sys.argv[3:])
    differences = 0
    for name in sorted(set(linux) | set(windows)):
        test = name.split("/")[0]
        if name not in windows and test in skipped:
            continue
        if name not in linux or name not in windows:
            print(f"only in the {'Linux' if name in linux else 'Windows'} runs: {name}")
            differences += 1
            continue
        kind = pathlib.Path(name).suffix.split("-")[0]
        if neutral(kind, linux[name].read_bytes()) != neutral(kind, windows[name].read_bytes()):
            print(f"differs: {name}")
            differences += 1
    runs = len({name.rsplit(".", 1)[0] for name in windows})
    print(f"{runs} command-line runs of the tests compared, {differences} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
