"""Level 1's items 1-15, each about 70 units across about its origin, drawn in a transform t.
Items with more than one look put each look on its own frame."""
from kit import *


def watering_can(t):
    """Item 1: watering can."""
    S = []
    G, GD, GL = '#43a047', '#2e7d32', '#81c784'
    S += outlined(t, 'M -20 -6 C -22 -36 10 -36 10 -6', G, 5)
    S.append(poly(t, [8, 10, 13, 19, 33, -11, 28, -16], fill=G, stroke=OUT, width=2.5))
    S.append(path(t, 'M 26 -13 L 35 -24 Q 40 -18 35 -9 Z', fill=GD, stroke=OUT, width=2.5))
    S.append(path(t, 'M -24 -6 L 12 -6 L 16 26 Q -6 30 -28 26 Z', fill=G, stroke=OUT, width=2.5))
    S.append(path(t, 'M -26 14 L 15 14 L 16 26 Q -6 30 -28 26 Z', fill=GD, opacity=0.5))
    S.append(ell(t, -6, -6, 18, 4, fill=GD, stroke=OUT, width=2))
    S.append(path(t, 'M -19 2 L -21 18', stroke=GL, width=3, opacity=0.8))
    S.append(ell(t, 33, -17, 2, fill=OUT, opacity=0.6))
    return S


def gift_tag(t):
    """Item 2: gift tag on a red string."""
    S = []
    S.append(poly(t, [-22, -17, 28, -17, 28, 17, -22, 17, -34, 0], fill=CREAM, stroke=OUT, width=2.5))
    S.append(poly(t, [-19, -12, 23, -12, 23, 12, -19, 12, -28, 0], stroke=GOLD, width=1.5))
    S.append(ell(t, -24, 0, 3.5, fill=OUT))
    S += outlined(t, 'M -24 0 C -36 -16 -26 -34 -12 -28 C -2 -24 -8 -14 -16 -16', BERRY, 2.5)
    S += holly_sprig(t, 6, 0, 1.0)
    return S


def cupboard_knob(t):
    """Item 3: porcelain cupboard knob."""
    S = []
    S.append(rect(t, -5, 14, 10, 20, fill=GOLD, stroke=OUT, width=2))
    S.append(path(t, 'M -5 19 L 5 17 M -5 24 L 5 22 M -5 29 L 5 27', stroke=GOLDD, width=1.5))
    S.append(rrect(t, -10, 6, 20, 12, 4, fill=GOLDL, stroke=OUT, width=2.5))
    S.append(ell(t, 0, -8, 24, 19, fill=SNOW, stroke=OUT, width=2.5))
    S.append(ell(t, 0, -8, 16, 12, stroke=BERRY, width=3))
    S.append(ell(t, 0, -8, 5, 4, fill=BERRY))
    S.append(ell(t, -9, -16, 6, 3.5, fill=WHITE, opacity=0.9))
    return S


def corkscrew(t):
    """Item 4: corkscrew."""
    S = []
    S.append(rrect(t, -32, -32, 64, 15, 7, fill=WOOD2, stroke=OUT, width=2.5))
    S.append(rrect(t, -28, -30, 56, 4, 2, fill=WOODL, opacity=0.7))
    S.append(rect(t, -4, -18, 8, 16, fill=SILVER, stroke=OUT, width=2))
    d = 'M 0 -2'
    for i in range(5):
        y0 = -2 + i * 7
        d += f' Q 11 {y0 + 2} 0 {y0 + 3.5} Q -11 {y0 + 5} 0 {y0 + 7}'
    d += ' L 0 36'
    S += outlined(t, d, SILVER, 3)
    return S


def sun_medallion(t):
    """Item 5: sun medallion."""
    S = []
    S.append(poly(t, star_pts(0, 0, 34, 21, n=12), fill=FLAME, stroke=OUT, width=2.5))
    S.append(ell(t, 0, 0, 21, fill=GOLDL, stroke=OUT, width=2.5))
    S.append(ell(t, 0, 0, 14, stroke=FLAME, width=2.5))
    S.append(ell(t, 0, 0, 6, fill=FLAME))
    S.append(ell(t, -8, -9, 5, 3, fill=WHITE, opacity=0.7))
    return S


def hand_pump(t):
    """Item 6: hand pump."""
    S = []
    B, BD = '#1e88e5', '#1565c0'
    S += outlined(t, 'M 10 24 C 30 30 34 6 26 -6 L 30 -14', '#37474f', 3.5)
    S.append(rrect(t, 24, -22, 10, 10, 2, fill=SILVER, stroke=OUT, width=2))
    S.append(rect(t, -3, -34, 6, 14, fill=SILVER, stroke=OUT, width=2))
    S.append(rrect(t, -22, -38, 44, 8, 4, fill='#37474f', stroke=OUT, width=2.5))
    S.append(rrect(t, -11, -22, 22, 48, 6, fill=B, stroke=OUT, width=2.5))
    S.append(rect(t, -9, 8, 18, 16, fill=BD, opacity=0.6))
    S.append(rect(t, -7, -18, 4, 30, fill=WHITE, opacity=0.3))
    S.append(rrect(t, -24, 24, 48, 9, 4, fill='#37474f', stroke=OUT, width=2.5))
    return S


