"""The symbols on level 3's locks and reels, each drawn about t's origin in a box about 60
units across, shared by the cells that show them and by the clues that tell them."""
from kit import *

# ---- the symbol lock (puzzleb2): frame n shows SYMBOLS[n-1]
SYMBOLS = ('snowflake', 'bell', 'heart', 'moon')
# ---- the mitten lock (puzzleb3): frame n shows the knitted mitten of MITTENS[n-1]. All four are
# knitted of one cream wool with one berry-red motif each, so that only a close look tells them
# apart: from across the room they are four pale mittens alike.
MITTENS = ('heart', 'stripes', 'dots', 'star')
WOOL, WOOLD, KNIT, KNITD = '#f7eedb', '#d6c29c', '#c62838', '#8e1b25'


def lock_symbol(t, name, glow_on=False):
    """One of the symbol lock's four symbols; glow_on draws it as lit glass (the tree's clue)."""
    if name == 'snowflake':
        return [path(t, flake_d(24), stroke=OUT, width=7), path(t, flake_d(24), stroke='#e3f2fd' if glow_on else ICE, width=4)]
    if name == 'bell':
        return [path(t, 'M -22 14 Q -20 -6 -14 -16 Q -8 -26 0 -26 Q 8 -26 14 -16 Q 20 -6 22 14 Q 26 18 22 20 L -22 20 Q -26 18 -22 14 Z',
                     fill=lin(t, 0, -26, 0, 20, (0, GOLDL), (1, GOLD)), stroke=OUT, width=2.5),
                ell(t, 0, 24, 5, fill=GOLDD, stroke=OUT, width=2),
                path(t, 'M -12 4 Q -10 -12 -3 -18', stroke=WHITE, width=3, opacity=0.55)]
    if name == 'heart':
        return [path(t, heart_d(0, 0, 24), fill=lin(t, 0, -24, 0, 24, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5),
                ell(t, -9, -9, 5, 3, fill=WHITE, opacity=0.5)]
    if name == 'moon':
        return [path(t, 'M 8 -25 C -16 -22 -22 14 4 24 C 13 27 20 24 24 18 C 2 18 -8 -6 8 -25 Z',
                     fill=lin(t, -10, -20, 20, 20, (0, '#fff59d'), (1, GOLD)), stroke=OUT, width=2.5)]
    raise ValueError(name)


MITTEN_D = 'M -14 24 L -16 -2 Q -26 -6 -24 -14 Q -22 -22 -14 -16 L -14 -18 Q -14 -30 2 -30 Q 18 -30 18 -14 L 16 24 Z'


def mitten_shape(t, base, dark, frames=None):
    """A plain mitten of one colour, lit from the upper left, with its white cuff."""
    return [path(t, MITTEN_D, fill=lin(t, -20, -30, 18, 24, (0, base), (1, dark)), stroke=OUT, width=2.5, frames=frames),
            rect(t, -17, 16, 36, 10, fill=SNOW, stroke=OUT, width=2, frames=frames)]


def mitten(t, motif, frames=None):
    """One of the mitten lock's four mittens: cream wool, a ribbed red cuff, and its own motif
    knitted in red (a heart, three stripes, dots or a star)."""
    f = frames
    out = [path(t, MITTEN_D, fill=lin(t, -24, -30, 18, 24, (0, '#fffaf0'), (0.45, WOOL), (1, WOOLD)), stroke=OUT, width=2.5, frames=f),
           path(t, 'M -20 -14 Q -18 -8 -14 -6', stroke=WOOLD, width=1.5, frames=f)]
    if motif == 'heart':
        out.append(path(t, heart_d(2, -6, 9), fill=KNIT, stroke=KNITD, width=1.2, frames=f))
    elif motif == 'stripes':
        for y in (-18, -8, 2):
            out.append(path(t, f'M -13 {y} L 16.5 {y}', stroke=KNIT, width=4, frames=f))
    elif motif == 'dots':
        for (x, y) in ((-7, -20), (5, -20), (-1, -12), (11, -12), (-7, -4), (5, -4), (-1, 4), (11, 4)):
            out.append(ell(t, x, y, 2.3, fill=KNIT, frames=f))
    elif motif == 'star':
        out.append(poly(t, star_pts(2, -6, 10, 4.2), fill=KNIT, stroke=KNITD, width=1.2, frames=f))
    else:
        raise ValueError(motif)
    out.append(rect(t, -17, 14, 36, 12, fill=lin(t, 0, 14, 0, 26, (0, KNIT), (1, KNITD)), stroke=OUT, width=2, frames=f))
    for x in (-11, -5, 1, 7, 13):
        out.append(path(t, f'M {x} 16 L {x} 24', stroke=KNITD, width=1.4, frames=f))
    return out


def stitched(shapes, thread='#b3263a', edge='#6e1420', linen='#f3ead6'):
    """A picture sewn in one red thread: every fill becomes the thread and every outline its
    darker edge (a dark hole stays dark), so that only the shape tells what it is. Highlights
    (half-clear shapes) are left out."""
    out = []
    for s in shapes:
        if s.get('opacity', 1) < 1:
            continue
        g = dict(s)
        if 'fill' in g:
            g['fill'] = edge if g['fill'] == OUT else (linen if g['fill'] in (WHITE, SNOW) else thread)
        if 'stroke' in g:
            g['stroke'] = edge if g['stroke'] == OUT else thread
        out.append(g)
    return out


# ---- the reels: 26 symbols, frame n shows REELS[n-1]
REELS = ('heart', 'star', 'snowflake', 'tree', 'moon', 'sun', 'bell', 'cane', 'holly', 'drop', 'flower', 'ginger',
         'snowman', 'mitten', 'key', 'clover', 'carrot', 'fish', 'crown', 'apple', 'anchor', 'gem', 'note', 'bolt',
         'house', 'mug')


def reel_symbol(t, name):
    if name in ('snowflake', 'bell', 'heart', 'moon'):
        return lock_symbol(t, name)
    if name == 'star':
        return [poly(t, star_pts(0, 2, 27, 11), fill=lin(t, 0, -26, 0, 26, (0, GOLDL), (1, GOLD)), stroke=OUT, width=2.5)]
    if name == 'tree':
        return [poly(t, [0, -28, 13, -10, 7, -10, 19, 8, 10, 8, 23, 22, -23, 22, -10, 8, -19, 8, -7, -10, -13, -10],
                     fill=lin(t, 0, -28, 0, 22, (0, '#43a047'), (1, HOLLYD)), stroke=OUT, width=2.5),
                rect(t, -5, 22, 10, 7, fill=WOOD, stroke=OUT, width=2)]
    if name == 'sun':
        out = []
        for i in range(8):
            a = i * 45
            x0, y0 = pt_on(0, 0, 17, a)
            x1, y1 = pt_on(0, 0, 28, a)
            out.append(path(t, f'M {P(x0, y0)} L {P(x1, y1)}', stroke=OUT, width=7))
            out.append(path(t, f'M {P(x0, y0)} L {P(x1, y1)}', stroke='#ffb300', width=4))
        return out + [ell(t, 0, 0, 15, fill=rad(t, -4, -4, 18, (0, '#fff59d'), (1, '#ffb300')), stroke=OUT, width=2.5)]
    if name == 'cane':
        d = 'M 8 28 L 8 -10 C 8 -28 -20 -28 -20 -10'
        out = [path(t, d, stroke=OUT, width=16), path(t, d, stroke=SNOW, width=11)]
        for (x, y) in ((8, 22), (8, 9), (8, -4), (2, -21), (-13, -22)):
            out.append(path(t, f'M {P(x - 5, y + 4)} L {P(x + 5, y - 4)}', stroke=BERRY, width=4))
        return out
    if name == 'holly':
        return [path(t, leaf_d(-2, 4, 28, 200), fill=HOLLY, stroke=OUT, width=2),
                path(t, leaf_d(2, 4, 28, -20), fill=HOLLY, stroke=OUT, width=2),
                ell(t, -5, 4, 6, fill=BERRY, stroke=OUT, width=1.5), ell(t, 5, 4, 6, fill=BERRY, stroke=OUT, width=1.5),
                ell(t, 0, -5, 6, fill=BERRY, stroke=OUT, width=1.5)]
    if name == 'drop':
        return [path(t, 'M 0 -28 C 8 -14 20 0 20 10 C 20 22 10 28 0 28 C -10 28 -20 22 -20 10 C -20 0 -8 -14 0 -28 Z',
                     fill=lin(t, 0, -28, 0, 28, (0, '#64b5f6'), (1, '#1565c0')), stroke=OUT, width=2.5),
                ell(t, -8, 8, 4, 7, fill=WHITE, opacity=0.55)]
    if name == 'flower':
        out = []
        for i in range(5):
            x, y = pt_on(0, 0, 14, -90 + i * 72)
            out.append(ell(t, x, y, 11, fill='#f06292', stroke=OUT, width=2))
        return out + [ell(t, 0, 0, 9, fill=GOLDL, stroke=OUT, width=2)]
    if name == 'ginger':
        body = ('M -6 -14 Q -20 -26 -8 -29 Q 0 -32 8 -29 Q 20 -26 6 -14 L 20 -10 Q 26 -6 20 0 L 8 -2 L 16 22 Q 16 28 10 28 '
                'L 0 11 L -10 28 Q -16 28 -16 22 L -8 -2 L -20 0 Q -26 -6 -20 -10 Z')
        return [path(t, body, fill='#b5651d', stroke=OUT, width=2.5), ell(t, -4, -23, 2, fill=OUT), ell(t, 4, -23, 2, fill=OUT),
                ell(t, 0, -6, 2.5, fill=BERRY), ell(t, 0, 2, 2.5, fill=HOLLY)]
    if name == 'snowman':
        return [ell(t, 0, 12, 16, fill=SNOW, stroke=OUT, width=2.5), ell(t, 0, -12, 11, fill=SNOW, stroke=OUT, width=2.5),
                rect(t, -11, -26, 22, 4, fill=OUT), rect(t, -7, -34, 14, 9, fill=OUT),
                ell(t, -4, -14, 1.8, fill=OUT), ell(t, 4, -14, 1.8, fill=OUT), poly(t, [0, -11, 9, -9, 0, -8], fill=FLAME),
                rect(t, -11, -3, 22, 4, fill=BERRY)]
    if name == 'mitten':
        return mitten_shape(t.sub(0, 0, 0.9), BERRY, BERRYD)
    if name == 'key':
        return [ell(t, -12, -12, 11, fill=GOLD, stroke=OUT, width=2.5), ell(t, -12, -12, 4.5, fill=OUT),
                path(t, 'M -4 -4 L 22 22 M 12 12 L 6 18 M 18 18 L 12 24', stroke=OUT, width=7),
                path(t, 'M -4 -4 L 22 22 M 12 12 L 6 18 M 18 18 L 12 24', stroke=GOLD, width=3.5)]
    if name == 'clover':
        out = []
        for a in (-45, 45, 135, 225):
            x, y = pt_on(0, -2, 11, a)
            out.append(ell(t, x, y, 10, fill='#43a047', stroke=OUT, width=2))
        return out + [path(t, 'M 0 0 Q 4 16 12 26', stroke=OUT, width=5), path(t, 'M 0 0 Q 4 16 12 26', stroke='#43a047', width=2.5)]
    if name == 'carrot':
        return [path(t, 'M -8 -12 L 8 -12 L 1 28 L -1 28 Z', fill='#fb8c00', stroke=OUT, width=2.5),
                path(t, 'M -4 -4 L 2 -4 M -2 6 L 3 6 M -2 14 L 2 14', stroke='#e65100', width=1.5),
                path(t, 'M 0 -12 L -8 -28 M 0 -12 L 0 -30 M 0 -12 L 8 -28', stroke=HOLLY, width=4)]
    if name == 'fish':
        return [path(t, 'M -22 0 C -12 -16 12 -16 18 0 C 12 16 -12 16 -22 0 Z', fill='#26a69a', stroke=OUT, width=2.5),
                path(t, 'M 16 0 L 28 -12 L 28 12 Z', fill='#26a69a', stroke=OUT, width=2.5), ell(t, -12, -3, 2.5, fill=OUT)]
    if name == 'crown':
        return [path(t, 'M -24 16 L -26 -16 L -12 0 L 0 -22 L 12 0 L 26 -16 L 24 16 Z',
                     fill=lin(t, 0, -22, 0, 16, (0, GOLDL), (1, GOLD)), stroke=OUT, width=2.5),
                rect(t, -24, 12, 48, 8, fill=GOLDD, stroke=OUT, width=2), ell(t, 0, 4, 4, fill=BERRY, stroke=OUT, width=1.2)]
    if name == 'apple':
        return [path(t, 'M 0 -12 C 14 -24 28 -10 22 8 C 18 22 8 26 0 22 C -8 26 -18 22 -22 8 C -28 -10 -14 -24 0 -12 Z',
                     fill=lin(t, -20, -20, 20, 20, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5),
                path(t, 'M 0 -12 L 2 -24', stroke=WOODD, width=3), path(t, leaf_d(2, -20, 12, -30), fill=HOLLY, stroke=OUT, width=1)]
    if name == 'anchor':
        d = 'M 0 -18 L 0 24 M -14 -6 L 14 -6 M -22 8 Q -18 24 0 24 Q 18 24 22 8'
        return [ell(t, 0, -22, 6, stroke=OUT, width=6), path(t, d, stroke=OUT, width=8),
                ell(t, 0, -22, 6, stroke='#546e7a', width=3), path(t, d, stroke='#546e7a', width=4)]
    if name == 'gem':
        return [poly(t, [-22, -8, -12, -20, 12, -20, 22, -8, 0, 24], fill=lin(t, -20, -20, 20, 20, (0, '#ce93d8'), (1, '#6a1b9a')),
                     stroke=OUT, width=2.5),
                path(t, 'M -22 -8 L 22 -8 M -6 -20 L -10 -8 L 0 24 M 6 -20 L 10 -8 L 0 24', stroke=OUT, width=1.2, opacity=0.6)]
    if name == 'note':
        return [ell(t, -10, 18, 9, 7, fill=OUT), ell(t, 14, 12, 9, 7, fill=OUT),
                path(t, 'M -2 18 L -2 -22 L 22 -28 L 22 12', stroke=OUT, width=4),
                path(t, 'M -2 -14 L 22 -20', stroke=OUT, width=4)]
    if name == 'bolt':
        return [poly(t, [6, -28, -16, 4, -2, 4, -8, 28, 16, -6, 2, -6], fill='#fdd835', stroke=OUT, width=2.5)]
    if name == 'house':
        return [poly(t, [0, -26, 24, -4, 18, -4, 18, 22, -18, 22, -18, -4, -24, -4], fill=CREAM, stroke=OUT, width=2.5),
                poly(t, [0, -26, 24, -4, -24, -4], fill=BERRY, stroke=OUT, width=2.5),
                rect(t, -5, 8, 10, 14, fill=WOOD, stroke=OUT, width=2)]
    if name == 'mug':
        return [rrect(t, -18, -16, 30, 38, 5, fill='#8d6e63', stroke=OUT, width=2.5),
                path(t, 'M 12 -8 Q 26 -8 26 4 Q 26 14 12 14', stroke=OUT, width=6),
                path(t, 'M 12 -8 Q 26 -8 26 4 Q 26 14 12 14', stroke='#8d6e63', width=3),
                path(t, 'M -10 -22 Q -6 -28 -10 -34 M 2 -22 Q 6 -28 2 -34', stroke=SNOW, width=2.5, opacity=0.8)]
    raise ValueError(name)


def digit(t, d, size, color, frames=None):
    """A digit as the lock's wheels and the stove's door show it."""
    return [text(t, 0, size * 0.36, str(d), size, color, frames=frames)]
