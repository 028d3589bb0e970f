"""The window's label font size, fitted at build time: the largest size, up to
the page's own and in steps of a quarter pixel, at which every label's every
line fits the width its description gives it, measured in the font the page
ships (its advance widths and pair kerning, as the browsers lay text out with
it). Run with Debian's python3, whose fontTools reads the font. The output
holds the size, and the smallest size and the step the page's own fitting at
run time takes where its font did not arrive (page_markup writes them into
layout.js), one "name value" a line.

    python3 label_font.py <font.woff2> <labels.tsv from page_markup> <page size px> <line height px> <output>
"""

import sys

from fontTools.ttLib import TTFont

SMALLEST = 6.0
STEP = 0.25


class Metrics:
    def __init__(self, path):
        font = TTFont(path)
        self.units = font['head'].unitsPerEm
        self.glyphs = font.getBestCmap()
        self.advances = font['hmtx']
        self.pairs = []
        if 'GPOS' in font:
            table = font['GPOS'].table
            lookups = sorted({index for record in table.FeatureList.FeatureRecord if record.FeatureTag == 'kern'
                              for index in record.Feature.LookupListIndex})
            for index in lookups:
                lookup = table.LookupList.Lookup[index]
                for subtable in lookup.SubTable:
                    if lookup.LookupType == 9:
                        subtable = subtable.ExtSubTable
                    if getattr(subtable, 'LookupType', 2) == 2:
                        self.pairs.append(subtable)

    def kerning(self, first, second):
        """The first pair adjustment that covers the two glyphs, as a shaper applies it."""
        for subtable in self.pairs:
            covered = subtable.Coverage.glyphs
            if first not in covered:
                continue
            if subtable.Format == 1:
                for record in subtable.PairSet[covered.index(first)].PairValueRecord:
                    if record.SecondGlyph == second:
                        return getattr(record.Value1, 'XAdvance', 0) or 0
                continue
            first_class = subtable.ClassDef1.classDefs.get(first, 0)
            second_class = subtable.ClassDef2.classDefs.get(second, 0)
            value = subtable.Class1Record[first_class].Class2Record[second_class].Value1
            return getattr(value, 'XAdvance', 0) or 0
        return 0

    def width(self, text):
        """A line's width in font units."""
        glyphs = [self.glyphs[ord(character)] for character in text]
        return (sum(self.advances[glyph][0] for glyph in glyphs)
                + sum(self.kerning(a, b) for a, b in zip(glyphs, glyphs[1:])))


def main():
    font, table, page_size, line_height, output = sys.argv[1:]
    metrics = Metrics(font)
    labels = []
    with open(table, encoding='utf-8') as file:
        for row in file.read().splitlines():
            name, width, height, *lines = row.split('\t')
            labels.append((name, int(width), int(height), [metrics.width(line) for line in lines]))
    if any(len(lines) * float(line_height) > height for _, _, height, lines in labels):
        sys.exit('label_font.py: a label has more lines than its height holds')
    size = float(page_size)
    while size - STEP >= SMALLEST and not all(max(lines) * size / metrics.units <= width
                                              for _, width, _, lines in labels):
        size -= STEP
    with open(output, 'w', encoding='utf-8') as file:
        file.write(f'size {size:g}\nsmallest {SMALLEST:g}\nstep {STEP:g}\n')


if __name__ == '__main__':
    main()
