"""Wall A, right: the plum dresser with its lattice, door and drawers, the green box and the vase
on it, the armchair and its cushion."""
from kit import *
from kit.opened import cavity, door_open, lid_open, mouth, resting


# ---------------------------------------------------------------- the dresser (room anchor 697, 505)
DR = dict(W='#6d4c9c', WD='#4a3270', WL='#8e6fc0')   # a plum-painted dresser
GRID_C = (-71.5, -153.6)       # centre of the 5x5 lattice, dresser units
GRID_PITCH = 66 / 3.8
DIG_C = (75.5, -184.2)          # centre of the four number cells
SYM_C = (-80.0, -45.0)          # centre of the three cells on the lower drawer row


def dresser_body_shapes(t):
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    # painted wood, lit from the lamp across the room at the left and from above
    out = soft_shadow(t, 0, 0, 140, 6) + [rect(t, -138, -218, 276, 12, fill=vshade(t, -218, -206, '#a98bd6', WL), stroke=OUT, width=2.5),
           rect(t, -138, -210, 276, 4, fill=WD, opacity=0.5),
           rect(t, -132, -206, 264, 200, fill=hshade(t, -132, 132, '#7a58ab', '#5e4088', W), stroke=OUT, width=2.5),
           rect(t, -132, -206, 264, 200, fill=lin(t, 0, -206, 0, -6, [(0, WHITE, 0.08), (0.6, WHITE, 0), (1, BLACK, 0.18)])),
           rect(t, -128, -86, 256, 6, fill=WD, stroke=OUT, width=1.5),
           rect(t, -136, -8, 272, 8, fill=WD, stroke=OUT, width=2),
           rect(t, -128, -202, 6, 190, fill=WL, opacity=0.5)]
    out += wood_grain(t, -130, -204, 260, 196, WD, 61, lines=14, opacity=0.14, knots=False)
    # the lattice panel on the left of the upper part
    gx, gy = GRID_C
    half = GRID_PITCH * 2.5 + 3
    out += [rrect(t, gx - half - 4, gy - half - 4, 2 * half + 8, 2 * half + 8, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, gx - half, gy - half, 2 * half, 2 * half, 2, fill='#1f2a44')]
    for i in range(5):
        for j in range(5):
            cx = gx + (j - 2) * GRID_PITCH
            cy = gy + (i - 2) * GRID_PITCH
            out.append(rrect(t, cx - 7.5, cy - 7.5, 15, 15, 2, fill=NAVY, stroke=ICE, width=1, opacity=0.9))
    # frame round the little door (the door itself is its own piece)
    out += [rect(t, -24, -197, 52, 88, fill=WD, stroke=OUT, width=1.8)]
    # the number plate and the drawer slot on the right
    dx, dy = DIG_C
    out += [rrect(t, dx - 43, dy - 14, 86, 28, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, dx - 41, dy - 12, 82, 24, 3, fill=GOLDL, opacity=0.5)]
    for k in range(4):
        out.append(rrect(t, dx - 40 + k * 21, dy - 11, 17, 22, 2, fill='#1f2a44', stroke=OUT, width=0.8))
    out.append(rect(t, 35, -162, 81, 34, fill='#2d1f45', stroke=OUT, width=1.5))
    # carved holly band under the upper part
    for x in (-100, -50, 0, 50, 100):
        out += holly_sprig(t, x, -100, 0.45)
    # lower row: the symbol plate (cells sit on it in the close-up)
    sx, sy = SYM_C
    out += [rrect(t, sx - 38, sy - 17, 76, 34, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, sx - 36, sy - 15, 72, 30, 3, fill=GOLDL, opacity=0.5)]
    for k in range(3):
        out.append(rrect(t, sx - 34 + k * 24.5, sy - 11, 19, 22, 2, fill=CREAM, stroke=OUT, width=0.8))
    out.append(rect(t, -32, -68, 148, 58, fill='#2d1f45', stroke=OUT, width=1.5))
    for x in (-128, 124):
        out.append(rect(t, x, -6, 8, 6, fill=WD, stroke=OUT, width=1.2))
    return out


