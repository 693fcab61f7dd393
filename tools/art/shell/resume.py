"""The resume mark: the tile of a level left in progress carries it on the level select. A gold
badge on the tile's upper corner, a play arrow inside an arrow that turns round it: the level
goes on where it was left."""
import math

from kit import *

TURN_R = 21
TURN_FROM, TURN_TO = -75, 195      # degrees, clockwise from the right: open at the upper left


def turn_head():
    """The turning arrow's head at its end, pointing on along the circle."""
    a = math.radians(TURN_TO)
    end_x, end_y = pt_on(0, 0, TURN_R, TURN_TO)
    along = (-math.sin(a), math.cos(a))         # the way the arrow turns there
    out = (math.cos(a), math.sin(a))            # away from the middle
    tip = (end_x + along[0] * 11, end_y + along[1] * 11)
    return [end_x + out[0] * 8, end_y + out[1] * 8, tip[0], tip[1], end_x - out[0] * 8, end_y - out[1] * 8]


def build_resume_mark(art):
    turn = arc_d(0, 0, TURN_R, TURN_FROM, TURN_TO)
    art.sym('shellResumeMark',
            [ell(I, 3, 5, 34, fill=BLACK, opacity=0.25),
             ell(I, 0, 0, 34, fill=GOLD, stroke=OUT, width=3),
             ell(I, -6, -12, 20, 11, fill=GOLDL, opacity=0.55),
             rawpath(turn, stroke=OUT, width=9), rawpath(turn, stroke=WHITE, width=5),
             poly(I, turn_head(), fill=WHITE, stroke=OUT, width=2.5),
             poly(I, [-6, -10, 11, 0, -6, 10], fill=WHITE, stroke=OUT, width=2.5)],
            note='Shown on an open tile whose level was left in progress; entering it takes the player back there.')
    # every level button carries it, hidden, on its open look
    for n in range(1, 7):
        art[f'shellLevelButton{n}']['children'].append(
            child('shellResumeMark', 84, -70, name='resume_mc', frames=2, visible=False))
