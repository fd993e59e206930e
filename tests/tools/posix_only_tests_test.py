#!/usr/bin/env python3
"""The list of the tests that exist on Linux alone (tests/posix_only_tests.txt
of the build folder) against the test programs it speaks of, and the
comparison of the command-line records on it.

    posix_only_tests_test.py LIST TEST_PROGRAM...

Every name and pattern of the list names tests of the programs; every test
defined in a *_posix_test.cpp file is named by the list; a run that Linux
recorded alone is no difference when the list names its test, and one when
it does not."""
import fnmatch
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
COMPARE = ROOT / 'tools' / 'compare_cli_records.py'
LIST = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else None
PROGRAMS = sys.argv[2:]


def listed_patterns():
    return [line.strip() for line in LIST.read_text(encoding='utf-8').splitlines() if line.strip()]


def tests_of(program):
    """Each test of the program as GoogleTest names it, with the file that defines it."""
    with tempfile.TemporaryDirectory() as folder:
        listing = pathlib.Path(folder) / 'tests.json'
        subprocess.run([program, '--gtest_list_tests', f'--gtest_output=json:{listing}'], check=True,
                       capture_output=True)
        suites = json.loads(listing.read_text(encoding='utf-8'))['testsuites']
    return [(f"{suite['name']}.{test['name']}", test['file']) for suite in suites for test in suite['testsuite']]


def compare(linux, windows, listed):
    return subprocess.run([sys.executable, str(COMPARE), '--linux-only', str(listed), str(linux), str(windows)],
                          capture_output=True, text=True)


class PosixOnlyTestsTest(unittest.TestCase):
    def test_the_list_names_the_posix_tests_and_nothing_else(self):
        patterns = listed_patterns()
        tests = [test for program in PROGRAMS for test in tests_of(program)]
        for pattern in patterns:
            with self.subTest(pattern=pattern):
                self.assertTrue(any(fnmatch.fnmatchcase(name, pattern) for name, _ in tests), pattern)
        posix = [name for name, file in tests if file.endswith('_posix_test.cpp')]
        self.assertTrue(posix)
        for name in posix:
            with self.subTest(test=name):
                self.assertTrue(any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns), name)

    def test_a_run_recorded_on_linux_alone_is_a_difference_unless_listed(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for side in ('linux', 'windows'):
                (root / side / 'CalcCommandTest.Writes').mkdir(parents=True)
                (root / side / 'CalcCommandTest.Writes' / '0.exit').write_bytes(b'0')
            posix_run = root / 'linux' / 'PosixKinds_NotRegularTableTest.IsRefused_Fifo'
            posix_run.mkdir()
            (posix_run / '0.exit').write_bytes(b'2')
            listed = root / 'list.txt'
            listed.write_text('PosixKinds/NotRegularTableTest.*\nCalcCommandTest.OntoAFifo\n', encoding='utf-8')
            result = compare(root / 'linux', root / 'windows', listed)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn('1 command-line runs of the tests compared, 0 differences', result.stdout)
            listed.write_text('CalcCommandTest.OntoAFifo\n', encoding='utf-8')
            result = compare(root / 'linux', root / 'windows', listed)
            self.assertEqual(result.returncode, 1, result.stdout)
            self.assertIn('only in the Linux runs: PosixKinds_NotRegularTableTest.IsRefused_Fifo/0.exit',
                          result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
