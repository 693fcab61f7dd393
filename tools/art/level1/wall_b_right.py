"""Wall B, right: the wall shelf and its star box, the cupboard, its door and the bottle on it."""
from kit import *

from kit.opened import cavity, door_open

from .items import draw_item


# ---------------------------------------------------------------- wall shelf with the red box and the star box
def wall_shelf_shapes(t):
    return soft_shadow(t, 0, 2, 56, 3) + [rect(t, -56, -4, 112, 9, fill=vshade(t, -4, 5, WOODL, WOOD), stroke=OUT, width=2),
            poly(t, [-44, 5, -34, 5, -40, 20], fill=WOOD, stroke=OUT, width=1.5), poly(t, [44, 5, 34, 5, 40, 20], fill=WOOD, stroke=OUT, width=1.5)]


STAR_DOOR_HINGE = -24.7      # the star door hangs on hinges down its left arm's tip (star box units)


def star_door_points(angle, R=26, r=12):
    """The star-shaped door of the star box swung open on its hinge by `angle` degrees: each
    point of the star turned about the upright line through the hinge, nearer points a little
    taller (they have come towards the eye)."""
    import math
    a = math.radians(angle)
    pts = star_pts(0, 0, R, r)
    out = []
    for i in range(0, len(pts), 2):
        u = pts[i] - STAR_DOOR_HINGE
        x = STAR_DOOR_HINGE + u * math.cos(a)
        grow = 1 + 0.14 * u * math.sin(a) / (2 * R)
        out += [x, pts[i + 1] * grow]
    return out


def star_box_shapes(t, state):
    """A wooden star-shaped box standing on the shelf (room anchor 770, 117): 1 shut, its gold
    star door closed; 2 the door swung open on its hinges at the left, its wooden inside showing,
    the box's hollow inside shaded, deepest at the top."""
    out = [poly(t, star_pts(0, 3, 34, 16), fill=BLACK, opacity=0.2),
           poly(t, star_pts(0, 0, 34, 16), fill=lin(t, -30, -30, 30, 30, [(0, WOODL), (0.5, WOOD2), (1, WOODD)]), stroke=OUT, width=2.5)]
    if state == 1:
        out += [poly(t, star_pts(0, 0, 26, 12), fill=lin(t, -20, -20, 20, 20, [(0, GOLDL), (1, GOLDD)]), stroke=OUT, width=1.5),
                poly(t, star_pts(0, -1, 18, 8), fill=rad(t, -4, -6, 20, [(0, '#fff3c4'), (1, GOLDL)])),
                rrect(t, -4, 14, 8, 7, 2, fill=GOLDD, stroke=OUT, width=1),
                # the hinge at the left arm's tip
                rrect(t, STAR_DOOR_HINGE - 1, -10.5, 6, 5, 1.5, fill=GOLDD, stroke=OUT, width=0.8)]
    else:
        hollow = star_pts(0, 0, 26, 12)
        out += [poly(t, hollow, fill='#2b1a10', stroke=OUT, width=1.5),
                poly(t, hollow, fill=lin(t, 0, -26, 0, 22, [(0, BLACK, 0.55), (0.6, BLACK, 0.15), (1, WHITE, 0.05)])),
                poly(t, star_pts(0, 3, 19, 9), fill='#3a2416', opacity=0.8)]
        door = star_door_points(125)
        edge = [v - 2.2 if i % 2 == 0 else v for i, v in enumerate(door)]
        out += [poly(t, edge, fill=GOLDD, stroke=OUT, width=1.5),
                poly(t, door, fill=lin(t, STAR_DOOR_HINGE, 0, STAR_DOOR_HINGE - 16, 0, [(0, WOODD), (1, WOOD2)]), stroke=OUT, width=1.8),
                poly(t, star_door_points(125, 19, 8.8), stroke=WOODD, width=1.2, opacity=0.8),
                # the hinge at the left arm's tip, joining the door to the box
                rrect(t, STAR_DOOR_HINGE - 3, -10.5, 6, 5, 1.5, fill=GOLD, stroke=OUT, width=0.8)]
    return out


# ---------------------------------------------------------------- cupboard (room anchor 910, 505) and bottle
def cupboard_shapes(t):
    """The blue cupboard (room anchor 910, 505): its top, its upper door's frame and the dark
    inside behind it, and a plain panelled base below (nothing in it opens)."""
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    out = soft_shadow(t, 0, 0, 88, 6) + [rect(t, -84, -276, 168, 12, fill=vshade(t, -276, -264, '#6aa8cc', WL), stroke=OUT, width=2.5),
           rect(t, -80, -266, 160, 258, fill=hshade(t, -80, 80, WL, WD, W), stroke=OUT, width=2.5), rect(t, -76, -262, 6, 250, fill=WL, opacity=0.5),
           rect(t, -80, -264, 160, 8, fill=BLACK, opacity=0.22)]
    out += cavity(t, -74, -258, 74, -138, '#102a3a', depth=16)
    out += [rect(t, -70, -200, 140, 5, fill=WD, stroke=OUT, width=1)]
    for (x, c) in ((-50, BERRY), (-34, GOLD), (40, '#ab47bc'), (54, HOLLY)):
        out += [rect(t, x - 6, -226, 12, 26, fill=c, stroke=OUT, width=1.2), rect(t, x - 7, -230, 14, 5, fill=SNOW, stroke=OUT, width=1),
                ell(t, x, -199, 8, 1.6, fill=BLACK, opacity=0.3)]
    # the base: one fixed panel, a moulding round it, shaded under the door's sill
    out += [rect(t, -72, -128, 144, 112, fill=hshade(t, -72, 72, WL, WD, W), stroke=OUT, width=2),
            rect(t, -62, -118, 124, 92, fill=lin(t, -62, -118, 62, -26, [(0, BLACK, 0.16), (1, WHITE, 0.12)]), stroke=OUT, width=1.2),
            rect(t, -72, -128, 144, 10, fill=BLACK, opacity=0.18),
            path(t, 'M -56 -112 L 56 -112', stroke=WHITE, width=1.5, opacity=0.25)]
    out += [rect(t, -84, -8, 168, 8, fill=WD, stroke=OUT, width=2)]
    return out


