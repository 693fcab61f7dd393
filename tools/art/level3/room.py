"""The parts of level 3's room that never change: plum wallpaper with snowflakes, the berry
wainscot, the window onto the snowy night, the two shelves, the floor and its rug, the garland,
and the two pictures on the wall that are clues. The pieces that change are clips of their own
(pieces_*.py); every view draws these behind them."""
import random

from kit import *

from .glyphs import REELS, mitten, reel_symbol
from .layout import *

# the main view's hit zones: (x, y, w, h) in room units
HITS = {1: (640, 404, 100, 64), 2: (200, 300, 100, 140), 3: (350, 174, 92, 66), 4: (984, 208, 70, 78),
        5: (756, 196, 100, 244), 6: (318, 364, 86, 78), 7: (884, 158, 82, 82), 8: (414, 282, 94, 158),
        9: (524, 100, 112, 300), 10: (38, 94, 134, 346), 11: (664, 266, 76, 66), 12: (762, 124, 88, 68),
        13: (664, 104, 76, 74), 14: (858, 330, 222, 110)}

# the reels' clue: the six symbols the tin wants, left to right
REEL_TARGET = (10, 15, 19, 5, 16, 8)
# the colour lock's clue: the mittens' colours, left to right (frames 2, 1, 3, 4)
MITTEN_ORDER = ('blue', 'red', 'green', 'yellow')


def wallpaper3(t, x0, y0, x1, y1):
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=rad(t, 540, 150, 720, (0, WALLL), (0.55, WALL), (1, WALLD)))]
    rnd = random.Random(33)
    y, row = y0 + 34, 0
    while y < y1 - 12:
        x = x0 + (0 if row % 2 else 30)
        while x < x1:
            d = flake_d(5.5, twigs=((0.55, 0.35),))
            out.append(path(t.sub(x + rnd.uniform(-2, 2), y), d, stroke=TRIM, width=1.4, opacity=0.22))
            x += 60
        y += 52
        row += 1
    return out


