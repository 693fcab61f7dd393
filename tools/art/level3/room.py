"""The parts of level 3's room that never change: plum wallpaper with snowflakes, the berry
wainscot, the window onto the snowy night, the two shelves, the floor and its rug, the garland,
and the two pictures on the wall that are clues. The pieces that change are clips of their own
(pieces_*.py); every view draws these behind them."""
import random

from kit import *

from .glyphs import REELS, mitten, reel_symbol, stitched
from .layout import *

# the main view's hit zones: (x, y, w, h) in room units
HITS = {1: (640, 404, 100, 64), 2: (200, 300, 100, 140), 3: (350, 174, 92, 66), 4: (984, 208, 70, 78),
        5: (756, 196, 100, 244), 6: (318, 364, 86, 78), 7: (884, 158, 82, 82), 8: (414, 282, 94, 158),
        9: (524, 100, 112, 300), 10: (38, 94, 134, 346), 11: (172, 62, 70, 62), 12: (762, 124, 88, 68),
        13: (654, 82, 62, 62), 14: (858, 330, 222, 110)}

# the reels' clue: the six symbols the tin wants, left to right
REEL_TARGET = (10, 15, 19, 5, 16, 8)
# the mitten lock's clue: the mittens' motifs, left to right (frames 2, 1, 3, 4)
MITTEN_ORDER = ('stripes', 'heart', 'dots', 'star')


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


MITTEN_SCALE = 0.18      # a mitten of the line, of the lock's: about 7.5 by 10 room units


def fine(t):
    """t for a small thing seen from afar: its outlines thin out with it as it shrinks, instead
    of keeping the weight every view's outlines keep at least (a stitch stays a stitch)."""
    f = min(1.0, max(0.45, t.k))
    return T(t.ox, t.oy, t.k, t.m * t.k / f) if t.k < 1 else t


def mitten_line(t):
    """The mitten lock's clue: four little knitted mittens pegged to dry on a string strung from a
    nail by the door to the stove's pipe, high up where the stove's warmth rises. From the room
    they are four pale specks; only close up (s33) does each show its motif."""
    x, y = CLUE33
    x0, x1 = x - 32, x + 32
    sag = 5
    out = [ell(t, x0, y - 6, 1.6, fill=IROND, stroke=OUT, width=0.6),
           path(t, f'M {P(x0, y - 6)} Q {P(x, y - 6 + sag * 2)} {P(x1, y - 6)}', stroke=CREAMD, width=1),
           path(t, f'M {P(x1 - 1, y - 8)} L {P(x1 + 1, y - 3)}', stroke=CREAMD, width=1.4)]
    for k, motif in enumerate(MITTEN_ORDER):
        mx = x0 + 13 + 12.6 * k
        u = (mx - x0) / (x1 - x0)
        ly = y - 6 + sag * 4 * u * (1 - u)
        tilt = (-4, 3, -2, 5)[k]
        out += [soft_ellipse(t, mx + 0.6, ly + 14.5, 4.6, 1.2, BLACK, 0.12)[0]]
        out += _turned_mitten(fine(t.sub(mx, ly + 30 * MITTEN_SCALE, MITTEN_SCALE)), motif, tilt)
        out += [rect(t, mx - 0.9, ly - 1.6, 1.8, 3.6, fill=WOODL, stroke=OUT, width=0.5)]
    return out


def _turned_mitten(t, motif, tilt):
    """A mitten hanging a little askew (its outline turned about its cuff's middle)."""
    import math
    out = []
    ca, sa = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
    for s in mitten(I, motif):
        out.append(_turn_shape(s, t, ca, sa))
    return out


