"""The pieces in the middle of level 3's room, each drawn about its anchor in room units through
t, one state at a time: the tree that wants its star, the floor cushion, the mint cupboard with
the symbol lock, and the toy helicopter with its flight across the room."""
import math

from kit import *

from .glyphs import lock_symbol
from .layout import *

# the tree's four big glass bulbs, left to right, and the symbols they show once lit: the
# symbol lock's code (frames 3, 2, 4, 1)
TREE_BULBS = [(-41, -152), (-13.7, -152), (13.7, -152), (41, -152)]
TREE_CODE = ('heart', 'bell', 'moon', 'snowflake')
TREE_TOP = -310


# ---------------------------------------------------------------- the tree (startree)
def tree_shapes(t, state):
    """1 no star, its lights dark; 2 the star on top; 3 its little lights on; 4 all lit, the four
    big bulbs showing the symbol lock's code."""
    out = []
    if state == 4:
        out.append(glow_pool(t, 0, -170, 190, GOLDL, 0.4, ry=230))
    out += [contact(t, 0, -2, 56, 9),
            path(t, 'M -30 -48 L 30 -48 L 24 0 L -24 0 Z', fill=lin(t, -30, 0, 30, 0, (0, BERRYD), (0.4, BERRY), (1, BERRYD)), stroke=OUT, width=2.5),
            rect(t, -31, -40, 62, 6, fill=GOLD, stroke=OUT, width=1.2),
            rect(t, -7, -70, 14, 24, fill=WOODD, stroke=OUT, width=2)]
    tiers = [(-66, -64, -150), (-54, -136, -214), (-42, -196, -266), (-28, -246, TREE_TOP + 4)]
    for w, y0, y1 in tiers:
        out.append(path(t, f'M {P(w, y0)} Q {P(0, y0 + 12)} {P(-w, y0)} L {P(0, y1)} Z',
                        fill=lin(t, -w, y1, w * 0.6, y0, (0, '#43a047'), (0.5, HOLLY), (1, HOLLYD)), stroke=OUT, width=2.5))
        out.append(path(t, f'M {P(w * 0.8, y0 - 4)} Q {P(0, y0 + 6)} {P(-w * 0.8, y0 - 4)}', stroke=HOLLYD, width=2, opacity=0.6))
    # a garland of small lights along each tier
    small = [(-48, -96), (-22, -88), (8, -90), (36, -98), (-34, -176), (-6, -168), (26, -174), (-20, -238), (10, -232),
             (-8, -272), (14, -276), (50, -106), (-56, -110)]
    cols = ('#ef5350', '#fdd835', '#42a5f5', '#ab47bc', '#66bb6a')
    for k, (x, y) in enumerate(small):
        if state >= 3:
            c = cols[k % 5]
            out += [glow_pool(t, x, y, 9, c, 0.6), ell(t, x, y, 3.2, fill=c, stroke=OUT, width=1)]
        else:
            out.append(ell(t, x, y, 3.2, fill='#546e7a', stroke=OUT, width=1))
    # the four big bulbs on the lower-middle tier
    out.append(path(t, 'M -58 -160 Q 0 -136 58 -160', stroke=GOLD, width=2))
    for k, (x, y) in enumerate(TREE_BULBS):
        out.append(rect(t, x - 3, y - 14, 6, 5, fill=GOLDD, stroke=OUT, width=1))
        if state == 4:
            out += [glow_pool(t, x, y, 26, GOLDL, 0.55),
                    ell(t, x, y, 13, fill=rad(t, x - 3, y - 3, 15, (0, WHITE), (0.6, '#fff8e1'), (1, '#ffe082')), stroke=OUT, width=1.5)]
            out += lock_symbol(t.sub(x, y, 0.4), TREE_CODE[k], glow_on=True)
        else:
            out += [ell(t, x, y, 13, fill=rad(t, x - 3, y - 4, 15, (0, '#b0bec5'), (1, '#455a64')), stroke=OUT, width=1.5),
                    ell(t, x - 4, y - 4, 3, fill=WHITE, opacity=0.4)]
    # the top: an empty spike, or the star
    if state == 1:
        out += [path(t, f'M 0 {TREE_TOP + 4} L 0 {TREE_TOP - 16}', stroke=OUT, width=5),
                path(t, f'M 0 {TREE_TOP + 4} L 0 {TREE_TOP - 16}', stroke=GOLDD, width=2.5)]
    else:
        if state >= 3:
            out.append(glow_pool(t, 0, TREE_TOP - 20, 40, GOLDL, 0.6))
        out += [poly(t, star_pts(0, TREE_TOP - 20, 22, 9), fill=lin(t, 0, TREE_TOP - 42, 0, TREE_TOP, (0, '#fff176'), (1, GOLD)),
                     stroke=OUT, width=2.5),
                poly(t, star_pts(0, TREE_TOP - 21, 13, 5.5), fill=GOLDL, opacity=0.8)]
        if state == 2:
            out += [path(t, f'M 26 {TREE_TOP - 40} L 34 {TREE_TOP - 48} M 30 {TREE_TOP - 30} L 40 {TREE_TOP - 30}', stroke=WHITE, width=2)]
    return out


