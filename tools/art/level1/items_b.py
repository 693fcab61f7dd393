"""Level 1's items 16-30, each about 70 units across about its origin, drawn in a transform t.
Items with more than one look put each look on its own frame."""
import math

from kit import *


def polar_bear(t):
    """Item 16: polar teddy bear; frame 2: its belly pocket open."""
    S = []
    S.append(ell(t, -16, -27, 8, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 16, -27, 8, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, -16, -27, 4, fill='#f8bbd0'))
    S.append(ell(t, 16, -27, 4, fill='#f8bbd0'))
    S.append(ell(t, -20, 12, 8, 11, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 20, 12, 8, 11, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 0, 14, 19, 20, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, -11, 31, 9, 7, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 11, 31, 9, 7, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, -11, 31, 4, 3, fill='#f8bbd0'))
    S.append(ell(t, 11, 31, 4, 3, fill='#f8bbd0'))
    S.append(ell(t, 0, -13, 19, 17, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 0, -8, 8, 6, fill=SNOWSH))
    S.append(ell(t, -7, -17, 2.2, fill=OUT))
    S.append(ell(t, 7, -17, 2.2, fill=OUT))
    S.append(path(t, heart_d(0, 16, 8), fill=ICE, stroke=OUT, width=1.5, frames=1))
    S.append(path(t, heart_d(0, 16, 8), fill=NAVY, stroke=OUT, width=1.5, frames=2))
    S.append(path(t, 'M -8 10 Q 0 2 8 10 Q 0 6 -8 10 Z', fill=ICE, stroke=OUT, width=1.5, frames=2))
    return S


def lacquer_box(t):
    """Item 17: red lacquer box with three sockets; frame 2: lid open."""
    S = []
    R, RD = BERRY, BERRYD
    S.append(rrect(t, -32, -12, 64, 38, 5, fill=R, stroke=OUT, width=2.5))
    S.append(rect(t, -30, 12, 60, 12, fill=RD, opacity=0.5))
    S.append(rect(t, -32, -12, 64, 4, fill=GOLD))
    S += fr([rrect(t, -35, -24, 70, 14, 4, fill=R, stroke=OUT, width=2.5),
             rect(t, -33, -15, 66, 3, fill=GOLD)], 1)
    S += fr([poly(t, [-33, -12, 33, -12, 26, -36, -26, -36], fill=RD, stroke=OUT, width=2.5),
             rect(t, -30, -13, 60, 4, fill=NAVY),
             ell(t, 0, -18, 18, 5, fill=GOLDL, opacity=0.6)], 2)
    return S


def ice_crystal(t):
    """Item 18: ice crystal."""
    S = []
    C, CL = '#4dd0e1', '#b2ebf2'
    d = flake_d(31)
    S.append(path(t, d, stroke=OUT, width=9.5))
    S.append(path(t, d, stroke=C, width=6))
    S.append(path(t, flake_d(31, twigs=False), stroke=CL, width=2))
    hexa = []
    for i in range(6):
        hexa += list(pt_on(0, 0, 10, -90 + 60 * i))
    S.append(poly(t, hexa, fill=C, stroke=OUT, width=2.5))
    S.append(poly(t, [v * 0.5 for v in hexa], fill=CL))
    return S


def gold_star(t):
    """Item 19: gold star with its socket."""
    S = []
    S.append(rrect(t, -6, 20, 12, 16, 3, fill=GOLDD, stroke=OUT, width=2.5))
    S.append(poly(t, star_pts(0, -3, 34, 15), fill=GOLD, stroke=OUT, width=2.5))
    S.append(poly(t, star_pts(0, -4, 22, 10), fill=GOLDL))
    S.append(ell(t, -7, -12, 5, 3, fill=WHITE, opacity=0.75))
    return S


def pink_bow(t):
    """Item 20: pink bow."""
    S = []
    Pk, PkD = '#ec407a', '#ad1457'
    S.append(poly(t, [-4, 2, -20, 34, -10, 30, -4, 36, 2, 4], fill=Pk, stroke=OUT, width=2.5))
    S.append(poly(t, [4, 2, 18, 34, 8, 30, 2, 36, -2, 4], fill=PkD, stroke=OUT, width=2.5))
    S.append(path(t, 'M -2 -2 C -20 -30 -42 -16 -34 0 C -28 12 -12 8 -2 2 Z', fill=Pk, stroke=OUT, width=2.5))
    S.append(path(t, 'M 2 -2 C 20 -30 42 -16 34 0 C 28 12 12 8 2 2 Z', fill=Pk, stroke=OUT, width=2.5))
    S.append(path(t, 'M -6 -2 C -18 -16 -28 -12 -28 -4', stroke=PkD, width=2))
    S.append(path(t, 'M 6 -2 C 18 -16 28 -12 28 -4', stroke=PkD, width=2))
    S.append(rrect(t, -7, -7, 14, 13, 5, fill=PkD, stroke=OUT, width=2.5))
    return S