def _turn_shape(s, t, ca, sa):
    """A shape drawn about the origin in I, turned by (ca, sa) and moved into t."""
    def q(x, y):
        return t.p(x * ca - y * sa, x * sa + y * ca)
    g = dict(s)
    if s['kind'] == 'path':
        nums = s['d'].replace('M', ' M ').replace('L', ' L ').replace('Q', ' Q ').replace('C', ' C ').replace('Z', ' Z ').split()
        out, i = [], 0
        while i < len(nums):
            tok = nums[i]
            if tok in 'MLQCZ':
                out.append(tok)
                i += 1
                continue
            X, Y = q(float(nums[i]), float(nums[i + 1]))
            out.append(f'{round(X, 2)} {round(Y, 2)}')
            i += 2
        g['d'] = ' '.join(out)
    elif s['kind'] == 'polygon':
        pts = []
        for i in range(0, len(s['points']), 2):
            pts += list(q(s['points'][i], s['points'][i + 1]))
        g['points'] = [round(v, 2) for v in pts]
    elif s['kind'] == 'ellipse':
        X, Y = q(s['cx'], s['cy'])
        g.update(cx=round(X, 2), cy=round(Y, 2), rx=round(s['rx'] * t.k, 2), ry=round(s['ry'] * t.k, 2))
    elif s['kind'] == 'rect':
        # a turned rectangle: its four corners
        x, y, w, h = s['x'], s['y'], s['w'], s['h']
        pts = []
        for (a, b) in ((x, y), (x + w, y), (x + w, y + h), (x, y + h)):
            pts += list(q(a, b))
        g = {k: v for k, v in s.items() if k not in ('x', 'y', 'w', 'h')}
        g['kind'] = 'polygon'
        g['points'] = [round(v, 2) for v in pts]
    if 'width' in g:
        g['width'] = round(g['width'] * t.w(1), 2)
    for key in ('fill',):
        f = g.get(key)
        if isinstance(f, dict):
            f = dict(f)
            if 'linear' in f:
                a = q(f['linear'][0], f['linear'][1])
                b = q(f['linear'][2], f['linear'][3])
                f['linear'] = [round(a[0], 2), round(a[1], 2), round(b[0], 2), round(b[1], 2)]
            g[key] = f
    return g


SAMPLER_W, SAMPLER_H = 40, 26


def sampler(t):
    """The reels' clue: a little sampler in a gilt frame, six symbols cross-stitched in one red
    thread in a row. Each symbol is about four room units across: from the room a red seam; only
    close up (s35) does each show its shape."""
    x, y = CLUE35
    w, h = SAMPLER_W / 2, SAMPLER_H / 2
    out = [path(t, f'M {P(x - w + 6, y - h)} L {P(x, y - h - 7)} L {P(x + w - 6, y - h)}', stroke=OUT, width=0.7),
           ell(t, x, y - h - 7, 1.1, fill=GOLDD, stroke=OUT, width=0.5)]
    for k, (d, a) in enumerate(((2.4, 0.08), (1.6, 0.1), (0.9, 0.12))):
        out.append(rrect(t, x - w + 0.8 - d, y - h + 1.6 - d, 2 * w + 2 * d, 2 * h + 2 * d, d + 0.5, fill=BLACK, opacity=a))
    out += [rect(t, x - w, y - h, 2 * w, 2 * h, fill=lin(t, x - w, y - h, x + w, y + h, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=1.6),
            rect(t, x - w + 1.2, y - h + 1.2, 2 * w - 2.4, 2 * h - 2.4, stroke=GOLDL, width=0.5, opacity=0.8),
            rect(t, x - w + 3, y - h + 3, 2 * w - 6, 2 * h - 6, fill=rad(t, x - 4, y - 4, w * 1.3, (0, '#fbf5e6'), (1, '#e9dcc0')), stroke=GOLDD, width=0.8)]
    # the linen's weave
    weave = ''
    for k in range(1, 17):
        xx = x - w + 3 + k * (2 * w - 6) / 17
        weave += f'M {P(xx, y - h + 3.2)} L {P(xx, y + h - 3.2)} '
    for k in range(1, 10):
        yy = y - h + 3 + k * (2 * h - 6) / 10
        weave += f'M {P(x - w + 3.2, yy)} L {P(x + w - 3.2, yy)} '
    out += [path(t, weave.strip(), stroke='#d8c8a6', width=1, opacity=0.45),
            path(t, f'M {P(x - w + 5, y - h + 5.5)} L {P(x + w - 5, y - h + 5.5)} M {P(x - w + 5, y + h - 5.5)} L {P(x + w - 5, y + h - 5.5)}',
                 stroke=HOLLY, width=0.7, opacity=0.85)]
    for k in range(13):
        cx = x - w + 6 + k * (2 * w - 12) / 12
        for cy in (y - h + 5.5, y + h - 5.5):
            out.append(ell(t, cx, cy, 0.45, fill=BERRY))
    pitch = 5.2
    for k, frame in enumerate(REEL_TARGET):
        out += stitched(reel_symbol(fine(t.sub(x - pitch * 2.5 + pitch * k, y + 0.3, 0.078)), REELS[frame - 1]))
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
