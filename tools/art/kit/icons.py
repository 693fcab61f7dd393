"""Small pictures that say what a number is without a word: a clock for a time, a cup for a score."""
from .geometry import star_pts
from .palette import BERRY, BLACK, GOLD, GOLDL, ICE, OUT, SNOW, WHITE, WOOD
from .shapes import ell, path, poly, rect, rrect


def clock_icon(t):
    """An alarm clock about t's origin, some 50 across: the time plates' icon."""
    return [ell(t, 0, 2, 26, fill=BLACK, opacity=0.2),
            ell(t, -10, -24, 8, fill=BERRY, stroke=OUT, width=2),
            ell(t, 10, -24, 8, fill=BERRY, stroke=OUT, width=2),
            ell(t, 0, 0, 25, fill=SNOW, stroke=OUT, width=3),
            ell(t, 0, 0, 19, stroke=ICE, width=2),
            path(t, 'M 0 -17 L 0 -13 M 0 13 L 0 17 M -17 0 L -13 0 M 13 0 L 17 0', stroke=OUT, width=2.5),
            path(t, 'M 0 0 L 0 -12 M 0 0 L 9 5', stroke=OUT, width=3.5),
            ell(t, 0, 0, 3, fill=BERRY)]


def cup_icon(t):
    """A gold cup about t's origin, some 50 across: the score plates' icon."""
    handles = 'M -14 -20 C -32 -20 -30 4 -10 4 M 14 -20 C 32 -20 30 4 10 4'
    return [path(t, handles, stroke=OUT, width=7), path(t, handles, stroke=GOLD, width=3.5),
            path(t, 'M -18 -24 L 18 -24 Q 18 8 0 12 Q -18 8 -18 -24 Z', fill=GOLD, stroke=OUT, width=3),
            rect(t, -4, 10, 8, 10, fill=GOLD, stroke=OUT, width=2),
            rrect(t, -14, 18, 28, 9, 3, fill=WOOD, stroke=OUT, width=2.5),
            path(t, 'M -12 -18 Q -12 0 -4 4', stroke=WHITE, width=3, opacity=0.6),
            poly(t, star_pts(0, -8, 7, 3), fill=GOLDL)]
