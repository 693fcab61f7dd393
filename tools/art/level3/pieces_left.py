"""The pieces on the left of level 3's room, each drawn about its anchor in room units through
t, one state at a time: the door of the way out, the wood stove, the box with the number lock,
the big present and the toy chest with the picture board."""
import math

from kit import *

from .glyphs import digit
from .layout import *

DOOR_CODE = (6, 9, 8, 7)          # etched in the stove's four windows, seen once it burns
STOVE_WINDOWS = [(-21, -67), (-7, -67), (7, -67), (21, -67)]


# ---------------------------------------------------------------- the door (escapeway)
def door_shapes(t, state):
    """1 shut, its keyhole plate on the right; 2 the key in; 3 the key turned; 4, 5 opening;
    6 wide open onto the snowy night."""
    out = [rect(t, -66, -346, 132, 346, fill=lin(t, 0, -346, 0, 0, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2.5),
           rect(t, -54, -332, 108, 332, fill='#1b1230')]
    if state >= 4:
        # the night outside, with snow and a drift of light on the floor
        out += night_view(t, -54, -332, 54, 0, seed=12)
        out += [glow_pool(t, 0, -120, 120, ICE, 0.25)]
    leaf_w = {4: 70, 5: 38, 6: 16}.get(state, 108)
    x1 = -54 + leaf_w
    skew = {4: 10, 5: 22, 6: 30}.get(state, 0)
    leaf = [-54, -332, x1, -332 - skew, x1, 0 + skew * 0.3, -54, 0]
    out.append(poly(t, leaf, fill=lin(t, -54, 0, x1, 0, (0, WOODD), (0.5, WOOD2), (1, WOOD)), stroke=OUT, width=2.5))
    if state <= 3:
        for (py, ph) in ((-312, 130), (-162, 140)):
            out += [rrect(t, -40, py, 80, ph, 6, fill=lin(t, 0, py, 0, py + ph, (0, WOOD2), (1, WOODD)), stroke=OUT, width=1.8),
                    path(t, f'M {P(-36, py + 4)} L {P(36, py + 4)}', stroke=WOODL, width=1.5, opacity=0.6)]
        # the wreath
        out += [ell(t, 0, -250, 26, stroke=HOLLYD, width=11), ell(t, 0, -250, 26, stroke=HOLLY, width=7)]
        for a in range(0, 360, 40):
            x, y = pt_on(0, -250, 26, a)
            out.append(ell(t, x, y, 3, fill=BERRY))
        out += [path(t, 'M -8 -222 L 0 -214 L 8 -222 L 4 -206 L 0 -214 L -4 -206 Z', fill=BERRY, stroke=OUT, width=1.2)]
        # the keyhole plate and handle
        out += [rrect(t, 28, -186, 18, 52, 4, fill=lin(t, 28, 0, 46, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                ell(t, 37, -168, 4, fill=OUT), poly(t, [34, -166, 40, -166, 38, -154, 36, -154], fill=OUT)]
        handle = [20, -140, 46, -140] if state < 3 else [22, -150, 40, -128]
        out += [path(t, f'M {P(*handle[:2])} L {P(*handle[2:])}', stroke=OUT, width=7),
                path(t, f'M {P(*handle[:2])} L {P(*handle[2:])}', stroke=GOLD, width=4)]
        if state >= 2:
            ang = 0 if state == 2 else 90
            kx, ky = 37, -166
            out += [rect(t, kx - 2, ky - 2, 14, 4, fill=GOLDD, stroke=OUT, width=1),
                    ell(t, kx + 18, ky, 7 if ang == 0 else 3, 7 if ang else 3, fill=GOLD, stroke=OUT, width=1.5)]
    else:
        out.append(path(t, f'M {P(x1 - 4, -200 - skew * 0.6)} L {P(x1 - 4, -160 - skew * 0.5)}', stroke=GOLD, width=3))
    out.append(rect(t, -66, -8, 132, 8, fill=lin(t, 0, -8, 0, 0, (0, TRIMD), (1, '#b9a47e')), stroke=OUT, width=1.5))
    return out


# ---------------------------------------------------------------- the wood stove (wood)
FIRE = {3: (0.5, 0.28), 4: (0.8, 0.4), 5: (1.0, 0.52)}   # state -> (the fire's size, its light)


def stove_shapes(t, state):
    """1 cold; 2 the match at its door; 3 the fire caught, small flames behind its windows; 4
    burning; 5 roaring, the belly glowing, the digits of the number lock dark against the
    flames in its four windows. The fire's light lies on the floor and the wall round the stove
    (drawn first, under everything it lights)."""
    out = []
    if state >= 3:
        size, light = FIRE[state]
        out += [glow(t, 0, -64, 70 + 100 * size, FLAME, light),
                glow(t, 0, -58, 40 + 30 * size, '#ffd54f', light * 0.6),
                glow_pool(t, 0, 4, 60 + 70 * size, '#ffb74d', 0.22 + 0.25 * size, ry=10 + 12 * size)]
    out += [contact(t, 0, -2, 58, 10),
            rect(t, -10, -424, 20, 316, fill=lin(t, -10, 0, 10, 0, (0, IRONL), (0.4, IRONC), (1, IROND)), stroke=OUT, width=2),
            rect(t, -13, -176, 26, 10, fill=IROND, stroke=OUT, width=1.5),
            rect(t, -13, -300, 26, 10, fill=IROND, stroke=OUT, width=1.5)]
    if state >= 4:
        # the pipe warm just above the stove
        out.append(rect(t, -10, -140, 20, 32, fill=lin(t, 0, -140, 0, -108, (0, '#ff7043', 0), (1, '#ff7043', 0.25 * FIRE[state][0]))))
    for sx in (-1, 1):
        out.append(path(t, f'M {P(sx * 28, -20)} L {P(sx * 34, 0)} L {P(sx * 24, 0)} L {P(sx * 20, -20)} Z', fill=IROND, stroke=OUT, width=2))
    out += [rrect(t, -38, -26, 76, 10, 3, fill=lin(t, 0, -26, 0, -16, (0, IRONL), (1, IROND)), stroke=OUT, width=2),
            ell(t, 0, -62, 44, 42, fill=rad(t, -14, -78, 60, (0, IRONL), (0.6, IRONC), (1, IROND)), stroke=OUT, width=2.5)]
    if state >= 4:
        # the iron of the belly glowing dull red from the fire inside
        k = FIRE[state][0]
        out.append(ell(t, 0, -52, 40, 30, fill=rad(t, 0, -44, 40, (0, '#ff5722', 0.5 * k), (0.6, '#bf360c', 0.25 * k), (1, '#bf360c', 0))))
    out += [path(t, 'M -36 -84 Q -30 -98 -14 -102', stroke=WHITE, width=2, opacity=0.18),
            rrect(t, -30, -112, 60, 12, 4, fill=lin(t, 0, -112, 0, -100, (0, IRONL), (1, IROND)), stroke=OUT, width=2),
            rrect(t, -20, -120, 40, 10, 3, fill=IRONC, stroke=OUT, width=2)]
    # the door with its four windows
    out += [rrect(t, -32, -82, 64, 32, 7, fill=lin(t, 0, -82, 0, -50, (0, '#4a4f5c'), (1, '#2a2d35')), stroke=OUT, width=2.5),
            rrect(t, -29, -79, 58, 26, 5, stroke=IRONL, width=1, opacity=0.5),
            rrect(t, 26, -72, 10, 12, 3, fill=lin(t, 26, 0, 36, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5)]
    for k, (x, y) in enumerate(STOVE_WINDOWS):
        if state <= 2:
            out += [ell(t, x, y, 6, fill='#15161b', stroke=OUT, width=1.5), ell(t, x - 2, y - 2, 2, fill=WHITE, opacity=0.25)]
            continue
        size, light = FIRE[state]
        out += [glow(t, x, y, 12, '#ffb74d', 0.35 + 0.35 * size),
                ell(t, x, y, 6, fill=lin(t, x, y + 6, x, y - 6, (0, '#fff3c4'), (0.35, '#ffc107'), (0.75, '#f57c00'), (1, '#bf360c')), stroke=OUT, width=1.5)]
        for (dx, w, h, lean) in ((-2.6, 4.4, 5 + 4 * size, -0.2), (2.4, 4.2, 4.5 + 3.5 * size, 0.22), (0, 5.2, 6.5 + 4 * size, 0.04)):
            out += flame(t, x + dx, y + 5.2, w, min(h, 11), lean)
        out += [ell(t, x, y, 6, stroke=OUT, width=1.5)]
        if state == 5:
            out += digit(t.sub(x, y, 0.12), DOOR_CODE[k], 80, '#2a0800')
    # the fire window under it: the logs in the dark, then the fire on them
    fx0, fx1, fy0, fy1 = -24, 24, -47, -27
    out += [path(t, f'M {P(fx0, fy1)} L {P(fx0, fy0 + 6)} Q {P(0, fy0 - 4)} {P(fx1, fy0 + 6)} L {P(fx1, fy1)} Z',
                 fill=lin(t, 0, fy0, 0, fy1, (0, '#0d0d10'), (1, '#24160d')), stroke=OUT, width=2)]
    if state >= 3:
        size, light = FIRE[state]
        out += [path(t, f'M {P(fx0 + 1, fy1 - 1)} L {P(fx0 + 1, fy0 + 7)} Q {P(0, fy0 - 3)} {P(fx1 - 1, fy0 + 7)} L {P(fx1 - 1, fy1 - 1)} Z',
                     fill=rad(t, 0, fy1 - 2, 30, (0, '#ff6f00', 0.9), (0.6, '#bf360c', 0.6 * size + 0.2), (1, '#3e1200', 0.3)))]
    out += [path(t, f'M {P(-18, fy1 - 2)} L {P(14, fy1 - 7)} L {P(16, fy1 - 3)} L {P(-16, fy1 + 1)} Z', fill=WOODD, stroke=OUT, width=1.2),
            path(t, f'M {P(18, fy1 - 2)} L {P(-12, fy1 - 8)} L {P(-15, fy1 - 4)} L {P(16, fy1 + 1)} Z', fill=WOOD, stroke=OUT, width=1.2)]
    if state >= 3:
        size, light = FIRE[state]
        out += fire(t, 0, fy1 - 3, 30 * (0.55 + 0.45 * size), 17 * size, seed=31, tongues=5)[2:]
        out += [ell(t, x_, fy1 - 2, 1.6, 1, fill='#ffcc80') for x_ in (-10, -4, 3, 9)]
    out += [path(t, f'M {P(fx0, fy1)} L {P(fx0, fy0 + 6)} Q {P(0, fy0 - 4)} {P(fx1, fy0 + 6)} L {P(fx1, fy1)} Z', stroke=OUT, width=2),
            path(t, f'M {P(fx0 + 3, fy0 + 7)} Q {P(-8, fy0 + 1)} {P(2, fy0 + 0.5)}', stroke=WHITE, width=1.2, opacity=0.3)]
    for gx in (-12, 0, 12):
        out.append(path(t, f'M {P(gx, fy0 + (1 if gx else -1.5))} L {P(gx, fy1)}', stroke=IRONC, width=1.8))
    out += [path(t, 'M -26 -24 Q 0 -20 26 -24', stroke=IRONL, width=1.5, opacity=0.6)]
    if state == 2:
        out += [path(t, 'M 10 -48 L 46 -86', stroke=OUT, width=5), path(t, 'M 10 -48 L 46 -86', stroke='#f3d9a4', width=3),
                glow(t, 48, -92, 18, FLAME, 0.6)] + flame(t, 48, -86, 7, 14, 0.1)
    return out


# ---------------------------------------------------------------- the box with the number lock (ripbox)
RIP_PLATE = (-22, -29, 44, 16)    # the lock's brass plate on its front
RIP_CELLS = [(-15 + 10 * k, -21) for k in range(4)]   # its four windows (cells in far views)
RIP_RIM = -36                     # the box's rim, where the lid shuts


def ripbox_shapes(t, state, bare_plate=False):
    """The wooden box on the shelf: 1 shut, its four-wheel lock on its front (the wheels are
    clips of their own, so far views can show them); 2 the lid open on its hinge at the back,
    velvet inside it and the pump standing in the box (the rim in front of it is a clip of its
    own, over the pump). bare_plate leaves the lock's windows out, for the lock's own close-up."""
    r = RIP_RIM
    out = [contact(t, 0, -1, 46, 6)]
    if state == 2:
        # the lid swung back on its hinge, its velvet lining to the light
        out += [poly(t, [-42, r - 8, 42, r - 8, 38, r - 50, -38, r - 50], fill=lin(t, 0, r - 50, 0, r - 8, (0, WOODL), (1, WOODD)),
                     stroke=OUT, width=2.5),
                poly(t, [-37, r - 11, 37, r - 11, 34, r - 46, -34, r - 46], fill=lin(t, 0, r - 46, 0, r - 11, (0, '#b71c1c'), (1, '#5d0f0f')),
                     stroke=OUT, width=1.2),
                path(t, f'M {P(-30, r - 20)} Q {P(0, r - 24)} {P(30, r - 20)}', stroke='#e57373', width=1.2, opacity=0.6),
                rect(t, -30, r - 10, 8, 4, fill=GOLDD, stroke=OUT, width=0.8), rect(t, 22, r - 10, 8, 4, fill=GOLDD, stroke=OUT, width=0.8),
                # the open box: its dark inside and the pump standing in it
                poly(t, [-40, r, 40, r, 40, r - 8, -40, r - 8], fill=lin(t, 0, r - 8, 0, r, (0, '#2a1408'), (1, '#4e2a12')), stroke=OUT, width=2)]
    out += [rrect(t, -40, r, 80, -r, 4, fill=lin(t, 0, r, 0, 0, (0, '#b0703c'), (0.55, WOOD), (1, WOODD)), stroke=OUT, width=2.5)]
    out += wood_grain(t, -38, r + 3, 76, -r - 6, WOODD, seed=17, lines=4, opacity=0.3, knots=False)
    for sx in (-1, 1):
        out += [poly(t, [sx * 40, r, sx * 40, r + 8, sx * 32, r], fill=lin(t, 0, r, 0, r + 8, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2),
                poly(t, [sx * 40, 0, sx * 40, -8, sx * 32, 0], fill=lin(t, 0, -8, 0, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2)]
    if state == 1:
        out += [path(t, f'M -42 {r} L -42 {r - 8} Q 0 {r - 22} 42 {r - 8} L 42 {r} Z', fill=lin(t, 0, r - 22, 0, r, (0, WOODL), (1, WOOD)),
                     stroke=OUT, width=2.5),
                path(t, f'M -36 {r - 9} Q 0 {r - 20} 36 {r - 9}', stroke=WHITE, width=1.5, opacity=0.3),
                rect(t, -6, r - 17, 12, 17, fill=lin(t, -6, 0, 6, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2)]
    x, y, w, h = RIP_PLATE
    out += [rrect(t, x - 1.5, y - 1.5, w + 3, h + 3, 4, fill=BLACK, opacity=0.25),
            rrect(t, x, y, w, h, 3, fill=lin(t, 0, y, 0, y + h, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
    if not bare_plate:
        for k, (cx, cy) in enumerate(RIP_CELLS):
            out.append(rect(t, cx - 4, cy - 6, 8, 12, fill='#1f2a44', stroke=OUT, width=0.8))
            if state == 2:
                # solved: the wheels stand on the code
                out += digit(t.sub(cx, cy - 0.5, 0.13), DOOR_CODE[k], 72, GOLDL)
    return out


def ripbox_rim(t):
    """The box's front rim, drawn again over what stands in the open box."""
    r = RIP_RIM
    return [rect(t, -40, r, 80, 5, fill=lin(t, 0, r, 0, r + 5, (0, '#c98a52'), (1, '#a0612e')), stroke=OUT, width=2),
            poly(t, [-40, r, -40, r + 8, -32, r], fill=lin(t, 0, r, 0, r + 8, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2),
            poly(t, [40, r, 40, r + 8, 32, r], fill=lin(t, 0, r, 0, r + 8, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2)]


# ---------------------------------------------------------------- the big present (giftbox)
PAPER, PAPERD, PAPERL = '#6a4fb3', '#4a3385', '#8c72d6'
CARD, CARDD = '#dcc39a', '#b89868'                  # the inside of the box: plain card
GD = 28                                             # how deep the box's top looks, room units
BOX_W, BOX_H, LID_H = 40, 66, 14
RED_W, RED_H, RED_D = 26, 32, 16                    # the red box inside: half width, height, top depth
RED_FOOT = -12                                      # its foot, on the box's base


def _print(t, pts, base, dark, light):
    """Wrapping paper over the polygon pts: a soft shade across it and a print of snowflakes."""
    xs = pts[0::2]
    out = [poly(t, pts, fill=lin(t, min(xs), 0, max(xs), 0, (0, dark), (0.4, base), (1, dark)), stroke=OUT, width=2.5)]
    return out


def _flakes(t, box, frames=None):
    x0, y0, x1, y1 = box
    out = []
    for (u, v) in ((0.18, 0.25), (0.5, 0.62), (0.82, 0.22), (0.32, 0.85), (0.75, 0.82)):
        out.append(path(t.sub(x0 + (x1 - x0) * u, y0 + (y1 - y0) * v), flake_d(5, twigs=((0.55, 0.35),)), stroke=PAPERL, width=1.5,
                        opacity=0.85))
    return out


def _flap(t, pts, inside=True):
    """A flap of the box: its card inside or its papered outside to the eye."""
    if inside:
        return [poly(t, pts, fill=lin(t, 0, min(pts[1::2]), 0, max(pts[1::2]), (0, '#e8d3ad'), (1, CARDD)), stroke=OUT, width=2)]
    return [poly(t, pts, fill=lin(t, min(pts[0::2]), 0, max(pts[0::2]), 0, (0, PAPERD), (0.45, PAPER), (1, PAPERD)), stroke=OUT, width=2)]


def red_box(t, state):
    """The red box that waits inside the present: 10 shut under its lid; 11 its lid up on its
    hinge at the back, its dark inside (where the winding key lies) to the eye."""
    w, h, d, f = RED_W, RED_H, RED_D, RED_FOOT
    top = f - h
    out = [contact(t, 0, f, w + 6, 4)]
    if state == 11:
        out += [poly(t, [-w - 2, top - d, w + 2, top - d, w, top - d - 20, -w, top - d - 20], fill=lin(t, 0, top - d - 20, 0, top - d, (0, '#ef5350'), (1, BERRYD)),
                     stroke=OUT, width=2),
                poly(t, [-w + 3, top - d - 2, w - 3, top - d - 2, w - 4.5, top - d - 17, -w + 4.5, top - d - 17], fill=lin(t, 0, top - d - 17, 0, top - d, (0, '#ffcdd2'), (1, '#e57373'))),
                path(t, f'M {P(-w + 6, top - d - 9)} Q {P(0, top - d - 12)} {P(w - 6, top - d - 9)}', stroke=WHITE, width=1.2, opacity=0.5)]
    out += [rect(t, -w, top, 2 * w, h, fill=lin(t, -w, 0, w, 0, (0, BERRYD), (0.35, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5),
            rect(t, -3, top, 6, h, fill=GOLD, stroke=OUT, width=1)]
    if state == 10:
        out += [poly(t, [-w - 2, top, w + 2, top, w + 2, top - d, -w - 2, top - d], fill=lin(t, 0, top - d, 0, top, (0, '#ff8a80'), (1, '#e53935')), stroke=OUT, width=2),
                rect(t, -w - 2, top - 2, 2 * w + 4, 6, fill=lin(t, 0, top - 2, 0, top + 4, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2),
                poly(t, [-3, top, 3, top, 3, top - d, -3, top - d], fill=GOLD, stroke=OUT, width=1),
                ell(t, 0, top - d / 2, 5, 3, fill=GOLDL, stroke=OUT, width=1)]
    else:
        # the open top: its velvet floor
        out += [poly(t, [-w, top, w, top, w, top - d, -w, top - d], fill=lin(t, 0, top - d, 0, top, (0, '#2a0a33'), (1, '#5e1f6e')), stroke=OUT, width=2),
                rect(t, -w, top - 1, 2 * w, 3, fill=lin(t, 0, top - 1, 0, top + 2, (0, '#ff8a80'), (1, BERRY)), stroke=OUT, width=1)]
    return out


def giftbox_shapes(t, state):
    """1 wrapped; 2 the scissors at its ribbon; 3 the ribbon cut; 4 the ribbon off; 5, 6 the lid
    lifting; 7 the lid off, lying by it; 8, 9 its four sides falling open; 10 the sides lying
    flat, the red box standing on the box's base; 11 the red box open on the winding key."""
    w, h, L = BOX_W, BOX_H, LID_H
    out = [contact(t, 0, -1, 62 if state >= 10 else 52, 9)]
    if state >= 4:
        # the cut ribbon lying on the floor either side
        out += [path(t, 'M 44 -2 Q 56 -12 66 -4 Q 74 2 84 -2', stroke=OUT, width=6), path(t, 'M 44 -2 Q 56 -12 66 -4 Q 74 2 84 -2', stroke=GOLD, width=3.5),
                path(t, 'M -46 -3 Q -60 -10 -70 -2 Q -78 3 -88 -1', stroke=OUT, width=6), path(t, 'M -46 -3 Q -60 -10 -70 -2 Q -78 3 -88 -1', stroke=GOLD, width=3.5)]
    if 7 <= state <= 9:
        # the lid off, lying flat on the floor to the right
        out += [contact(t, 92, 2, 40, 5),
                poly(t, [54, -4, 130, -4, 124, -4 - GD * 0.55, 60, -4 - GD * 0.55], fill=lin(t, 0, -20, 0, -4, (0, PAPERL), (1, PAPER)), stroke=OUT, width=2),
                rect(t, 54, -4, 76, 6, fill=lin(t, 0, -4, 0, 2, (0, PAPER), (1, PAPERD)), stroke=OUT, width=2)]
        out += _flakes(t, (62, -18, 122, -6))
    if state <= 7:
        # the box: its papered front and, with its lid off, its open top
        if state == 7:
            out += [poly(t, [-w, -h, w, -h, w, -h - GD, -w, -h - GD], fill=lin(t, 0, -h - GD, 0, -h, (0, '#1d1433'), (1, '#3b2a63')), stroke=OUT, width=2),
                    poly(t, [-w + 4, -h - 2, w - 4, -h - 2, w - 4, -h - GD + 3, -w + 4, -h - GD + 3], fill=BERRY, opacity=0.85),
                    rect(t, -w + 4, -h - GD + 3, 2 * w - 8, 6, fill='#2a0a33', opacity=0.6)]
        out += _print(t, [-w, 0, w, 0, w, -h, -w, -h], PAPER, PAPERD, PAPERL)
        out += _flakes(t, (-w, -h, w, 0))
        if state <= 3:
            out += [rect(t, -6, -h, 12, h, fill=lin(t, -6, 0, 6, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5)]
    else:
        # the front falling open towards the eye (35 and 70 degrees, then flat), the sides leaning
        # a little out, the back standing: their card insides to the eye, the red box on the base
        a = math.radians({8: 35, 9: 70}.get(state, 90))
        c_, s_ = math.cos(a), math.sin(a)
        lean = math.radians({8: 6, 9: 11}.get(state, 15))
        sx, sy = h * math.sin(lean), h * math.cos(lean)
        out += _flap(t, [-w, -GD, w, -GD, w, -GD - h, -w, -GD - h])
        out += [poly(t, [-w, 0, w, 0, w, -GD, -w, -GD], fill=lin(t, 0, -GD, 0, 0, (0, CARDD), (1, CARD)), stroke=OUT, width=2),
                poly(t, [-w + 2, -GD, w - 2, -GD, w - 2, -GD + 6, -w + 2, -GD + 6], fill=BLACK, opacity=0.12)]
        out += _flap(t, [-w, 0, -w - sx, -sy, -w - sx, -GD - sy, -w, -GD])
        out += _flap(t, [w, 0, w + sx, -sy, w + sx, -GD - sy, w, -GD])
        out += red_box(t, 11 if state == 11 else 10)
        fy = -h * c_ + h * s_ * 0.35
        if state <= 9:
            out += _flap(t, [-w, 0, w, 0, w + 4 * s_, fy, -w - 4 * s_, fy], inside=False)
            out += _flakes(t, (-w, fy, w, 0))
        else:
            out += _flap(t, [-w, 0, w, 0, w + 3, fy, -w - 3, fy])
            out.append(path(t, f'M {P(-w + 6, fy / 2)} L {P(w - 6, fy / 2)}', stroke=CARDD, width=1.2, opacity=0.8))
    # the lid
    if state <= 6:
        lift = {5: 10, 6: 28}.get(state, 0)
        tilt = 7 if state == 6 else 0
        y0 = -h - lift
        out += [poly(t, [-w - 4, y0 - L - GD, w + 4, y0 - L - GD - tilt, w + 4, y0 - L - tilt, -w - 4, y0 - L],
                     fill=lin(t, 0, y0 - L - GD, 0, y0 - L, (0, PAPERL), (1, PAPER)), stroke=OUT, width=2.5),
                poly(t, [-w - 4, y0 - L, w + 4, y0 - L - tilt, w + 4, y0 - tilt, -w - 4, y0],
                     fill=lin(t, -w, 0, w, 0, (0, PAPERD), (0.4, PAPER), (1, PAPERD)), stroke=OUT, width=2.5)]
        out += _flakes(t, (-w, y0 - L - GD + 2, w, y0 - L - 2))
        if state <= 3:
            cy = y0 - L - GD / 2
            out += [rect(t, -6, y0 - L, 12, L, fill=lin(t, -6, 0, 6, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5),
                    poly(t, [-6, y0 - L, 6, y0 - L, 6, y0 - L - GD, -6, y0 - L - GD], fill=GOLD, stroke=OUT, width=1.2),
                    poly(t, [-w - 4, cy - 3, w + 4, cy - 3, w + 4, cy + 3, -w - 4, cy + 3], fill=GOLD, stroke=OUT, width=1.2)]
        if state <= 2:
            cy = y0 - L - GD / 2
            out += [path(t, f'M 0 {cy} C -16 {cy - 26} -40 {cy - 22} -28 {cy - 6} C -22 {cy} -8 {cy} 0 {cy} Z', fill=lin(t, 0, cy - 26, 0, cy, (0, '#fff176'), (1, GOLD)), stroke=OUT, width=2),
                    path(t, f'M 0 {cy} C 16 {cy - 26} 40 {cy - 22} 28 {cy - 6} C 22 {cy} 8 {cy} 0 {cy} Z', fill=lin(t, 0, cy - 26, 0, cy, (0, '#fff176'), (1, GOLD)), stroke=OUT, width=2),
                    path(t, f'M -4 {cy} L -12 {cy + 16} L -6 {cy + 14} L -2 {cy + 20} Z M 4 {cy} L 12 {cy + 16} L 6 {cy + 14} L 2 {cy + 20} Z', fill=GOLDD, stroke=OUT, width=1.2),
                    ell(t, 0, cy - 1, 5, 4, fill=GOLD, stroke=OUT, width=1.5)]
        if state == 3:
            out += [path(t, f'M 0 {y0 - L} Q -18 {y0 - 4} -26 {y0 + 22}', stroke=OUT, width=6), path(t, f'M 0 {y0 - L} Q -18 {y0 - 4} -26 {y0 + 22}', stroke=GOLD, width=3.5),
                    path(t, f'M 0 {y0 - L} Q 20 {y0 - 6} 30 {y0 + 16}', stroke=OUT, width=6), path(t, f'M 0 {y0 - L} Q 20 {y0 - 6} 30 {y0 + 16}', stroke=GOLD, width=3.5)]
    if state == 2:
        out += [poly(t, [-2, -h, 26, -h - 26, 30, -h - 22, 4, -h + 4], fill=lin(t, 0, -h - 26, 0, -h, (0, WHITE), (1, SILVERD)), stroke=OUT, width=1.5),
                poly(t, [-2, -h + 4, 30, -h - 8, 30, -h - 2, 2, -h + 8], fill=lin(t, 0, -h - 8, 0, -h + 8, (0, WHITE), (1, SILVERD)), stroke=OUT, width=1.5),
                ell(t, 38, -h - 28, 7, stroke=OUT, width=5.5), ell(t, 40, -h - 4, 7, stroke=OUT, width=5.5),
                ell(t, 38, -h - 28, 7, stroke=BERRY, width=3.5), ell(t, 40, -h - 4, 7, stroke=BERRY, width=3.5)]
    return out


# ---------------------------------------------------------------- the toy chest and its cups (clrcups)
CUP_COLOURS = (('#e53935', BERRYD), ('#fb8c00', '#c25e00'), ('#fdd835', GOLDD), ('#43a047', HOLLYD), ('#1e88e5', '#124a94'))
FRONT = (-32, -74, 64, 64)        # the picture board set in its front: x, y, w, h
PIC = 56                          # the picture on it, a square this wide
# the board as it waits: the tile at each place (row by row) shows this piece of the picture
SCRAMBLE = (9, 2, 14, 5, 0, 11, 7, 13, 4, 15, 1, 8, 12, 6, 10, 3)


def scrambled_picture(t, x, y, size, frames=None):
    """The picture of the board cut into sixteen tiles and laid out of order (SCRAMBLE), a
    square of `size` from (x, y), with the dark joins between the tiles."""
    from common34 import draw_scrambled
    from .picture import picture_polys, SIZE
    out = [rect(t, x, y, size, size, fill='#2a1a0e', frames=frames)]
    out += draw_scrambled(t, picture_polys(), SIZE, 4, SCRAMBLE, x, y, size, gap=size / 90, frames=frames)
    return out


def clrcups_shapes(t, state, bare=False):
    """The toy chest with the nesting cups on its lid: 1 shut, the picture board in its front,
    its sixteen tiles out of order; 2 its front let down on its hinges, the colour box inside.
    bare leaves the board's tiles out, for the board's own close-up, where the board lies over."""
    fx, fy, fw, fh = FRONT
    out = [contact(t, 0, -1, 54, 8)]
    # the nesting cups stacked on the lid, biggest at the bottom
    y = -84
    for k, (c, d) in enumerate(CUP_COLOURS):
        w = 30 - k * 5
        h = 16 - k
        out += [path(t, f'M {P(-w, y)} L {P(w, y)} L {P(w - 4, y - h)} L {P(-w + 4, y - h)} Z',
                     fill=lin(t, -w, 0, w, 0, (0, d), (0.4, c), (1, d)), stroke=OUT, width=1.8),
                path(t, f'M {P(-w + 6, y - h + 3)} L {P(-w + 8, y - 3)}', stroke=WHITE, width=1.5, opacity=0.35)]
        y -= h
    out += [rrect(t, -46, -84, 92, 84, 5, fill=lin(t, 0, -84, 0, 0, (0, '#f2c14e'), (1, '#b07d1a')), stroke=OUT, width=2.5),
            rect(t, -48, -90, 96, 10, fill=lin(t, 0, -90, 0, -80, (0, '#ffe08a'), (1, '#c8921e')), stroke=OUT, width=2)]
    out += wood_grain(t, -44, -78, 88, 74, '#9a6b10', seed=23, lines=10, opacity=0.22, knots=False)
    # brass corner caps
    for sx in (-1, 1):
        for cy in (-84, 0):
            dy = 10 if cy < 0 else -10
            out.append(poly(t, [sx * 46, cy, sx * 46, cy + dy, sx * 36, cy], fill=lin(t, 0, cy, 0, cy + dy, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2))
    if state == 1:
        out += [rrect(t, fx - 2, fy - 2, fw + 4, fh + 4, 5, fill=BLACK, opacity=0.25),
                rrect(t, fx, fy, fw, fh, 4, fill=lin(t, 0, fy, 0, fy + fh, (0, '#8a5a1e'), (1, '#5a3a10')), stroke=OUT, width=2)]
        if not bare:
            out += scrambled_picture(t, -PIC / 2, fy + (fh - PIC) / 2, PIC)
            out.append(rect(t, -PIC / 2, fy + (fh - PIC) / 2, PIC, PIC, stroke=OUT, width=1.5))
    else:
        # the front let down on its hinges at its foot, its back (plain wood) up; the chest's
        # dark inside, the colour box standing in it
        out += [rect(t, fx, fy, fw, fh, fill=lin(t, 0, fy, 0, fy + fh, (0, '#140b04'), (1, '#3a230c')), stroke=OUT, width=2),
                rect(t, fx, fy, fw, 8, fill=BLACK, opacity=0.4),
                poly(t, [fx, fy + fh, fx + fw, fy + fh, fx + fw + 6, fy + fh + 16, fx - 6, fy + fh + 16],
                     fill=lin(t, 0, fy + fh, 0, fy + fh + 16, (0, '#c8921e'), (1, '#8a5e10')), stroke=OUT, width=2)]
        for hx in (-20, 20):
            out.append(rect(t, hx - 4, fy + fh - 2, 8, 4, fill=GOLDD, stroke=OUT, width=0.8))
    return out
