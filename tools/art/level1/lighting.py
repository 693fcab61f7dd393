"""The light in level 1's room. Each wall has one key light: on wall A ("s1") the floor lamp by
the door, on wall B ("s2") the moonlit window (and, once it burns, the fire, whose light is the
fire's own piece). Away from its key light a wall dims towards dusk, its ceiling and corners
darkest; the light falls on the wall round its source, in cones out of the lamp's shade, and in
a pool on the floor; tall furniture casts its shadow on the wall and the floor away from it.

Everything drawn in the room's background lies under these overlays. The pieces that are clips
of their own (boxes, the balloon, the cushion ...) take the light where they stand as a tint of
their placement in the main views (tint_at), so that a box in the dim corner is as dim as the
wall behind it. Room units throughout; a close-up sees the same light through its zoom, without
the room-wide dusk (it looks at one thing from near, and darkens its own edges instead)."""
from kit import *
from kit.perspective import Floor, floor_boards

from .layout import *

WARM = '#ffcc80'        # the lamp's light
CANDLE = '#ffd180'
COLD = '#bcd7ff'        # moonlight
DUSK = '#0b1d3a'
X0, X1 = -1980, 3076    # as far as the walls go
FLOOR_VIEW = Floor(505, 658, 548, 250)
SHADE_AT = LAMP                    # the middle of the lamp's shade


def mix(a, b, u):
    """The colour u of the way from colour a to colour b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * u):02x}' for x, y in zip(ca, cb))


# ---------------------------------------------------------------- the room's shell

def room_shell(t, seed, rug_colors, rug_x):
    """The wall (paper, its print, the crown molding), the floor boards in perspective, the
    baseboard and the rug, from X0 to X1."""
    out = wallpaper(t, X0, 0, X1, 505, **PAPER) + crown_molding(t, X0, X1)
    out += wallpaper_motif(t, X0, 30, X1, 489, WALLL, opacity=0.3)
    out += floor_boards(t, FLOOR_VIEW, X0, X1, FLOOR, FLOORD, FLOORL, seed=seed)
    out += baseboard(t, X0, X1, 505)
    from .room import rug
    return out + rug(t, rug_x, *rug_colors)


def paper_and_boards(t, seed):
    """Kept for the views that draw the room's shell themselves: nothing more to add."""
    return []


# ---------------------------------------------------------------- shade away from the key light

def _room_shade(t, cx, r, strength):
    """The room darker away from its light on either side, seen from across the room; a
    close-up sees too little of the room for it to show, and darkens its own edges instead
    (view_shade). Linear shades: far cheaper to draw than a radial one over the whole view."""
    if t.k >= 1.5:
        return []
    stops = [(0, DUSK, 0), (0.25, DUSK, strength * 0.2), (0.6, DUSK, strength * 0.65), (1, DUSK, strength)]
    return [rect(t, X0, 16, cx - X0, 642, fill=lin(t, cx, 0, cx - r, 0, stops)),
            rect(t, cx, 16, X1 - cx, 642, fill=lin(t, cx, 0, cx + r, 0, stops))]


def _ceiling(t):
    """The wall dims toward the ceiling."""
    return [rect(t, X0, 16, X1 - X0, 300, fill=lin(t, 0, 16, 0, 316, [(0, DUSK, 0.42), (0.5, DUSK, 0.14), (1, DUSK, 0)]))]


def _lit(*shapes):
    return [s for s in shapes if s is not None]


def _dusk_at(x, cx, r, strength):
    u = min(1.0, abs(x - cx) / r)
    for (a, sa), (b, sb) in zip(((0, 0), (0.25, 0.2), (0.6, 0.65)), ((0.25, 0.2), (0.6, 0.65), (1, 1))):
        if u <= b:
            return strength * (sa + (sb - sa) * (u - a) / (b - a))
    return strength


def _tint(dusk, warm, warm_color):
    """A placement's tint for a place under `dusk` of the dark and `warm` of a light."""
    amount = 1 - (1 - dusk) * (1 - warm)
    if amount < 0.01:
        return None
    color = mix(DUSK, warm_color, warm / (dusk * (1 - warm) + warm)) if warm > 0 else DUSK
    return color, round(amount, 2)


