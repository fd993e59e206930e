#!/usr/bin/env python3
"""Checks that every include in src/ points down the layers.

core (src/core) may include only core headers and Qt Core; paint (src/paint)
core and paint headers and Qt Gui; widgets (src/widgets) anything of the
three layers. The command line (src/cli) stands on core and paint, never on
the windows. Prints every include against the grain and exits 1 if any.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / 'src'
LAYERS = ['core', 'paint', 'widgets']
# What each folder of src/ may include: project layers and Qt modules.
ALLOWED = {
    'core': (['core'], ['QtCore']),
    'paint': (['core', 'paint'], ['QtCore', 'QtGui']),
    'widgets': (['core', 'paint', 'widgets'], ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport']),
    'cli': (['core', 'paint', 'cli'], ['QtCore', 'QtGui']),
    'app': (['core', 'paint', 'widgets'], ['QtCore', 'QtGui', 'QtWidgets', 'QtPrintSupport']),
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


def project_layer_of(header, folder):
    """The folder of src/ that holds a quoted include, or None."""
    if header.startswith('cli/') and (SRC / header).exists():
        return 'cli'
    found = [layer for layer in LAYERS if (SRC / layer / header).exists()]
    if len(found) > 1:
        return 'ambiguous:' + ','.join(found)
    return found[0] if found else None


def main():
    qt_dir = qt_headers_dir()
    faults = []
    for path in sorted(SRC.rglob('*')):
        if path.suffix not in ('.h', '.cpp', '.in'):
            continue
        folder = path.relative_to(SRC).parts[0]
        layers, modules = ALLOWED[folder]
        for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            where = f'{path.relative_to(ROOT)}:{number}: {line.strip()}'
            if kind == '"':
                if header.endswith('.moc') or header.startswith('moc_'):
                    continue
                layer = project_layer_of(header, folder)
                if layer is None:
                    faults.append(f'{where}: no such header in src/core, src/paint or src/widgets')
                elif layer.startswith('ambiguous'):
                    faults.append(f'{where}: found in more than one layer ({layer[10:]})')
                elif layer not in layers:
                    faults.append(f'{where}: {folder} may not include {layer}')
            else:
                module = qt_module_of(header, qt_dir)
                if module and module not in modules:
                    faults.append(f'{where}: {folder} may not use {module}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} include(s) against the layers')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
