"""The test classes of a unittest file, one per line in the file's order: every
top-level class that has a test method of its own or from a class of the same
file. Read from the source, without importing it (the build runs this when it
configures, before the test's own dependencies need be there).

    python3 test_classes.py page_test.py
    python3 test_classes.py --check page_test.py

With --check, imports the file and fails unless the classes unittest finds in
it are those read from its source.
"""

import ast
import importlib.util
import os
import sys
import unittest


def test_classes(source):
    classes = [node for node in ast.parse(source).body if isinstance(node, ast.ClassDef)]
    bases = {node.name: [base.id for base in node.bases if isinstance(base, ast.Name)] for node in classes}
    own = {node.name: any(isinstance(item, ast.FunctionDef) and item.name.startswith('test')
                          for item in node.body) for node in classes}

    def has_tests(name):
        return own.get(name, False) or any(has_tests(base) for base in bases.get(name, ()))

    return [node.name for node in classes if has_tests(node.name)]


def loaded_classes(path):
    """The classes of the tests unittest loads from the file, in its order."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(path)))
    found = importlib.util.spec_from_file_location('tests_under_check', path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    names = []
    for suite in unittest.defaultTestLoader.loadTestsFromModule(module):
        for test in suite:
            if type(test).__name__ not in names:
                names.append(type(test).__name__)
    return names


def main(arguments):
    check = arguments[:1] == ['--check']
    path = arguments[-1]
    with open(path, encoding='utf-8') as file:
        read = test_classes(file.read())
    if not check:
        print('\n'.join(read))
        return 0
    loaded = loaded_classes(path)
    missing, extra = sorted(set(loaded) - set(read)), sorted(set(read) - set(loaded))
    for name in missing:
        print(f'{path}: unittest runs {name}, which the build does not register')
    for name in extra:
        print(f'{path}: the build registers {name}, in which unittest finds no test')
    print(f'test classes: {len(read)} registered, {len(missing) + len(extra)} differ')
    return 1 if missing or extra else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
