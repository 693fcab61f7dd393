"""The small figures level 4 draws in more than one place, each about t's origin in a box about
50 units across: the five ornaments of the colour box's lock (its cells show them, the window on
the right wall tells them) and the gingerbread man who marks the rose board's drawing."""
from kit import *

from .layout import GINGER, GINGERD, GINGERL

# ---- the colour box's lock (puzzled1): frame n shows ORNAMENTS[n-1], each in its own colour
ORNAMENTS = ('star', 'heart', 'bell', 'tree', 'moon')
# the ornaments hanging in the window's top, left to right: the code of the colour box's lock
WINDOW_CODE = ('moon', 'heart', 'star', 'bell', 'tree')


def ornament(t, name, frames=None):
    """One of the five ornaments: a gold star, a red heart, a silver bell, a green tree, a blue moon."""
    f = frames
    if name == 'star':
        return [poly(t, star_pts(0, 1, 22, 9), fill=lin(t, 0, -22, 0, 22, (0, '#fff59d'), (1, GOLD)), stroke=OUT, width=2.5, frames=f),
                poly(t, star_pts(0, -1, 12, 5), fill=WHITE, opacity=0.35, frames=f)]
    if name == 'heart':
        return [path(t, heart_d(0, 1, 21), fill=lin(t, 0, -21, 0, 22, (0, '#ff6f6f'), (1, BERRYD)), stroke=OUT, width=2.5, frames=f),
                ell(t, -8, -7, 5, 3, fill=WHITE, opacity=0.5, frames=f)]
    if name == 'bell':
        return [path(t, 'M -19 12 Q -17 -6 -12 -14 Q -7 -22 0 -22 Q 7 -22 12 -14 Q 17 -6 19 12 Q 22 16 19 17 L -19 17 Q -22 16 -19 12 Z',
                     fill=lin(t, -19, 0, 19, 0, (0, '#eceff1'), (0.45, WHITE), (1, SILVERD)), stroke=OUT, width=2.5, frames=f),
                ell(t, 0, 20, 4.5, fill='#78909c', stroke=OUT, width=1.8, frames=f),
                path(t, 'M 0 -22 L 0 -27', stroke=OUT, width=3, frames=f),
                path(t, 'M -10 4 Q -9 -9 -3 -15', stroke=WHITE, width=3, opacity=0.7, frames=f)]
    if name == 'tree':
        return [poly(t, [0, -24, 14, -6, 8, -6, 19, 10, -19, 10, -8, -6, -14, -6], fill=lin(t, 0, -24, 0, 10, (0, '#66bb6a'), (1, HOLLYD)),
                     stroke=OUT, width=2.5, frames=f),
                rect(t, -4, 10, 8, 9, fill=WOOD, stroke=OUT, width=2, frames=f),
                ell(t, -5, 2, 2.4, fill=GOLDL, frames=f), ell(t, 6, -6, 2.2, fill=BERRY, frames=f), ell(t, 3, 6, 2.2, fill=GOLDL, frames=f)]
    if name == 'moon':
        return [path(t, 'M 6 -22 C -14 -19 -19 12 3 21 C 11 24 17 21 21 16 C 2 16 -7 -5 6 -22 Z',
                     fill=lin(t, -12, -20, 18, 20, (0, '#bbdefb'), (1, '#1e6fd9')), stroke=OUT, width=2.5, frames=f),
                ell(t, -4, -4, 2.5, fill=WHITE, opacity=0.6, frames=f)]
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
