"""Level 1's lock cells and the five locks built from them."""
from kit import *

from .glyphs import glyph_shapes


def cell_tile(base, rim, frames=None, w=80, h=80):
    return [rrect(I, -w / 2, -h / 2 + 3, w, h, 12, fill=BLACK, opacity=0.3, frames=frames),
            rrect(I, -w / 2, -h / 2, w, h, 12, fill=rim, stroke=OUT, width=2.5, frames=frames),
            rrect(I, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 8, fill=base, frames=frames)]


def build_locks(art):
    sets = {'l1CellA': (['A1', 'A2', 'A3'], CREAM, GOLDD, None),
            'l1CellB': (['B1', 'B2', 'B3', 'B4'], CREAM, GOLDD, None),
            'l1CellC': (['C1', 'C2', 'C3'], '#bfe3fb', '#5c8fb8', SNOW)}
    for name, (glyphs, base, rim, col) in sets.items():
        sh = cell_tile(base, rim)
        for i, g in enumerate(glyphs):
            sh += fr(glyph_shapes(T(0, 0, 0.95), g, color=col, edge=NAVY if col else OUT), i + 1)
        art.sym(name, sh, frames=len(glyphs), stops='all')
    sh = cell_tile('#1f2a44', GOLDD, w=72, h=90)
    for d in range(10):
        sh += fr([text(I, 0, 21, str(d), 58, GOLDL)], d + 1)
    sh.append(rrect(I, -30, -39, 60, 10, 5, fill=WHITE, opacity=0.12))
    art.sym('l1CellD', sh, frames=10, stops='all', note='Frame n shows the digit n-1.')
    art.sym('l1GridCell', fr([rrect(I, -31, -31, 62, 62, 8, fill='#0e1628', stroke=OUT, width=2.5),
                              rrect(I, -25, -25, 50, 50, 5, fill=NAVY),
                              path(I, 'M -20 14 L 14 -20 M -8 20 L 20 -8', stroke=ICE, width=2, opacity=0.4)], 1) +
            fr([ell(I, 0, 0, 40, fill=GOLDL, opacity=0.25),
                rrect(I, -31, -31, 62, 62, 8, fill=GOLD, stroke=OUT, width=2.5),
                rrect(I, -25, -25, 50, 50, 5, fill=GOLDL),
                rect(I, -21, -21, 42, 8, fill=WHITE, opacity=0.55)], 2), frames=2, stops='all',
            note='1 dark pane, 2 lit pane.')

    def row_lock(name, cell, n, pitch, prefix, plate_w, plate_h, note):
        sh = [rrect(I, -plate_w / 2, -plate_h / 2 + 4, plate_w, plate_h, 16, fill=BLACK, opacity=0.3),
              rrect(I, -plate_w / 2, -plate_h / 2, plate_w, plate_h, 16, fill=GOLDD, stroke=OUT, width=3),
              rrect(I, -plate_w / 2 + 5, -plate_h / 2 + 5, plate_w - 10, plate_h - 10, 12, fill=GOLD)]
        for sx in (-1, 1):
            sh.append(ell(I, sx * (plate_w / 2 - 10), 0, 4, fill=GOLDL, stroke=OUT, width=1.5))
        kids = [child(cell, (k - (n + 1) / 2) * pitch, 0, name=f'{prefix}{k}') for k in range(1, n + 1)]
        art.sym(name, sh, kids, stops='all', note=note)
    row_lock('puzzle', 'l1CellA', 3, 96, 'n', 300, 100, 'Three cells: 1 bell, 2 candy cane, 3 gingerbread man.')
    row_lock('puzzle1', 'l1CellB', 3, 96, 'n', 300, 100, 'Three cells: 1 circle, 2 triangle, 3 square, 4 diamond.')
    row_lock('puzzle2', 'l1CellC', 3, 96, 'n', 300, 100, 'Three cells: 1 moon, 2 mitten, 3 fir tree.')
    row_lock('puzzle4', 'l1CellD', 4, 80, 'num', 330, 106, 'Four number cells, frame n shows n-1.')
    sh = [rrect(I, -174, -170, 348, 348, 18, fill=BLACK, opacity=0.3),
          rrect(I, -174, -174, 348, 348, 18, fill=GOLDD, stroke=OUT, width=3),
          rrect(I, -167, -167, 334, 334, 12, fill='#1a1226')]
    kids = []
    for k in range(1, 26):
        i, j = (k - 1) // 5, (k - 1) % 5
        kids.append(child('l1GridCell', (j - 2) * 66, (i - 2) * 66, name=f'z{k}'))
    art.sym('puzzle3', sh, kids, stops='all', note='Twenty-five panes in five rows of five, read left to right, top to bottom.')
