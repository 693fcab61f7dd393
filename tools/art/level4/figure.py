"""The figure of the rose board's trace drawing, in the drawing's own coordinates (stage units in
its close-up "s5"): a rose bud in the middle, three leaves at the ends of three stems, and four
thorny brambles between them. The puzzle's checkpoints and forbidden areas are these parts; the
board shows the same figure as a picture in the other views, and the folded sheet tells the way
round it. Every box below is what the drawing's touches are measured by (its bounding box)."""
from kit import *

from .glyphs import gingerbread

HUB = (0, -22)                           # r1, the bud (the marker rests on it)
LEAVES = {2: (0, -186), 4: (150, 70), 3: (-150, 70)}   # checkpoint -> the middle of its leaf
THORNS = {1: (70, -180, 80, 80), 2: (-150, -180, 80, 80), 3: (-90, 88, 70, 62), 4: (20, 88, 70, 62)}  # x, y, w, h
BUD_R, LEAF_R, MAN = 28, 26, 64          # the bud's and a leaf's half size; the marker's size
PAPER = '#f7efdc'
STEM, STEMD = '#558b2f', '#33691e'
CRAYON, CRAYOND = '#e53935', '#b71c1c'


def checkpoint(k):
    return HUB if k == 1 else LEAVES[k]


def stems(t, frames=None):
    """The three stems from the bud to the leaves, with a dotted crayon guide along each."""
    out = []
    for k, (x, y) in LEAVES.items():
        hx, hy = HUB
        mx, my = (hx + x) / 2 + (6 if k != 2 else 5), (hy + y) / 2 + (-6 if k != 2 else 0)
        d = f'M {P(hx, hy)} Q {P(mx, my)} {P(x, y)}'
        out += [path(t, d, stroke=STEMD, width=9, frames=frames), path(t, d, stroke=STEM, width=5, frames=frames)]
        n = 9
        for i in range(1, n):
            u = i / n
            px = (1 - u) ** 2 * hx + 2 * u * (1 - u) * mx + u * u * x
            py = (1 - u) ** 2 * hy + 2 * u * (1 - u) * my + u * u * y
            out.append(ell(t, px, py, 2.2, fill=CRAYOND, opacity=0.55, frames=frames))
    return out


def bud(t, frames=None):
    """The rose bud in the middle: the first checkpoint, and where the way starts and comes back."""
    out = [hitbox(t, -BUD_R, -BUD_R, 2 * BUD_R, 2 * BUD_R, frames=frames),
           ell(t, 0, 0, BUD_R - 1, fill=rad(t, -8, -8, BUD_R + 6, (0, '#ff8a80'), (0.6, '#e53950'), (1, '#8e1b2e')), stroke=OUT, width=2.5, frames=frames)]
    for a, r in ((200, 16), (320, 15), (80, 14)):
        x, y = pt_on(0, 0, 9, a)
        out.append(path(t, f'M {P(x - r * 0.6, y)} Q {P(x, y - r * 0.8)} {P(x + r * 0.6, y)}', stroke='#7f1020', width=2.2, frames=frames))
    out += [path(t, 'M -8 2 Q 0 -10 8 2 Q 0 8 -8 2 Z', fill='#ad1435', stroke=OUT, width=1.5, frames=frames),
            ell(t, -9, -11, 5, 3, fill=WHITE, opacity=0.45, frames=frames)]
    return out