# ---------------------------------------------------------------- wall A: the floor lamp

LAMP_REACH = 1050       # how far across the wall the lamp's light goes before the dusk is full
LAMP_DUSK = 0.5


def lamp_shapes(t):
    """The floor lamp, standing a little forward of the wall: its shadow on the floor, its stand,
    its shade lit from inside and the glow round it (lamp units: its foot at 0, its shade's
    middle 351 up)."""
    lt = t.sub(LAMP_FOOT[0], LAMP_FOOT[1], LAMP_K)
    return soft_shadow(lt, 0, 0, 28, 4.5) + [
        rect(lt, -3, -335, 6, 330, fill=lin(lt, -3, 0, 3, 0, [(0, '#546e7a'), (1, '#263238')]), stroke=OUT, width=1.5),
        rrect(lt, -19, -13, 38, 10, 4, fill='#37474f', stroke=OUT, width=1.5),
        rrect(lt, -15, -14, 30, 3, 1.5, fill='#78909c', opacity=0.7),
        glow(lt, 0, -349, 90, GOLDL, 0.5),
        path(lt, 'M -25 -329 L 25 -329 L 15 -373 L -15 -373 Z',
             fill=lin(lt, 0, -373, 0, -329, [(0, '#fffbef'), (1, '#ffe6b0')]), stroke=OUT, width=2),
        path(lt, 'M -21 -335 L 21 -335', stroke=GOLD, width=2),
        ell(lt, 0, -328, 22, 3, fill=WHITE, opacity=0.85),
        ell(lt, 0, -373, 14, 2.2, fill=WHITE, opacity=0.7)]


def lamp_light(t):
    """The lamp's light: a warm wash on the wall about its shade, a cone of light up the wall
    and a wider one down it out of the open ends of the shade, and a bright pool on the floor
    at its foot."""
    lx, ly = SHADE_AT
    out = _lit(light_rect(t, X0, 16, 1000 - X0, 489, lx, ly, 520, WARM, 0.42),
               light_rect(t, X0, 489, 1000 - X0, 169, lx + 40, 540, 420, WARM, 0.3))
    top, foot = ly - 22 * LAMP_K, ly + 22 * LAMP_K
    out += _cone(t, lx, top, 15 * LAMP_K, 16, 125, WARM, 0.5)
    out += _cone(t, lx, foot, 25 * LAMP_K, 505, 200, WARM, 0.36)
    out += soft_ellipse(t, lx + 30, 540, 250, 46, WARM, 0.45, rings=8)
    out += soft_ellipse(t, lx + 10, 512, 120, 16, '#fff3d6', 0.35, rings=5)
    return out


def _cone(t, cx, y0, half0, y1, half1, color, strength, layers=5):
    """A cone of light out of a lamp's shade, from half-width half0 at y0 to half1 at y1: nested
    cones, each a little wider and fainter, so that its edges are soft."""
    out = []
    for i in range(layers):
        k = 0.55 + 0.45 * (i + 1) / layers
        a0, a1 = half0 * (0.6 + 0.4 * k), half1 * k
        out.append(cast_light(t, [cx - a0, y0, cx + a0, y0, cx + a1, y1, cx - a1, y1], color, strength / layers * 1.6,
                              cx, y0, cx, y1 + (y1 - y0) * 0.1))
    return out


SHADOW = 0.2           # a shadow thrown on the wall: black at this opacity


def _offset(pts, dx, dy, floor=505):
    """An outline moved by (dx, dy), kept on the wall: no lower than the foot of the wall."""
    return [v + dx if i % 2 == 0 else min(floor, v + dy) for i, v in enumerate(pts)]