def dresser_door_shapes(t, state):
    """The little door beside the lattice (dresser units): 1 shut, 2 open with the pine cone inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, -21, -194, 46, 82, fill=hshade(t, -21, 25, WL, W), stroke=OUT, width=2),
                rect(t, -16, -188, 36, 70, fill=lin(t, -16, -188, 20, -118, [(0, WHITE, 0.25), (1, BLACK, 0.12)]), stroke=OUT, width=1),
                path(t.sub(2, -153, 1), flake_d(12, twigs=False), stroke=SNOW, width=2.5),
                ell(t, 19, -153, 3, fill=GOLD, stroke=OUT, width=1.2)]
    # open: the little cupboard's inside, its floor where the pine cone rests, and its door swung
    # open on its hinges at the left, folded back against the lattice's frame
    return cavity(t, -21, -194, 25, -112, '#1a1226', depth=8) + door_open(t, -21, -194, -112, 46, 70, W, WD, side=-1)


def dresser_numdrawer_shapes(t, state):
    """The drawer under the number plate: 1 shut, 2 pulled out with the big key inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, 37, -160, 77, 30, fill=vshade(t, -160, -130, WL, W), stroke=OUT, width=2),
                rect(t, 41, -156, 69, 22, fill=lin(t, 41, -156, 110, -134, [(0, WHITE, 0.2), (1, BLACK, 0.12)]), stroke=OUT, width=1),
                rrect(t, 68, -149, 16, 7, 3, fill=GOLD, stroke=OUT, width=1.2)]
    return [path(t, 'M 37 -162 L 114 -162 L 118 -126 L 33 -126 Z', fill='#3a2656', stroke=OUT, width=2),
            path(t, 'M 39 -160 L 112 -160 L 114 -132 L 37 -132 Z', fill='#7a5a3a'),
            rect(t, 33, -126, 85, 26, fill=W, stroke=OUT, width=2),
            rect(t, 37, -122, 77, 18, fill=WL, opacity=0.3, stroke=OUT, width=1),
            rrect(t, 67, -116, 18, 7, 3, fill=GOLD, stroke=OUT, width=1.2)]


