"""Wall B, right: the wall shelf and its star box, the cupboard, its door and the bottle on it."""
from kit import *

from .items import draw_item


# ---------------------------------------------------------------- wall shelf with the red box and the star box
def wall_shelf_shapes(t):
    return soft_shadow(t, 0, 2, 56, 3) + [rect(t, -56, -4, 112, 9, fill=vshade(t, -4, 5, WOODL, WOOD), stroke=OUT, width=2),
            poly(t, [-44, 5, -34, 5, -40, 20], fill=WOOD, stroke=OUT, width=1.5), poly(t, [44, 5, 34, 5, 40, 20], fill=WOOD, stroke=OUT, width=1.5)]


def star_box_shapes(t, state):
    """A wooden star-shaped box standing on the shelf (room anchor 770, 165): 1 shut, 2 lid up."""
    out = [poly(t, star_pts(0, 3, 34, 16), fill=BLACK, opacity=0.2),
           poly(t, star_pts(0, 0, 34, 16), fill=lin(t, -30, -30, 30, 30, [(0, WOODL), (0.5, WOOD2), (1, WOODD)]), stroke=OUT, width=2.5)]
    if state == 1:
        out += [poly(t, star_pts(0, 0, 26, 12), fill=lin(t, -20, -20, 20, 20, [(0, GOLDL), (1, GOLDD)]), stroke=OUT, width=1.5),
                poly(t, star_pts(0, -1, 18, 8), fill=rad(t, -4, -6, 20, [(0, '#fff3c4'), (1, GOLDL)])),
                rrect(t, -4, 14, 8, 7, 2, fill=GOLDD, stroke=OUT, width=1)]
    else:
        # the star-shaped door swung open on its hinge at the left, seen nearly edge-on
        door = star_pts(0, 0, 26, 12)
        door = [(v * 0.32 - 44 if i % 2 == 0 else v * 1.02) for i, v in enumerate(door)]
        out += [poly(t, star_pts(0, 0, 26, 12), fill='#2b1a10', stroke=OUT, width=1.5),
                poly(t, star_pts(0, 5, 17, 8), fill='#1a0f08'),
                poly(t, door, fill=GOLD, stroke=OUT, width=1.5),
                poly(t, [(v * 0.7 - 13.2 if i % 2 == 0 else v * 0.7) for i, v in enumerate(door)], fill=GOLDL, opacity=0.7)]
    return out


# ---------------------------------------------------------------- cupboard (room anchor 910, 505) and bottle
def cupboard_shapes(t):
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    out = soft_shadow(t, 0, 0, 88, 6) + [rect(t, -84, -276, 168, 12, fill=WL, stroke=OUT, width=2.5),
           rect(t, -80, -266, 160, 258, fill=hshade(t, -80, 80, WL, WD, W), stroke=OUT, width=2.5), rect(t, -76, -262, 6, 250, fill=WL, opacity=0.5),
           rect(t, -74, -258, 148, 120, fill='#102a3a', stroke=OUT, width=1.5)]
    for y in (-126, -70):
        out += [rect(t, -72, y, 144, 50, fill=hshade(t, -72, 72, WL, WD, W), stroke=OUT, width=2),
                rect(t, -66, y + 6, 132, 38, fill=lin(t, -66, y + 6, 66, y + 44, [(0, WHITE, 0.22), (1, BLACK, 0.12)])),
                ell(t, 0, y + 25, 5, fill=GOLD, stroke=OUT, width=1.5)]
    out += [rect(t, -84, -8, 168, 8, fill=WD, stroke=OUT, width=2)]
    return out


def cup_door_shapes(t, state):
    """The cupboard's upper door (room units from the cupboard's foot): 1 shut with a bare screw,
    2 the same with the knob on (the knob is its own piece), 3 swung open."""
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    if state in (1, 2):
        out = [rect(t, -72, -256, 144, 116, fill=hshade(t, -72, 72, WL, WD, W), stroke=OUT, width=2),
               rect(t, -64, -248, 128, 100, fill=lin(t, -64, -248, 64, -148, [(0, WHITE, 0.22), (1, BLACK, 0.14)]), stroke=OUT, width=1.2),
               path(t.sub(0, -198), flake_d(22), stroke=SNOW, width=2.5, opacity=0.85)]
        if state == 1:
            out += [ell(t, 56, -198, 4, fill=SILVERD, stroke=OUT, width=1.2), path(t, 'M 54 -198 L 58 -198', stroke=OUT, width=1)]
        return out
    out = [rect(t, -72, -256, 144, 116, fill='#102a3a', stroke=OUT, width=1.5),
           rect(t, -70, -196, 140, 5, fill=WD, stroke=OUT, width=1)]
    for (x, c) in ((-50, BERRY), (-34, GOLD), (40, '#ab47bc'), (54, HOLLY)):
        out += [rect(t, x - 6, -222, 12, 26, fill=c, stroke=OUT, width=1.2), rect(t, x - 7, -226, 14, 5, fill=SNOW, stroke=OUT, width=1)]
    out += [poly(t, [-72, -256, -104, -266, -104, -130, -72, -140], fill=W, stroke=OUT, width=2),
            ell(t, -96, -198, 4, fill=SNOW, stroke=OUT, width=1.2)]
    return out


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