def wainscot(t, x0, x1):
    out = [rect(t, x0, CHAIR_RAIL, x1 - x0, FLOOR_Y - CHAIR_RAIL, fill=lin(t, 0, CHAIR_RAIL, 0, FLOOR_Y, (0, WAINSCOTL), (1, WAINSCOTD)))]
    x = x0 + 10
    while x < x1 - 40:
        out += [rrect(t, x, CHAIR_RAIL + 16, 74, 72, 4, fill=lin(t, 0, CHAIR_RAIL + 16, 0, CHAIR_RAIL + 88, (0, WAINSCOT), (1, WAINSCOTD)),
                      stroke=WAINSCOTD, width=2),
                path(t, f'M {P(x + 2, CHAIR_RAIL + 18)} L {P(x + 72, CHAIR_RAIL + 18)}', stroke=WAINSCOTL, width=1.5, opacity=0.7)]
        x += 86
    out += [rect(t, x0, CHAIR_RAIL - 6, x1 - x0, 12, fill=lin(t, 0, CHAIR_RAIL - 6, 0, CHAIR_RAIL + 6, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            rect(t, x0, CHAIR_RAIL + 6, x1 - x0, 5, fill=BLACK, opacity=0.18)]
    return out


def floor3(t, x0, x1, y1=658):
    out = [rect(t, x0, FLOOR_Y, x1 - x0, y1 - FLOOR_Y, fill=lin(t, 0, FLOOR_Y, 0, y1, (0, FLOORD), (0.35, FLOOR), (1, FLOORD)))]
    y, i = FLOOR_Y + 15, 0
    while y < y1:
        out.append(rect(t, x0, y, x1 - x0, 2.5, fill=FLOORD, opacity=0.75))
        off = (i * 151) % 200
        x = x0 + off
        while x < x1:
            out.append(rect(t, x, y - 15 + 2.5, 2, 12.5, fill=FLOORD, opacity=0.55))
            out.append(path(t, f'M {P(x + 30, y - 8)} Q {P(x + 70, y - 11)} {P(x + 120, y - 7)}', stroke=FLOORL, width=1.2, opacity=0.35))
            x += 200
        y += 17 + i % 3
        i += 1
    out += [rect(t, x0, FLOOR_Y, x1 - x0, 14, fill=lin(t, 0, FLOOR_Y, 0, FLOOR_Y + 14, (0, BLACK, 0.35), (1, BLACK, 0)))]
    return out


def rug(t):
    out = [ell(t, 556, 586, 430, 58, fill=BLACK, opacity=0.25)]
    for k, (c, w) in enumerate(((TEALD, 0), ('#2a9fb5', 16), (CREAM, 30), (BERRY, 42), (CREAM, 52), (TEAL, 62))):
        out.append(ell(t, 556, 582, 424 - w * 3.2, 54 - w * 0.7, fill=c, opacity=0.95))
    out.append(ell(t, 556, 582, 230, 20, fill=rad(t, 556, 582, 230, (0, WHITE, 0.18), (1, WHITE, 0))))
    return out


def window3(t):
    x0, y0, x1, y1 = WINDOW
    out = [glow_pool(t, (x0 + x1) / 2, y1 + 60, 150, ICE, 0.16, ry=120),
           rect(t, x0 - 10, y0 - 10, x1 - x0 + 20, y1 - y0 + 20, fill=lin(t, 0, y0 - 10, 0, y1 + 10, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2.5)]
    out += night_view(t, x0, y0, x1, y1, seed=9)
    out += [ell(t, x1 - 34, y0 + 30, 14, fill=rad(t, x1 - 38, y0 + 26, 16, (0, WHITE), (1, '#fff3c4'))),
            glow_pool(t, x1 - 34, y0 + 30, 36, '#fff8e1', 0.3),
            rect(t, (x0 + x1) / 2 - 3, y0, 6, y1 - y0, fill=TRIM, stroke=OUT, width=1.5),
            rect(t, x0, (y0 + y1) / 2 - 3, x1 - x0, 6, fill=TRIM, stroke=OUT, width=1.5),
            path(t, f'M {P(x0 + 8, y0 + 40)} L {P(x0 + 40, y0 + 8)} M {P(x0 + 10, y0 + 60)} L {P(x0 + 62, y0 + 8)}', stroke=WHITE, width=2, opacity=0.25),
            rect(t, x0 - 16, y1 + 8, x1 - x0 + 32, 9, fill=lin(t, 0, y1 + 8, 0, y1 + 17, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            path(t, f'M {P(x0 - 12, y1 + 9)} Q {P((x0 + x1) / 2, y1 + 2)} {P(x1 + 12, y1 + 9)} Z', fill=SNOW, stroke=SNOWSH, width=1)]
    return out


def shelf(t, x0, x1, y):
    out = [rect(t, x0 + 6, y + 10, x1 - x0 - 12, 8, fill=BLACK, opacity=0.22)]
    for bx in (x0 + 16, x1 - 22):
        out.append(path(t, f'M {P(bx, y + 8)} L {P(bx, y + 30)} L {P(bx + 6, y + 30)} L {P(bx + 6, y + 14)} L {P(bx + 22, y + 8)} Z',
                        fill=WOODD, stroke=OUT, width=1.5))
    out += [rect(t, x0, y, x1 - x0, 9, fill=lin(t, 0, y, 0, y + 9, (0, WOODL), (1, WOOD)), stroke=OUT, width=2)]
    return out


def mitten_line(t):
    """The colour lock's clue: four mittens pegged on a string."""
    x, y = CLUE33
    out = [path(t, f'M {P(x - 38, y - 22)} Q {P(x, y - 10)} {P(x + 38, y - 22)}', stroke=CREAM, width=1.5),
           ell(t, x - 38, y - 22, 2, fill=GOLD), ell(t, x + 38, y - 22, 2, fill=GOLD)]
    for k, colour in enumerate(MITTEN_ORDER):
        mx = x - 27 + 18 * k
        sag = y - 22 + 12 * (1 - ((mx - x) / 38) ** 2)
        out += mitten(t.sub(mx, sag + 11, 0.36), colour)
        out.append(rect(t, mx - 1.5, sag - 2, 3, 6, fill=WOODL, stroke=OUT, width=0.8))
    return out


def sampler(t):
    """The reels' clue: an embroidered cloth in a frame, six symbols in a row."""
    x, y = CLUE35
    out = [rect(t, x - 40, y - 28, 80, 56, fill=lin(t, 0, y - 28, 0, y + 28, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
           rect(t, x - 35, y - 23, 70, 46, fill='#f7efdc'),
           rect(t, x - 33, y - 21, 66, 42, stroke=BERRY, width=1, opacity=0.6)]
    for k, frame in enumerate(REEL_TARGET):
        out += reel_symbol(t.sub(x - 28.75 + 11.5 * k, y + 1, 0.19), REELS[frame - 1])
    out += [path(t, f'M {P(x - 31, y - 15)} L {P(x + 31, y - 15)} M {P(x - 31, y + 16)} L {P(x + 31, y + 16)}', stroke=HOLLY, width=1, opacity=0.7)]
    return out


def lamp(t):
    """A round paper lantern hanging from the ceiling between the window and the tree, lit."""
    x, y = LAMP
    out = [glow_pool(t, x, y + 30, 200, '#ffe0a0', 0.28, ry=170),
           path(t, f'M {P(x, 16)} L {P(x, y - 22)}', stroke=OUT, width=1.5),
           glow_pool(t, x, y, 46, GOLDL, 0.55),
           rect(t, x - 6, y - 24, 12, 5, fill=GOLDD, stroke=OUT, width=1.2),
           ell(t, x, y, 21, 19, fill=rad(t, x - 4, y - 4, 24, (0, WHITE), (0.55, '#fff3c4'), (1, '#f6c36a')), stroke=OUT, width=2)]
    for dx in (-12, 0, 12):
        out.append(path(t, f'M {P(x + dx * 0.4, y - 19)} Q {P(x + dx * 1.2, y)} {P(x + dx * 0.4, y + 19)}', stroke='#d9a441', width=1.2))
    return out + [rect(t, x - 6, y + 19, 12, 5, fill=GOLDD, stroke=OUT, width=1.2)]


def room_static(t):
    """Everything fixed in the room, in room units."""
    X0, X1 = -420, 1520            # beyond the main view's edges, for the close-ups near them
    out = wallpaper3(t, X0, 0, X1, CHAIR_RAIL)
    out += window3(t)
    out += [glow_pool(t, 560, 200, 420, '#ffcc80', 0.16, ry=260)]
    out += lamp(t)
    out += wainscot(t, X0, X1)
    out += [rect(t, X0, 0, X1 - X0, 16, fill=lin(t, 0, 0, 0, 16, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2)]
    out += garland(t, 20, 1076, 24)
    out += shelf(t, SHELF1[0], SHELF1[1], SHELF1[2])
    out += shelf(t, SHELF2[0], SHELF2[1], SHELF2[2])
    out += mitten_line(t) + sampler(t)
    out += [rect(t, X0, FLOOR_Y - 14, X1 - X0, 14, fill=lin(t, 0, FLOOR_Y - 14, 0, FLOOR_Y, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2)]
    out += floor3(t, X0, X1)
    out += rug(t)
    return out