def scissors(t):
    """Item 7: scissors."""
    S = []
    S.append(poly(t, [-7, 6, 11, -36, 15, -33, 2, 8], fill=SILVER, stroke=OUT, width=2.5))
    S.append(poly(t, [7, 6, -11, -36, -15, -33, -2, 8], fill=SILVERD, stroke=OUT, width=2.5))
    S.append(path(t, ring_d(-13, 20, 12, 6.5), fill=BERRY, stroke=OUT, width=2.5))
    S.append(path(t, ring_d(13, 20, 12, 6.5), fill=BERRY, stroke=OUT, width=2.5))
    S.append(poly(t, [-6, 4, -9, 12, -3, 10], fill=BERRY, stroke=OUT, width=1.5))
    S.append(poly(t, [6, 4, 9, 12, 3, 10], fill=BERRY, stroke=OUT, width=1.5))
    S.append(ell(t, 0, -4, 3.5, fill=GOLD, stroke=OUT, width=1.5))
    return S


def crank_handle(t):
    """Item 8: a winding crank: a square-ended shaft (it fits a square socket), a flat arm bent at
    right angles to it, and a round wooden grip standing out from the arm's far end, as one turns
    it."""
    S = []
    # the shaft, square in section, running in from the left to the arm
    S.append(rect(t, -34, -30, 16, 10, fill=GOLD, stroke=OUT, width=2.5))
    S.append(rect(t, -38, -32, 8, 14, fill=GOLDD, stroke=OUT, width=2))
    S.append(rect(t, -37, -29, 6, 8, fill=OUT, opacity=0.55))
    S.append(rect(t, -32, -29, 12, 3, fill=GOLDL, opacity=0.8))
    # the flat arm, at right angles, with a rivet at each end
    S.append(rrect(t, -22, -34, 14, 56, 7, fill=GOLD, stroke=OUT, width=2.5))
    S.append(rrect(t, -19, -31, 5, 48, 2.5, fill=GOLDL, opacity=0.7))
    S.append(ell(t, -15, -25, 3, fill=GOLDD, stroke=OUT, width=1.2))
    S.append(ell(t, -15, 13, 3, fill=GOLDD, stroke=OUT, width=1.2))
    # the grip: a short round handle standing out to the right, with a cap
    S.append(rrect(t, -12, 6, 38, 16, 8, fill='#8e24aa', stroke=OUT, width=2.5))
    S.append(rrect(t, -8, 8, 28, 5, 2.5, fill='#ce93d8', opacity=0.8))
    S.append(ell(t, 27, 14, 5, 9, fill='#6a1b9a', stroke=OUT, width=2))
    return S


def small_key(t):
    """Item 9: small gold key."""
    S = []
    S.append(poly(t, [-4, -5, 32, -5, 32, 5, 28, 5, 28, 14, 22, 14, 22, 5, 18, 5, 18, 11, 12, 11, 12, 5, -4, 5],
                  fill=GOLD, stroke=OUT, width=2.5))
    S.append(path(t, ring_d(-18, 0, 16, 7), fill=GOLD, stroke=OUT, width=2.5))
    S.append(path(t, arc_d(-18, 0, 12, 200, 300), stroke=GOLDL, width=3))
    S.append(rect(t, 0, -3, 28, 2, fill=GOLDL))
    return S


def toy_car(t):
    """Item 10: toy car."""
    S = []
    R, RD = '#e53935', '#b71c1c'
    S.append(path(t, 'M -14 -2 L -8 -18 L 12 -18 L 20 -2 Z', fill=R, stroke=OUT, width=2.5))
    S.append(poly(t, [-10, -4, -6, -14, 0, -14, 0, -4], fill=ICE))
    S.append(poly(t, [4, -4, 4, -14, 10, -14, 15, -4], fill=ICE))
    S.append(rrect(t, -34, -4, 68, 20, 8, fill=R, stroke=OUT, width=2.5))
    S.append(rect(t, -32, 7, 64, 7, fill=RD, opacity=0.6))
    S.append(rrect(t, 26, 0, 7, 5, 2, fill=GOLDL, stroke=OUT, width=1.5))
    for x in (-18, 18):
        S.append(ell(t, x, 17, 9, fill='#263238', stroke=OUT, width=2.5))
        S.append(ell(t, x, 17, 4, fill=SILVER))
    return S


def wooden_button(t):
    """Item 11: wooden button."""
    S = []
    S.append(ell(t, 0, 0, 28, fill=WOODD, stroke=OUT, width=2.5))
    S.append(ell(t, 0, 0, 21, fill=WOOD2))
    S.append(ell(t, 0, 0, 21, stroke=WOODD, width=2))
    for (x, y) in ((-6, -6), (6, -6), (-6, 6), (6, 6)):
        S.append(ell(t, x, y, 3.5, fill=OUT))
    S.append(path(t, arc_d(0, 0, 24, 200, 260), stroke=WOODL, width=3))
    return S


