"""The pieces on the left of level 3's room, each drawn about its anchor in room units through
t, one state at a time: the door of the way out, the wood stove, the box with the number lock,
the big present and the toy chest with the picture board."""
from kit import *

from .glyphs import digit
from .layout import *

DOOR_CODE = (6, 9, 8, 7)          # etched in the stove's four windows, seen once it burns
STOVE_WINDOWS = [(-21, -58), (-7, -58), (7, -58), (21, -58)]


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
def stove_shapes(t, state):
    """1 cold; 2 the match at its door; 3 a flame inside; 4 burning; 5 roaring, the digits of
    the number lock dark against the fire in its four windows."""
    out = []
    if state >= 3:
        out += [glow_pool(t, 0, -70, {3: 110, 4: 170, 5: 240}[state], FLAME, {3: 0.3, 4: 0.42, 5: 0.55}[state], ry={3: 90, 4: 140, 5: 190}[state]),
                glow_pool(t, 0, 10, {3: 60, 4: 100, 5: 140}[state], '#ffcc80', 0.35, ry={3: 14, 4: 22, 5: 30}[state])]
    out += [contact(t, 0, -2, 58, 10),
            rect(t, -10, -424, 20, 316, fill=lin(t, -10, 0, 10, 0, (0, IRONL), (0.4, IRONC), (1, IROND)), stroke=OUT, width=2),
            rect(t, -13, -176, 26, 10, fill=IROND, stroke=OUT, width=1.5),
            rect(t, -13, -300, 26, 10, fill=IROND, stroke=OUT, width=1.5)]
    for sx in (-1, 1):
        out.append(path(t, f'M {P(sx * 28, -20)} L {P(sx * 34, 0)} L {P(sx * 24, 0)} L {P(sx * 20, -20)} Z', fill=IROND, stroke=OUT, width=2))
    out += [rrect(t, -38, -26, 76, 10, 3, fill=IRONC, stroke=OUT, width=2),
            ell(t, 0, -62, 44, 42, fill=rad(t, -14, -78, 60, (0, IRONL), (0.6, IRONC), (1, IROND)), stroke=OUT, width=2.5),
            rrect(t, -30, -112, 60, 12, 4, fill=lin(t, 0, -112, 0, -100, (0, IRONL), (1, IROND)), stroke=OUT, width=2),
            rrect(t, -20, -120, 40, 10, 3, fill=IRONC, stroke=OUT, width=2)]
    # the door with its four windows
    out += [rrect(t, -32, -80, 64, 44, 8, fill=lin(t, 0, -80, 0, -36, (0, '#4a4f5c'), (1, '#2a2d35')), stroke=OUT, width=2.5),
            rrect(t, 26, -64, 10, 14, 3, fill=GOLD, stroke=OUT, width=1.5)]
    for k, (x, y) in enumerate(STOVE_WINDOWS):
        if state <= 2:
            out += [ell(t, x, y, 6, fill='#15161b', stroke=OUT, width=1.5), ell(t, x - 2, y - 2, 2, fill=WHITE, opacity=0.25)]
        else:
            core = {3: '#ff8f00', 4: '#ffb300', 5: '#fff176'}[state]
            out.append(ell(t, x, y, 6, fill=rad(t, x, y + 2, 7, (0, core), (1, FLAME)), stroke=OUT, width=1.5))
            if state == 5:
                out += digit(t.sub(x, y, 0.12), DOOR_CODE[k], 80, '#5d1a00')
    out += [path(t, 'M -26 -34 Q 0 -28 26 -34', stroke=IRONL, width=1.5, opacity=0.6)]
    if state == 2:
        out += [path(t, 'M 10 -48 L 46 -86', stroke=OUT, width=5), path(t, 'M 10 -48 L 46 -86', stroke='#f3d9a4', width=3),
                glow_pool(t, 48, -90, 16, FLAME, 0.6),
                path(t, 'M 48 -86 Q 42 -96 48 -106 Q 56 -96 48 -86 Z', fill='#ffb300', stroke=FLAME, width=1)]
    return out


