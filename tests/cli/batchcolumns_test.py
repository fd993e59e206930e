#!/usr/bin/env python3
"""The columns of `karteno-cli batch` in docs/cli.md are those that
`karteno-cli batch --help` prints: the same input and output columns in the
same order, each with the same unit, the same mark of a required input column
and the same meaning, so that the two cannot drift apart.

    batchcolumns_test.py KARTENO_CLI DOCS_CLI_MD
"""
import os
import re
import subprocess
import sys
import tempfile

# "  G *                    kN      crane self weight": the name, the mark of
# a required column, the unit ("-" for none) and the meaning.
HELP_ROW = re.compile(r'^  (\S+)( \*)? +(\S+) +(.+)$')
# "| `G` | kN | yes | crane self weight |" (inputs) or "| `Pa` | kN | ... |".
DOC_ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|(.*)\|\s*$')


def help_columns(cli):
    """The input and output columns of batch --help, each as
    (name, unit, required, meaning); the outputs have required None."""
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, XDG_DATA_HOME=folder)
        run = subprocess.run([cli, 'batch', '--help'], cwd=folder, env=environment, capture_output=True,
                             check=False)
    if run.returncode != 0:
        sys.exit(f'karteno-cli batch --help exited with {run.returncode}: {run.stderr.decode(errors="replace")}')
    sections = {'input': [], 'output': []}
    section = None
    for line in run.stdout.decode('utf-8').splitlines():
        if line.startswith('Input columns'):
            section = 'input'
        elif line.startswith('Output columns'):
            section = 'output'
        elif section and (row := HELP_ROW.match(line)):
            name, mark, unit, meaning = row.groups()
            unit = '' if unit == '-' else unit
            required = bool(mark) if section == 'input' else None
            sections[section].append((name, unit, required, meaning.strip()))
    return sections


def doc_columns(path):
    """The rows of the tables under "#### Input columns" and
    "#### Output columns" of the batch section, in the same form."""
    sections = {'input': [], 'output': []}
    section = None
    with open(path, encoding='utf-8') as doc:
        for line in doc:
            line = line.rstrip('\n')
            if line.startswith('#'):
                heading = line.lstrip('#').strip()
                section = {'Input columns': 'input', 'Output columns': 'output'}.get(heading)
                continue
            row = DOC_ROW.match(line)
            if not section or not row:
                continue
            name = row.group(1)
            cells = [cell.strip() for cell in row.group(2).split('|')]
            if section == 'input':
                if len(cells) != 3 or cells[1] not in ('', 'yes'):
                    sys.exit(f'{path}: input row of {name} is not "| name | unit | required | meaning |": {line}')
                sections[section].append((name, cells[0], cells[1] == 'yes', cells[2]))
            else:
                if len(cells) != 2:
                    sys.exit(f'{path}: output row of {name} is not "| name | unit | meaning |": {line}')
                sections[section].append((name, cells[0], None, cells[1]))
    return sections


def differences(section, told, documented):
    """Every way the documented columns differ from those batch --help tells."""
    found = []
    told_names = [column[0] for column in told]
    documented_names = [column[0] for column in documented]
    for name in told_names:
        if name not in documented_names:
            found.append(f'{section} column {name}: in batch --help, not in the docs')
    for name in documented_names:
        if name not in told_names:
            found.append(f'{section} column {name}: in the docs, not in batch --help')
    common = [name for name in told_names if name in documented_names]
    if [name for name in documented_names if name in told_names] != common:
        found.append(f'{section} columns in another order: batch --help has {", ".join(common)}')
    by_name = {column[0]: column for column in documented}
    for column in told:
        other = by_name.get(column[0])
        if other and other != column:
            found.append(f'{section} column {column[0]}: batch --help says {column[1:]}, the docs {other[1:]}')
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    cli, doc = os.path.abspath(sys.argv[1]), sys.argv[2]
    told = help_columns(cli)
    documented = doc_columns(doc)
    found = []
    for section in ('input', 'output'):
        if not told[section]:
            found.append(f'batch --help lists no {section} columns')
        if not documented[section]:
            found.append(f'{doc} has no table of {section} columns')
        found += differences(section, told[section], documented[section])
    for line in found:
        print(line)
    if found:
        sys.exit(1)
    print(f'{len(told["input"])} input and {len(told["output"])} output columns alike')


if __name__ == '__main__':
    main()