def heart_token(t):
    """Item 12: red heart token."""
    S = []
    S.append(path(t, heart_d(0, 0, 32), fill='#d81b60', stroke=OUT, width=2.5))
    S.append(path(t, heart_d(0, 1, 22), stroke='#f48fb1', width=2.5))
    S.append(ell(t, -14, -12, 6, 4, fill=WHITE, opacity=0.7))
    return S


def nutcracker(t):
    """Item 13: nutcracker soldier."""
    S = []
    N, ND = '#283593', '#1a237e'
    S.append(rrect(t, -11, 18, 9, 17, 2, fill=OUT))
    S.append(rrect(t, 2, 18, 9, 17, 2, fill=OUT))
    S.append(rect(t, -11, 16, 22, 8, fill=SNOW, stroke=OUT, width=2))
    S.append(rrect(t, -14, -6, 28, 24, 4, fill=N, stroke=OUT, width=2.5))
    S.append(rect(t, -14, 8, 28, 4, fill=SNOW, stroke=OUT, width=1.5))
    for y in (-1, 4):
        S.append(ell(t, 0, y, 2, fill=GOLDL))
    S.append(rrect(t, -19, -4, 6, 18, 3, fill=N, stroke=OUT, width=2))
    S.append(rrect(t, 13, -4, 6, 18, 3, fill=N, stroke=OUT, width=2))
    S.append(rrect(t, -10, -21, 20, 16, 4, fill=CREAM, stroke=OUT, width=2.5))
    S.append(path(t, 'M -10 -10 Q 0 2 10 -10 L 10 -6 Q 0 6 -10 -6 Z', fill=SNOW, stroke=OUT, width=1.5))
    S.append(ell(t, -4, -15, 1.6, fill=OUT))
    S.append(ell(t, 4, -15, 1.6, fill=OUT))
    S.append(rrect(t, -11, -37, 22, 18, 3, fill=OUT))
    S.append(rect(t, -11, -24, 22, 4, fill=GOLD))
    S.append(ell(t, 0, -32, 3, fill=BERRY))
    return S


def envelope(t):
    """Item 14: envelope: frame 1 sealed, frame 2 opened with the card showing."""
    S = []
    B, BD = ICE, '#64b5f6'
    S += fr([rrect(t, -33, -20, 66, 42, 5, fill=B, stroke=OUT, width=2.5),
             path(t, 'M -31 -18 L 0 6 L 31 -18', stroke=OUT, width=2),
             path(t, 'M -31 20 L -8 0 M 31 20 L 8 0', stroke=BD, width=2),
             ell(t, 0, 5, 8, fill=BERRY, stroke=OUT, width=2),
             poly(t, star_pts(0, 5, 4.5, 2), fill=BERRYD)], 1)
    S += fr([poly(t, [-33, -12, 0, -36, 33, -12], fill=BD, stroke=OUT, width=2.5),
             rrect(t, -25, -28, 50, 36, 3, fill=CREAM, stroke=OUT, width=2),
             rect(t, -8, -22, 16, 14, fill='#1e88e5', stroke=OUT, width=1.5),
             rect(t, -2, -22, 4, 14, fill=HOLLY),
             rrect(t, -33, -12, 66, 34, 5, fill=B, stroke=OUT, width=2.5),
             path(t, 'M -31 20 L 0 0 L 31 20', stroke=BD, width=2),
             ell(t, 24, 12, 5, fill=BERRY, stroke=OUT, width=1.5)], 2)
    return S


def yarn_ball(t):
    """Item 15: ball of purple yarn with knitting needles."""
    S = []
    Pp, PD, PL = '#8e24aa', '#6a1b9a', '#ce93d8'
    S.append(path(t, 'M -30 -30 L 22 26', stroke=OUT, width=5.5))
    S.append(path(t, 'M -30 -30 L 22 26', stroke=WOODL, width=3))
    S.append(ell(t, 0, 4, 26, fill=Pp, stroke=OUT, width=2.5))
    S.append(path(t, 'M -22 -8 Q 0 8 20 -12 M -25 6 Q 0 22 24 2 M -16 22 Q 4 14 14 -20 M -6 -20 Q 14 6 4 28',
                  stroke=PL, width=2, opacity=0.9))
    S.append(path(t, 'M -8 -20 Q -20 0 -10 26', stroke=PD, width=2))
    S.append(path(t, 'M 24 16 Q 34 28 24 34 Q 14 38 18 30', stroke=Pp, width=3))
    S.append(path(t, 'M 30 -32 L -24 28', stroke=OUT, width=5.5))
    S.append(path(t, 'M 30 -32 L -24 28', stroke=SILVER, width=3))
    S.append(ell(t, 30, -32, 4, fill=BERRY, stroke=OUT, width=1.5))
    S.append(ell(t, -30, -30, 4, fill=GOLD, stroke=OUT, width=1.5))
    return S
