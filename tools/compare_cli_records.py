#!/usr/bin/env python3
"""Compares the command-line runs that two builds' tests recorded
(KARTENO_CLI_RECORD, tests/support/clirun.h) byte for byte.

    python3 tools/compare_cli_records.py [--linux-only LIST] LINUX_RECORDS WINDOWS_RECORDS [WINDOWS_TEST_LOG...]

Exit status, standard output and every file that the run wrote must be the
same bytes, but for the sheet's creation time: the date and time after
"karteno03b" in the Japanese form, yyyy/MM/dd H:mm:ss (no time at 0:00:00),
in which both builds run (a date in another form is a difference). Standard
error must be the same but for the system's own reason texts (what follows
the program's sentence on a line: after the "。" that has at most one more
sentence, the system's, after it; Windows ends its reasons with "。") and the
program's path in --help's usage line. A test recorded
by one build only is a difference, unless it exists on Linux alone or the
Windows test logs name it skipped. The tests that exist on Linux alone (those
of the *_posix_test.cpp files, which the Windows build leaves out) are named
in LIST, which the build writes (tests/posix_only_tests.txt in its folder,
one name or pattern a line: "Suite.Name", "Prefix/Suite.*", "*/Suite.Name/*");
without --linux-only, the list of the Windows build that scripts/check-windows
makes, build-windows/cross/tests/posix_only_tests.txt. Prints each difference
and the count of runs compared; exit status 1 when any run differs, 2 on a
wrong call or a missing list.
"""
import fnmatch
import pathlib
import re
import sys

CREATION_TIME = re.compile(rb"(karteno03b\s+)\d{4}/\d{2}/\d{2}(?: \d{1,2}:\d{2}:\d{2})?")
USAGE = re.compile(rb"^Usage: \S*karteno-cli(?:\.exe)? ", re.M)
REASON = re.compile("(。)[^。\n]*。?\\s*$", re.M)
DEFAULT_LINUX_ONLY = pathlib.Path(__file__).resolve().parent.parent / "build-windows/cross/tests/posix_only_tests.txt"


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


def linux_only_patterns(listed: pathlib.Path) -> list[str]:
    """The list's names and patterns as the records name their tests ("/" as "_")."""
    lines = listed.read_text(encoding="utf-8").splitlines()
    return [line.strip().replace("/", "_") for line in lines if line.strip()]


def main() -> int:
    arguments = sys.argv[1:]
    listed = DEFAULT_LINUX_ONLY
    if arguments[:1] == ["--linux-only"] and len(arguments) > 1:
        listed = pathlib.Path(arguments[1])
        arguments = arguments[2:]
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    if not listed.is_file():
        print(f"no list of the tests that exist on Linux alone: {listed}", file=sys.stderr)
        return 2
    linux_only = linux_only_patterns(listed)
    linux, windows = (records(pathlib.Path(folder)) for folder in arguments[:2])
    skipped = skipped_tests(arguments[2:])
    differences = 0
    for name in sorted(set(linux) | set(windows)):
        test = name.split("/")[0]
        on_linux_alone = any(fnmatch.fnmatchcase(test, pattern) for pattern in linux_only)
        if name not in windows and (test in skipped or on_linux_alone):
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
