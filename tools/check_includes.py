#!/usr/bin/env python3
"""Checks that every include in src/, tests/ and bench/ names its layer and
points down the layers and, inside a layer, down its subsystems.

Project headers are included from src/ with their layer first:
"core/calc/numbers.h", "paint/app/fonts.h", "widgets/app/mainwindow.h",
"cli/casetable.h"; the layer is read from that path. core (src/core) may
include only core headers and Qt Core; paint (src/paint) core and paint
headers and Qt Gui; widgets (src/widgets) anything of the three layers. The
command line (src/cli) stands on core alone, never on the windows, but for
its PDF helper (EXCEPTIONS). Inside a layer a subsystem (a folder such as
src/core/calc) may include its own headers and those of the subsystems below
it in SUBSYSTEMS; subsystems on one step stand side by side and include none
of each other.

The tests and the benchmarks include the same way, each test folder on the
layers it tests (TEST_FOLDERS); tests/support and a header beside the
including file are theirs. Sources generated into the build folder come from
the .in files of src/ and are checked there.

Prints every include against the grain and exits 1 if any.

    check_includes.py [SRC]    SRC: the folder to check, src/ of the repository;
                               its tests/ and bench/ beside it are checked too
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ['core', 'paint', 'widgets']
# The subsystems of each layer, from the bottom up.
SUBSYSTEMS = {
    'core': [['calc'], ['refdata'], ['app'], ['project', 'report']],
    'paint': [['app'], ['report']],
    'widgets': [['common'], ['refdata', 'project', 'report'], ['app']],
}
# What each folder of src/ may include: project layers and Qt modules.
ALLOWED = {
    'core': (['core'], ['QtCore']),
    'paint': (['core', 'paint'], ['QtCore', 'QtGui']),
    'widgets': (['core', 'paint', 'widgets'], ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport']),
    'cli': (['core', 'cli'], ['QtCore']),
    'app': (['core', 'paint', 'widgets'], ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport']),
}
# The few files that stand on more than their folder: what each may include
# beyond ALLOWED. The command line's report commands draw the PDF sheet when
# they are built as karteno-cli-pdf (on the painting layer).
EXCEPTIONS = {
    'cli/reportcommands.cpp': (['paint'], ['QtGui']),
}
# What the tests and benchmarks may include, by their folder (the longest
# matching folder counts).
ALL_LAYERS = (['core', 'paint', 'widgets', 'cli'], ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport', 'QtTest'])
TEST_FOLDERS = {
    'tests/core': (['core'], ['QtCore']),
    'tests/delivered': (['core'], ['QtCore']),
    'tests/cli': (['core', 'cli'], ['QtCore']),
    'tests/fuzz': (['core', 'cli'], ['QtCore']),
    'tests/paint': (['core', 'paint'], ['QtCore', 'QtGui', 'QtTest']),
    'tests/widgets': ALL_LAYERS,
    'tests/support': ALL_LAYERS,
    'bench': ALL_LAYERS,
}
QT_MODULES = ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport', 'QtTest', 'QtNetwork', 'QtSvg']
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def qt_headers_dir():
    for tool in ('qtpaths6', 'qtpaths', 'qmake6'):
        try:
            out = subprocess.run([tool, '--query', 'QT_INSTALL_HEADERS'], capture_output=True, text=True)
        except FileNotFoundError:
            continue
        if out.returncode == 0 and out.stdout.strip():
            return pathlib.Path(out.stdout.strip())
    return pathlib.Path('/usr/include/x86_64-linux-gnu/qt6')


def qt_module_of(header, qt_dir):
    first = header.split('/')[0]
    if first in QT_MODULES:
        return first
    for module in QT_MODULES:
        if (qt_dir / module / header).exists():
            return module
    return None


def step_of(layer, subsystem):
    """The subsystem's step in its layer (0 at the bottom), or None."""
    for step, side_by_side in enumerate(SUBSYSTEMS[layer]):
        if subsystem in side_by_side:
            return step
    return None


def order_text(layer):
    return ' < '.join(', '.join(step) for step in SUBSYSTEMS[layer])


def subsystem_fault(layer, including, included):
    """Why `including` may not include `included` (two subsystems of one layer), or None."""
    if including == included:
        return None
    if step_of(layer, included) is None:
        return f'{layer}/{included} is no subsystem of {layer} ({order_text(layer)})'
    if step_of(layer, included) < step_of(layer, including):
        return None
    return f'{layer}/{including} may not include {layer}/{included} ({layer}: {order_text(layer)})'