def cast_shadows_a(t):
    """The shadows the lamp throws on the wall behind the furniture: each piece's outline moved
    away from the lamp (to the right and a little down), drawn under the piece, so that a band
    of it shows beside the piece; and on the floor behind each foot, away from the lamp."""
    ax, ay = ARMCHAIR
    chair = [ax - 76, -20, ax - 76, -128, ax - 55, -136, ax - 55, -185, ax - 40, -212, ax, -216,
             ax + 40, -212, ax + 55, -185, ax + 55, -136, ax + 76, -128, ax + 76, -20]
    chair = [ax + (v - ax) * ARMCHAIR_K if i % 2 == 0 else ay + v * ARMCHAIR_K for i, v in enumerate(chair)]
    outlines = [([355, 505, 355, 169, 559, 169, 559, 505], 24, 12),        # the bookcase
                ([559, 505, 559, 287, 835, 287, 835, 505], 20, 10),        # the dresser
                (chair, 18, 8),                                             # the armchair
                ([258, 207, 350, 207, 350, 303, 258, 303], 7, 7),          # the notice board
                ([690, 160, 734, 160, 734, 216, 690, 216], 5, 6),          # the picture
                ([260, 104, 344, 104, 344, 112, 260, 112], 4, 8)]          # the peg shelf
    out = [poly(t, _offset(pts, dx, dy), fill=BLACK, opacity=SHADOW) for pts, dx, dy in outlines]
    for (x0, x1, foot, reach) in ((362, 552, 505, 80), (566, 829, 505, 70), (ax - 70, ax + 70, ay, 70)):
        out.append(path(t, f'M {P(x0 + 20, foot)} L {P(x1, foot)} L {P(x1 + reach * 1.5, foot + 27)} L {P(x0 + 70, foot + 27)} Z',
                        fill=lin(t, 0, foot, 0, foot + 27, [(0, BLACK, 0.28), (1, BLACK, 0)])))
    return out


def _bands(t, boxes, lit, lit_color):
    """Shading bands down tall furniture: each box (x0, y0, x1, y1) darker along the side away
    from the light and lit along the side towards it (lit: -1 the light is on the left, 1 on
    the right)."""
    out = []
    for (x0, y0, x1, y1) in boxes:
        w = x1 - x0
        far, near = (x1, x0) if lit < 0 else (x0, x1)
        out.append(rect(t, x0, y0, w, y1 - y0, fill=lin(t, far, 0, far + lit * w * 0.28, 0, [(0, BLACK, 0.26), (1, BLACK, 0)])))
        out.append(rect(t, x0, y0, w, y1 - y0, fill=lin(t, near, 0, near - lit * w * 0.18, 0, [(0, lit_color, 0.2), (1, lit_color, 0)])))
    return out


def _corners(t):
    """The main view's corners a little darker, for depth; a close-up darkens its own edges."""
    return vignette_edges(alpha=0.3) if t.k < 1.5 and (t.ox, t.oy) == (0, 0) else []


def light_a(t):
    """Wall A's light, over everything of the wall's own drawing: the dusk away from the lamp,
    the lamp's light, shading bands down the bookcase and the dresser."""
    bands = _bands(t, [(355, 169, 559, 505), (559, 287, 835, 505)], -1, WARM)
    return bands + _room_shade(t, SHADE_AT[0], LAMP_REACH, LAMP_DUSK) + _ceiling(t) + lamp_light(t) + _corners(t)


def tint_a(x, y):
    """The tint of a piece standing at (x, y) of wall A in the main view."""
    lx, ly = SHADE_AT
    dusk = _dusk_at(x, lx, LAMP_REACH, LAMP_DUSK) + 0.14 * max(0.0, 1 - (y - 16) / 300) ** 2
    d = ((x - lx) ** 2 + (y - ly) ** 2) ** 0.5
    warm = 0.42 * max(0.0, 1 - d / 520) ** 1.4
    return _tint(min(0.6, dusk), warm, WARM)


# ---------------------------------------------------------------- wall B: the window

WINDOW_REACH = 860
WINDOW_DUSK = 0.46


def window_light(t):
    """Moonlight through the window: a cold wash on the wall about it, and the window's shape
    thrown down across the floor under it."""
    x0, y0, x1, y1 = WINDOW
    cx = (x0 + x1) / 2
    return _lit(light_rect(t, X0, 16, X1 - X0, 473, cx, (y0 + y1) / 2, 420, COLD, 0.4)) + [
        cast_light(t, [x0 + 10, 505, x1 - 10, 505, x1 + 150, 658, x0 - 150, 658], COLD, 0.26, cx, 505, cx, 658),
        cast_light(t, [x0 + 40, 505, x1 - 40, 505, x1 + 60, 600, x0 - 60, 600], WHITE, 0.1, cx, 505, cx, 600)]


