"""The parts of level 4's hall that never change: the pine-green wall with its gold stars, the
string of lights under the ceiling, the cranberry wainscot, the tiled floor, the door's casing
and fanlight, the boots and the mat, the two little tables, the lamp, the fireplace with its
fire, the log basket and the window on the right wall whose ornaments are a clue. The pieces
that change are clips of their own (pieces_*.py); every view draws these behind them."""
import random

from kit import *

from .glyphs import WINDOW_CODE, ornament
from .layout import *

# the main view's hit zones: (x, y, w, h) in room units
HITS = {1: (212, 380, 96, 80), 2: (328, 276, 88, 84), 3: (256, 180, 92, 86), 4: (958, 181, 60, 60), 5: (840, 360, 106, 84),
        6: (432, 284, 108, 104), 7: (896, 75, 118, 170), 8: (978, 286, 78, 156), 9: (44, 64, 158, 376)}

X0, X1 = -720, 1800            # beyond the main view's edges, for the close-ups near them


def wallpaper4(t):
    out = [rect(t, X0, 0, X1 - X0, CHAIR_RAIL, fill=rad(t, 560, 160, 760, (0, WALLL), (0.55, WALL), (1, WALLD)))]
    rnd = random.Random(44)
    y, row = 46, 0
    while y < CHAIR_RAIL - 14:
        x = X0 + (0 if row % 2 else 28)
        while x < X1:
            pts = star_pts(x + rnd.uniform(-1.5, 1.5), y, 6, 2.2, n=4, rot=-90)
            out.append(poly(t, pts, fill=GOLDL, opacity=0.2))
            x += 56
        y += 48
        row += 1
    # fine stripes of a damask, barely there
    x = X0 + 14
    while x < X1:
        out.append(rect(t, x, 16, 2, CHAIR_RAIL - 22, fill=WALLD, opacity=0.35))
        x += 28
    return out


def string_lights(t):
    """A wire of coloured bulbs swagged under the ceiling, each bulb with its own glow."""
    out = []
    cols = ('#ff5252', '#ffd54f', '#69f0ae', '#40c4ff', '#ff80ab')
    a = -700
    k = 0
    while a < 1800:
        b = a + 120
        out.append(path(t, f'M {P(a, 20)} Q {P(a + 60, 48)} {P(b, 20)}', stroke=OUT, width=2))
        for j in (1, 2, 3):
            u = j / 4
            x = a + 120 * u
            y = 20 + 56 * u * (1 - u)
            c = cols[k % len(cols)]
            k += 1
            out += [glow_pool(t, x, y + 8, 16, c, 0.35),
                    rect(t, x - 2.5, y - 1, 5, 4, fill='#37474f'),
                    ell(t, x, y + 7, 4, 6, fill=rad(t, x - 1, y + 5, 7, (0, WHITE), (0.45, c), (1, c)), stroke=OUT, width=1)]
        a = b
    return out


