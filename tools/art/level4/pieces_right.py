"""The pieces in the middle and on the right of level 4's hall, each drawn about its anchor in
room units through t, one state at a time: the carousel on the low table, the blue chest and
the snowman. The places of the carousel and the snowman's arms are clips of their own (they
fill one by one); these are the bodies that hold them."""
from kit import *

from .layout import *

PLACES = {'h': -32, 'i': 0, 'aa': 32}   # the carousel's places: x of each pole, room units
RIDERS = {'h': 7, 'i': 8, 'aa': 9}      # the item that rides each place
RIDER_SCALE = 1.2                       # a rider's size on its place, of its item's
MOUNT_Y = -48                           # where a rider sits on its pole
ARMS = {'stick1': (-21, -76), 'stick2': (21, -76)}   # the snowman's arm holes
BULB_COLS = ('#ff5252', '#ffd54f', '#69f0ae', '#40c4ff')


# ---------------------------------------------------------------- the carousel (merry)
def merry_shapes(t, state):
    """1 the carousel still, three empty poles; 2 all three riders on: it turns, its lights on,
    a drawer open in its base with the little colour box."""
    lit = state == 2
    out = [contact(t, 0, 0, 52, 6)]
    if lit:
        out += [glow_pool(t, 0, -70, 90, GOLDL, 0.35, ry=70)]
    # the base and its skirt
    out += [ell(t, 0, -6, 50, 9, fill=lin(t, -50, 0, 50, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, -50, -16, 100, 10, fill=lin(t, 0, -16, 0, -6, (0, CANOPY), (1, CANOPYD)), stroke=OUT, width=2),
            ell(t, 0, -16, 50, 9, fill=lin(t, 0, -25, 0, -7, (0, '#fff3e0'), (1, CREAMD)), stroke=OUT, width=2)]
    for k in range(-4, 5):
        out.append(ell(t, k * 11, -11, 2, fill=GOLDL if lit else GOLDD, stroke=OUT, width=0.6))
    if lit:
        out += [rect(t, -16, -12, 32, 12, fill=lin(t, 0, -12, 0, 0, (0, WOOD2), (1, WOODD)), stroke=OUT, width=1.8),
                rect(t, -13, -10, 26, 4, fill='#2a1a0e')]
    # the column in the middle, striped
    out += [rect(t, -5, -90, 10, 74, fill=lin(t, -5, 0, 5, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=1.8)]
    for y in range(-86, -18, 10):
        out.append(poly(t, [-5, y, 5, y - 4, 5, y, -5, y + 4], fill=CANOPY, opacity=0.85))
    # the canopy: a striped cone with a scalloped rim and bulbs
    out += [path(t, 'M -56 -90 L 0 -118 L 56 -90 Z', fill=CANOPY, stroke=OUT, width=2.2)]
    for k in range(-3, 4, 2):
        x0, x1 = k * 14, (k + 1) * 14
        out.append(poly(t, [x0 * 1.0, -90, 0, -118, x1 * 1.0, -90], fill=CREAM, opacity=0.95))
    out.append(path(t, 'M -56 -90 L 0 -118 L 56 -90', stroke=OUT, width=2.2, fill=None))
    d = 'M -56 -90'
    for k in range(8):
        xa = -56 + 14 * k
        d += f' Q {P(xa + 7, -80)} {P(xa + 14, -90)}'
    out += [path(t, d + ' Z', fill=CANOPYD, stroke=OUT, width=2)]
    for k in range(9):
        bx = -56 + 14 * k
        c = BULB_COLS[k % 4]
        if lit:
            out.append(glow_pool(t, bx, -90, 8, c, 0.7))
        out.append(ell(t, bx, -90, 2.6, fill=c if lit else '#9e9e9e', stroke=OUT, width=0.8))
    out += [ell(t, 0, -121, 5, fill=rad(t, -1, -123, 6, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5),
            poly(t, star_pts(0, -130, 7, 3), fill=GOLD, stroke=OUT, width=1.2)]
    if lit:
        for (x, y) in ((-64, -70), (66, -58), (-58, -30)):
            out += [ell(t, x, y, 3.5, 2.6, fill=OUT), path(t, f'M {P(x + 3, y)} L {P(x + 3, y - 11)} L {P(x + 8, y - 9)}', stroke=OUT, width=1.5)]
        out.append(path(t, 'M -60 -40 Q -70 -60 -60 -80 M 60 -40 Q 70 -60 60 -80', stroke=WHITE, width=2, opacity=0.45))
    return out


def place_shapes(t, place, state):
    """A place of the carousel, about its rider's seat: its twisted gold pole, and while empty
    the faint outline of the rider it wants (drawn at the rider's own size) and a saddle peg."""
    from .items import draw_item
    out = [rect(t, -2.5, -42, 5, 76, fill=lin(t, -2.5, 0, 2.5, 0, (0, GOLDD), (0.5, '#fff59d'), (1, GOLDD)), stroke=OUT, width=1.4)]
    for y in range(-40, 32, 8):
        out.append(path(t, f'M {P(-2.5, y)} L {P(2.5, y + 4)}', stroke=GOLDD, width=1.2))
    if state == 1:
        out += ghost(draw_item(RIDERS[place], T(0, 0, RIDER_SCALE)), opacity=0.45)
        out += [rrect(t, -5, -2, 10, 5, 2, fill='#5d4037', stroke=OUT, width=1)]
    return out


# ---------------------------------------------------------------- the blue chest (bluebox)
CHEST_RIM, CHEST_BACK = -58, -70         # the chest's front rim and the back of its open top


def bluebox_shapes(t, state):
    """1 shut, painted with stars; 2 the little key in its lock; 3 turned; 4 its lid lifting at the
    front, light inside; 5 the lid swinging up on its hinge at the back; 6 open, its lining to the
    eye; 7 open, the three riders standing inside it."""
    rim, back = CHEST_RIM, CHEST_BACK
    out = [contact(t, 0, 0, 58, 7)]
    if state >= 6:
        # the lid up on its hinge, its quilted lining to the eye
        out += [path(t, f'M -52 {back} L -50 {back - 52} Q 0 {back - 62} 50 {back - 52} L 52 {back} Z', fill=lin(t, 0, back - 62, 0, back, (0, CHESTL), (1, CHESTD)),
                     stroke=OUT, width=2.5),
                path(t, f'M -46 {back - 2} L -45 {back - 47} Q 0 {back - 56} 45 {back - 47} L 46 {back - 2} Z', fill=lin(t, 0, back - 56, 0, back, (0, '#c62828'), (1, '#6d1212')),
                     stroke=OUT, width=1)]
        for qx in (-30, -10, 10, 30):
            out.append(path(t, f'M {P(qx, back - 4)} L {P(qx * 0.98, back - 48)}', stroke='#4a0b0b', width=1, opacity=0.6))
        out += [ell(t, qx, back - 26, 1.6, fill=GOLD) for qx in (-20, 0, 20)]
    elif state == 5:
        out += [poly(t, [-52, back, 52, back, 50, back - 36, -50, back - 36], fill=lin(t, 0, back - 36, 0, back, (0, CHESTL), (1, CHESTD)), stroke=OUT, width=2.5),
                poly(t, [-46, back - 2, 46, back - 2, 45, back - 32, -45, back - 32], fill=lin(t, 0, back - 32, 0, back, (0, '#b71c1c'), (1, '#5d0f0f')))]
    out += [rrect(t, -50, rim, 100, -rim, 4, fill=lin(t, -50, 0, 50, 0, (0, CHESTD), (0.4, CHEST), (1, CHESTD)), stroke=OUT, width=2.5)]
    out += [rect(t, -50, rim, 100, -rim, fill=lin(t, -50, 0, 10, 0, (0, '#ffb74d', 0.35), (1, '#ffb74d', 0))),
            rect(t, -50, -30, 100, 5, fill=CHESTD, opacity=0.6), rect(t, -50, -28, 100, 1.5, fill=CHESTL, opacity=0.5)]
    for (x, y, r) in ((-34, -40, 5), (30, -16, 4), (-18, -14, 3.5), (36, -46, 3), (-40, -12, 3)):
        out.append(poly(t, star_pts(x, y, r, r * 0.42), fill=GOLDL, opacity=0.9))
    for sx in (-1, 1):
        out += [path(t, f'M {P(sx * 50, rim)} L {P(sx * 40, rim)} L {P(sx * 50, rim + 10)} Z', fill=GOLD, stroke=OUT, width=1.2),
                path(t, f'M {P(sx * 50, 0)} L {P(sx * 40, 0)} L {P(sx * 50, -10)} Z', fill=GOLD, stroke=OUT, width=1.2)]
    if state >= 5:
        # the open top: its dark inside, lit from within
        out += [poly(t, [-50, rim, 50, rim, 48, back, -48, back], fill=lin(t, 0, back, 0, rim, (0, '#0b1d3a'), (1, '#1f3b73')), stroke=OUT, width=2),
                glow_pool(t, 0, (rim + back) / 2, 44, GOLDL, 0.35, ry=8)]
    elif state == 4:
        out += [poly(t, [-50, rim, 50, rim, 50, rim - 4, -50, rim - 4], fill='#0b1d3a'),
                glow_pool(t, 0, rim - 3, 46, GOLDL, 0.5, ry=7),
                path(t, f'M -52 {rim - 4} L -52 {rim - 16} Q 0 {rim - 28} 52 {rim - 16} L 52 {rim - 4} Z', fill=lin(t, 0, rim - 28, 0, rim - 4, (0, CHESTL), (1, CHEST)),
                     stroke=OUT, width=2.5)]
    else:
        out += [path(t, f'M -52 {rim} L -52 {rim - 12} Q 0 {rim - 24} 52 {rim - 12} L 52 {rim} Z', fill=lin(t, 0, rim - 24, 0, rim, (0, CHESTL), (1, CHEST)),
                     stroke=OUT, width=2.5),
                path(t, f'M -46 {rim - 8} Q 0 {rim - 18} 46 {rim - 8}', stroke=WHITE, width=1.5, opacity=0.35)]
    # the lock plate
    out += [rrect(t, -9, -52, 18, 20, 3, fill=lin(t, -9, 0, 9, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.8),
            ell(t, 0, -45, 3, fill=OUT), poly(t, [-2, -44, 2, -44, 1.5, -37, -1.5, -37], fill=OUT)]
    if state == 2:
        out += [rect(t, -1, -47, 12, 3, fill=SILVER, stroke=OUT, width=0.8), ell(t, 15, -45.5, 5, fill='#1e6fd9', stroke=OUT, width=1.2)]
    elif state >= 3:
        out += [ell(t, 1, -45.5, 2.6, 6, fill='#1e6fd9', stroke=OUT, width=1.2)]
    return out


# ---------------------------------------------------------------- the snowman (toys)
def snowman_shapes(t, state):
    """1 the snowman with two holes where its arms go, its top hat on; 2 both arms in: its hat
    springs up and the door key sits on its head."""
    out = [contact(t, 0, 0, 36, 6),
           ell(t, 0, -28, 31, 29, fill=rad(t, -12, -40, 50, (0, WHITE), (0.55, SNOW), (1, '#9fb6d4')), stroke=OUT, width=2.5),
           path(t, 'M -28 -40 Q -34 -22 -24 -8', stroke='#ffcc80', width=3, opacity=0.5),
           ell(t, 0, -72, 23, 21, fill=rad(t, -9, -80, 36, (0, WHITE), (0.55, SNOW), (1, '#9fb6d4')), stroke=OUT, width=2.5),
           path(t, 'M -20 -82 Q -24 -70 -18 -60', stroke='#ffcc80', width=2.5, opacity=0.5)]
    for y in (-82, -70, -58):
        out.append(ell(t, 0, y, 2.6, fill=OUT))
    out += [ell(t, 0, -106, 17, 16, fill=rad(t, -7, -112, 27, (0, WHITE), (0.55, SNOW), (1, '#9fb6d4')), stroke=OUT, width=2.5),
            ell(t, -6, -110, 2.2, fill=OUT), ell(t, 6, -110, 2.2, fill=OUT),
            poly(t, [0, -104, 16, -100, 0, -99], fill=FLAME, stroke=OUT, width=1.2)]
    for k in range(5):
        x, y = pt_on(0, -102, 9, 30 + 30 * k)
        out.append(ell(t, x, y, 1.3, fill=OUT))
    # the scarf
    out += [path(t, 'M -18 -92 Q 0 -84 18 -92 L 18 -86 Q 0 -78 -18 -86 Z', fill=BERRY, stroke=OUT, width=1.8),
            path(t, 'M 10 -88 L 18 -62 L 10 -60 L 4 -86 Z', fill=BERRYD, stroke=OUT, width=1.5),
            path(t, 'M -14 -90 L -12 -84 M -4 -88 L -2 -82 M 6 -88 L 8 -82', stroke=CREAM, width=1.5)]
    # the top hat, on its head or sprung up
    lift = 0 if state == 1 else 34
    if state == 2:
        out += [path(t, 'M -4 -121 L 4 -125 L -4 -129 L 4 -133 L -4 -137 L 4 -141 L -4 -145 L 4 -149 L 0 -153',
                     stroke=SILVERD, width=2)]
    hy = -121 - lift
    out += [rrect(t, -19, hy - 4, 38, 6, 2, fill='#212121', stroke=OUT, width=1.8),
            rect(t, -12, hy - 28, 24, 25, fill=lin(t, -12, 0, 12, 0, (0, '#424242'), (0.5, '#616161'), (1, '#212121')), stroke=OUT, width=1.8),
            rect(t, -12, hy - 9, 24, 5, fill=HOLLY),
            ell(t, 7, hy - 7, 3, fill=BERRY)]
    return out


def arm_shapes(t, side, state):
    """One of the snowman's arms, about its hole: 1 the hole, empty; 2 its stick in (the twig on
    the left, the broom on the right)."""
    s = -1 if side == 'stick1' else 1
    if state == 1:
        return [ell(t, 0, 0, 4.5, 3.5, fill='#37474f', stroke=OUT, width=1.2), ell(t, s * 2, -5, 1.5, fill=SNOWSH)]
    if side == 'stick1':
        d = 'M 0 0 L -26 -22 M -14 -12 L -18 -26 M -22 -18 L -34 -20 M -26 -22 L -32 -32'
        return [path(t, d, stroke=OUT, width=5.5), path(t, d, stroke='#6d4c41', width=3)]
    out = [path(t, 'M 0 0 L 22 -34', stroke=OUT, width=5.5), path(t, 'M 0 0 L 22 -34', stroke=WOOD2, width=3),
           rect(t, 18, -40, 10, 4, fill=BERRY, stroke=OUT, width=1)]
    out.append(path(t, 'M 16 -38 L 12 -58 Q 24 -64 36 -54 L 30 -36 Z', fill=lin(t, 12, -60, 34, -36, (0, '#ffe082'), (1, '#c8921e')), stroke=OUT, width=1.8))
    for k in range(4):
        out.append(path(t, f'M {P(18 + 4 * k, -40)} L {P(16 + 5 * k, -56)}', stroke='#a1740f', width=1))
    return out