def scroll(t):
    """Item 21: parchment scroll: frame 1 rolled and tied, frame 2 opened."""
    S = []
    Pa, PaD = '#e6c98f', '#c9a663'
    S += fr([rrect(t, -28, -11, 56, 22, 4, fill=Pa, stroke=OUT, width=2.5),
             rect(t, -26, 3, 52, 6, fill=PaD, opacity=0.6),
             ell(t, -28, 0, 6, 11, fill=PaD, stroke=OUT, width=2.5),
             ell(t, -28, 0, 2.5, 5, fill=WOOD),
             ell(t, 28, 0, 6, 11, fill=Pa, stroke=OUT, width=2.5),
             rect(t, -4, -12, 8, 24, fill=HOLLY, stroke=OUT, width=2),
             path(t, 'M 0 10 L -10 26 M 0 10 L 9 24', stroke=HOLLY, width=3.5)], 1)
    S += fr([rect(t, -24, -24, 48, 48, fill=Pa, stroke=OUT, width=2.5),
             rrect(t, -29, -31, 58, 10, 5, fill=PaD, stroke=OUT, width=2.5),
             rrect(t, -29, 21, 58, 10, 5, fill=PaD, stroke=OUT, width=2.5),
             rrect(t, -12, -12, 24, 20, 3, fill=BERRY, stroke=OUT, width=1.5),
             ell(t, -6, -2, 2.5, fill=GOLDL), ell(t, 0, -2, 2.5, fill=GOLDL), ell(t, 6, -2, 2.5, fill=GOLDL)], 2)
    return S


def ribbon_spool(t):
    """Item 22: spool of green ribbon."""
    S = []
    S.append(path(t, 'M 16 -4 C 34 -2 38 16 26 22 C 18 26 16 34 24 36', stroke=OUT, width=8))
    S.append(path(t, 'M 16 -4 C 34 -2 38 16 26 22 C 18 26 16 34 24 36', stroke='#43a047', width=5))
    S.append(rect(t, -18, -18, 36, 36, fill='#43a047', stroke=OUT, width=2.5))
    S.append(path(t, 'M -18 -10 L 18 -10 M -18 -2 L 18 -2 M -18 6 L 18 6 M -18 14 L 18 14', stroke=HOLLYD, width=1.5))
    S.append(rect(t, -10, -18, 5, 36, fill='#a5d6a7', opacity=0.5))
    S.append(ell(t, 0, -20, 26, 8, fill=WOODL, stroke=OUT, width=2.5))
    S.append(ell(t, 0, -20, 8, 3, fill=WOODD))
    S.append(ell(t, 0, 20, 26, 8, fill=WOOD2, stroke=OUT, width=2.5))
    return S


def scarf(t):
    """Item 23: navy scarf with white stripes."""
    S = []
    Nv = '#283593'
    S.append(path(t, 'M -6 -6 L 10 -6 L 14 30 L -2 30 Z', fill=Nv, stroke=OUT, width=2.5))
    S.append(path(t, 'M -1 8 L 12 8 L 12.6 13 L -0.4 13 Z', fill=SNOW))
    S.append(path(t, 'M -32 -24 Q 0 -12 32 -24 L 32 -8 Q 0 4 -32 -8 Z', fill=Nv, stroke=OUT, width=2.5))
    for x in (-20, -6, 8, 22):
        S.append(path(t, f'M {x} {-21 + abs(x) * 0.12} L {x + 5} {-20 + abs(x) * 0.12} L {x + 5} {-5 + abs(x) * 0.12} L {x} {-6 + abs(x) * 0.12} Z', fill=SNOW))
    S.append(path(t, 'M -20 -10 L -28 28 L -14 30 L -8 -6 Z', fill=Nv, stroke=OUT, width=2.5))
    S.append(path(t, 'M -23 6 L -11 8 L -12 13 L -24 11 Z', fill=SNOW))
    S.append(path(t, 'M -27 30 L -28 36 M -22 31 L -22 37 M -17 31 L -16 37 M 0 31 L 0 37 M 6 31 L 6 37 M 12 31 L 12 37',
                  stroke=Nv, width=2.5))
    return S


