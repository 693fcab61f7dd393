"""Wall A, left: the front door, the peg shelf and its hat, the notice board, the flower pot."""
import random

from kit import *
from kit.opened import door_open

from .layout import TRIM
from .items import draw_item


# ---------------------------------------------------------------- the front door (room anchor 175, 505)
def door_shapes(t, state):
    """Front door, origin at the middle of its sill. state 1 shut, 2 key in, 3 ajar, 4 open."""
    R, RD, RL = '#b3261e', '#7f1a14', '#d84b3f'
    out = [rect(t, -80, -412, 160, 412, fill=hshade(t, -80, 80, '#fffaf0', CREAMD, TRIM), stroke=OUT, width=2.5),
           rect(t, -80, -412, 160, 10, fill=CREAMD),
           rect(t, -66, -398, 132, 398, fill='#3b2414')]
    if state in (3, 4):
        # the door swung open into the room on its hinges at the left: ajar (3), wide open (4); the
        # snowy night beyond, the room's warm light falling out across the step
        out += night_view(t, -66, -398, 66, 0, seed=11)
        for (x, h) in ((-40, 90), (20, 120), (50, 70)):
            out.append(poly(t, [x, -110 - h, x + 24, -100, x - 24, -100], fill=HOLLYD, stroke=OUT, width=1.5))
            out.append(poly(t, [x, -110 - h * 0.6, x + 28, -80, x - 28, -80], fill=HOLLYD, stroke=OUT, width=1.5))
        out.append(path(t, 'M -66 0 L 66 0 L 40 -30 L -40 -30 Z', fill=GOLDL, opacity=0.28 if state == 4 else 0.14))
        out += door_open(t, -66, -398, 0, 132, 46 if state == 3 else 112, R, RD, side=-1, thick=9)
        if state == 3:
            out.append(ell(t, -66 + 132 * 0.69 - 10, -196, 6, 8, fill=GOLD, stroke=OUT, width=1.5))
        return out
    out.append(rect(t, -64, -396, 128, 396, fill=hshade(t, -64, 64, RL, RD, R), stroke=OUT, width=2.5))
    out.append(rect(t, -60, -392, 10, 388, fill=RL, opacity=0.5))
    out += wood_grain(t, -60, -394, 120, 392, RD, 71, lines=9, opacity=0.18, vertical=True, knots=False)
    # arched window in the top of the door
    out.append(path(t, 'M -40 -250 L -40 -330 Q 0 -380 40 -330 L 40 -250 Z', fill=TRIM, stroke=OUT, width=2))
    out += [path(t, 'M -32 -258 L -32 -326 Q 0 -366 32 -326 L 32 -258 Z', fill=NIGHT)]
    out.append(path(t, 'M -32 -275 Q 0 -290 32 -278 L 32 -258 L -32 -258 Z', fill=SNOW))
    for (x, y) in ((-18, -330), (10, -345), (20, -312), (-8, -300)):
        out.append(ell(t, x, y, 1.8, fill=SNOW))
    out.append(path(t, 'M 0 -364 L 0 -258 M -32 -305 L 32 -305', stroke=TRIM, width=4))
    # lower panels
    # sunk panels: shaded under their top edge, lit along their bottom
    for (py, ph) in ((-226, 90), (-116, 96)):
        out.append(rrect(t, -48, py, 96, ph, 6, fill=lin(t, 0, py, 0, py + ph, [(0, '#5e130e'), (0.25, RD), (1, '#9a2a22')]),
                         stroke=OUT, width=1.5))
    out.append(rrect(t, -42, -220, 84, 8, 3, fill=RL, opacity=0.4))
    # wreath
    for i in range(14):
        x, y = pt_on(0, -180, 26, i * 360 / 14)
        out.append(path(t, leaf_d(x, y, 13, i * 360 / 14 + 100), fill=HOLLY if i % 2 else HOLLYD, stroke=OUT, width=1))
    for i in range(5):
        x, y = pt_on(0, -180, 26, 30 + i * 72)
        out.append(ell(t, x, y, 3.5, fill=BERRY, stroke=OUT, width=1))
    out.append(path(t, 'M -8 -156 L 0 -150 L 8 -156 L 12 -140 L 0 -148 L -12 -140 Z', fill=BERRY, stroke=OUT, width=1.2))
    # handle and keyhole plate
    out.append(rrect(t, 40, -206, 16, 44, 6, fill=GOLD, stroke=OUT, width=2))
    out.append(ell(t, 48, -196, 5.5, fill=GOLDL, stroke=OUT, width=1.5))
    out.append(ell(t, 48, -176, 3, fill=OUT))
    out.append(poly(t, [46, -175, 50, -175, 51, -167, 45, -167], fill=OUT))
    if state == 2:
        kt = t.sub(66, -172, 0.55)
        out += draw_item(30, kt)
    return out