# ---------------------------------------------------------------- the floor cushion (pillow)
def cushion_shapes(t, dx=0, tilt=0):
    out = [contact(t, dx, -2, 54, 8),
           path(t, f'M {P(dx - 50, -8)} Q {P(dx - 54, -34 + tilt)} {P(dx - 40, -40 + tilt)} L {P(dx + 40, -40 - tilt)} '
                   f'Q {P(dx + 54, -34 - tilt)} {P(dx + 50, -8)} Q {P(dx, 0)} {P(dx - 50, -8)} Z',
                fill=lin(t, dx, -42, dx, 0, (0, LILACL), (0.5, LILAC), (1, LILACD)), stroke=OUT, width=2.5),
           path(t, f'M {P(dx - 40, -30)} Q {P(dx, -24)} {P(dx + 40, -30)}', stroke=LILACD, width=2, opacity=0.6)]
    out.append(path(t.sub(dx, -22), flake_d(10), stroke=SNOW, width=2))
    for sx in (-1, 1):
        out += [ell(t, dx + sx * 52, -8 - sx * tilt * 0.2, 4, fill=GOLD, stroke=OUT, width=1)]
    return out


# ---------------------------------------------------------------- the mint cupboard (cupboard)
PLATE = (-26, -149, 52, 16)       # the symbol lock's plate where its doors meet, low on them
PLATE_HIT = (-32, -162, 64, 42)   # the touch area over it in the cupboard's close-up
LOCK_CELLS = [(-18 + 12 * k, -141) for k in range(4)]   # its four windows (cells in far views)
DOORS = (-240, -80)               # the doors' top and foot
SHELVES = (-196, -134)            # the shelves behind the doors


