#!/usr/bin/env python3
"""Finds file-local names that two sources of one target define alike.

The sanitizer build compiles the sources of each library (cmake/layers.txt), program (apps/)
and test program (tests/<folder>) in batches, one compiler run each. Two sources of a target
that define the same name in `namespace {}` (or `static`) then meet in one batch: a type, a
variable or an alias twice, or a function twice with the same parameters, fails to compile,
but only in that build and only once the two land in one batch. This check reads the
definitions at the start of a line (the layout clang-format gives) and names both files.
Functions of one name with different parameters are overloads and may meet.

Usage: check_unity_names.py [repository root]; exit status 1 when a name clashes.
"""
import os
import re
import sys

ANON_OPEN = re.compile(r'^namespace\s*\{')
NAMED_OPEN = re.compile(r'^namespace\s+([\w:]+)\s*\{')
NAMESPACE_ALIAS = re.compile(r'^namespace\s+(\w+)\s*=\s*([^;]+);')
TYPE = re.compile(r'^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)\b(?!\s*;)')
ALIAS = re.compile(r'^using\s+(\w+)\s*=\s*([^;]+);')
USING_DECL = re.compile(r'^using\s+((?:\w+::)+)(\w+)\s*;')
FUNCTION = re.compile(r'^(?:template\s*<.*>\s*)?(?:(?:static|inline|constexpr|const)\s+)*'
                      r'[\w:<>,\s*&]*?[\s*&](\w+)\s*\(([^)]*)\)?')
VARIABLE = re.compile(r'^(?:(?:static|inline|constexpr|const|thread_local)\s+)*'
                      r'[\w:<>,\s*&]*?[\s*&](\w+)\s*(?:\[[^\]]*\])?\s*(?:=|\{|;)')
KEYWORDS = {'return', 'if', 'for', 'while', 'switch', 'else', 'do', 'case', 'default', 'delete',
            'operator', 'namespace', 'using', 'template', 'typedef', 'public', 'private',
            'protected', 'friend', 'extern'}


def strip_comment(line):
    at = line.find('//')
    return line if at < 0 else line[:at]


def local_definitions(path):
    """(scoped name, kind, signature, line number) of the file-local definitions of a source."""
    found = []
    scopes = []  # one entry per open namespace: its name, '' for an anonymous one
    with open(path, encoding='utf-8', errors='replace') as source:
        lines = source.read().split('\n')
    previous = ''
    for number, raw in enumerate(lines, 1):
        line = strip_comment(raw).rstrip()
        after_template = previous.startswith('template')
        if line:
            previous = line
        if ANON_OPEN.match(line):
            scopes.append('')
            continue
        match = NAMED_OPEN.match(line)
        if match:
            scopes.append(match.group(1))
            continue
        if line.startswith('}') and '// namespace' in raw and scopes:
            scopes.pop()
            continue
        local = '' in scopes
        is_static = line.startswith('static ')
        if not (local or is_static) or not line or line[0].isspace() or line[0] in '#}/':
            continue
        scope = '::'.join(name for name in scopes if name) + '::'
        match = USING_DECL.match(line)
        if match:
            found.append((scope + match.group(2), 'using', match.group(1) + match.group(2), number))
            continue
        match = ALIAS.match(line) or NAMESPACE_ALIAS.match(line)
        if match:
            found.append((scope + match.group(1), 'alias', re.sub(r'\s+', '', match.group(2)),
                          number))
            continue
        match = TYPE.match(line)
        if match:
            found.append((scope + match.group(1), 'type', '', number))
            continue
        match = FUNCTION.match(line)
        if match and match.group(1) not in KEYWORDS:
            params = re.sub(r'\s+', ' ', match.group(2)).strip()
            params = re.sub(r'\s*=[^,]*', '', params)  # default arguments
            params = ','.join(re.sub(r'\s*\w+$', '', p.strip()) or p.strip()
                              for p in params.split(','))
            if after_template:  # function templates may differ by their return type alone
                params = previous + '|' + line[:match.start(1)].strip() + '|' + params
            found.append((scope + match.group(1), 'function', params, number))
            continue
        match = VARIABLE.match(line)
        if match and match.group(1) not in KEYWORDS:
            found.append((scope + match.group(1), 'variable', '', number))
    return found


def clashes(first, second):
    _, kind_a, sig_a, _ = first
    _, kind_b, sig_b, _ = second
    if kind_a == kind_b and kind_a in ('using', 'alias'):
        return sig_a != sig_b  # the same alias or using-declaration again is allowed
    if kind_a == 'function' and kind_b == 'function':
        return sig_a == sig_b  # overloads may meet
    # A type, a variable, an alias or a using-declaration meets something else of the name
    # (a function declared after a type of its name hides it from the sources after it).
    return True


def targets(root):
    folders = []
    with open(os.path.join(root, 'cmake', 'layers.txt'), encoding='utf-8') as layers:
        for line in layers:
            fields = line.split('#', 1)[0].split()
            if len(fields) >= 2:
                folders.append(fields[1])
    for parent in ('apps', 'tests'):
        base = os.path.join(root, parent)
        for name in sorted(os.listdir(base)) if os.path.isdir(base) else []:
            if os.path.isdir(os.path.join(base, name)):
                folders.append(parent + '/' + name)
    return folders


def sources(root, folder):
    result = []
    for directory, _, files in os.walk(os.path.join(root, folder)):
        result += [os.path.join(directory, f) for f in files if f.endswith('.cpp')]
    return sorted(result)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), '..'))
    status = 0
    for folder in targets(root):
        seen = {}
        for path in sources(root, folder):
            relative = os.path.relpath(path, root)
            for definition in local_definitions(path):
                for other_path, other in seen.get(definition[0], []):
                    if other_path != relative and clashes(definition, other):
                        print(f'unity names: {relative}:{definition[3]} and '
                              f'{other_path}:{other[3]} both define \'{definition[0].lstrip(":")}\' '
                              f'file-locally; the batched build compiles them together '
                              f'(rename one or share it from a header)')
                        status = 1
                        break
                seen.setdefault(definition[0], []).append((relative, definition))
    return status


if __name__ == '__main__':
    sys.exit(main())