def unknown_subsystems(src):
    """The folders of a layer that SUBSYSTEMS does not place."""
    faults = []
    for layer in LAYERS:
        for folder in sorted(p for p in (src / layer).glob('*') if p.is_dir()):
            if step_of(layer, folder.name) is None:
                faults.append(f'{folder.relative_to(src.parent)}: a subsystem of {layer} without a place in the order of '
                              f'tools/check_includes.py ({order_text(layer)})')
    return faults


def project_header_fault(src, header):
    """Why a quoted include does not name a project header by its layer, or None."""
    layer = header.split('/')[0]
    if layer not in LAYERS + ['cli']:
        return 'a project header is included with its layer first (core/, paint/, widgets/ or cli/)'
    if not (src / header).exists():
        return f'no such header in src/{layer}'
    return None


def includes(path, top):
    """Each include of a file: where it stands ("src/core/calc/numbers.cpp:3: #include <QString>",
    the file relative to `top`), its kind ('"' or '<') and the header it names."""
    for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            kind, header = match.groups()
            yield f'{path.relative_to(top)}:{number}: {line.strip()}', kind, header


def qt_fault(who, header, modules, qt_dir):
    """Why `who` may not include a header of Qt (one of a module not in `modules`), or None."""
    module = qt_module_of(header, qt_dir)
    if module and module not in modules:
        return f'{who} may not use {module}'
    return None


def src_faults(src, path, qt_dir):
    """The faults of one file of src/."""
    relative = path.relative_to(src)
    parts = relative.parts
    folder = parts[0]
    layers, modules = ALLOWED[folder]
    extra_layers, extra_modules = EXCEPTIONS.get(relative.as_posix(), ([], []))
    layers, modules = layers + extra_layers, modules + extra_modules
    faults = []
    for where, kind, header in includes(path, src.parent):
        if kind == '"':
            if header.endswith('.moc') or header.startswith('moc_'):
                continue
            fault = project_header_fault(src, header)
            layer = header.split('/')[0]
            if fault:
                faults.append(f'{where}: {fault}')
            elif layer not in layers:
                faults.append(f'{where}: {folder} may not include {layer}')
            elif layer == folder and layer in SUBSYSTEMS and len(parts) > 2:
                fault = subsystem_fault(layer, parts[1], header.split('/')[1])
                if fault:
                    faults.append(f'{where}: {fault}')
        elif fault := qt_fault(folder, header, modules, qt_dir):
            faults.append(f'{where}: {fault}')
    return faults


def test_rules(relative):
    """What a file of tests/ or bench/ may include, by its folder."""
    text = relative.as_posix()
    matching = [folder for folder in TEST_FOLDERS if text.startswith(folder + '/')]
    return TEST_FOLDERS[max(matching, key=len)] if matching else ALL_LAYERS


def test_faults(src, path, qt_dir):
    """The faults of one file of tests/ or bench/."""
    top = src.parent
    relative = path.relative_to(top)
    layers, modules = test_rules(relative)
    faults = []
    for where, kind, header in includes(path, top):
        if kind == '"':
            if header.endswith('.moc') or (path.parent / header).exists() or \
                    (header.startswith('support/') and (top / 'tests' / header).exists()):
                continue
            fault = project_header_fault(src, header)
            if fault:
                faults.append(f'{where}: {fault}')
            elif header.split('/')[0] not in layers:
                faults.append(f'{where}: {relative.parent} may not include {header.split("/")[0]}')
        elif fault := qt_fault(relative.parent, header, modules, qt_dir):
            faults.append(f'{where}: {fault}')
    return faults


def main():
    src = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / 'src'
    qt_dir = qt_headers_dir()
    faults = unknown_subsystems(src)
    for path in sorted(src.rglob('*')):
        if path.suffix in ('.h', '.cpp', '.in'):
            faults += src_faults(src, path, qt_dir)
    for folder in ('tests', 'bench'):
        for path in sorted((src.parent / folder).rglob('*')):
            if path.suffix in ('.h', '.cpp') and path.is_file():
                faults += test_faults(src, path, qt_dir)
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) against the layers and their subsystems')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