def wainscot4(t):
    out = [rect(t, X0, CHAIR_RAIL, X1 - X0, FLOOR_Y - CHAIR_RAIL, fill=lin(t, 0, CHAIR_RAIL, 0, FLOOR_Y, (0, WAINSCOTL), (1, WAINSCOTD)))]
    x = X0 + 8
    while x < X1 - 40:
        out += [rrect(t, x, CHAIR_RAIL + 18, 70, 74, 5, fill=lin(t, 0, CHAIR_RAIL + 18, 0, CHAIR_RAIL + 92, (0, WAINSCOT), (1, WAINSCOTD)),
                      stroke=WAINSCOTD, width=2),
                path(t, f'M {P(x + 3, CHAIR_RAIL + 20)} L {P(x + 67, CHAIR_RAIL + 20)}', stroke=WAINSCOTL, width=1.5, opacity=0.8),
                path(t, f'M {P(x + 3, CHAIR_RAIL + 90)} L {P(x + 67, CHAIR_RAIL + 90)}', stroke=BLACK, width=1.5, opacity=0.2)]
        x += 84
    out += [rect(t, X0, CHAIR_RAIL - 6, X1 - X0, 12, fill=lin(t, 0, CHAIR_RAIL - 6, 0, CHAIR_RAIL + 6, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            rect(t, X0, CHAIR_RAIL + 6, X1 - X0, 5, fill=BLACK, opacity=0.2),
            rect(t, X0, FLOOR_Y - 14, X1 - X0, 14, fill=lin(t, 0, FLOOR_Y - 14, 0, FLOOR_Y, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2)]
    return out


def floor4(t, y1=700):
    """Cream and slate tiles running away from the eye: their joints meet far above the room."""
    vx, vy = 548, -900
    rows = [FLOOR_Y]
    h = 20
    while rows[-1] < y1:
        rows.append(rows[-1] + h)
        h *= 1.32
    def at(x0, y):              # where the joint through x0 on the wall's foot is at height y
        return vx + (x0 - vx) * (y - vy) / (FLOOR_Y - vy)
    out = [rect(t, X0, FLOOR_Y, X1 - X0, y1 - FLOOR_Y, fill=GROUT)]
    xs = list(range(X0 - 200, X1 + 200, 58))
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for c in range(len(xs) - 1):
            xa, xb = xs[c], xs[c + 1]
            fill = TILE_A if (r + c) % 2 == 0 else TILE_B
            g = 1.2
            pts = [at(xa, ya) + g, ya + g, at(xb, ya) - g, ya + g, at(xb, yb) - g, yb - g, at(xa, yb) + g, yb - g]
            out.append(poly(t, pts, fill=fill))
    # the light falls off away from the fire towards the corners and the front; the polish of
    # the tiles takes a soft reflection of the fire and of the window; the floor darkens where
    # it meets the walls
    out += [rect(t, X0, FLOOR_Y, X1 - X0, y1 - FLOOR_Y, fill=lin(t, 0, FLOOR_Y, 0, y1, (0, BLACK, 0.2), (0.35, BLACK, 0.04), (1, BLACK, 0.42))),
            shade_rect(t, X0, FLOOR_Y, X1 - X0, y1 - FLOOR_Y, FIRE[0] - 80, FLOOR_Y + 50, 640, strength=0.62),
            glow_pool(t, FIRE[0], FLOOR_Y + 34, 110, '#ffcc80', 0.36, ry=46),
            glow_pool(t, FIRE[0], FLOOR_Y + 80, 44, '#fff3c4', 0.2, ry=80),
            glow_pool(t, DOOR[0], FLOOR_Y + 60, 60, ICE, 0.1, ry=60),
            glow_pool(t, (WINDOW[0] + WINDOW[2]) / 2, FLOOR_Y + 60, 70, ICE, 0.12, ry=50),
            rect(t, X0, FLOOR_Y, X1 - X0, 30, fill=lin(t, 0, FLOOR_Y, 0, FLOOR_Y + 30, (0, BLACK, 0.5), (0.35, BLACK, 0.22), (1, BLACK, 0)))]
    return out


def casing(t):
    """The door's casing and the fanlight over it, the moon in its glass."""
    x, y = DOOR
    out = [glow_pool(t, x, y - 330, 120, ICE, 0.18, ry=90),
           rect(t, x - 84, y - 306, 168, 306, fill=lin(t, x - 84, 0, x + 84, 0, (0, TRIMD), (0.5, TRIM), (1, TRIMD)), stroke=OUT, width=2.5),
           path(t, f'M {P(x - 84, y - 300)} {arc_c(x, y - 300, 84, 180, 360)} Z', fill=lin(t, 0, y - 384, 0, y - 300, (0, TRIM), (1, TRIMD)),
                stroke=OUT, width=2.5),
           path(t, f'M {P(x - 64, y - 300)} {arc_c(x, y - 300, 64, 180, 360)} Z', fill=lin(t, 0, y - 364, 0, y - 300, (0, NIGHT), (1, '#24407a')))]
    rnd = random.Random(7)
    for _ in range(9):
        a, r = rnd.uniform(190, 350), rnd.uniform(16, 58)
        sx, sy = pt_on(x, y - 300, r, a)
        out.append(ell(t, sx, sy, 1.3, fill=SNOW, opacity=0.8))
    out += [ell(t, x + 26, y - 334, 9, fill=rad(t, x + 24, y - 336, 10, (0, WHITE), (1, '#fff3c4'))),
            glow_pool(t, x + 26, y - 334, 22, '#fff8e1', 0.35)]
    for a in (210, 240, 270, 300, 330):
        ex, ey = pt_on(x, y - 300, 64, a)
        out.append(path(t, f'M {P(x, y - 300)} L {P(ex, ey)}', stroke=GOLDD, width=2.5))
    out += [path(t, f'M {P(x - 64, y - 300)} {arc_c(x, y - 300, 64, 180, 360)}', stroke=GOLDD, width=3),
            ell(t, x, y - 300, 12, 12, fill=GOLD, stroke=OUT, width=2),
            rect(t, x - 66, y - 302, 132, 6, fill=TRIMD, stroke=OUT, width=2),
            rect(t, x - 63, y - 296, 126, 296, fill='#120d0a')]
    return out


def mat_and_boots(t):
    x, y = MAT
    out = [rrect(t, x - 70, y - 10, 140, 18, 6, fill=lin(t, 0, y - 10, 0, y + 8, (0, '#8d6e45'), (1, '#5d4526')), stroke=OUT, width=2),
           rrect(t, x - 60, y - 7, 120, 12, 4, stroke='#c9a86a', width=1.5, opacity=0.8)]
    bx, by = BOOTS
    out.append(contact(t, bx, by + 1, 40, 6))
    for k, dx in enumerate((-14, 12)):
        lean = -4 if k == 0 else 3
        b = t.sub(bx + dx, by)
        leg = f'M -10 -2 L -9 -38 Q {P(lean - 1, -46)} {P(lean + 9, -40)} L 9 -13 Q 12 -12 20 -9 Q 26 -6 24 -2 Z'
        out += [path(b, leg, fill=lin(b, -10, 0, 24, 0, (0, BERRYD), (0.35, '#ef5350'), (0.7, '#c62828'), (1, BERRYD)), stroke=OUT, width=2),
                path(b, 'M -11 -2 L 25 -2 L 24 2 L -11 2 Z', fill=lin(b, 0, -2, 0, 2, (0, '#5d4037'), (1, '#2e1b12')), stroke=OUT, width=1.2),
                path(b, 'M 10 -12 Q 16 -10 22 -6', stroke=WHITE, width=1.4, opacity=0.35),
                path(b, f'M -9 -36 Q {P(lean, -42)} {P(lean + 9, -38)}', stroke=OUT, width=6),
                path(b, f'M -9 -36 Q {P(lean, -42)} {P(lean + 9, -38)}', stroke=SNOW, width=4),
                path(b, 'M -6 -28 Q -4 -16 -6 -6', stroke=WHITE, width=2, opacity=0.35)]
    out.append(ell(t, bx + 2, by + 6, 26, 3, fill=ICE, opacity=0.35))   # snow melting off them
    return out


def tables(t):
    out = []
    x, y = TABLE1
    top = STARBALL[1]
    out += [contact(t, x, y, 40, 6),
            path(t, f'M {P(x - 6, top + 6)} L {P(x - 8, y - 6)} L {P(x - 28, y)} M {P(x + 6, top + 6)} L {P(x + 8, y - 6)} L {P(x + 28, y)}',
                 stroke=OUT, width=5),
            path(t, f'M {P(x - 6, top + 6)} L {P(x - 8, y - 6)} L {P(x - 28, y)} M {P(x + 6, top + 6)} L {P(x + 8, y - 6)} L {P(x + 28, y)}',
                 stroke=WOODD, width=3),
            rect(t, x - 7, top + 6, 14, y - top - 12, fill=lin(t, x - 7, 0, x + 7, 0, (0, WOODL), (1, WOODD)), stroke=OUT, width=2),
            ell(t, x, top + 4, 42, 7, fill=WOODD, stroke=OUT, width=2),
            ell(t, x, top, 42, 7, fill=lin(t, x - 42, 0, x + 42, 0, (0, WOOD2), (0.5, WOODL), (1, WOOD)), stroke=OUT, width=2)]
    x, y = TABLE2
    top = MERRY[1]
    out += [contact(t, x, y, 62, 8)]
    for lx in (-46, -16, 16, 46):
        out.append(rect(t, x + lx - 4, top + 8, 8, y - top - 8, fill=lin(t, x + lx - 4, 0, x + lx + 4, 0, (0, WOOD2), (1, WOODD)), stroke=OUT, width=1.8))
    out += [rrect(t, x - 60, top, 120, 12, 4, fill=lin(t, 0, top, 0, top + 12, (0, WOODL), (1, WOOD)), stroke=OUT, width=2),
            path(t, f'M {P(x - 56, top + 3)} L {P(x + 56, top + 3)}', stroke=WHITE, width=1.2, opacity=0.3),
            # a lace runner over its edge
            path(t, f'M {P(x - 40, top)} L {P(x + 40, top)} L {P(x + 40, top + 10)} Q {P(x + 30, top + 16)} {P(x + 20, top + 10)} '
                    f'Q {P(x + 10, top + 16)} {P(x, top + 10)} Q {P(x - 10, top + 16)} {P(x - 20, top + 10)} Q {P(x - 30, top + 16)} {P(x - 40, top + 10)} Z',
                 fill=CREAM, stroke=CREAMD, width=1)]
    return out


def sconce(t):
    x, y = SCONCE
    return [glow_pool(t, x, y, 150, '#ffe0a0', 0.3, ry=120),
            rrect(t, x - 8, y + 8, 16, 26, 4, fill=lin(t, x - 8, 0, x + 8, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.8),
            path(t, f'M {P(x, y + 20)} Q {P(x - 26, y + 20)} {P(x - 26, y + 4)} M {P(x, y + 20)} Q {P(x + 26, y + 20)} {P(x + 26, y + 4)}',
                 stroke=OUT, width=4.5),
            path(t, f'M {P(x, y + 20)} Q {P(x - 26, y + 20)} {P(x - 26, y + 4)} M {P(x, y + 20)} Q {P(x + 26, y + 20)} {P(x + 26, y + 4)}',
                 stroke=GOLD, width=2.5)] + sum(([glow_pool(t, sx, y - 12, 26, GOLDL, 0.6),
                                                   path(t, f'M {P(sx - 12, y + 4)} L {P(sx - 8, y - 18)} L {P(sx + 8, y - 18)} L {P(sx + 12, y + 4)} Z',
                                                        fill=rad(t, sx, y - 6, 16, (0, WHITE), (0.6, '#fff3c4'), (1, '#f6c36a')), stroke=OUT, width=1.8)]
                                                  for sx in (x - 26, x + 26)), [])


def fireplace(t):
    x, y = FIRE
    my = MANTEL_Y
    out = [glow_pool(t, x, y - 40, 260, FLAME, 0.3, ry=170),
           rect(t, x - 110, my + 10, 220, y - my - 10, fill=lin(t, x - 110, 0, x + 110, 0, (0, MANTELD), (0.5, MANTEL), (1, MANTELD)), stroke=OUT, width=2.5)]
    for sx in (-1, 1):
        px = x + sx * 96
        out += [rect(t, px - 13, my + 18, 26, y - my - 18, fill=lin(t, px - 13, 0, px + 13, 0, (0, MANTELL), (1, MANTELD)), stroke=OUT, width=2),
                path(t, f'M {P(px - 6, my + 26)} L {P(px - 6, y - 8)} M {P(px + 6, my + 26)} L {P(px + 6, y - 8)}', stroke=MANTELD, width=1.5)]
    # the brick firebox and the fire
    bx0, bx1, by0 = x - 70, x + 70, my + 58
    out.append(path(t, f'M {P(bx0, y)} L {P(bx0, by0 + 30)} Q {P(x, by0 - 12)} {P(bx1, by0 + 30)} L {P(bx1, y)} Z',
                    fill=lin(t, 0, by0, 0, y, (0, BRICKD), (1, BRICK)), stroke=OUT, width=2.5))
    for k, yy in enumerate(range(int(by0 + 36), int(y), 14)):
        out.append(path(t, f'M {P(bx0 + 2, yy)} L {P(bx1 - 2, yy)}', stroke=BRICKD, width=1.5, opacity=0.8))
        off = 0 if k % 2 else 14
        for xx in range(int(bx0 + off + 8), int(bx1), 28):
            out.append(path(t, f'M {P(xx, yy)} L {P(xx, yy + 14)}', stroke=BRICKD, width=1.5, opacity=0.8))
    ix0, ix1 = bx0 + 16, bx1 - 16
    out += [path(t, f'M {P(ix0, y)} L {P(ix0, by0 + 44)} Q {P(x, by0 + 14)} {P(ix1, by0 + 44)} L {P(ix1, y)} Z',
                 fill=rad(t, x, y - 10, 80, (0, '#5d1f0a'), (0.7, '#1c0d08'), (1, '#0d0604')), stroke=OUT, width=2)]
    # the logs (the fire on them is a piece of its own: it flares up at a touch)
    out += [path(t, f'M {P(x - 44, y - 8)} L {P(x + 30, y - 20)} L {P(x + 34, y - 10)} L {P(x - 40, y + 2)} Z', fill=WOODD, stroke=OUT, width=2),
            path(t, f'M {P(x + 44, y - 8)} L {P(x - 30, y - 20)} L {P(x - 34, y - 10)} L {P(x + 40, y + 2)} Z', fill=WOOD, stroke=OUT, width=2),
            ell(t, x - 40, y - 3, 4.5, 5.5, fill='#d7a06a', stroke=OUT, width=1.2), ell(t, x + 40, y - 3, 4.5, 5.5, fill='#d7a06a', stroke=OUT, width=1.2)]
    # the hearth and the mantel shelf, with a garland and two candles
    out += [contact(t, x, y + 6, 140, 8),
            rrect(t, x - 130, y - 2, 260, 12, 3, fill=lin(t, 0, y - 2, 0, y + 10, (0, '#9e9e9e'), (1, '#616161')), stroke=OUT, width=2),
            glow_pool(t, x, y + 2, 90, '#ffb74d', 0.35, ry=14),
            rrect(t, x - 124, my, 248, 12, 3, fill=lin(t, 0, my, 0, my + 12, (0, MANTELL), (1, MANTELD)), stroke=OUT, width=2.5),
            rect(t, x - 118, my + 12, 236, 6, fill=MANTELD, stroke=OUT, width=1.5)]
    out += garland(t, x - 118, x + 118, my + 2, sag=10)
    for cx in (x - 100, x + 100):
        out += [glow_pool(t, cx, my - 30, 22, GOLDL, 0.55),
                rect(t, cx - 5, my - 24, 10, 24, fill=lin(t, cx - 5, 0, cx + 5, 0, (0, WHITE), (1, CREAMD)), stroke=OUT, width=1.5),
                path(t, f'M {P(cx, my - 36)} Q {P(cx - 5, my - 29)} {P(cx, my - 25)} Q {P(cx + 5, my - 29)} {P(cx, my - 36)} Z', fill='#ffb300', stroke=FLAME, width=1)]
    return out


def log_basket(t):
    x, y = BASKET
    out = [contact(t, x, y, 30, 5)]
    for (lx, ly, r) in ((-12, -34, 7), (2, -38, 7.5), (14, -33, 6.5), (-4, -44, 6)):
        out += [rect(t, x + lx - 16, y + ly - r, 30, 2 * r, fill=lin(t, 0, y + ly - r, 0, y + ly + r, (0, WOOD2), (1, WOODD)), stroke=OUT, width=1.5),
                ell(t, x + lx + 14, y + ly, r * 0.7, r, fill='#d7a06a', stroke=OUT, width=1.2)]
    out += [path(t, f'M {P(x - 26, y - 34)} L {P(x - 20, y)} L {P(x + 20, y)} L {P(x + 26, y - 34)} Z',
                 fill=lin(t, x - 26, 0, x + 26, 0, (0, '#a1887f'), (0.5, '#d7b98f'), (1, '#8d6e63')), stroke=OUT, width=2)]
    for k in range(4):
        yy = y - 30 + 8 * k
        out.append(path(t, f'M {P(x - 24, yy)} L {P(x + 24, yy)}', stroke='#6d4c41', width=1.4, opacity=0.8))
    return out


def window4(t):
    """The window on the right wall: the snowy night through its four panes, and in its upper
    pane five little gilded ornaments hung from a brass rod, the colour box's code from left
    to right, with a red bow at each end of the rod: from the room five gold glints under a
    gold line, too small to tell apart; only close up (s22) does each show its shape."""
    x0, y0, x1, y1 = WINDOW
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + 26
    out = [glow_pool(t, mx, y1 + 40, 120, ICE, 0.15, ry=110),
           rect(t, x0 - 9, y0 - 9, x1 - x0 + 18, y1 - y0 + 18, fill=lin(t, 0, y0 - 9, 0, y1 + 9, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2.5),
           rect(t, x0 - 3, y0 - 3, x1 - x0 + 6, y1 - y0 + 6, stroke=TRIMD, width=1.2)]
    out += night_view(t, x0, y0, x1, y1, seed=41)
    out += [glow_pool(t, mx, y0 + 26, 44, '#fff8e1', 0.12, ry=22),
            rect(t, mx - 2.5, y0, 5, y1 - y0, fill=lin(t, mx - 2.5, 0, mx + 2.5, 0, (0, WHITE), (1, TRIMD)), stroke=OUT, width=1.2),
            rect(t, x0, my - 2.5, x1 - x0, 5, fill=lin(t, 0, my - 2.5, 0, my + 2.5, (0, WHITE), (1, TRIMD)), stroke=OUT, width=1.2),
            path(t, f'M {P(x0 + 6, y1 - 40)} L {P(x0 + 40, y1 - 74)} M {P(x0 + 8, y1 - 18)} L {P(x0 + 30, y1 - 40)}', stroke=WHITE, width=2, opacity=0.22),
            path(t, f'M {P(x0 + 8, y0 + 40)} L {P(x0 + 34, y0 + 14)}', stroke=WHITE, width=1.5, opacity=0.2),
            rect(t, x0 - 15, y1 + 7, x1 - x0 + 30, 9, fill=lin(t, 0, y1 + 7, 0, y1 + 16, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            path(t, f'M {P(x0 - 11, y1 + 8)} Q {P(mx, y1 + 1)} {P(x1 + 11, y1 + 8)} Z', fill=SNOW, stroke=SNOWSH, width=1),
            # frost gathered in the panes' corners
            path(t, f'M {P(x0, y1)} Q {P(x0 + 12, y1 - 4)} {P(x0 + 22, y1)} Z M {P(x1, y1)} Q {P(x1 - 14, y1 - 5)} {P(x1 - 24, y1)} Z', fill=SNOW, opacity=0.6)]
    # the rod and the ornaments on their ribbons
    ry = ORNAMENTS_Y - 9
    rx0, rx1 = ORNAMENTS_X[0] - 9, ORNAMENTS_X[-1] + 9
    out += [rect(t, rx0, ry - 1, rx1 - rx0, 2, fill=lin(t, 0, ry - 1, 0, ry + 1, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=0.6),
            path(t, f'M {P(rx0, ry)} L {P(x0 + 3, y0 + 1)} M {P(rx1, ry)} L {P(x1 - 3, y0 + 1)}', stroke=BERRY, width=0.9)]
    for sx, bx in ((-1, rx0), (1, rx1)):
        out += [path(t, f'M {P(bx, ry)} L {P(bx - 4, ry - 3)} L {P(bx - 4, ry + 3)} Z M {P(bx, ry)} L {P(bx + 4, ry - 3)} L {P(bx + 4, ry + 3)} Z',
                     fill=BERRY, stroke=OUT, width=0.5),
                path(t, f'M {P(bx - 1, ry + 1)} L {P(bx - 3, ry + 8)} M {P(bx + 1, ry + 1)} L {P(bx + 3, ry + 8)}', stroke=BERRY, width=1),
                ell(t, bx, ry, 1.4, fill=BERRYD, stroke=OUT, width=0.5)]
    for k, (ox, name) in enumerate(zip(ORNAMENTS_X, WINDOW_CODE)):
        oy = ORNAMENTS_Y + (1.5 if k % 2 else 0)
        out += [path(t, f'M {P(ox, ry)} L {P(ox, oy - 4)}', stroke=BERRY, width=0.6),
                glow_pool(t, ox, oy, 7, GOLDL, 0.35)]
        out += ornament(fine(t.sub(ox, oy, ORNAMENT_SCALE)), name)
    return out


def fine(t):
    """t for a small thing seen from afar: its outlines thin out with it as it shrinks."""
    f = min(1.0, max(0.45, t.k))
    return T(t.ox, t.oy, t.k, t.m * t.k / f) if t.k < 1 else t


def painting(t):
    """A little framed picture of a snowy village beside the fire."""
    x, y, w, h = 810, 168, 56, 44
    out = [rect(t, x, y, w, h, fill=lin(t, x, y, x + w, y + h, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
           rect(t, x + 5, y + 5, w - 10, h - 10, fill=lin(t, 0, y + 5, 0, y + h - 5, (0, NIGHT), (1, '#2a4d8f')))]
    out += [path(t, f'M {P(x + 5, y + h - 5)} Q {P(x + w / 2, y + h - 18)} {P(x + w - 5, y + h - 9)} L {P(x + w - 5, y + h - 5)} Z', fill=SNOW)]
    for (hx, c) in ((x + 16, BERRY), (x + 34, '#1e6fd9')):
        out += [rect(t, hx - 5, y + h - 18, 10, 8, fill=c, stroke=OUT, width=0.8), poly(t, [hx - 7, y + h - 18, hx, y + h - 25, hx + 7, y + h - 18], fill=SNOW),
                rect(t, hx - 1.5, y + h - 15, 3, 3, fill=GOLDL)]
    return out


def room_static(t):
    """Everything fixed in the room, in room units."""
    out = wallpaper4(t)
    out += [glow_pool(t, 560, 220, 460, '#ffcc80', 0.14, ry=260)]
    out += sconce(t) + window4(t) + painting(t)
    out += wainscot4(t)
    out += [rect(t, X0, 0, X1 - X0, 16, fill=lin(t, 0, 0, 0, 16, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2)]
    out += string_lights(t)
    out += casing(t)
    out += fireplace(t)
    out += floor4(t)
    out += [glow_pool(t, FIRE[0], FLOOR_Y + 30, 300, '#ffb74d', 0.22, ry=70), glow_pool(t, DOOR[0], FLOOR_Y + 20, 120, ICE, 0.12, ry=30)]
    out += mat_and_boots(t) + tables(t) + log_basket(t)
    return out
