"""The pictures on the more-games tiles, each drawn about the tile's centre, about 100 across."""
from kit import *

from .decor import RED

LIGHT, PLAIN = 0.5, 0.3          # the gloss on a light tile, and on a darker one


def snowman():
    return [ell(I, 0, 30, 30, 26, fill=SNOW, stroke=OUT, width=3),
            ell(I, 0, -14, 22, 20, fill=SNOW, stroke=OUT, width=3),
            rect(I, -18, -38, 36, 6, fill=OUT),
            rrect(I, -12, -58, 24, 22, 3, fill=OUT),
            rect(I, -12, -42, 24, 4, fill=BERRY),
            ell(I, -7, -18, 3, fill=OUT), ell(I, 7, -18, 3, fill=OUT),
            rawpath('M 0 -12 L 18 -8 L 0 -6 Z', fill=FLAME, stroke=OUT, width=1.5),
            rawpath('M -18 2 Q 0 12 18 2 L 20 10 Q 0 20 -20 10 Z', fill=BERRY, stroke=OUT, width=2),
            ell(I, 0, 24, 3, fill=OUT), ell(I, 0, 38, 3, fill=OUT)]


def sled():
    runner = 'M -46 30 L 40 30 Q 56 30 56 14 Q 56 4 48 4'
    return [shadow(I, 0, 40, 48, 6),
            rawpath(runner, stroke=OUT, width=8), rawpath(runner, stroke='#b0bec5', width=4),
            rawpath('M -30 30 L -26 8 M 20 30 L 24 8', stroke=OUT, width=5),
            rrect(I, -48, -8, 92, 16, 6, fill=WOOD2, stroke=OUT, width=3),
            rrect(I, -44, -28, 84, 16, 6, fill=WOOD, stroke=OUT, width=3),
            rawpath('M -40 -20 L 36 -20 M -42 0 L 40 0', stroke=WOODD, width=2),
            rawpath('M -44 -36 Q -20 -50 10 -40', stroke=GOLDL, width=5)]


def gift():
    return [rect(I, -34, -14, 68, 54, fill=RED, stroke=OUT, width=3),
            rect(I, -7, -14, 14, 54, fill=GOLDL, stroke=OUT, width=2),
            rect(I, -40, -28, 80, 16, fill=RED, stroke=OUT, width=3),
            rect(I, -7, -28, 14, 16, fill=GOLDL, stroke=OUT, width=2),
            rawpath('M 0 -28 C -12 -52 -38 -50 -28 -34 C -22 -28 -8 -28 0 -28 Z', fill=GOLDL, stroke=OUT, width=2),
            rawpath('M 0 -28 C 12 -52 38 -50 28 -34 C 22 -28 8 -28 0 -28 Z', fill=GOLDL, stroke=OUT, width=2)]


def star():
    return [ell(I, 0, 0, 48, fill=GOLDL, opacity=0.15),
            poly(I, star_pts(0, 4, 46, 19), fill=GOLD, stroke=OUT, width=3),
            poly(I, star_pts(0, 2, 32, 13), fill=GOLDL),
            ell(I, -10, -8, 6, 4, fill=WHITE, opacity=0.7),
            ell(I, -40, -40, 3, fill=SNOW), ell(I, 42, -30, 2.5, fill=SNOW), ell(I, 36, 44, 2, fill=SNOW)]


def bell():
    return [rawpath('M 0 -44 Q 26 -44 28 -8 Q 30 18 42 26 L -42 26 Q -30 18 -28 -8 Q -26 -44 0 -44 Z', fill=GOLD, stroke=OUT, width=3),
            rawpath('M -16 -30 Q -20 -10 -20 12', stroke=GOLDL, width=5),
            rect(I, -44, 24, 88, 10, fill=GOLDD, stroke=OUT, width=2.5),
            ell(I, 0, 40, 9, fill=GOLDD, stroke=OUT, width=2.5),
            rawpath('M 0 -44 C -10 -60 -30 -58 -24 -48 C -20 -42 -8 -44 0 -44 Z', fill=BERRY, stroke=OUT, width=2),
            rawpath('M 0 -44 C 10 -60 30 -58 24 -48 C 20 -42 8 -44 0 -44 Z', fill=BERRY, stroke=OUT, width=2),
            rawpath('M -46 -6 Q -52 4 -46 14 M 46 -6 Q 52 4 46 14', stroke=GOLDL, width=3)]


