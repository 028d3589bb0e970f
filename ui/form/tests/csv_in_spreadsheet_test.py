#!/usr/bin/python3
"""Opens the program's CSV files in a real spreadsheet, as a teacher's double
click does: the spreadsheet converts each headless with its import dialog's
default options (tab, comma and semicolon all separators, the quote ", UTF-8)
in a Slovak locale, and every cell is read back from the result. Each amount
must be one number with the schedule's value, each name a text, nothing split.

csv_in_spreadsheet_test.py SCHEDULE_CSV, the program that writes the files."""

import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

SCHEDULE_CSV = None
LOCALE = 'sk_SK.UTF-8'
# The import dialog's defaults: separators tab, comma, semicolon; text quoted in
# "; UTF-8; from the first line.
IMPORT_OPTIONS = 'Text - txt - csv (StarCalc):9/44/59,34,76,1'
SHEET = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'

CASES = [
    # name, deposit, rate, period, count
    ('defaults', '113,4', '1', 'polrok', '60'),
    ('exponent_form', '1e40', '30', 'rok', '300'),
    ('negative_rate_and_deposit', '-50', '-1', 'rok', '12'),
    ('cut_short_by_an_overflow', '1e300', '1000', 'rok', '100'),
]


def slovak_environment(folder):
    """The environment of a Slovak user; the locale made here where the system has
    none of that name (its sources come with Debian's locales). The spreadsheet
    keeps its settings (dconf's among them) in a home folder here, not the host's."""
    home = os.path.join(folder, 'home')
    os.mkdir(home)
    env = dict(os.environ, LC_ALL=LOCALE, LANG=LOCALE, LANGUAGE='sk', HOME=home,
               XDG_CACHE_HOME=os.path.join(home, '.cache'), XDG_CONFIG_HOME=os.path.join(home, '.config'),
               XDG_DATA_HOME=os.path.join(home, '.local', 'share'))
    listed = subprocess.run(['locale', '-a'], capture_output=True, text=True).stdout.split()
    if 'sk_SK.utf8' not in listed:
        locales = os.path.join(folder, 'locales')
        os.mkdir(locales)
        made = subprocess.run(['localedef', '-i', 'sk_SK', '-f', 'UTF-8', os.path.join(locales, LOCALE)],
                              capture_output=True, text=True)
        if made.returncode > 1:  # 1: made, with warnings
            raise RuntimeError('localedef sk_SK failed (package locales): ' + made.stderr)
        env['LOCPATH'] = locales
    return env


def cells_of(xlsx):
    """The first sheet's rows: per row, a dict column index -> number or text."""
    with zipfile.ZipFile(xlsx) as book:
        strings = []
        if 'xl/sharedStrings.xml' in book.namelist():
            for item in ElementTree.fromstring(book.read('xl/sharedStrings.xml')).iter(SHEET + 'si'):
                strings.append(''.join(t.text or '' for t in item.iter(SHEET + 't')))
        sheet = ElementTree.fromstring(book.read('xl/worksheets/sheet1.xml'))
    rows = []
    for row in sheet.iter(SHEET + 'row'):
        cells = {}
        for cell in row.iter(SHEET + 'c'):
            reference = cell.get('r')
            column = 0
            for letter in reference.rstrip('0123456789'):
                column = column * 26 + ord(letter) - ord('A') + 1
            kind = cell.get('t', 'n')
            value = cell.find(SHEET + 'v')
            if kind == 's':
                cells[column - 1] = strings[int(value.text)]
            elif kind == 'inlineStr':
                cells[column - 1] = ''.join(t.text or '' for t in cell.iter(SHEET + 't'))
            elif kind == 'str':
                cells[column - 1] = value.text or ''
            elif kind == 'n' and value is not None:
                cells[column - 1] = float(value.text)
        rows.append(cells)
    return rows


def number_of(written):
    """A cell's text as the schedule wrote it, as a number; None where it is no
    amount (a name, or an error's text)."""
    try:
        return float(written.replace(',', '.'))
    except ValueError:
        return None


class SpreadsheetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.soffice = shutil.which('soffice')
        if cls.soffice is None:
            raise RuntimeError('soffice is missing: scripts/install-deps.sh test installs libreoffice-calc-nogui')
        cls.folder = tempfile.mkdtemp(prefix='sporenie-spreadsheet-')
        cls.env = slovak_environment(cls.folder)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, True)

    def opened(self, name, inputs):
        csv = os.path.join(self.folder, name + '.csv')
        table = os.path.join(self.folder, name + '.txt')
        subprocess.run([SCHEDULE_CSV, csv, table, *inputs], check=True)
        out = os.path.join(self.folder, 'out')
        profile = 'file://' + os.path.join(self.folder, 'profile-' + name)
        subprocess.run([self.soffice, '-env:UserInstallation=' + profile, '--headless', '--infilter=' + IMPORT_OPTIONS,
                        '--convert-to', 'xlsx', '--outdir', out, csv],
                       check=True, env=self.env, capture_output=True, timeout=120)
        with open(table, encoding='utf-8', newline='') as text:
            written = [line.split('\t') for line in text.read().split('\r\n')[:-1]]
        return written, cells_of(os.path.join(out, name + '.xlsx'))

    def test_every_amount_is_one_number_with_the_schedules_value(self):
        for name, *inputs in CASES:
            with self.subTest(name):
                written, sheet = self.opened(name, inputs)
                self.assertEqual(len(sheet), len(written))
                amounts = 0
                for line, (cells, read) in enumerate(zip(written, sheet), 1):
                    self.assertEqual(sorted(read), list(range(len(cells))), 'row %d: split into other columns' % line)
                    for column, text in enumerate(cells):
                        value = number_of(text)
                        got = read[column]
                        if value is None:
                            self.assertEqual(got, text, 'row %d, column %d' % (line, column + 1))
                        else:
                            self.assertIsInstance(got, float, 'row %d, column %d: %r' % (line, column + 1, text))
                            self.assertTrue(math.isclose(got, value, rel_tol=1e-15),
                                            'row %d, column %d: %r read as %r' % (line, column + 1, text, got))
                            amounts += column > 0
                self.assertGreater(amounts, len(written))


if __name__ == '__main__':
    SCHEDULE_CSV = sys.argv.pop(1)
    unittest.main()
