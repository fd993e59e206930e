#!/usr/bin/env python3
"""Checks that every include in src/ points down the layers and, inside a
layer, down its subsystems.

core (src/core) may include only core headers and Qt Core; paint (src/paint)
core and paint headers and Qt Gui; widgets (src/widgets) anything of the
three layers. The command line (src/cli) stands on core and paint, never on
the windows. Inside a layer a subsystem (a folder such as src/core/calc) may
include its own headers and those of the subsystems below it in SUBSYSTEMS;
subsystems on one step stand side by side and include none of each other.
Prints every include against the grain and exits 1 if any.

    check_includes.py [SRC]    SRC: the folder to check, src/ of the repository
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


def project_layer_of(src, header):
    """The folder of src/ that holds a quoted include, or None."""
    if header.startswith('cli/') and (src / header).exists():
        return 'cli'
    found = [layer for layer in LAYERS if (src / layer / header).exists()]
    if len(found) > 1:
        return 'ambiguous:' + ','.join(found)
    return found[0] if found else None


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


def main():
    src = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / 'src'
    qt_dir = qt_headers_dir()
    faults = unknown_subsystems(src)
    for path in sorted(src.rglob('*')):
        if path.suffix not in ('.h', '.cpp', '.in'):
            continue
        parts = path.relative_to(src).parts
        folder = parts[0]
        layers, modules = ALLOWED[folder]
        for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            where = f'{path.relative_to(src.parent)}:{number}: {line.strip()}'
            if kind == '"':
                if header.endswith('.moc') or header.startswith('moc_'):
                    continue
                layer = project_layer_of(src, header)
                if layer is None:
                    faults.append(f'{where}: no such header in src/core, src/paint or src/widgets')
                elif layer.startswith('ambiguous'):
                    faults.append(f'{where}: found in more than one layer ({layer[10:]})')
                elif layer not in layers:
                    faults.append(f'{where}: {folder} may not include {layer}')
                elif layer == folder and layer in SUBSYSTEMS and len(parts) > 2:
                    fault = subsystem_fault(layer, parts[1], header.split('/')[0])
                    if fault:
                        faults.append(f'{where}: {fault}')
            else:
                module = qt_module_of(header, qt_dir)
                if module and module not in modules:
                    faults.append(f'{where}: {folder} may not use {module}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} fault(s) against the layers and their subsystems')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