# ---------------------------------------------------------------- wall shelf with pegs (room anchor 302, 112)
def hat_shapes(t, x, y, s=1.0):
    """A red bobble hat hanging from a peg at (x, y)."""
    H, HD = BERRY, BERRYD
    out = [path(t, f'M {P(x - 16 * s, y + 38 * s)} Q {P(x - 16 * s, y + 4 * s)} {P(x, y + 2 * s)} Q {P(x + 16 * s, y + 4 * s)} {P(x + 16 * s, y + 38 * s)} Z',
                fill=H, stroke=OUT, width=2),
           path(t, f'M {P(x - 8 * s, y + 10 * s)} L {P(x - 9 * s, y + 36 * s)} M {P(x, y + 6 * s)} L {P(x, y + 36 * s)} M {P(x + 8 * s, y + 10 * s)} L {P(x + 9 * s, y + 36 * s)}',
                stroke=HD, width=1.5),
           rrect(t, x - 19 * s, y + 32 * s, 38 * s, 12 * s, 5 * s, fill=SNOW, stroke=OUT, width=2),
           ell(t, x, y + 1 * s, 8 * s, fill=SNOW, stroke=OUT, width=2)]
    if t.k > 2:
        out.append(path(t, f'M {P(x - 14 * s, y + 24 * s)} Q {P(x, y + 20 * s)} {P(x + 14 * s, y + 24 * s)}', stroke=SNOW, width=3))
    return out


def peg_shelf_shapes(t, with_crystal=True):
    out = soft_shadow(t, 0, 4, 40, 3) + [rect(t, -42, -8, 84, 8, fill=WOOD2, stroke=OUT, width=2),
           poly(t, [-34, 0, -26, 0, -30, 12], fill=WOOD, stroke=OUT, width=1.5),
           poly(t, [34, 0, 26, 0, 30, 12], fill=WOOD, stroke=OUT, width=1.5),
           rrect(t, -42, 20, 84, 10, 3, fill=WOOD, stroke=OUT, width=2),
           ell(t, -20, 28, 4, fill=WOODD, stroke=OUT, width=1.5),
           ell(t, 20, 28, 4, fill=WOODD, stroke=OUT, width=1.5)]
    if with_crystal:
        out += draw_item(18, t.sub(-16, -16, 0.22))
    # a little snow globe as decoration
    out += [ell(t, 20, -16, 9, fill=ICE, stroke=OUT, width=1.5), rect(t, 12, -9, 16, 5, fill=WOOD, stroke=OUT, width=1.5),
            ell(t, 18, -18, 3, fill=SNOW)]
    return out


def cap_shapes(t, state):
    """The hat on its peg: state 1 hangs on the right peg (over the corkscrew), 2 moved to the left peg."""
    if state == 1:
        return hat_shapes(t, 20, 30, 1.0)
    return hat_shapes(t, -20, 30, 1.0)


# ---------------------------------------------------------------- notice board (room anchor 304, 255)
def notice_board_shapes(t):
    out = [rect(t, -46, -48, 92, 96, fill=vshade(t, -48, 48, WOOD2, WOODD, WOOD), stroke=OUT, width=2.5),
           rect(t, -40, -42, 80, 84, fill=rad(t, -10, -12, 70, [(0, '#d9ae74'), (0.7, '#c79a5f'), (1, '#a97d45')])),
           rect(t, -40, -42, 80, 5, fill=BLACK, opacity=0.18)]
    rnd = random.Random(9)
    for _ in range(40):
        out.append(ell(t, -38 + 76 * rnd.random(), -40 + 80 * rnd.random(), 0.9, fill=WOODD, opacity=0.5))
    # a child's drawing of a snowman
    out += [rect(t, -36, -38, 30, 36, fill=SNOW, stroke=OUT, width=1.2),
            ell(t, -21, -12, 7, fill=SNOW, stroke=NAVY, width=1.2), ell(t, -21, -24, 5, fill=SNOW, stroke=NAVY, width=1.2),
            rect(t, -25, -33, 8, 4, fill=NAVY), path(t, 'M -21 -23 L -16 -22', stroke=FLAME, width=1.2),
            ell(t, -21, -40, 2, fill=BERRY, stroke=OUT, width=0.8)]
    # a photo of a little house
    out += [rect(t, 2, -36, 30, 26, fill=SNOW, stroke=OUT, width=1.2), rect(t, 5, -33, 24, 18, fill=ICE),
            poly(t, [10, -21, 17, -28, 24, -21], fill=BERRY), rect(t, 12, -21, 10, 6, fill=WOOD2),
            ell(t, 17, -38, 2, fill=GOLD, stroke=OUT, width=0.8)]
    # a paper snowflake
    out += [path(t.sub(-30, 30), flake_d(8, twigs=False), stroke=SNOW, width=3), ell(t, -30, 21, 2, fill=HOLLY, stroke=OUT, width=0.8)]
    return out