def candle_light(t):
    """The two candles on the mantel, each a small warm halo on the wall behind it."""
    return [glow(t, FIRE[0], FIRE[1] - 300, 150, CANDLE, 0.26)] + [glow(t, FIRE[0] + dx, FIRE[1] - 312, 70, CANDLE, 0.36) for dx in (-20, 20)]


def cast_shadows_b(t):
    """The moonlight's shadows on the wall: the tree's thrown to its left, the fireplace's and
    the cupboard's to their right, away from the window."""
    tx, ty = TREE
    fx, fy = FIRE
    cx, cy = CUPBOARD
    outlines = [([tx, ty - 475, tx + 103, ty - 70, tx + 13, ty - 70, tx + 13, ty, tx - 13, ty, tx - 13, ty - 70, tx - 103, ty - 70],
                 -22, 8),
                ([fx - 108, fy, fx - 108, fy - 266, fx - 120, fy - 266, fx - 120, fy - 284, fx + 120, fy - 284, fx + 120, fy - 266,
                  fx + 108, fy - 266, fx + 108, fy], 18, 8),
                ([cx - 84, cy, cx - 84, cy - 276, cx + 84, cy - 276, cx + 84, cy], 18, 8),
                ([SHELF[0] - 56, SHELF[1] - 4, SHELF[0] + 56, SHELF[1] - 4, SHELF[0] + 56, SHELF[1] + 5, SHELF[0] - 56, SHELF[1] + 5],
                 6, 8)]
    return [poly(t, _offset(pts, dx, dy), fill=BLACK, opacity=SHADOW) for pts, dx, dy in outlines]


def moonbeams(t):
    """The moonlight's shafts falling from the window down to the floor before it: faint, soft
    edged, widening as they come towards the eye."""
    x0, y0, x1, y1 = WINDOW
    out = []
    for (a, b, spread, strength) in ((0.12, 0.42, 70, 0.09), (0.5, 0.86, 90, 0.08), (0.28, 0.7, 150, 0.05)):
        xa, xb = x0 + (x1 - x0) * a, x0 + (x1 - x0) * b
        for k in range(3):
            grow = spread * (0.6 + 0.2 * k)
            out.append(cast_light(t, [xa, y1 - 20, xb, y1 - 20, xb + grow, 600, xa - grow, 600], COLD, strength * 0.55,
                                  (xa + xb) / 2, y1 - 20, (xa + xb) / 2, 620))
    return out


def light_b(t):
    """Wall B's light, over everything of the wall's own drawing: the dusk away from the
    window, the moonlight and its shafts, the mantel's candles, shading bands down the
    fireplace and the cupboard."""
    x0, y0, x1, y1 = WINDOW
    bands = _bands(t, [(FIRE[0] - 108, FIRE[1] - 284, FIRE[0] + 108, FIRE[1]), (CUPBOARD[0] - 84, 229, CUPBOARD[0] + 84, 505)], -1, COLD)
    return (bands + _room_shade(t, (x0 + x1) / 2, WINDOW_REACH, WINDOW_DUSK) + _ceiling(t) + window_light(t) + moonbeams(t) +
            candle_light(t) + _corners(t))


def tint_b(x, y):
    """The tint of a piece standing at (x, y) of wall B in the main view."""
    x0, y0, x1, y1 = WINDOW
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    dusk = _dusk_at(x, cx, WINDOW_REACH, WINDOW_DUSK) + 0.14 * max(0.0, 1 - (y - 16) / 300) ** 2
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    cold = 0.4 * max(0.0, 1 - d / 420) ** 1.4
    return _tint(min(0.6, dusk), cold, COLD)


def view_shade(strength=0.2):
    """The edges of a view a little darker than its middle, for depth: a band fading in along
    each edge (the corners, where two meet, darkest)."""
    bands = ((0, 0, 170, 658, 0, 0, 170, 0), (926, 0, 170, 658, 1096, 0, 926, 0),
             (0, 0, 1096, 120, 0, 0, 0, 120), (0, 538, 1096, 120, 0, 658, 0, 538))
    return [rect(I, x, y, w, h, fill=lin(I, ax, ay, bx, by, [(0, DUSK, strength), (1, DUSK, 0)])) for x, y, w, h, ax, ay, bx, by in bands]