# ---------------------------------------------------------------- the box with the number lock (ripbox)
def ripbox_shapes(t, state):
    """1 shut, its four-wheel lock in front; 2 the lid up."""
    out = [contact(t, 0, -1, 46, 6),
           rrect(t, -40, -36, 80, 36, 4, fill=lin(t, 0, -36, 0, 0, (0, '#b0703c'), (1, WOODD)), stroke=OUT, width=2.5),
           rect(t, -40, -22, 80, 6, fill=BERRY, opacity=0.9), rect(t, -6, -36, 12, 36, fill=BERRY, opacity=0.9)]
    if state == 1:
        out += [path(t, 'M -42 -36 L -42 -44 Q 0 -60 42 -44 L 42 -36 Z', fill=lin(t, 0, -58, 0, -36, (0, WOODL), (1, WOOD)), stroke=OUT, width=2.5),
                rect(t, -6, -52, 12, 16, fill=BERRY, opacity=0.9),
                rrect(t, -22, -30, 44, 20, 4, fill=lin(t, 0, -30, 0, -10, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
        for k in range(4):
            out.append(rect(t, -18 + 9.5 * k, -26, 7.5, 12, fill='#1f2a44', stroke=OUT, width=0.8))
    else:
        out += [poly(t, [-42, -36, 42, -36, 36, -84, -36, -84], fill=lin(t, 0, -84, 0, -36, (0, WOODL), (1, WOODD)), stroke=OUT, width=2.5),
                rect(t, -38, -40, 76, 6, fill='#3a1f0c'),
                rrect(t, -22, -30, 44, 20, 4, fill=lin(t, 0, -30, 0, -10, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
        for k in range(4):
            out.append(rect(t, -18 + 9.5 * k, -26, 7.5, 12, fill='#1f2a44', stroke=OUT, width=0.8))
    return out


# ---------------------------------------------------------------- the big present (giftbox)
PAPER, PAPERD, PAPERL = '#6a4fb3', '#4a3385', '#8c72d6'


def giftbox_shapes(t, state):
    """1 wrapped; 2 the scissors at its ribbon; 3 the ribbon cut; 4 the ribbon off; 5, 6 the lid
    rising; 7 the lid off; 8, 9 the sides falling open; 10 the red box inside on the opened
    paper; 11 the red box open."""
    out = [contact(t, 0, -1, 50, 8)]
    if state >= 4:
        out += [path(t, 'M 36 -2 Q 52 -10 60 -2 Q 50 4 36 -2 Z', fill=GOLD, stroke=OUT, width=1.5),
                path(t, 'M -58 -2 Q -44 -8 -36 -2', stroke=GOLD, width=5)]
    if state >= 7:
        out += [poly(t, [42, -4, 86, -4, 80, -18, 48, -18], fill=lin(t, 0, -18, 0, -4, (0, PAPERL), (1, PAPERD)), stroke=OUT, width=2)]
    if state <= 7:
        out += [rect(t, -40, -66, 80, 66, fill=lin(t, -40, 0, 40, 0, (0, PAPERD), (0.4, PAPER), (1, PAPERD)), stroke=OUT, width=2.5)]
        for (x, y) in ((-26, -50), (0, -30), (24, -52), (-14, -12), (20, -14)):
            out.append(path(t.sub(x, y), flake_d(5, twigs=False), stroke=PAPERL, width=1.5, opacity=0.8))
        if state <= 3:
            out += [rect(t, -6, -66, 12, 66, fill=GOLD, stroke=OUT, width=1.5)]
    elif state in (8, 9):
        k = 0.75 if state == 8 else 0.35
        out += [poly(t, [-40, 0, 40, 0, 40 + 60 * (1 - k), 60 * k * 0.2, -40 - 60 * (1 - k), 60 * k * 0.2], fill=PAPERD, stroke=OUT, width=2),
                poly(t, [-40, 0, -40 - 66 * (1 - k), -66 * k, -40, -66 * k], fill=lin(t, -80, 0, -40, 0, (0, PAPERD), (1, PAPER)), stroke=OUT, width=2),
                poly(t, [40, 0, 40 + 66 * (1 - k), -66 * k, 40, -66 * k], fill=lin(t, 40, 0, 80, 0, (0, PAPER), (1, PAPERD)), stroke=OUT, width=2),
                rect(t, -40, -66 * k, 80, 66 * k, fill=lin(t, 0, -66, 0, 0, (0, PAPER), (1, PAPERD)), stroke=OUT, width=2)]
    else:
        out += [poly(t, [-40, 0, -100, 8, -94, -2, -40, -8], fill=PAPER, stroke=OUT, width=2),
                poly(t, [40, 0, 100, 8, 94, -2, 40, -8], fill=PAPER, stroke=OUT, width=2),
                rect(t, -40, -8, 80, 8, fill=PAPERD, stroke=OUT, width=2)]
    # the lid
    if state <= 6:
        lift = {5: 10, 6: 26}.get(state, 0)
        tilt = 6 if state == 6 else 0
        out += [poly(t, [-44, -66 - lift, 44, -66 - lift - tilt, 44, -80 - lift - tilt, -44, -80 - lift],
                     fill=lin(t, 0, -80 - lift, 0, -66 - lift, (0, PAPERL), (1, PAPER)), stroke=OUT, width=2.5)]
        if state <= 3:
            out += [rect(t, -6, -80 - lift, 12, 14, fill=GOLD, stroke=OUT, width=1.5)]
        if state <= 2:
            out += [path(t, 'M 0 -80 C -14 -104 -36 -100 -26 -86 C -20 -80 -8 -80 0 -80 Z', fill=GOLDL, stroke=OUT, width=2),
                    path(t, 'M 0 -80 C 14 -104 36 -100 26 -86 C 20 -80 8 -80 0 -80 Z', fill=GOLDL, stroke=OUT, width=2),
                    ell(t, 0, -82, 5, fill=GOLD, stroke=OUT, width=1.5)]
        if state == 3:
            out += [path(t, 'M 0 -80 Q -18 -70 -24 -48', stroke=GOLD, width=5), path(t, 'M 0 -80 Q 20 -72 28 -54', stroke=GOLD, width=5)]
    if state == 2:
        out += [poly(t, [-2, -66, 26, -92, 30, -88, 4, -62], fill=SILVER, stroke=OUT, width=1.5),
                poly(t, [-2, -62, 30, -74, 30, -68, 2, -58], fill=SILVER, stroke=OUT, width=1.5),
                ell(t, 38, -94, 7, stroke=BERRY, width=3.5), ell(t, 40, -70, 7, stroke=BERRY, width=3.5)]
    if state >= 10:
        out += [contact(t, 0, -8, 24, 4),
                rrect(t, -22, -40, 44, 32, 4, fill=lin(t, 0, -40, 0, -8, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5)]
        if state == 10:
            out += [rrect(t, -24, -48, 48, 10, 3, fill=lin(t, 0, -48, 0, -38, (0, '#ff8a80'), (1, BERRY)), stroke=OUT, width=2),
                    rrect(t, -3, -46, 6, 36, 1, fill=GOLD, stroke=OUT, width=1)]
        else:
            out += [poly(t, [-22, -40, 22, -40, 18, -66, -18, -66], fill=lin(t, 0, -66, 0, -40, (0, '#ff8a80'), (1, BERRY)), stroke=OUT, width=2),
                    rect(t, -20, -42, 40, 4, fill='#4a0d0d')]
    return out


# ---------------------------------------------------------------- the toy chest and its cups (clrcups)
CUP_COLOURS = (('#e53935', BERRYD), ('#fb8c00', '#c25e00'), ('#fdd835', GOLDD), ('#43a047', HOLLYD), ('#1e88e5', '#124a94'))


def clrcups_shapes(t, state):
    """1 shut, the picture board in its front; 2 its front let down, the colour box inside."""
    out = [contact(t, 0, -1, 54, 8)]
    # the nesting cups stacked on the lid, biggest at the bottom
    y = -84
    for k, (c, d) in enumerate(CUP_COLOURS):
        w = 30 - k * 5
        h = 16 - k
        out += [path(t, f'M {P(-w, y)} L {P(w, y)} L {P(w - 4, y - h)} L {P(-w + 4, y - h)} Z',
                     fill=lin(t, -w, 0, w, 0, (0, d), (0.4, c), (1, d)), stroke=OUT, width=1.8)]
        y -= h
    out += [rrect(t, -46, -84, 92, 84, 5, fill=lin(t, 0, -84, 0, 0, (0, '#f2c14e'), (1, '#b07d1a')), stroke=OUT, width=2.5),
            rect(t, -48, -90, 96, 10, fill=lin(t, 0, -90, 0, -80, (0, '#ffe08a'), (1, '#c8921e')), stroke=OUT, width=2)]
    for sx in (-1, 1):
        out.append(ell(t, sx * 40, -44, 4, fill=BERRY, stroke=OUT, width=1.2))
    if state == 1:
        out += [rrect(t, -32, -72, 64, 60, 4, fill='#3a2a1a', stroke=OUT, width=2)]
        cols = ('#90caf9', '#f5f9ff', '#1c2f5a', '#ffd54f', '#0b1d3a', '#c62828', '#2e7d32', '#f5f9ff')
        for i in range(4):
            for j in range(4):
                out.append(rect(t, -29 + 14.5 * j, -69 + 14 * i, 13, 12.5, fill=cols[(i * 3 + j * 5) % 8], opacity=0.9))
    else:
        out += [rect(t, -32, -72, 64, 60, fill='#2a1a0e', stroke=OUT, width=2),
                poly(t, [-32, -12, 32, -12, 38, 14, -38, 14], fill=lin(t, 0, -12, 0, 14, (0, '#c8921e'), (1, '#8a5e10')), stroke=OUT, width=2)]
    return out
