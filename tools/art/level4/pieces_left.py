"""The pieces on the left of level 4's hall, each drawn about its anchor in room units through t,
one state at a time: the front door, the glass star ball on its stand and the rose board on the
wall. The door's casing and fanlight are the room's (room.py); the door is its leaf."""
import math

from kit import *

from .figure import PAPER
from .layout import *

LOCK = (44, -150)                 # the door's lock plate, from its anchor
BALL_R = 34


# ---------------------------------------------------------------- the front door (escapeway)
def door_shapes(t, state):
    """1 shut, a pine-cone wreath and the brass lock plate; 2 the key in; 3 the key turned;
    4, 5 swinging in; 6 wide open onto the snowy night and the path through the garden."""
    out = []
    if state >= 4:
        out += night_view(t, -63, -296, 63, 0, seed=14)
        out += [path(t, 'M -10 0 Q -4 -60 0 -80 Q 4 -60 10 0 Z', fill=SNOWSH, opacity=0.8),
                glow_pool(t, 0, -140, 110, ICE, 0.3),
                path(t, 'M -63 0 L -160 60 L 160 60 L 63 0 Z', fill=lin(t, 0, 0, 0, 60, (0, '#e3f2fd', 0.5), (1, '#e3f2fd', 0)))]
        for (x, y) in ((-34, -250), (20, -214), (40, -120), (-40, -160)):
            out.append(path(t.sub(x, y), flake_d(5, twigs=False), stroke=SNOW, width=1.5, opacity=0.8))
    leaf_w = {4: 78, 5: 40, 6: 14}.get(state, 126)
    skew = {4: 12, 5: 26, 6: 34}.get(state, 0)
    x1 = -63 + leaf_w
    out.append(poly(t, [-63, -296, x1, -296 - skew, x1, skew * 0.3, -63, 0],
                    fill=lin(t, -63, 0, x1, 0, (0, OAKD), (0.45, OAKL), (1, OAK)), stroke=OUT, width=2.5))
    if state <= 3:
        for (py, ph) in ((-280, 132), (-134, 120)):
            out += [rrect(t, -48, py, 96, ph, 6, fill=lin(t, 0, py, 0, py + ph, (0, OAKL), (1, OAKD)), stroke=OUT, width=2),
                    rrect(t, -40, py + 8, 80, ph - 16, 4, fill=lin(t, -40, 0, 40, 0, (0, OAK), (0.5, OAKL), (1, OAK)), stroke=OAKD, width=1.5),
                    path(t, f'M {P(-44, py + 4)} L {P(44, py + 4)}', stroke=WHITE, width=1.5, opacity=0.25)]
        for (sx, sy) in ((-54, -286), (54, -286), (-54, -10), (54, -10), (-54, -148), (54, -148)):
            out.append(ell(t, sx, sy, 3, fill=GOLD, stroke=OUT, width=1))
        # the wreath: pine with cones, a red bow
        cx, cy = 0, -218
        out += [ell(t, cx, cy, 30, stroke=HOLLYD, width=14), ell(t, cx, cy, 30, stroke='#2e7d32', width=9)]
        for a in range(0, 360, 24):
            x, y = pt_on(cx, cy, 30, a)
            out.append(path(t, leaf_d(x, y, 9, a + 100), fill='#43a047', stroke=OUT, width=0.8))
        for a in (30, 150, 260):
            x, y = pt_on(cx, cy, 31, a)
            out += [ell(t, x, y, 5, 7, fill=lin(t, x, y - 7, x, y + 7, (0, '#a1887f'), (1, '#5d4037')), stroke=OUT, width=1.2),
                    path(t, f'M {P(x - 4, y - 2)} L {P(x + 4, y - 2)} M {P(x - 4, y + 2)} L {P(x + 4, y + 2)}', stroke='#3e2723', width=1)]
        out += [path(t, 'M 0 -190 L -14 -180 L -12 -198 Z M 0 -190 L 14 -180 L 12 -198 Z', fill=BERRY, stroke=OUT, width=1.5),
                path(t, 'M -3 -190 L -10 -166 M 3 -190 L 10 -166', stroke=BERRY, width=4), ell(t, 0, -190, 4, fill=BERRYD, stroke=OUT, width=1.2)]
        # the lock plate, its keyhole and the knob
        lx, ly = LOCK
        out += [rrect(t, lx - 10, ly - 28, 20, 56, 5, fill=lin(t, lx - 10, 0, lx + 10, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                ell(t, lx, ly - 12, 4.5, fill=OUT), poly(t, [lx - 3, ly - 10, lx + 3, ly - 10, lx + 2, ly + 2, lx - 2, ly + 2], fill=OUT),
                ell(t, lx, ly + 16, 7, fill=rad(t, lx - 2, ly + 14, 8, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
        if state >= 2:
            if state == 2:
                out += [rect(t, lx - 2, ly - 14, 16, 4, fill=SILVERD, stroke=OUT, width=1),
                        ell(t, lx + 22, ly - 12, 9, fill='#37474f', stroke=OUT, width=2), ell(t, lx + 22, ly - 12, 4, fill=OAKD),
                        path(t, f'M {P(lx + 28, ly - 6)} Q {P(lx + 34, ly + 6)} {P(lx + 30, ly + 14)}', stroke=BERRY, width=3)]
            else:
                out += [rect(t, lx - 2, ly - 14, 6, 4, fill=SILVERD, stroke=OUT, width=1),
                        ell(t, lx + 7, ly - 12, 3.5, 10, fill='#37474f', stroke=OUT, width=2),
                        path(t, f'M {P(lx + 8, ly - 2)} Q {P(lx + 14, ly + 8)} {P(lx + 10, ly + 16)}', stroke=BERRY, width=3)]
    else:
        out.append(path(t, f'M {P(x1 - 4, -180 - skew * 0.6)} L {P(x1 - 4, -140 - skew * 0.5)}', stroke=GOLD, width=3))
    out.append(rect(t, -66, -6, 132, 6, fill=lin(t, 0, -6, 0, 0, (0, TRIMD), (1, '#b9a47e')), stroke=OUT, width=1.5))
    return out


# ---------------------------------------------------------------- the star ball (starball)
def starball_shapes(t, state):
    """1 the blue glass ball on its brass stand, a star-shaped keyhole in its band; 2 the star
    key in it, glowing; 3 its top half swung back on the hinge, a red bauble on velvet inside."""
    cy = -16 - BALL_R
    out = [contact(t, 0, 0, 26, 4)]
    if state == 3:
        # the top half swung back on its hinge at the right, its rim up and its inside to the light
        out += _open_lid(t, cy)
    # the stand
    out += [path(t, 'M -22 0 L -14 -10 L 14 -10 L 22 0 Z', fill=lin(t, -22, 0, 22, 0, (0, GOLDD), (0.45, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, -6, -18, 12, 9, fill=lin(t, -6, 0, 6, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=1.8)]
    if state == 3:
        out += [path(t, f'M {P(-BALL_R, cy)} Q {P(-BALL_R, cy + BALL_R + 4)} {P(0, cy + BALL_R)} Q {P(BALL_R, cy + BALL_R + 4)} {P(BALL_R, cy)} Z',
                     fill=rad(t, -10, cy + 6, 50, (0, '#42a5f5'), (0.6, '#1565c0'), (1, '#0d2c6e')), stroke=OUT, width=2.5),
                ell(t, 0, cy, BALL_R - 3, 8, fill=rad(t, 0, cy + 2, BALL_R, (0, '#7b1fa2'), (1, '#3c0d57')), stroke=OUT, width=1.5),
                glow_pool(t, 0, cy - 6, 30, GOLDL, 0.45)]
    else:
        out += [ell(t, 0, cy, BALL_R, fill=rad(t, -10, cy - 12, BALL_R * 1.5, (0, '#90caf9'), (0.45, '#1e6fd9'), (1, '#0d2c6e')), stroke=OUT, width=2.5)]
        for (x, y, r) in ((-16, -14, 4), (12, -20, 3), (18, 8, 3.5), (-6, 16, 3), (-22, 6, 2.5), (4, -4, 2)):
            out.append(poly(t, star_pts(x, cy + y, r, r * 0.42), fill=GOLDL, opacity=0.9))
        out += [path(t, f'M {P(-BALL_R + 8, cy - 12)} Q {P(-BALL_R + 10, cy - BALL_R + 6)} {P(-6, cy - BALL_R + 4)}', stroke=WHITE, width=4, opacity=0.5)]
    # the brass band round its middle, the keyhole at its front
    out += [path(t, f'M {P(-BALL_R, cy)} Q {P(0, cy + 10)} {P(BALL_R, cy)}', stroke=OUT, width=8),
            path(t, f'M {P(-BALL_R, cy)} Q {P(0, cy + 10)} {P(BALL_R, cy)}', stroke=GOLD, width=5)]
    ky = cy + 5
    if state == 1:
        out += [ell(t, 0, ky, 9, fill=GOLDD, stroke=OUT, width=1.5), poly(t, star_pts(0, ky, 6, 2.6), fill=OUT)]
    elif state == 2:
        out += [glow_pool(t, 0, ky, 26, GOLDL, 0.7), ell(t, 0, ky, 9, fill=GOLDD, stroke=OUT, width=1.5),
                poly(t, star_pts(0, ky - 1, 10, 4.2), fill=lin(t, 0, ky - 10, 0, ky + 10, (0, '#fff59d'), (1, GOLD)), stroke=OUT, width=1.5)]
    return out


def _turned(points, about, degrees):
    """Points turned about a point, clockwise on the stage."""
    a = math.radians(degrees)
    c, s_ = math.cos(a), math.sin(a)
    hx, hy = about
    out = []
    for i in range(0, len(points), 2):
        x, y = points[i] - hx, points[i + 1] - hy
        out += [hx + x * c - y * s_, hy + x * s_ + y * c]
    return out


def _open_lid(t, cy, angle=118):
    hinge = (BALL_R - 2, cy)
    dome, rim = [], []
    for k in range(0, 21):
        a = math.radians(180 + 9 * k)
        dome += [BALL_R * math.cos(a), cy + BALL_R * math.sin(a)]
    for k in range(0, 25):
        a = math.radians(15 * k)
        rim += [BALL_R * math.cos(a), cy + 7 * math.sin(a)]
    return [poly(t, _turned(dome, hinge, angle), fill=rad(t, BALL_R + 20, cy - 30, BALL_R * 1.6, (0, '#90caf9'), (0.5, '#1e6fd9'), (1, '#0d2c6e')),
                 stroke=OUT, width=2.5),
            poly(t, _turned(rim, hinge, angle), fill='#0d2c6e', stroke=GOLD, width=3.5),
            ell(t, hinge[0], hinge[1], 3.5, fill=GOLD, stroke=OUT, width=1.2)]


# ---------------------------------------------------------------- the rose board (rosepuz)
BOARD_W, BOARD_H = 94.4, 86.4     # room units
FRAME = 5.2


def board_shapes(t, state):
    """The rose board on the wall, about its middle: 1 a blank sheet in a carved frame with a
    rose on its crest; 2 and 4 the crayon's figure on the sheet and the crayon in the groove
    under it (the figure itself is the drawing's, or its picture); 3 swung open on its hinge,
    a niche in the wall behind it where the chocolates wait."""
    w, h = BOARD_W / 2, BOARD_H / 2
    out = []
    if state == 3:
        out += [rect(t, -w, -h, 2 * w, 2 * h, fill='#1c120c', stroke=OUT, width=2),
                rect(t, -w + 4, -h + 4, 2 * w - 8, 2 * h - 8, fill=rad(t, 0, 0, w * 1.4, (0, '#5d4037'), (1, '#24150e'))),
                rect(t, -w + 4, h - 20, 2 * w - 8, 6, fill=lin(t, 0, h - 20, 0, h - 14, (0, WOODL), (1, WOODD)), stroke=OUT, width=1.5),
                glow_pool(t, 0, 0, w, GOLDL, 0.25),
                # the board swung out on its left hinge
                poly(t, [-w, -h, -w - 16, -h - 8, -w - 16, h + 8, -w, h], fill=lin(t, -w - 16, 0, -w, 0, (0, WOODD), (1, WOOD2)), stroke=OUT, width=2),
                poly(t, [-w - 4, -h + 2, -w - 13, -h - 2, -w - 13, h + 2, -w - 4, h - 2], fill=PAPER, opacity=0.9)]
        return out
    out += [rect(t, -w + 2, -h + 3, 2 * w, 2 * h, fill=BLACK, opacity=0.3),
            rrect(t, -w, -h, 2 * w, 2 * h, 3, fill=lin(t, -w, -h, w, h, (0, WOODL), (0.5, WOOD2), (1, WOODD)), stroke=OUT, width=2.5),
            rect(t, -w + FRAME, -h + FRAME, 2 * (w - FRAME), 2 * (h - FRAME), fill=rad(t, 0, -4, w * 1.2, (0, '#fffaf0'), (1, PAPER)), stroke=OUT, width=1.5)]
    # wood grain along the frame, and a carved rose in each corner
    for k in range(3):
        gy = -h + 1.2 + k * 1.4
        out += [path(t, f'M {P(-w + 6, gy)} Q {P(0, gy + 0.8)} {P(w - 6, gy - 0.4)}', stroke=WOODD, width=0.9, opacity=0.55),
                path(t, f'M {P(-w + 6, h - gy - 0.6)} Q {P(0, h - gy)} {P(w - 6, h - gy - 1)}', stroke=WOODD, width=0.9, opacity=0.55)]
    for (cx, cy) in ((-w + 2.6, -h + 2.6), (w - 2.6, -h + 2.6), (-w + 2.6, h - 2.6), (w - 2.6, h - 2.6)):
        out += [ell(t, cx, cy, 2.4, fill=lin(t, cx, cy - 2.4, cx, cy + 2.4, (0, WOODL), (1, WOODD)), stroke=OUT, width=1),
                ell(t, cx, cy, 1.0, fill=BERRYD, stroke=OUT, width=0.6)]
    # the carved rose on its crest
    out += [ell(t, 0, -h - 1, 7, 5, fill=lin(t, 0, -h - 6, 0, -h + 4, (0, WOODL), (1, WOODD)), stroke=OUT, width=1.5),
            path(t, f'M {P(-4, -h - 1)} Q {P(0, -h - 5)} {P(4, -h - 1)} Q {P(0, -h + 2)} {P(-4, -h - 1)} Z', fill=BERRY, stroke=OUT, width=0.8),
            path(t, leaf_d(-6, -h, 7, 190), fill=HOLLY, stroke=OUT, width=0.6), path(t, leaf_d(6, -h, 7, -10), fill=HOLLY, stroke=OUT, width=0.6)]
    if state == 1:
        # a rose pressed faintly into the blank sheet: what the board is for
        out += [ell(t, 0, -2, 5, fill=BERRY, opacity=0.16),
                path(t, 'M 0 3 Q -2 12 1 20', stroke=HOLLY, width=1.2, opacity=0.2),
                path(t, leaf_d(0, 10, 6, 200), fill=HOLLY, opacity=0.16), path(t, leaf_d(1, 14, 6, -20), fill=HOLLY, opacity=0.16)]
    # the crayon's groove along the bottom of the frame
    out.append(rect(t, -w + 12, h - 3.6, 2 * w - 24, 2.2, fill=WOODD, opacity=0.8))
    if state in (2, 4):
        out += [rrect(t, -12, h - 5, 22, 3.4, 1, fill=lin(t, 0, h - 5, 0, h - 1.6, (0, '#ff7961'), (1, BERRYD)), stroke=OUT, width=0.8),
                poly(t, [10, h - 5, 14, h - 3.3, 10, h - 1.6], fill='#ffccbc', stroke=OUT, width=0.6)]
    return out


# ---------------------------------------------------------------- the fire in the fireplace (hearth)
HEARTH_FLARE = {1: (1.0, 0), 2: (1.3, 1), 3: (1.5, 2), 4: (1.38, 3), 5: (1.18, 4), 6: (1.06, 5)}   # state -> height, sparks' rise


def hearth_shapes(t, state):
    """The fire on the logs, about the middle of the hearth: 1 burning; 2-6 flaring up at a touch,
    sparks flying up the chimney, and back."""
    k, rise = HEARTH_FLARE[state]
    out = [glow_pool(t, 0, -30, 74, '#ffb74d', 0.5 + 0.08 * (k - 1), ry=50)]
    out += fire(t, 0, -12, 66, 62 * k, seed=44, tongues=6)
    out += [path(t, 'M -30 -18 Q -38 -46 -24 -62 Q -26 -42 -16 -28 Z', fill=FLAME, opacity=0.9),
            path(t, 'M 28 -16 Q 40 -44 26 -58 Q 28 -38 16 -26 Z', fill='#ffb300', opacity=0.9)]
    if rise:
        rnd = [(-22, 1.0), (-8, 1.3), (6, 0.9), (18, 1.2), (30, 0.8), (-30, 1.1), (0, 1.5)]
        for j, (sx, sp) in enumerate(rnd):
            y = -70 - rise * 16 * sp - j * 3
            if y < -150:
                continue
            r = 2.2 - 0.25 * rise
            out += [glow(t, sx + rise * (j % 3 - 1) * 2, y, r * 4, GOLDL, 0.5),
                    ell(t, sx + rise * (j % 3 - 1) * 2, y, max(0.8, r), fill='#fff3c4')]
    return out