def cupboard_shapes(t, state, bare_plate=False):
    """1 its doors shut under the symbol lock (the lock's four windows are clips of their own,
    so far views can show its cells); 2 the doors open on two shelves, the scissors on the
    lower. bare_plate draws the lock's brass plate without its windows, for the lock's own
    close-up, where the lock lies over it."""
    top, foot = DOORS
    out = [contact(t, 0, -2, 62, 9),
           rect(t, -50, -250, 100, 246, fill=lin(t, -50, 0, 50, 0, (0, MINTD), (0.35, MINT), (1, MINTD)), stroke=OUT, width=2.5),
           rect(t, -54, -258, 108, 12, fill=lin(t, 0, -258, 0, -246, (0, MINTL), (1, MINT)), stroke=OUT, width=2),
           rect(t, -52, -247, 104, 4, fill=BLACK, opacity=0.2),
           rect(t, -46, foot + 6, 92, -16 - foot - 6, fill=lin(t, 0, foot + 6, 0, -16, (0, MINT), (1, MINTD)), stroke=OUT, width=2),
           rrect(t, -46 + 8, foot + 12, 92 - 16, -28 - foot - 12, 4, stroke=MINTL, width=1.2, opacity=0.8),
           rrect(t, -12, (foot - 16) / 2 - 4, 24, 8, 3, fill=lin(t, 0, (foot - 16) / 2 - 4, 0, (foot - 16) / 2 + 4, (0, GOLDL), (1, GOLDD)),
                 stroke=OUT, width=1.5),
           rect(t, -50, -12, 100, 8, fill=MINTD, stroke=OUT, width=2)]
    for sx in (-1, 1):
        out.append(rect(t, sx * 44 - 4, -4, 8, 4, fill=WOODD, stroke=OUT, width=1))
    if state == 1:
        for sx in (-1, 1):
            x0 = -46 if sx < 0 else 1
            out += [rect(t, x0, top, 45, foot - top, fill=lin(t, x0, 0, x0 + 45, 0, (0, MINT), (0.6, MINTL), (1, MINTD)), stroke=OUT, width=2),
                    rrect(t, x0 + 7, top + 10, 31, 44, 3, stroke=MINTL, width=1.5),
                    rrect(t, x0 + 7, top + 10, 31, 44, 3, fill=BLACK, opacity=0.06),
                    rrect(t, x0 + 7, foot - 56, 31, 40, 3, stroke=MINTL, width=1.5),
                    rrect(t, x0 + 7, foot - 56, 31, 40, 3, fill=BLACK, opacity=0.06),
                    rect(t, x0 + (40 if sx < 0 else 2), top + 18, 3, 14, fill=GOLDD, stroke=OUT, width=0.8),
                    rect(t, x0 + (40 if sx < 0 else 2), foot - 30, 3, 14, fill=GOLDD, stroke=OUT, width=0.8)]
        out.append(path(t, f'M {P(0, top + 2)} L {P(0, foot - 2)}', stroke=MINTD, width=1.5))
        x, y, w, h = PLATE
        out += [rrect(t, x - 2, y - 2, w + 4, h + 4, 5, fill=BLACK, opacity=0.25),
                rrect(t, x, y, w, h, 4, fill=lin(t, 0, y, 0, y + h, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                path(t, f'M {P(x + 3, y + 2)} L {P(x + w - 3, y + 2)}', stroke=WHITE, width=1, opacity=0.5)]
        if not bare_plate:
            for (cx, cy) in LOCK_CELLS:
                out.append(rrect(t, cx - 5.5, cy - 5.5, 11, 11, 2, fill='#1f2a44', stroke=OUT, width=0.8))
    else:
        # the inside: a dim back wall, two shelves with their lit edges
        out += [rect(t, -46, top, 92, foot - top, fill=lin(t, 0, top, 0, foot, (0, '#173330'), (1, '#24483f')), stroke=OUT, width=2),
                rect(t, -46, top, 92, 10, fill=BLACK, opacity=0.35)]
        for y in SHELVES:
            out += [rect(t, -46, y, 92, 5, fill=lin(t, 0, y, 0, y + 5, (0, MINTL), (1, MINT)), stroke=OUT, width=1),
                    rect(t, -46, y + 5, 92, 6, fill=lin(t, 0, y + 5, 0, y + 11, (0, BLACK, 0.4), (1, BLACK, 0)))]
        # books and a ball of wool on the upper shelf
        sy = SHELVES[0]
        out += [rect(t, -40, sy - 34, 12, 34, fill=lin(t, -40, 0, -28, 0, (0, '#e53935'), (1, BERRYD)), stroke=OUT, width=1.2),
                rect(t, -27, sy - 28, 10, 28, fill=lin(t, -27, 0, -17, 0, (0, '#42a5f5'), (1, '#1565c0')), stroke=OUT, width=1.2),
                poly(t, [-16, sy, -4, sy, 4, sy - 30, -8, sy - 31], fill=lin(t, -16, 0, 4, 0, (0, '#ffca28'), (1, GOLDD)), stroke=OUT, width=1.2),
                contact(t, 28, sy, 12, 2),
                ell(t, 28, sy - 10, 10, fill=rad(t, 24, sy - 14, 13, (0, '#f8bbd0'), (1, '#c2185b')), stroke=OUT, width=1.2),
                path(t, f'M {P(20, sy - 14)} Q {P(28, sy - 4)} {P(36, sy - 12)} M {P(22, sy - 6)} Q {P(28, sy - 18)} {P(35, sy - 6)}',
                     stroke='#ad1457', width=1, opacity=0.8)]
        # the doors swung out on their hinges, their insides to the light
        for sx in (-1, 1):
            x0, x1 = (-46, -74) if sx < 0 else (46, 74)
            out += [poly(t, [x0, top, x1, top - 8, x1, foot + 8, x0, foot], fill=lin(t, x0, 0, x1, 0, (0, MINTD), (1, MINTL)), stroke=OUT, width=2),
                    poly(t, [x0 + sx * 6, top + 8, x1 - sx * 5, top + 2, x1 - sx * 5, foot - 2, x0 + sx * 6, foot - 8], stroke=MINTD, width=1.2)]
            for hy in (top + 14, foot - 14):
                out.append(rect(t, x0 - 2, hy - 5, 4, 10, fill=GOLDD, stroke=OUT, width=0.8))
    return out


# ---------------------------------------------------------------- the toy helicopter (helicoptor)
def heli_body(t, rotor='still', hatch_open=False, lift=0, tilt=0):
    """The toy helicopter about the middle of its skids; rotor 'still' or 'spin'."""
    b = T(t.ox, t.oy, t.k, t.m)
    s = b.sub(0, -lift)
    ca, sa = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))

    def q(x, y):
        return P(x * ca - y * sa, x * sa + y * ca)
    out = [path(s, f'M {q(-26, 0)} L {q(24, 0)} M {q(-16, 0)} L {q(-14, -8)} M {q(14, 0)} L {q(12, -8)}', stroke=OUT, width=3.5),
           path(s, f'M {q(4, -20)} L {q(44, -24)} L {q(46, -30)} L {q(40, -32)} L {q(4, -28)} Z',
                fill=lin(s, 0, -32, 0, -20, (0, '#ffca28'), (1, GOLDD)), stroke=OUT, width=2),
           path(s, f'M {q(-26, -22)} C {q(-30, -40)} {q(-4, -44)} {q(12, -38)} C {q(22, -34)} {q(20, -14)} {q(8, -10)} '
                   f'L {q(-18, -10)} C {q(-26, -10)} {q(-28, -16)} {q(-26, -22)} Z',
                fill=lin(s, 0, -44, 0, -10, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5),
           path(s, f'M {q(-22, -24)} C {q(-22, -34)} {q(-10, -38)} {q(-4, -36)} L {q(-6, -24)} Z', fill='#bbdefb', stroke=OUT, width=1.5),
           path(s, f'M {q(-2, -40)} L {q(-2, -46)}', stroke=OUT, width=3)]
    hatch = f'M {q(0, -24)} L {q(10, -24)} L {q(10, -16)} L {q(0, -16)} Z'
    if hatch_open:
        out += [path(s, hatch, fill='#263238', stroke=OUT, width=1.2),
                path(s, f'M {q(0, -16)} L {q(-6, -8)} L {q(4, -8)} L {q(10, -16)} Z', fill=BERRY, stroke=OUT, width=1.2)]
    else:
        out.append(path(s, hatch, stroke=BERRYD, width=1.2))
    if rotor == 'still':
        out += [path(s, f'M {q(-36, -47)} L {q(32, -45)}', stroke=OUT, width=4.5), path(s, f'M {q(-36, -47)} L {q(32, -45)}', stroke='#90a4ae', width=2.5)]
    else:
        out += [ell(s, -2, -47, 40, 5, fill='#cfd8dc', opacity=0.55), ell(s, -2, -47, 40, 5, stroke=OUT, width=1, opacity=0.5),
                ell(s, 44, -30, 7, fill='#cfd8dc', opacity=0.5)]
    return out


def heli_shapes(t, state):
    """The close-up "s26": 1 its battery hatch open, empty; 2 the battery in, the hatch shut; 3 the
    rotor turning; 4, 5 lifting off."""
    lift = {4: 14, 5: 40}.get(state, 0)
    out = [contact(t, 0, -1, 30 - lift * 0.3, 4)]
    return out + heli_body(t, rotor='spin' if state >= 3 else 'still', hatch_open=state == 1, lift=lift)


def flight_point(f):
    """Where the helicopter is on frame f (6..46) of its flight, from its anchor on the cupboard:
    up under the ceiling, across the room and down by the stove."""
    land = (LANDING[0] - HELI[0], LANDING[1] - HELI[1])
    u = (f - 6) / 40.0
    if u < 0.2:
        v = u / 0.2
        return (-20 * v, -90 * v + 0 * (1 - v), -8 * v)
    if u < 0.75:
        v = (u - 0.2) / 0.55
        x = -20 + (land[0] + 60) * v
        y = -90 - 30 * math.sin(math.pi * v)
        return (x, y, -10)
    v = (u - 0.75) / 0.25
    x = land[0] + 40 * (1 - v)
    y = -90 + (land[1] + 90) * v * v * (3 - 2 * v)
    return (x, y, -10 * (1 - v))