def dresser_lowdrawer_shapes(t, state):
    """The wide drawer of the lower row: 1 shut, 2 pulled out with the gold key inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, -30, -66, 144, 54, fill=vshade(t, -66, -12, WL, W), stroke=OUT, width=2),
                rect(t, -24, -60, 132, 42, fill=lin(t, -24, -60, 108, -18, [(0, WHITE, 0.2), (1, BLACK, 0.14)]), stroke=OUT, width=1),
                rrect(t, 30, -43, 24, 8, 3, fill=GOLD, stroke=OUT, width=1.5)]
    return [path(t, 'M -30 -68 L 114 -68 L 122 -38 L -38 -38 Z', fill='#3a2656', stroke=OUT, width=2),
            path(t, 'M -27 -66 L 111 -66 L 117 -42 L -33 -42 Z', fill='#7a5a3a'),
            rect(t, -38, -38, 160, 46, fill=W, stroke=OUT, width=2),
            rect(t, -32, -32, 148, 34, fill=WL, opacity=0.3, stroke=OUT, width=1),
            rrect(t, 30, -19, 26, 8, 3, fill=GOLD, stroke=OUT, width=1.5)]


# ---------------------------------------------------------------- the three-slot box on the dresser (room anchor 632, 290)
TB = dict(W='#2e7d32', WD='#1b5e20', WL='#66bb6a')
TB_SLOTS = [(-26, -24), (0, -24), (26, -24)]     # slot centres, room units from the anchor


def tbox_shapes(t, state):
    W, WD, WL = TB['W'], TB['WD'], TB['WL']
    out = soft_shadow(t, 0, 0, 44, 4)
    if state == 3:
        # the lid standing open on its hinges at the back, a snow globe standing in the box
        out += lid_open(t, -43, 43, -44, 7, 104, W, WD, thick=10)
        out += mouth(t, -40, 40, -44, 7, '#0f2a12')
        out += resting(t, 0, -46, 12, 2.4) + [
            rect(t, -10, -52, 20, 8, fill=vshade(t, -52, -44, GOLDL, GOLDD), stroke=OUT, width=1.2),
            ell(t, 0, -63, 12, fill=rad(t, -4, -67, 14, [(0, '#e3f2fd'), (1, ICE)]), stroke=OUT, width=1.5),
            path(t, 'M -9 -58 Q 0 -62 9 -58 L 8 -55 L -8 -55 Z', fill=SNOW),
            ell(t, -4, -67, 3, 2, fill=WHITE, opacity=0.8), path(t.sub(3, -63), flake_d(4, twigs=False), stroke=SNOW, width=1)]
    out += [rrect(t, -40, -44, 80, 44, 4, fill=hshade(t, -40, 40, WL, WD, W), stroke=OUT, width=2.5),
            rect(t, -38, -14, 76, 12, fill=WD, opacity=0.5),
            rect(t, -40, -44, 80, 4, fill=GOLD)]
    if state in (1, 2):
        out += [rrect(t, -43, -54, 86, 12, 4, fill=vshade(t, -54, -42, WL, W), stroke=OUT, width=2.5), rect(t, -41, -46, 82, 3, fill=GOLD)]
        # latch
        out += [rrect(t, -6, -48, 12, 10, 2, fill=GOLD if state == 1 else GOLDL, stroke=OUT, width=1.5)]
        if state == 2:
            out += [ell(t, 0, -43, 12, 8, fill=GOLDL, opacity=0.5), path(t, 'M -6 -52 L 6 -58', stroke=GOLDD, width=2)]
    for (x, y) in TB_SLOTS:
        out.append(rrect(t, x - 11, y + 1 - 10, 22, 20, 4, fill=WD, stroke=OUT, width=1.5))
    return out


def vase_shapes(t):
    """The blue vase at the right end of the dresser top (room anchor 785, 290)."""
    B, BD = '#3949ab', '#283593'
    return soft_shadow(t, 0, 0, 18, 3) + [path(t, 'M -9 -44 L 9 -44 Q 8 -38 12 -30 Q 20 -16 14 -4 Q 10 0 0 0 Q -10 0 -14 -4 Q -20 -16 -12 -30 Q -8 -38 -9 -44 Z',
                 fill=rad(t, -6, -22, 24, [(0, '#5c6bc0'), (0.6, B), (1, BD)], focus=(-8, -24)), stroke=OUT, width=2),
            ell(t, 0, -44, 10, 3, fill=BD, stroke=OUT, width=1.5),
            path(t, 'M -8 -28 Q -14 -16 -8 -6', stroke=WHITE, width=2.5, opacity=0.35),
            path(t, 'M -12 -22 Q 0 -16 12 -22', stroke=GOLDL, width=1.5),
            path(t, 'M -13 -28 Q -22 -26 -18 -16', stroke=OUT, width=4.5), path(t, 'M -13 -28 Q -22 -26 -18 -16', stroke=B, width=2.5)]


# ---------------------------------------------------------------- the armchair (room anchor 915, 505)
def armchair_shapes(t):
    C, CD, CL = '#c0504d', '#8e3431', '#e07a70'
    lit = lambda x0, y0, x1, y1: lin(t, x0, y0, x1, y1, [(0, CL), (0.45, C), (1, CD)])
    out = soft_shadow(t, 0, 0, 78, 6) + [
           rrect(t, -55, -215, 110, 130, 30, fill=lit(-55, -215, 55, -85), stroke=OUT, width=2.5),
           path(t, 'M -40 -196 Q 0 -206 40 -196', stroke=CL, width=4, opacity=0.7),
           # the upholstery's buttoned folds
           path(t, 'M -18 -200 Q -21 -150 -18 -100 M 18 -200 Q 21 -150 18 -100', stroke=CD, width=2, opacity=0.7),
           path(t, 'M -36 -170 Q -27 -162 -18 -165 M 18 -165 Q 27 -162 36 -170 M -36 -130 Q -27 -122 -18 -125 M 18 -125 Q 27 -122 36 -130',
                stroke=CD, width=1.5, opacity=0.5)]
    out += [ell(t, x, y, 2.2, fill=CD, stroke=OUT, width=0.8) for x in (-18, 18) for y in (-165, -125)]
    out += [rrect(t, -62, -102, 124, 44, 14, fill=vshade(t, -102, -58, CL, C), stroke=OUT, width=2.5),
            rect(t, -58, -70, 116, 10, fill=CD, opacity=0.5),
            rrect(t, -60, -60, 120, 46, 8, fill=vshade(t, -60, -14, C, '#6e2624'), stroke=OUT, width=2.5),
            path(t, 'M -60 -46 Q -50 -36 -40 -46 Q -30 -36 -20 -46 Q -10 -36 0 -46 Q 10 -36 20 -46 Q 30 -36 40 -46 Q 50 -36 60 -46',
                 stroke=CREAM, width=2, opacity=0.6),
            rrect(t, -76, -134, 26, 96, 12, fill=hshade(t, -76, -50, CL, CD), stroke=OUT, width=2.5),
            rrect(t, 50, -134, 26, 96, 12, fill=hshade(t, 50, 76, C, '#6e2624'), stroke=OUT, width=2.5),
            ell(t, -63, -130, 13, 7, fill=CL, stroke=OUT, width=2),
            ell(t, 63, -130, 13, 7, fill=CL, stroke=OUT, width=2)]
    for x in (-56, 50):
        out.append(rrect(t, x, -16, 8, 16, 2, fill=WOODD, stroke=OUT, width=1.5))
    return out


def cushion_shapes(t):
    """The knitted cushion leaning on the armchair (room, centred on its middle)."""
    Cu, CuD = '#1e88e5', '#1565c0'
    out = [path(t, 'M -44 -30 Q -46 -38 -38 -38 Q 0 -32 38 -38 Q 46 -38 44 -30 Q 38 0 44 30 Q 46 38 38 38 Q 0 32 -38 38 Q -46 38 -44 30 Q -38 0 -44 -30 Z',
                fill=rad(t, -10, -12, 60, [(0, '#42a5f5'), (0.6, Cu), (1, CuD)]), stroke=OUT, width=2.5),
           path(t, 'M -36 20 Q 0 26 36 20 L 36 30 Q 0 26 -36 30 Z', fill=CuD, opacity=0.6)]
    out.append(path(t.sub(0, -2), flake_d(17), stroke=SNOW, width=3))
    for (x, y) in ((-30, -26), (30, -26), (-30, 26), (30, 26)):
        out.append(ell(t, x, y, 2, fill=SNOW, opacity=0.8))
    return out
