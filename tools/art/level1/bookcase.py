"""Wall A: the bookcase and what stands on its shelves."""
import random

from kit import *

from .layout import BOOK, BOOKCASE
from kit.opened import lid_open, mouth, resting



# ---------------------------------------------------------------- bookcase (room anchor 457, 505)
def book_spines(t, x0, x1, ybot, seed):
    rnd = random.Random(seed)
    cols = [BERRY, HOLLY, NAVY, GOLDD, '#6a1b9a', '#1e88e5', WOODD]
    out = []
    x = x0
    while x < x1 - 6:
        w = 6 + rnd.random() * 6
        h = 40 + rnd.random() * 22
        c = cols[int(rnd.random() * len(cols))]
        out.append(rect(t, x, ybot - h, w, h, fill=c, stroke=OUT, width=1.2))
        out.append(rect(t, x + 1, ybot - h + 6, w - 2, 2, fill=GOLDL, opacity=0.7))
        x += w + 1
    return out


def snow_globe(t, x, y):
    """A little snow globe standing on a shelf at (x, y)."""
    return soft_shadow(t, x, y, 9, 1.6) + [
        rrect(t, x - 8, y - 6, 16, 6, 1.5, fill=WOOD, stroke=OUT, width=1.2),
        ell(t, x, y - 13, 8, fill=rad(t, x - 3, y - 16, 10, [(0, '#e3f2fd'), (1, ICE)]), stroke=OUT, width=1.2),
        path(t, f'M {P(x - 6, y - 9)} Q {P(x, y - 12)} {P(x + 6, y - 9)} L {P(x + 5, y - 7)} L {P(x - 5, y - 7)} Z', fill=SNOW),
        ell(t, x - 3, y - 16, 2, 1.4, fill=WHITE, opacity=0.8)]


def cookie_jar_shapes(t, state):
    """Glass cookie jar (room anchor 505, 270): 1 lid on, 2 lid off beside it."""
    out = soft_shadow(t, 0, 0, 22, 3) + [path(t, 'M -18 -44 L 18 -44 Q 24 -40 24 -30 L 24 -6 Q 24 0 16 0 L -16 0 Q -24 0 -24 -6 L -24 -30 Q -24 -40 -18 -44 Z',
                fill=hshade(t, -24, 24, '#eef8fb', '#b7dbe6', '#d6eef5'), stroke=OUT, width=2)]
    for (x, y) in ((-12, -10), (4, -12), (14, -8), (-4, -22), (10, -26), (-14, -30)):
        out.append(ell(t, x, y, 7, 5.5, fill=WOOD2, stroke=OUT, width=1))
        out.append(ell(t, x - 2, y - 1, 1.2, fill=WOODD))
        out.append(ell(t, x + 2, y + 1, 1.2, fill=WOODD))
    out.append(path(t, 'M -18 -40 L -18 -8', stroke=WHITE, width=3, opacity=0.5))
    out.append(rect(t, -24, -20, 48, 6, fill=BERRY, opacity=0.85))
    lid = [rrect(t, -20, -52, 40, 9, 3, fill=BERRY, stroke=OUT, width=2), ell(t, 0, -55, 6, 4, fill=BERRYD, stroke=OUT, width=1.5)]
    if state == 1:
        out += lid
    else:
        # the jar's open mouth, and its lid lifted and left askew on the rim: resting on the rim's
        # right edge, its left side raised, its dark underside showing
        out += [ell(t, 0, -44, 18, 3.6, fill='#5d4037', stroke=OUT, width=1.5), ell(t, 0, -43.4, 15, 2.4, fill='#3e2723')]
        import math
        a = math.radians(-16)

        def turn(x, y, cx=19, cy=-44):
            return [cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a), cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a)]
        under = turn(-20, -44) + turn(20, -44) + turn(20, -47) + turn(-20, -47)
        top = turn(-20, -47) + turn(20, -47) + turn(20, -53) + turn(-20, -53)
        kx, ky = turn(0, -55)
        out += [poly(t, under, fill=BERRYD, stroke=OUT, width=1.5), poly(t, top, fill=BERRY, stroke=OUT, width=2),
                ell(t, kx, ky, 6, 4, fill=BERRYD, stroke=OUT, width=1.5), ell(t, 19, -44, 2.4, 1.2, fill=BLACK, opacity=0.4)]
    return out