def leaf(t, frames=None):
    """A cluster of three rose leaves round a gold bead: one of the three ends of the way."""
    out = [hitbox(t, -LEAF_R, -LEAF_R, 2 * LEAF_R, 2 * LEAF_R, frames=frames),
           ell(t, 0, 0, LEAF_R - 2, fill=rad(t, 0, 0, LEAF_R, (0, '#fff59d', 0.45), (1, '#fff59d', 0)), frames=frames)]
    for a in (-90, 30, 150):
        x, y = pt_on(0, 0, 2, a)
        out += [path(t, leaf_d(x, y, LEAF_R - 1, a), fill=lin(t, -20, -20, 20, 20, (0, '#aed581'), (0.5, '#7cb342'), (1, STEMD)), stroke=OUT, width=2, frames=frames),
                path(t, f'M {P(x, y)} L {P(*pt_on(x, y, LEAF_R - 6, a))}', stroke=STEMD, width=1.2, frames=frames)]
    out.append(ell(t, 0, 0, 6.5, fill=rad(t, -2, -2, 8, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5, frames=frames))
    return out


def bramble(t, frames=None):
    """A thorny bramble filling its 100 by 100 box from the origin: dark stems crossing, thorns
    on every stem, a few dark berries."""
    out = [hitbox(t, 0, 0, 100, 100, frames=frames),
           rrect(t, 0, 0, 100, 100, 22, fill=rad(t, 50, 50, 70, (0, '#3e2723', 0.35), (1, '#3e2723', 0.05)), frames=frames)]
    stems_ = ((4, 88, 96, 30, 40, 6), (6, 20, 94, 92, 64, 16), (22, 98, 78, 4, 100, 62), (2, 56, 98, 48, 50, 100), (12, 6, 88, 70, 8, 76))
    for (x0, y0, x1, y1, cx, cy) in stems_:
        d = f'M {P(x0, y0)} Q {P(cx, cy)} {P(x1, y1)}'
        out += [path(t, d, stroke='#1b0f0a', width=8, frames=frames), path(t, d, stroke='#5d4037', width=4, frames=frames)]
        for u in (0.15, 0.32, 0.5, 0.68, 0.85):
            px = (1 - u) ** 2 * x0 + 2 * u * (1 - u) * cx + u * u * x1
            py = (1 - u) ** 2 * y0 + 2 * u * (1 - u) * cy + u * u * y1
            out.append(poly(t, [px - 4, py, px + 4, py, px, py - 12], fill='#2e1b12', stroke=OUT, width=1, frames=frames))
            out.append(poly(t, [px - 4, py, px + 4, py, px + 1, py + 11], fill='#2e1b12', stroke=OUT, width=1, frames=frames))
    for (x, y) in ((30, 40), (70, 70), (62, 28), (24, 74)):
        out += [ell(t, x, y, 4.5, fill='#4a148c', stroke=OUT, width=1, frames=frames), ell(t, x - 1.5, y - 1.5, 1.3, fill=WHITE, opacity=0.6, frames=frames)]
    return out


def marker(t, frames=None):
    """The marker the player drags: the gingerbread man, a finger wide."""
    return [hitbox(t, -MAN / 2, -MAN / 2, MAN, MAN, frames=frames)] + gingerbread(t.sub(0, 0, 0.92), frames=frames)


def start_mark(t, frames=None):
    """A ring of crayon round the bud: the drawing is under way."""
    r = BUD_R + 7
    return [ell(t, 0, 0, r, stroke=CRAYON, width=3, opacity=0.9, frames=frames),
            ell(t, 0, 0, r + 5, fill=rad(t, 0, 0, r + 8, (0, CRAYON, 0), (0.7, CRAYON, 0), (0.85, CRAYON, 0.3), (1, CRAYON, 0)), frames=frames)]


def figure_children(p, x, y, k, home, frames=None, marker_too=True):
    """The figure's parts as placements of their symbols (p: the level's prefix) for a picture
    of the figure whose drawing origin is at (x, y), k times its size: brambles, leaves, the bud
    and, at home, the marker."""
    out = [child(f'{p}Thorns', x + bx * k, y + by * k, sx=w * k / 100.0, sy=h * k / 100.0, frames=frames)
           for (bx, by, w, h) in THORNS.values()]
    out += [child(f'{p}Leaf', x + lx * k, y + ly * k, scale=k, frames=frames) for (lx, ly) in LEAVES.values()]
    out.append(child(f'{p}Bud', x + HUB[0] * k, y + HUB[1] * k, scale=k, frames=frames))
    if marker_too:
        out.append(child(f'{p}Marker', x + home[0] * k, y + home[1] * k, scale=k, frames=frames))
    return out


def traced_line(t, frames=None):
    """The red crayon line along the whole way, as a solved drawing shows it."""
    d = f'M {P(*HUB)}'
    for k in (2, 1, 4, 1, 3):
        d += f' L {P(*checkpoint(k))}'
    return [path(t, d, stroke=CRAYON, width=3.5, frames=frames)]