# ---------------------------------------------------------------- flower pot (room anchor 306, 505)
def flower_pot_shapes(t, state):
    T_, TD = '#c0663c', '#9a4a28'
    out = soft_shadow(t, 0, 0, 34, 5)
    stem = '#558b2f'
    if state >= 3:
        h = 70 if state == 3 else 95
        out.append(path(t, f'M 0 -50 Q -4 {-50 - h * 0.5} 0 {-50 - h}', stroke=OUT, width=6))
        out.append(path(t, f'M 0 -50 Q -4 {-50 - h * 0.5} 0 {-50 - h}', stroke=stem, width=3.5))
        out.append(path(t, leaf_d(-1, -70, 30, 200), fill=HOLLY, stroke=OUT, width=1.5))
        out.append(path(t, leaf_d(1, -84, 28, -25), fill=HOLLY, stroke=OUT, width=1.5))
        if state == 3:
            out.append(path(t, 'M 0 -112 C -10 -124 -6 -140 0 -146 C 6 -140 10 -124 0 -112 Z', fill='#e57373', stroke=OUT, width=1.5))
            out.append(path(t, 'M 0 -114 C -5 -124 -3 -136 0 -140', stroke=HOLLY, width=2))
        else:
            for i in range(6):
                a = -90 + i * 60
                x, y = pt_on(0, -145, 24, a)
                out.append(path(t, leaf_d(0, -145, 34, a), fill=BERRY, stroke=OUT, width=1.5))
            for i in range(6):
                a = -60 + i * 60
                out.append(path(t, leaf_d(0, -145, 22, a), fill='#e53935', stroke=OUT, width=1.2))
            out.append(ell(t, 0, -145, 12, fill=GOLDL, stroke=OUT, width=1.5))
    else:
        out.append(path(t, 'M 0 -50 Q -2 -60 0 -68', stroke=OUT, width=5))
        out.append(path(t, 'M 0 -50 Q -2 -60 0 -68', stroke=stem, width=3))
        out.append(path(t, leaf_d(0, -66, 12, 210), fill=HOLLY, stroke=OUT, width=1.2))
        out.append(path(t, leaf_d(0, -66, 12, -30), fill=HOLLY, stroke=OUT, width=1.2))
    out += [path(t, 'M -28 -44 L 28 -44 L 22 0 L -22 0 Z', fill=hshade(t, -28, 28, '#d9805a', TD, T_), stroke=OUT, width=2.5),
            path(t, 'M -26 -24 L 26 -24 L 22 0 L -22 0 Z', fill=TD, opacity=0.5),
            rrect(t, -34, -56, 68, 14, 4, fill=hshade(t, -34, 34, '#de8a63', TD, T_), stroke=OUT, width=2.5),
            ell(t, 0, -55, 30, 4, fill='#5d4037'),
            path(t, 'M -20 -38 L -17 -8', stroke=WHITE, width=3, opacity=0.25)]
    if t.k > 2:
        out += [path(t, 'M -14 -34 L 14 -34 M -10 -28 L 10 -28', stroke=TD, width=1.2, opacity=0.6)]
    if state == 2:
        out += draw_item(1, t.sub(46, -110, 0.75))
        for (x, y) in ((24, -90), (20, -76), (14, -66), (28, -72), (10, -80)):
            out.append(path(t, f'M {P(x, y - 5)} Q {P(x + 3, y)} {P(x, y + 3)} Q {P(x - 3, y)} {P(x, y - 5)} Z', fill=ICE, stroke=OUT, width=1))
    return out