def top_hat(t):
    """Item 24: little black top hat with a red band."""
    S = []
    S.append(ell(t, 0, 18, 33, 9, fill='#263238', stroke=OUT, width=2.5))
    S.append(path(t, 'M -18 18 L -16 -30 Q 0 -35 16 -30 L 18 18 Q 0 23 -18 18 Z', fill='#263238', stroke=OUT, width=2.5))
    S.append(path(t, 'M -17.4 4 Q 0 9 17.4 4 L 17.7 13 Q 0 18 -17.7 13 Z', fill=BERRY, stroke=OUT, width=1.5))
    S.append(ell(t, 0, -30, 16, 4, fill='#37474f', stroke=OUT, width=2))
    S.append(path(t, 'M -10 -24 L -11 0', stroke=WHITE, width=3, opacity=0.25))
    S += holly_sprig(t, 10, 8, 0.6)
    return S


def pouch(t):
    """Item 25: burlap pouch: 1 tied, 2 string cut, 3 open and empty."""
    S = []
    Bu, BuD = '#c8a165', '#a07a45'
    body = 'M -10 -12 C -34 -4 -34 32 0 32 C 34 32 34 -4 10 -12 Z'
    S.append(path(t, body, fill=Bu, stroke=OUT, width=2.5))
    S.append(path(t, 'M -22 18 Q 0 30 22 18 Q 20 28 0 30 Q -20 28 -22 18 Z', fill=BuD, opacity=0.6))
    S.append(path(t, 'M -14 2 L -10 6 M 8 12 L 12 8 M -4 20 L 0 16 M 14 24 L 18 20', stroke=BuD, width=1.5))
    S += fr([path(t, 'M -10 -12 L -16 -30 L -4 -24 L 0 -32 L 4 -24 L 16 -30 L 10 -12 Z', fill=Bu, stroke=OUT, width=2.5)], [1, 2])
    S += fr([rect(t, -12, -15, 24, 5, fill=BERRY, stroke=OUT, width=1.5),
             path(t, 'M 0 -13 C -14 -26 -22 -14 -10 -10 M 0 -13 C 14 -26 22 -14 10 -10', stroke=BERRY, width=2.5)], 1)
    S += fr([path(t, 'M -6 -12 Q -12 -4 -16 4 M 6 -12 Q 14 -6 12 6', stroke=BERRY, width=2.5)], 2)
    S += fr([path(t, 'M -10 -12 Q -30 -26 -20 -30 Q 0 -22 20 -30 Q 30 -26 10 -12 Z', fill=Bu, stroke=OUT, width=2.5),
             ell(t, 0, -20, 14, 5, fill='#4e3420'),
             path(t, 'M -26 -6 Q -34 2 -30 10', stroke=BERRY, width=2.5)], 3)
    return S


def candle(t):
    """Item 26: white candle on a gold saucer."""
    S = []
    S.append(ell(t, 0, 26, 26, 8, fill=GOLD, stroke=OUT, width=2.5))
    S.append(path(t, ring_d(27, 22, 6, 3), fill=GOLD, stroke=OUT, width=1.5))
    S.append(ell(t, 0, 24, 16, 4, fill=GOLDD, opacity=0.6))
    S.append(rect(t, -11, -22, 22, 46, fill=SNOW, stroke=OUT, width=2.5))
    S.append(rect(t, 3, -20, 6, 42, fill=SNOWSH, opacity=0.8))
    S.append(path(t, 'M -11 -20 Q -6 -12 -2 -20 Q 2 -8 6 -20 L 11 -20 L 11 -22 L -11 -22 Z', fill=WHITE))
    S.append(ell(t, 0, -22, 11, 3, fill=WHITE, stroke=OUT, width=2))
    S.append(path(t, 'M 0 -23 Q 2 -29 0 -33', stroke=OUT, width=2.5))
    S.append(rect(t, -11, 4, 22, 5, fill=BERRY, opacity=0.85))
    return S