def toy_shop_shapes(t, state):
    """A wooden toy shop (room anchor 418, 357): 1 shutter down, 2 shutter up showing its shelves."""
    out = soft_shadow(t, 0, 0, 46, 4) + [poly(t, [-48, -52, 0, -76, 48, -52], fill=BERRY, stroke=OUT, width=2),
           path(t, 'M -44 -54 Q 0 -80 44 -54', stroke=SNOW, width=4),
           rect(t, -42, -52, 84, 52, fill=hshade(t, -42, 42, '#fffaf0', CREAMD, CREAM), stroke=OUT, width=2),
           rect(t, -34, -44, 68, 34, fill='#3e2723', stroke=OUT, width=1.5)]
    # striped awning
    for i in range(6):
        x = -42 + i * 14
        out.append(path(t, f'M {P(x, -52)} L {P(x + 14, -52)} L {P(x + 14, -44)} Q {P(x + 7, -38)} {P(x, -44)} Z',
                        fill=BERRY if i % 2 == 0 else SNOW, stroke=OUT, width=1))
    if state == 1:
        out.append(rect(t, -34, -40, 68, 30, fill=vshade(t, -40, -10, '#43a047', HOLLYD), stroke=OUT, width=1.5))
        for y in (-34, -28, -22, -16):
            out.append(path(t, f'M -34 {y} L 34 {y}', stroke=HOLLYD, width=1.5))
        out.append(rrect(t, -6, -15, 12, 4, 2, fill=GOLD, stroke=OUT, width=1))
    else:
        out.append(rect(t, -34, -44, 68, 6, fill=HOLLY, stroke=OUT, width=1.5))
        out.append(rect(t, -34, -24, 68, 3, fill=WOOD2))
        for (x, c) in ((-26, '#1e88e5'), (-16, GOLD), (20, '#ab47bc'), (28, HOLLY)):
            out.append(rrect(t, x - 4, -34, 8, 10, 2, fill=c, stroke=OUT, width=0.8))
        out.append(ell(t, -22, -16, 5, fill=BERRY, stroke=OUT, width=0.8))
        out.append(rect(t, 18, -20, 10, 10, fill=GOLDL, stroke=OUT, width=0.8))
    out += [rect(t, -42, -10, 84, 10, fill=WOOD2, stroke=OUT, width=1.5)]
    return out


def tea_tray_shapes(t):
    """Tray with a teapot (room anchor 510, 357); the sugar pot stands on it separately."""
    out = soft_shadow(t, 0, 0, 38, 3) + [rrect(t, -36, -5, 72, 6, 2, fill=vshade(t, -5, 1, WHITE, SILVERD, SILVER), stroke=OUT, width=1.5)]
    tx = -20
    out += [ell(t, tx, -20, 14, 12, fill=rad(t, tx - 5, -25, 16, [(0, '#64b5f6'), (1, '#1565c0')]), stroke=OUT, width=2),
            path(t, f'M {tx - 13} -22 Q {tx - 20} -30 {tx - 22} -36 L {tx - 18} -38 Q {tx - 15} -28 {tx - 11} -26 Z', fill='#1e88e5', stroke=OUT, width=1.5),
            path(t, ring_d(tx + 14, -20, 7, 3.5), fill='#1e88e5', stroke=OUT, width=1.5),
            ell(t, tx, -32, 7, 3, fill='#1565c0', stroke=OUT, width=1.5), ell(t, tx, -36, 2.5, fill=GOLD, stroke=OUT, width=1),
            path(t, f'M {tx - 8} -24 Q {tx} -18 {tx + 8} -24', stroke=SNOW, width=2)]
    return out


SUGAR_W = '#fff3e0'