def mitten():
    return [rawpath('M -22 22 L -24 -18 Q -26 -46 2 -48 Q 28 -48 28 -18 L 28 22 Z', fill=BERRY, stroke=OUT, width=3),
            rawpath('M -22 -6 Q -44 -12 -40 -28 Q -34 -40 -20 -26', fill=BERRY, stroke=OUT, width=3),
            rawpath('M -22 -4 L -22 22', stroke=BERRY, width=4),
            rawpath('M -12 -30 L 18 -30 M -14 -14 L 20 -14', stroke=SNOW, width=4, opacity=0.9),
            poly(I, star_pts(3, 4, 8, 3.5), fill=SNOW),
            rrect(I, -30, 20, 64, 24, 10, fill=SNOW, stroke=OUT, width=3),
            rawpath('M -22 30 L 26 30', stroke=SNOWSH, width=3)]


def candy_cane():
    """A cane whose hook bends round (-12, -16), red stripes up its shaft and round its hook."""
    cane = 'M 8 48 L 8 -16 ' + arc_c(-12, -16, 20, 0, -180) + ' L -32 -4'
    out = [rawpath(cane, stroke=OUT, width=22), rawpath(cane, stroke=SNOW, width=16)]
    out += [poly(I, [0, y, 16, y - 8, 16, y - 2, 0, y + 6], fill=RED) for y in (40, 24, 8, -8)]
    for k in range(4):
        a = -20 - 40 * k
        pts = pt_on(-12, -16, 12, a) + pt_on(-12, -16, 28, a) + pt_on(-12, -16, 28, a - 18) + pt_on(-12, -16, 12, a - 18)
        out.append(poly(I, list(pts), fill=RED))
    return out


def reindeer():
    return [rawpath('M -14 -30 Q -24 -50 -40 -54 M -26 -44 Q -32 -36 -44 -38 M -30 -48 Q -30 -58 -26 -62', stroke=WOODD, width=6),
            rawpath('M 14 -30 Q 24 -50 40 -54 M 26 -44 Q 32 -36 44 -38 M 30 -48 Q 30 -58 26 -62', stroke=WOODD, width=6),
            ell(I, -30, -18, 14, 8, fill=WOOD, stroke=OUT, width=2.5),
            ell(I, 30, -18, 14, 8, fill=WOOD, stroke=OUT, width=2.5),
            rawpath('M -26 -20 Q -26 -40 0 -40 Q 26 -40 26 -20 Q 28 10 18 30 Q 0 48 -18 30 Q -28 10 -26 -20 Z', fill=WOOD, stroke=OUT, width=3),
            ell(I, 0, 24, 18, 14, fill=WOOD2),
            ell(I, -10, -14, 5, 6, fill=OUT), ell(I, 10, -14, 5, 6, fill=OUT),
            ell(I, -8, -16, 1.8, fill=WHITE), ell(I, 12, -16, 1.8, fill=WHITE),
            ell(I, 0, 18, 10, 8, fill=RED, stroke=OUT, width=2.5),
            ell(I, -3, 15, 3, 2, fill=WHITE, opacity=0.7)]


def igloo():
    return [shadow(I, 0, 34, 50, 6),
            rawpath('M -48 34 Q -48 -36 0 -36 Q 48 -36 48 34 Z', fill=SNOW, stroke=OUT, width=3),
            rawpath('M -44 10 L 44 10 M -36 -12 L 36 -12 M -22 -28 L 22 -28 M -20 10 L -24 34 M 22 10 L 26 34 M 0 -12 L 0 10 '
                    'M -24 -12 L -20 10 M 26 -12 L 22 10 M -8 -28 L -10 -12 M 12 -28 L 14 -12', stroke='#9fb6d6', width=2),
            rawpath('M -18 34 Q -18 4 0 4 Q 18 4 18 34 Z', fill=NIGHT, stroke=OUT, width=2.5),
            rawpath('M -12 34 Q -12 12 0 12 Q 12 12 12 34 Z', fill=FLAME, opacity=0.55)] + \
        scatter(3, 8, (-56, -58, 112, 20), (1.5, 1.5), (0.5, 0.45))