def matchbox(t):
    """Item 27: matchbox with one match on top."""
    S = []
    Y, YD = GOLDL, GOLD
    S.append(poly(t, [-30, -6, 24, -6, 34, -14, -20, -14], fill=YD, stroke=OUT, width=2.5))
    S.append(poly(t, [24, -6, 34, -14, 34, 10, 24, 18], fill=BERRY, stroke=OUT, width=2.5))
    S.append(path(t, 'M 27 -4 L 31 -8 M 27 2 L 31 -2 M 27 8 L 31 4', stroke=BERRYD, width=1.5))
    S.append(rect(t, -30, -6, 54, 24, fill=Y, stroke=OUT, width=2.5))
    S.append(poly(t, star_pts(-3, 6, 8, 3.5), fill=FLAME, stroke=OUT, width=1.5))
    S.append(rect(t, -28, 12, 50, 4, fill=YD, opacity=0.6))
    S.append(path(t, 'M -32 -22 L 18 -30', stroke=OUT, width=5.5))
    S.append(path(t, 'M -32 -22 L 18 -30', stroke=WOODL, width=3))
    S.append(ell(t, 21, -30.5, 5.5, 4.5, fill=BERRY, stroke=OUT, width=1.5))
    return S


def logs(t):
    """Item 28: two logs tied with twine."""
    S = []
    for (y, x0) in ((6, -30), (-12, -26)):
        S.append(rrect(t, x0, y - 9, 58, 18, 8, fill=WOOD, stroke=OUT, width=2.5))
        S.append(path(t, f'M {x0 + 10} {y - 2} L {x0 + 40} {y - 3} M {x0 + 16} {y + 4} L {x0 + 46} {y + 3}', stroke=WOODD, width=1.5))
        S.append(ell(t, x0 + 56, y, 7, 9, fill='#d7a86e', stroke=OUT, width=2.5))
        S.append(ell(t, x0 + 56, y, 3.5, 4.5, stroke=WOOD, width=1.5))
    S.append(path(t, 'M -4 -22 Q -8 -4 -4 16 M 12 -22 Q 8 -4 12 16', stroke='#e0c48f', width=3))
    S.append(path(t, 'M -4 16 Q 4 24 12 16', stroke='#e0c48f', width=2.5))
    return S


def pine_cone(t):
    """Item 29: pine cone."""
    S = []
    Cn, CnD, CnL = '#7b5233', '#5a3a22', '#a0714a'
    S.append(path(t, 'M 0 -32 C 22 -24 26 6 10 28 Q 0 36 -10 28 C -26 6 -22 -24 0 -32 Z', fill=CnD, stroke=OUT, width=2.5))
    for row in range(6):
        y = -22 + row * 9
        half = 5 + 12 * math.sin(math.pi * (row + 1) / 7.5)
        k = 3 if row % 2 == 0 else 2
        xs = [(-half + (2 * half) * (i + 0.5) / k) for i in range(k)]
        for x in xs:
            S.append(path(t, f'M {P(x - 6, y)} Q {P(x, y + 9)} {P(x + 6, y)} Q {P(x, y + 3)} {P(x - 6, y)} Z',
                          fill=Cn, stroke=OUT, width=1.2))
            S.append(path(t, f'M {P(x - 3, y + 2)} Q {P(x, y + 5)} {P(x + 3, y + 2)}', stroke=CnL, width=1.2))
    S.append(path(t, 'M 0 -32 Q 4 -38 10 -36', stroke=WOODD, width=3))
    S += [path(t, leaf_d(8, -36, 12, -30), fill=HOLLY, stroke=OUT, width=1.2)]
    return S


def big_key(t):
    """Item 30: big silver key with a red ribbon."""
    S = []
    S.append(poly(t, [-4, -4, 36, -4, 36, 4, 33, 4, 33, 16, 27, 16, 27, 10, 22, 10, 22, 16, 16, 16, 16, 4, -4, 4],
                  fill=SILVER, stroke=OUT, width=2.5))
    S.append(rect(t, 0, -3, 34, 2, fill=WHITE, opacity=0.7))
    bumps = []
    for i in range(6):
        x, y = pt_on(-20, 0, 16, -90 + 60 * i)
        bumps.append(ell(t, x, y, 5.5, fill=SILVER, stroke=OUT, width=2))
    S += bumps
    S.append(path(t, ring_d(-20, 0, 15, 6), fill=SILVER, stroke=OUT, width=2.5))
    S.append(path(t.sub(-20, 0), flake_d(5, twigs=False), stroke=SILVERD, width=1.5))
    S.append(path(t, 'M -20 -16 C -30 -30 -10 -36 -12 -24 Z', fill=BERRY, stroke=OUT, width=2))
    S.append(path(t, 'M -20 -16 C -8 -34 6 -24 -6 -18 Z', fill=BERRY, stroke=OUT, width=2))
    S.append(path(t, 'M -20 -16 L -28 -2 L -24 -2 L -20 -12 L -14 2 L -11 0 Z', fill=BERRYD, stroke=OUT, width=1.5))
    return S