def sugar_pot_shapes(t, state):
    """A little lidded pot (room anchor 519, 351): 1 its lid on but sitting askew, lifted at the
    left over a dark gap where the edge of something wooden shows; 2 open, its dark mouth (what
    sat in it is its own clip, the lid set down on the tray)."""
    W_ = SUGAR_W
    out = [path(t, 'M -12 -20 L 12 -20 Q 15 -10 11 0 L -11 0 Q -15 -10 -12 -20 Z', fill=hshade(t, -13, 13, WHITE, '#e8d5b9', W_), stroke=OUT, width=1.8),
           path(t, 'M -13 -12 Q 0 -8 13 -12', stroke=BERRY, width=2)]
    if t.k > 2:
        out += [ell(t, -6, -5, 1.5, fill=HOLLY), ell(t, 0, -4, 1.5, fill=BERRY), ell(t, 6, -5, 1.5, fill=HOLLY)]
    if state == 1:
        # the gap under the raised edge of the lid, the wooden button's rim showing in it
        out += [path(t, 'M -12.3 -20 Q -7 -26 3 -22.6 L 3 -20 Z', fill='#2b1a10'),
                path(t, 'M -10 -20.8 Q -5 -24.6 1 -23.2', stroke=WOODL, width=2.2)]
        lid = 'M -13.5 -26 Q -13 -30.5 -2 -30.6 Q 12 -29 13.5 -21.2 Q 13.5 -19.4 11 -19.6 Q 0 -24 -12 -24 Q -14 -24.2 -13.5 -26 Z'
        out += [path(t, lid, fill=vshade(t, -31, -19, WHITE, '#eadbc4'), stroke=OUT, width=1.8),
                path(t, 'M -11 -26.4 Q -3 -28.4 9 -25.4', stroke=BERRY, width=1.2, opacity=0.8),
                ell(t, -1, -32.6, 3.4, 2.8, fill=BERRY, stroke=OUT, width=1.2), ell(t, -2, -33.4, 1.1, fill=WHITE, opacity=0.7)]
    else:
        out += [ell(t, 0, -20, 11.5, 3.2, fill='#4e342e', stroke=OUT, width=1.2),
                ell(t, 0, -19.2, 9.5, 2.2, fill='#2b1a10')]
    return out


def sugar_pot_lip(t):
    """The front of the pot's rim, drawn over what sits in its mouth."""
    return [path(t, 'M -12.4 -20.4 Q 0 -15.6 12.4 -20.4 L 12.2 -18.6 Q 0 -14 -12.2 -18.6 Z', fill=SUGAR_W, stroke=OUT, width=1.4)]


def toy_chest_shapes(t, state):
    """The toy chest in the bookcase's bottom niche (room anchor 458, 497): 1 shut, 2 lid lifting, 3 open."""
    B, BD, BL = '#1565c0', '#0d47a1', '#42a5f5'
    out = soft_shadow(t, 0, 0, 86, 4)
    band = lambda x0, x1: hshade(t, x0, x1, GOLDL, GOLDD, GOLD)
    body = [rrect(t, -84, -62, 168, 62, 5, fill=lin(t, -84, -62, 84, 0, [(0, '#1e76d2'), (0.55, B), (1, '#0a3d8c')]), stroke=OUT, width=2.5)]
    body += wood_grain(t, -82, -58, 164, 54, BD, 97, lines=6, opacity=0.35, knots=False)
    body += [rect(t, -82, -22, 164, 20, fill=lin(t, 0, -22, 0, -2, [(0, BD, 0), (1, BD, 0.7)])),
             rect(t, -84, -62, 168, 6, fill=vshade(t, -62, -56, GOLDL, GOLDD), stroke=OUT, width=1.2),
             rect(t, -70, -62, 8, 62, fill=band(-70, -62), stroke=OUT, width=1.2),
             rect(t, 62, -62, 8, 62, fill=band(62, 70), stroke=OUT, width=1.2)]
    # brass corners and their nails
    for sx in (-1, 1):
        body += [path(t, f'M {P(sx * 84, -62)} L {P(sx * 70, -62)} L {P(sx * 84, -48)} Z', fill=GOLD, stroke=OUT, width=1.2),
                 path(t, f'M {P(sx * 84, 0)} L {P(sx * 70, 0)} L {P(sx * 84, -14)} Z', fill=GOLD, stroke=OUT, width=1.2)]
        body += [ell(t, sx * 66, y, 1.3, fill=GOLDD) for y in (-50, -34, -18, -6)]
    # the lock plate on the front, where the shape cells sit in the close-up
    plate = [rrect(t, -40, -52, 80, 26, 4, fill=GOLDD, stroke=OUT, width=1.5), rrect(t, -38, -50, 76, 22, 3, fill=GOLDL, opacity=0.6)]
    for i in range(3):
        plate.append(rrect(t, -33 + i * 24, -47, 18, 16, 2, fill=NAVY, stroke=OUT, width=0.8))
    stars = [poly(t, star_pts(-48, -36, 6, 2.6), fill=GOLDL), poly(t, star_pts(48, -36, 6, 2.6), fill=GOLDL)]
    if state == 1:
        out += [rrect(t, -88, -94, 176, 34, 8, fill=vshade(t, -94, -60, BL, BD, B), stroke=OUT, width=2.5),
                sheen(t, -80, -92, 160, 10, 0.3, r=5),
                rect(t, -86, -70, 172, 8, fill=BD, opacity=0.5),
                rect(t, -88, -66, 176, 4, fill=GOLD)]
        out += body + plate + stars
    else:
        # the lid hinged along the chest's back edge: lifting (2), thrown open against the niche (3);
        # the chest's inside dark, its toys standing in it, their feet behind the chest's front
        out += lid_open(t, -88, 88, -62, 12, 40 if state == 2 else 100, B, '#0b3a86', thick=14)
        out += mouth(t, -84, 84, -62, 12, '#0b1d3a')
        if state == 3:
            out += resting(t, -34, -64, 18, 3) + resting(t, 0, -64, 12, 2.5) + resting(t, 38, -64, 14, 3)
            out += [rect(t, -50, -86, 30, 26, fill=BERRY, stroke=OUT, width=1.5), ell(t, -35, -86, 15, 4, fill=CREAM, stroke=OUT, width=1.5),
                    path(t, 'M -50 -82 L -20 -66 M -50 -66 L -20 -82', stroke=GOLDL, width=1.5),
                    path(t, 'M 0 -98 L 14 -82 L 0 -62 L -14 -82 Z', fill=GOLD, stroke=OUT, width=1.5), rect(t, -1.5, -104, 3, 8, fill=OUT),
                    ell(t, 38, -76, 13, fill=ball_fill(t, 38, -76), stroke=OUT, width=1.5),
                    path(t, 'M 26 -78 Q 38 -70 50 -78', stroke=SNOW, width=2)]
        out += body + plate + stars
    return out


