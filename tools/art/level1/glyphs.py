"""The pictures on the lock cells, shared by the cells and by the clues that show them."""
from kit import *


# ---------------------------------------------------------------- lock glyphs (shared by cells and clues)
def glyph_shapes(t, g, color=None, edge=OUT):
    """One symbol drawn in a 64-unit box centred on t's origin."""
    c = color
    if g == 'A1':   # bell
        return [path(t, 'M -24 16 Q -22 -6 -16 -16 Q -10 -28 0 -28 Q 10 -28 16 -16 Q 22 -6 24 16 Q 28 20 24 22 L -24 22 Q -28 20 -24 16 Z',
                     fill=c or GOLD, stroke=edge, width=2.5),
                ell(t, 0, 26, 6, fill=c or GOLDD, stroke=edge, width=2),
                ell(t, 0, -30, 5, fill=c or GOLDD, stroke=edge, width=2),
                path(t, 'M -14 4 Q -12 -14 -4 -20', stroke=WHITE, width=3, opacity=0.5 if not c else 0.3)]
    if g == 'A2':   # candy cane
        d = 'M 8 30 L 8 -12 C 8 -30 -22 -30 -22 -12'
        out = [path(t, d, stroke=edge, width=17), path(t, d, stroke=c or SNOW, width=12)]
        if not c:
            for (x, y) in ((8, 24), (8, 10), (8, -4), (2, -22), (-14, -24)):
                out.append(path(t, f'M {P(x - 6, y + 4)} L {P(x + 6, y - 4)}', stroke=BERRY, width=4.5))
        return out
    if g == 'A3':   # gingerbread man
        body = ('M -6 -16 Q -22 -28 -8 -32 Q 0 -36 8 -32 Q 22 -28 6 -16 L 22 -12 Q 28 -8 22 -2 L 8 -4 L 18 24 Q 18 30 12 30 '
                'L 0 12 L -12 30 Q -18 30 -18 24 L -8 -4 L -22 -2 Q -28 -8 -22 -12 Z')
        out = [path(t, body, fill=c or '#b5651d', stroke=edge, width=2.5)]
        if not c:
            out += [ell(t, -4, -26, 2, fill=OUT), ell(t, 4, -26, 2, fill=OUT),
                    path(t, 'M -4 -21 Q 0 -18 4 -21', stroke=SNOW, width=1.5),
                    ell(t, 0, -8, 2.5, fill=BERRY), ell(t, 0, 0, 2.5, fill=HOLLY),
                    path(t, 'M -20 -7 L -14 -7 M 14 -7 L 20 -7 M -14 24 L -10 20 M 14 24 L 10 20', stroke=SNOW, width=1.5)]
        return out
    if g == 'B1':
        return [ell(t, 0, 0, 24, fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B2':
        return [poly(t, [0, -27, 27, 21, -27, 21], fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B3':
        return [rect(t, -22, -22, 44, 44, fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B4':
        return [poly(t, [0, -29, 23, 0, 0, 29, -23, 0], fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'C1':   # crescent moon
        return [path(t, 'M 8 -27 C -18 -24 -24 16 4 26 C 14 29 22 26 26 20 C 2 20 -8 -6 8 -27 Z',
                     fill=c or GOLDL, stroke=edge, width=2.5)]
    if g == 'C2':   # mitten
        return [path(t, 'M -14 26 L -16 -2 Q -26 -6 -24 -14 Q -22 -22 -14 -16 L -14 -18 Q -14 -30 2 -30 Q 18 -30 18 -14 L 16 26 Z',
                     fill=c or BERRY, stroke=edge, width=2.5),
                rect(t, -17, 18, 36, 10, fill=c or SNOW, stroke=edge, width=2)]
    if g == 'C3':   # fir tree
        return [poly(t, [0, -30, 14, -10, 7, -10, 20, 8, 10, 8, 24, 22, -24, 22, -10, 8, -20, 8, -7, -10, -14, -10],
                     fill=c or HOLLY, stroke=edge, width=2.5),
                rect(t, -5, 22, 10, 8, fill=c or WOOD, stroke=edge, width=2)]
    raise ValueError(g)
