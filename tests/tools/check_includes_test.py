#!/usr/bin/env python3
"""tools/check_includes.py on a copy of src/: the copy passes; each include
planted against the layers or the order of the subsystems is named with its
file and line, and the check exits 1."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / 'tools' / 'check_includes.py'

# The file that gets the include, the include, and what the message says.
PLANTED = [
    ('core/calc/numbers.cpp', 'core/app/session.h', 'core/calc may not include core/app'),
    ('core/calc/numbers.cpp', 'core/refdata/fieldrule.h', 'core/calc may not include core/refdata'),
    ('core/refdata/fieldrule.cpp', 'core/project/projectfile.h', 'core/refdata may not include core/project'),
    ('core/project/projectfile.cpp', 'core/report/reportlayout.h', 'core/project may not include core/report'),
    ('core/report/reportlayout.cpp', 'core/project/projectfile.h', 'core/report may not include core/project'),
    ('paint/app/fonts.cpp', 'paint/report/reportpainter.h', 'paint/app may not include paint/report'),
    ('widgets/common/messages.cpp', 'widgets/app/mainwindow.h', 'widgets/common may not include widgets/app'),
    ('widgets/common/messages.cpp', 'widgets/refdata/dataeditorwindow.h',
     'widgets/common may not include widgets/refdata'),
    ('widgets/refdata/dataeditorwindow.cpp', 'widgets/app/mainwindow.h',
     'widgets/refdata may not include widgets/app'),
    ('widgets/project/filecommands.cpp', 'widgets/report/reportoutput.h',
     'widgets/project may not include widgets/report'),
    ('widgets/report/reportoutput.cpp', 'widgets/project/filecommands.h',
     'widgets/report may not include widgets/project'),
    ('core/calc/numbers.cpp', 'paint/report/reportpainter.h', 'core may not include paint'),
    ('cli/calccommand.cpp', 'paint/report/reportpainter.h', 'cli may not include paint'),
    ('cli/calccommand.cpp', 'widgets/app/mainwindow.h', 'cli may not include widgets'),
    ('core/calc/numbers.cpp', 'calc/numbers.h', 'a project header is included with its layer first'),
    ('core/calc/numbers.cpp', 'core/calc/nosuch.h', 'no such header in src/core'),
]


def run_check(src):
    return subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True)


class CheckIncludesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = pathlib.Path(self.folder.name) / 'src'
        shutil.copytree(ROOT / 'src', self.src)

    def tearDown(self):
        self.folder.cleanup()

    def test_the_sources_pass(self):
        result = run_check(self.src)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, '')

    def test_an_include_against_the_order_is_named(self):
        for path, header, message in PLANTED:
            with self.subTest(path=path, header=header):
                target = self.src / path
                original = target.read_text(encoding='utf-8')
                target.write_text(f'#include "{header}"\n' + original, encoding='utf-8')
                result = run_check(self.src)
                target.write_text(original, encoding='utf-8')
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'src/{path}:1: #include "{header}": {message}', result.stdout)
                self.assertIn('1 fault(s)', result.stdout)

    def test_the_tests_include_the_layers_they_test(self):
        engine_test = self.src.parent / 'tests' / 'core' / 'calc' / 'planted_test.cpp'
        engine_test.parent.mkdir(parents=True)
        engine_test.write_text('#include "core/calc/numbers.h"\n#include "support/nosuch.h"\n'
                               '#include "widgets/app/mainwindow.h"\n', encoding='utf-8')
        result = run_check(self.src)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('tests/core/calc/planted_test.cpp:2: #include "support/nosuch.h": a project header is '
                      'included with its layer first', result.stdout)
        self.assertIn('tests/core/calc/planted_test.cpp:3: #include "widgets/app/mainwindow.h": tests/core/calc may '
                      'not include widgets', result.stdout)
        self.assertIn('2 fault(s)', result.stdout)

    def test_a_qt_module_beyond_the_layer_is_named(self):
        source = self.src / 'core' / 'calc' / 'numbers.cpp'
        source.write_text('#include <QWidget>\n' + source.read_text(encoding='utf-8'), encoding='utf-8')
        engine_test = self.src.parent / 'tests' / 'core' / 'calc' / 'planted_test.cpp'
        engine_test.parent.mkdir(parents=True)
        engine_test.write_text('#include <QString>\n#include <QtGui/QImage>\n', encoding='utf-8')
        result = run_check(self.src)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('src/core/calc/numbers.cpp:1: #include <QWidget>: core may not use QtWidgets', result.stdout)
        self.assertIn('tests/core/calc/planted_test.cpp:2: #include <QtGui/QImage>: tests/core/calc may not use QtGui',
                      result.stdout)
        self.assertIn('2 fault(s)', result.stdout)

    def test_a_folder_without_a_place_in_the_order_is_named(self):
        (self.src / 'core' / 'extra').mkdir()
        result = run_check(self.src)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('src/core/extra: a subsystem of core without a place', result.stdout)


if __name__ == '__main__':
    unittest.main()
