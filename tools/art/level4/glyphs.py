"""The small figures level 4 draws in more than one place, each about t's origin in a box about
50 units across: the five ornaments of the colour box's lock (its cells show them, the window on
the right wall tells them) and the gingerbread man who marks the rose board's drawing."""
from kit import *

from .layout import GINGER, GINGERD, GINGERL

# ---- the colour box's lock (puzzled1): frame n shows ORNAMENTS[n-1], all of gilded glass
ORNAMENTS = ('star', 'heart', 'bell', 'tree', 'moon')
# the ornaments hanging in the window's top, left to right: the code of the colour box's lock
WINDOW_CODE = ('moon', 'heart', 'star', 'bell', 'tree')


GILT, GILTL, GILTD = GOLD, '#fff3b0', '#a86d00'     # the ornaments are all of one gilded glass


def _gilt(t, y0, y1):
    return lin(t, -14, y0, 14, y1, (0, GILTL), (0.45, GOLDL), (0.8, GILT), (1, GILTD))


def ornament(t, name, frames=None):
    """One of the five gilded glass ornaments: a star, a heart, a bell, a tree, a moon. All five
    are of one gold, so that only their shapes tell them apart: from across the room they are
    five gold glints alike."""
    f = frames
    if name == 'star':
        return [poly(t, star_pts(0, 1, 22, 9), fill=_gilt(t, -22, 22), stroke=OUT, width=2.5, frames=f),
                poly(t, star_pts(-2, -2, 9, 4), fill=WHITE, opacity=0.45, frames=f)]
    if name == 'heart':
        return [path(t, heart_d(0, 1, 21), fill=_gilt(t, -21, 22), stroke=OUT, width=2.5, frames=f),
                ell(t, -8, -7, 5, 3, fill=WHITE, opacity=0.55, frames=f)]
    if name == 'bell':
        return [path(t, 'M -19 12 Q -17 -6 -12 -14 Q -7 -22 0 -22 Q 7 -22 12 -14 Q 17 -6 19 12 Q 22 16 19 17 L -19 17 Q -22 16 -19 12 Z',
                     fill=_gilt(t, -22, 17), stroke=OUT, width=2.5, frames=f),
                ell(t, 0, 20, 4.5, fill=GILTD, stroke=OUT, width=1.8, frames=f),
                path(t, 'M 0 -22 L 0 -27', stroke=OUT, width=3, frames=f),
                path(t, 'M -10 4 Q -9 -9 -3 -15', stroke=WHITE, width=3, opacity=0.6, frames=f)]
    if name == 'tree':
        return [poly(t, [0, -24, 14, -6, 8, -6, 19, 10, -19, 10, -8, -6, -14, -6], fill=_gilt(t, -24, 10), stroke=OUT, width=2.5, frames=f),
                rect(t, -4, 10, 8, 9, fill=GILTD, stroke=OUT, width=2, frames=f),
                path(t, 'M -6 -8 L -1 -18', stroke=WHITE, width=2.5, opacity=0.55, frames=f)]
    if name == 'moon':
        return [path(t, 'M 6 -22 C -14 -19 -19 12 3 21 C 11 24 17 21 21 16 C 2 16 -7 -5 6 -22 Z', fill=_gilt(t, -20, 20), stroke=OUT, width=2.5, frames=f),
                path(t, 'M -4 -8 Q -7 2 -2 10', stroke=WHITE, width=2.5, opacity=0.55, frames=f)]
    raise ValueError(name)


def gingerbread(t, frames=None):
    """The gingerbread man, about 60 units tall, arms out, white icing and two buttons."""
    f = frames
    body = ('M 0 -29 C 9 -29 12 -22 11 -15 C 10 -11 8 -10 7 -9 L 24 -7 C 30 -6 30 3 24 3 L 11 4 L 17 22 '
            'C 19 29 11 31 8 26 L 0 14 L -8 26 C -11 31 -19 29 -17 22 L -11 4 L -24 3 C -30 3 -30 -6 -24 -7 L -7 -9 '
            'C -8 -10 -10 -11 -11 -15 C -12 -22 -9 -29 0 -29 Z')
    return [ell(t, 0, 30, 20, 4, fill=BLACK, opacity=0.25, frames=f),
            path(t, body, fill=rad(t, -6, -12, 38, (0, GINGERL), (0.6, GINGER), (1, GINGERD)), stroke=OUT, width=2.5, frames=f),
            path(t, 'M -19 -4 Q -17 -1 -19 1 M 19 -4 Q 17 -1 19 1 M -12 22 Q -10 20 -13 18 M 12 22 Q 10 20 13 18',
                 stroke=WHITE, width=2, frames=f),
            ell(t, -4, -19, 1.8, fill=OUT, frames=f), ell(t, 4, -19, 1.8, fill=OUT, frames=f),
            path(t, 'M -4 -14 Q 0 -11 4 -14', stroke=OUT, width=1.6, frames=f),
            ell(t, 0, -4, 2.4, fill=BERRY, stroke=OUT, width=1, frames=f), ell(t, 0, 4, 2.4, fill=HOLLY, stroke=OUT, width=1, frames=f)]