def ball_fill(t, x, y):
    return rad(t, x, y, 13, [(0, '#64b5f6'), (0.6, '#1e88e5'), (1, '#0d47a1')], focus=(x - 4, y - 5))


def bookcase_shapes(t, chest=True, book=True, jar=True, shop=True, tray=True):
    W, WD, WL = WOOD, WOODD, WOOD2
    out = soft_shadow(t, 0, 0, 104, 6) + [rect(t, -95, -318, 190, 318, fill=W, stroke=OUT, width=2.5),
                                          rect(t, -86, -310, 172, 302, fill=vshade(t, -310, -8, '#4a2f19', '#6a4527'))]
    # each compartment darker at its back under the shelf above, lit toward its front edge
    for (top, bot) in ((-310, -233), (-224, -148), (-139, -12)):
        out.append(rect(t, -86, top, 172, bot - top, fill=lin(t, 0, top, 0, bot, [(0, BLACK, 0.42), (0.35, BLACK, 0.12), (1, BLACK, 0)])))
    out += wood_grain(t, -84, -308, 168, 298, '#3a2412', 41, lines=10, opacity=0.22, vertical=True, knots=False)
    # crown board hides whatever lies on top
    out += [rect(t, -102, -336, 204, 20, fill=vshade(t, -336, -316, WOODL, WL), stroke=OUT, width=2.5),
            rect(t, -102, -322, 204, 6, fill=WD, opacity=0.6)] + wood_grain(t, -100, -334, 200, 12, WD, 43, lines=2, opacity=0.35)
    for y in (-233, -148):
        out += [rect(t, -88, y, 176, 9, fill=vshade(t, y, y + 9, WOODL, WL), stroke=OUT, width=1.8),
                rect(t, -88, y + 6, 176, 3, fill=WD, opacity=0.5)] + wood_grain(t, -86, y + 1, 172, 5, WD, 47 + y, lines=1, opacity=0.35)
    out += [rect(t, -100, -12, 200, 12, fill=vshade(t, -12, 0, WL, WD), stroke=OUT, width=2)]
    # shelf 1: the book and a snow globe (left), books standing (right back)
    out += book_spines(t, 30, 86, -233, 4)
    if book:
        from .book import book_shapes
        out += book_shapes(t.sub(BOOK[0] - BOOKCASE[0], BOOK[1] - BOOKCASE[1]), 1)
    out += snow_globe(t, 6, -233)
    if jar:
        out += cookie_jar_shapes(t.sub(60, -235), 1)
    # shelf 2: toy shop (left), tea tray (right)
    if shop:
        out += toy_shop_shapes(t.sub(-39, -150), 1)
    if tray:
        out += tea_tray_shapes(t.sub(53, -150))
    # bottom niche: the toy chest
    if chest:
        out += toy_chest_shapes(t.sub(1, -12), 1)
    # side boards drawn last so contents sit inside, lit on their front edges
    for x in (-95, 86):
        out += [rect(t, x, -318, 9, 318, fill=hshade(t, x, x + 9, WOODL, W), stroke=OUT, width=2)] + \
            wood_grain(t, x + 1, -316, 7, 314, WD, 53 + x, lines=2, opacity=0.4, vertical=True)
    return out