def snowflake():
    return []          # the tile's snowflake is the shellSnowflake symbol, placed on it


def lantern():
    return [ell(I, 0, 6, 44, fill=GOLDL, opacity=0.18),
            rawpath(ring_d(0, -44, 10, 5), fill=OUT),
            poly(I, [-26, -30, 26, -30, 0, -44], fill=NAVY, stroke=OUT, width=2.5),
            poly(I, [-20, -30, 20, -30, 24, 30, -24, 30], fill=GOLDL, stroke=OUT, width=3),
            rawpath('M -7 -30 L -8 30 M 7 -30 L 8 30', stroke=OUT, width=2),
            ell(I, 0, 6, 8, 14, fill=FLAME),
            ell(I, 0, 9, 4, 7, fill=WHITE),
            rrect(I, -30, 28, 60, 12, 4, fill=NAVY, stroke=OUT, width=2.5),
            rawpath('M -26 -31 Q 0 -40 26 -31 Q 0 -46 -26 -31 Z', fill=SNOW)]


def wreath():
    """A ring of leaves about (0, 2), berries round it but for the top, where the bow sits."""
    out = [rawpath(ring_d(0, 2, 44, 22), fill=HOLLYD, stroke=OUT, width=3)]
    out += [ell(I, *pt_on(0, 2, 33, 30 * k), 10, 7, fill=HOLLY) for k in range(12)]
    out += [ell(I, *pt_on(0, 2, 34, a), 5, fill=BERRY, stroke=OUT, width=1.5) for a in (20, 80, 140, 200, 320)]
    return out + [rawpath('M 0 -40 C -12 -58 -34 -54 -26 -42 C -20 -36 -8 -38 0 -40 Z', fill=BERRY, stroke=OUT, width=2),
                  rawpath('M 0 -40 C 12 -58 34 -54 26 -42 C 20 -36 8 -38 0 -40 Z', fill=BERRY, stroke=OUT, width=2),
                  rawpath('M -3 -38 L -12 -18 M 3 -38 L 12 -18', stroke=BERRY, width=5),
                  ell(I, 0, -40, 6, fill=BERRY, stroke=OUT, width=2)]


def penguin():
    return [shadow(I, 0, 48, 30, 5),
            ell(I, 0, 6, 32, 42, fill=OUT),
            ell(I, 0, 12, 22, 32, fill=SNOW),
            rawpath('M -30 -4 Q -44 16 -36 30 Q -30 16 -26 10 Z', fill=OUT),
            rawpath('M 30 -4 Q 44 16 36 30 Q 30 16 26 10 Z', fill=OUT),
            ell(I, -9, -16, 5, fill=SNOW), ell(I, 9, -16, 5, fill=SNOW),
            ell(I, -8, -16, 2.5, fill=OUT), ell(I, 10, -16, 2.5, fill=OUT),
            poly(I, [-7, -8, 7, -8, 0, 2], fill=FLAME, stroke=OUT, width=1.5),
            ell(I, -12, 46, 10, 5, fill=FLAME, stroke=OUT, width=1.5),
            ell(I, 12, 46, 10, 5, fill=FLAME, stroke=OUT, width=1.5),
            rawpath('M -26 -26 Q 0 -52 26 -26 Q 0 -36 -26 -26 Z', fill=RED, stroke=OUT, width=2),
            ell(I, 0, -44, 6, fill=SNOW, stroke=OUT, width=1.5)]


def cocoa():
    handle = 'M 28 -4 Q 48 -4 46 12 Q 44 28 26 24'
    return [rawpath('M -6 -24 Q -14 -36 -6 -46 M 8 -24 Q 0 -36 8 -48', stroke=SNOW, width=4, opacity=0.9),
            rawpath(handle, stroke=OUT, width=10), rawpath(handle, stroke=SNOW, width=5),
            rawpath('M -32 -16 L 32 -16 L 28 34 Q 26 42 18 42 L -18 42 Q -26 42 -28 34 Z', fill=SNOW, stroke=OUT, width=3),
            rawpath('M -30 2 L 30 2 L 29 14 L -29 14 Z', fill=RED),
            ell(I, 0, -16, 32, 6, fill='#6d3a1c', stroke=OUT, width=2.5),
            rrect(I, -18, -24, 12, 10, 3, fill=SNOW, stroke=OUT, width=1.5),
            rrect(I, 2, -22, 12, 10, 3, fill=SNOW, stroke=OUT, width=1.5)]