def cup_door_shapes(t, state):
    """The cupboard's upper door (room units from the cupboard's foot): 1 shut, its knob missing:
    a brass rose with a bare threaded stud where the knob screws on, the knob's outline faint
    over it; 2 the same with the knob on (the knob is its own piece); 3 swung open on its hinges
    at the left."""
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    if state in (1, 2):
        out = [rect(t, -72, -256, 144, 116, fill=hshade(t, -72, 72, WL, WD, W), stroke=OUT, width=2),
               rect(t, -64, -248, 128, 100, fill=lin(t, -64, -248, 64, -148, [(0, WHITE, 0.22), (1, BLACK, 0.14)]), stroke=OUT, width=1.2),
               path(t.sub(-6, -198), flake_d(22), stroke=SNOW, width=2.5, opacity=0.85),
               rect(t, -74, -236, 4, 14, fill=SILVERD, stroke=OUT, width=1), rect(t, -74, -174, 4, 14, fill=SILVERD, stroke=OUT, width=1)]
        out += [ell(t, 56, -198, 9.5, fill=rad(t, 54, -200, 10, [(0, GOLDL), (1, GOLDD)]), stroke=OUT, width=1.5),
                ell(t, 56, -198, 6, stroke=GOLDD, width=1.2)]
        if state == 1:
            out += [rect(t, 54, -201, 4, 6, fill=SILVER, stroke=OUT, width=1),
                    path(t, 'M 54 -199.5 L 58 -200.5 M 54 -197.5 L 58 -198.5', stroke=SILVERD, width=0.8),
                    ell(t, 56, -198, 1.2, fill=OUT, opacity=0.6)]
            out += ghost(draw_item(3, t.sub(56, -198, 0.5)), opacity=0.28)
        return out
    # the knob, on the door's outer face, peeps out past its free edge
    knob = [ell(t, -151, -198, 4.5, 5.5, fill=SNOW, stroke=OUT, width=1.2), ell(t, -152, -200, 1.5, fill=WHITE)]
    return knob + door_open(t, -72, -256, -140, 144, 122, W, WD, side=-1)


def bottle_shapes(t, state):
    """The corked bottle on the cupboard (room units from its foot): 1 corked with the scarf inside,
    2 the corkscrew in the cork, 3 the cork out, 4 laid down with the scarf pulled out beside it."""
    G = '#7cb342'
    out = soft_shadow(t, 0, 0, 18, 3)
    if state <= 3:
        body = 'M -14 -2 Q -16 -50 -12 -56 Q -6 -62 -6 -70 L -6 -88 L 6 -88 L 6 -70 Q 6 -62 12 -56 Q 16 -50 14 -2 Q 0 2 -14 -2 Z'
        out += [path(t, body, fill=hshade(t, -14, 14, '#9ccc65', '#558b2f', G), stroke=OUT, width=2.2, opacity=1)]
        # the rolled scarf seen through the glass
        out += [rrect(t, -9, -44, 18, 38, 5, fill='#283593', stroke=OUT, width=1.2)]
        for y in (-36, -24, -12):
            out.append(rect(t, -9, y, 18, 4, fill=SNOW))
        out += [path(t, body, fill='#c5e1a5', opacity=0.35), path(t, 'M -9 -48 Q -11 -30 -9 -8', stroke=WHITE, width=2.5, opacity=0.5)]
        if state <= 2:
            out += [rect(t, -5, -98, 10, 12, fill=WOODL, stroke=OUT, width=1.5)]
        if state == 2:
            out += draw_item(4, t.sub(0, -114, 0.42))
        if state == 3:
            out += [rect(t, 12, -106, 10, 12, fill=WOODL, stroke=OUT, width=1.5)] + draw_item(4, t.sub(17, -122, 0.42))
    else:
        body = 'M -40 -2 Q -40 -14 -30 -16 L 20 -16 Q 28 -16 32 -12 L 48 -12 L 48 -4 L 32 -4 Q 28 0 20 0 L -30 0 Q -40 0 -40 -2 Z'
        out += [path(t, body, fill=G, stroke=OUT, width=2.2), path(t, body, fill='#c5e1a5', opacity=0.3),
                path(t, 'M -32 -12 L 18 -12', stroke=WHITE, width=2, opacity=0.5)]
    return out