def owl():
    return [rawpath('M -56 40 L 56 40', stroke=WOODD, width=8),
            rawpath('M -22 -36 L -30 -52 L -12 -40 M 22 -36 L 30 -52 L 12 -40', fill=WOOD, stroke=OUT, width=2.5),
            ell(I, 0, 0, 34, 42, fill=WOOD, stroke=OUT, width=3),
            ell(I, 0, 16, 22, 24, fill=CREAM),
            rawpath('M -12 12 q 3 4 6 0 M 4 12 q 3 4 6 0 M -6 24 q 3 4 6 0 M 8 24 q 3 4 6 0', stroke=WOOD2, width=2),
            ell(I, -14, -14, 13, fill=SNOW, stroke=OUT, width=2.5), ell(I, 14, -14, 13, fill=SNOW, stroke=OUT, width=2.5),
            ell(I, -14, -14, 6, fill=OUT), ell(I, 14, -14, 6, fill=OUT),
            ell(I, -12, -16, 2, fill=WHITE), ell(I, 16, -16, 2, fill=WHITE),
            poly(I, [-5, -4, 5, -4, 0, 6], fill=GOLD, stroke=OUT, width=1.5),
            ell(I, -10, 40, 6, 4, fill=GOLD, stroke=OUT, width=1.5),
            ell(I, 10, 40, 6, 4, fill=GOLD, stroke=OUT, width=1.5)]


def skate():
    blade = 'M -40 44 L 40 44 Q 50 44 50 34'
    return [rawpath(blade, stroke=OUT, width=7), rawpath(blade, stroke=SILVER, width=3.5),
            rawpath('M -26 30 L -26 44 M 24 32 L 24 44', stroke=OUT, width=4),
            rawpath('M -30 -46 L 4 -46 L 8 4 Q 40 8 44 22 L 44 32 L -34 32 Q -36 0 -30 -46 Z', fill=SNOW, stroke=OUT, width=3),
            rawpath('M -2 -36 L 8 -36 M -2 -24 L 9 -24 M -2 -12 L 9 -12', stroke=OUT, width=2.5),
            rrect(I, -34, 24, 80, 10, 4, fill='#8d6e63', stroke=OUT, width=2),
            ell(I, -36, -46, 8, fill=BERRY, stroke=OUT, width=2)]


def fir_tree():
    return [rect(I, -7, 30, 14, 14, fill=WOOD, stroke=OUT, width=2),
            poly(I, [0, -44, 30, -4, 16, -4, 40, 32, -40, 32, -16, -4, -30, -4], fill=HOLLY, stroke=OUT, width=3),
            rawpath('M -18 -10 Q 0 0 20 -14 M -26 22 Q 0 30 30 18', stroke=GOLDL, width=3)] + \
        [ell(I, x, y, r, fill=c) for x, y, r, c in ((-10, 10, 4, BERRY), (14, 4, 4, ICE), (4, 24, 4, GOLD),
                                                     (-22, 28, 3.5, ICE), (24, 28, 3.5, BERRY), (-4, -22, 3.5, BERRY))]


# (name, tile colour, gloss, picture), in list order
TILES = [('Snowman', '#64b5f6', PLAIN, snowman), ('Sled', '#ef5350', PLAIN, sled), ('Gift', HOLLY, PLAIN, gift),
         ('Star', '#3949ab', PLAIN, star), ('Bell', '#7b1fa2', PLAIN, bell), ('Mitten', '#00897b', PLAIN, mitten),
         ('CandyCane', CREAM, LIGHT, candy_cane), ('Reindeer', '#aed581', LIGHT, reindeer), ('Igloo', NAVY, PLAIN, igloo),
         ('Snowflake', '#1e88e5', PLAIN, snowflake), ('Lantern', '#311b92', PLAIN, lantern), ('Wreath', GOLD, LIGHT, wreath),
         ('Penguin', '#b3e5fc', LIGHT, penguin), ('Cocoa', '#f48fb1', PLAIN, cocoa), ('Owl', '#00695c', PLAIN, owl),
         ('Skate', '#9575cd', PLAIN, skate), ('FirTree', SNOW, LIGHT, fir_tree)]
