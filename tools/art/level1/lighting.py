"""The light in level 1's room, drawn over the room's own drawing (the pieces that are clips of
their own carry their own light): the wall dimming toward the ceiling, the pattern of the paper
and the grain of the floor, the floor lamp's warm light by the door (wall A), the window's cold
moonlight and the mantel candles (wall B). The fire's glow belongs to the fire itself, which
burns only once it is lit. Room units throughout; a close-up sees the same light through its
zoom."""
from kit import *

from .layout import *

WARM = '#ffcc80'        # the lamp's light
CANDLE = '#ffd180'
COLD = '#bcd7ff'        # moonlight
DUSK = '#0b1d3a'
X0, X1 = -1980, 3076    # as far as the walls go


def paper_and_boards(t, seed):
    """The small print between the wallpaper's stripes and the grain of the floor boards."""
    return (wallpaper_motif(t, X0, 30, X1, 489, WALLL, opacity=0.3) +
            floor_grain(t, X0, 505, X1, 658, FLOORD, seed, opacity=0.28))


def depth(t):
    """The wall dims toward the ceiling and the corners; the floor under the wall lies in the
    wall's shade."""
    return [rect(t, X0, 16, X1 - X0, 320, fill=lin(t, 0, 16, 0, 336, [(0, DUSK, 0.38), (0.5, DUSK, 0.12), (1, DUSK, 0)])),
            rect(t, X0, 505, X1 - X0, 60, fill=lin(t, 0, 505, 0, 565, [(0, BLACK, 0.24), (1, BLACK, 0)]))]


def lamp_light(t):
    """The floor lamp by the door: a warm pool on the wall about its shade and on the floor
    under it."""
    lx, ly = LAMP
    return _room_shade(t, lx, 330, 1150, 0.2) + _lit(
        light_rect(t, X0, 16, 780, 473, lx, ly, 340, WARM, 0.38),
        light_rect(t, X0, 489, 780, 169, lx, 520, 360, WARM, 0.3))


def _room_shade(t, cx, cy, r, strength):
    """The room darker away from its light on either side, seen from across the room; a
    close-up sees too little of the room for it to show, and darkens its own edges instead
    (view_shade). Linear shades: far cheaper to draw than a radial one over the whole view."""
    if t.k >= 1.5:
        return []
    stops = [(0, DUSK, 0), (0.3, DUSK, strength * 0.25), (1, DUSK, strength)]
    return [rect(t, X0, 16, cx - X0, 642, fill=lin(t, cx, 0, cx - r, 0, stops)),
            rect(t, cx, 16, X1 - cx, 642, fill=lin(t, cx, 0, cx + r, 0, stops))]


def _lit(*shapes):
    return [s for s in shapes if s is not None]


def lamp_shapes(t):
    """The floor lamp: its stand, its shade lit from inside."""
    lx, ly = LAMP
    return soft_shadow(t, lx, 505, 26, 4) + [
        rect(t, lx - 3, 170, 6, 330, fill=lin(t, lx - 3, 0, lx + 3, 0, [(0, '#546e7a'), (1, '#263238')]), stroke=OUT, width=1.5),
        rrect(t, lx - 19, 492, 38, 10, 4, fill='#37474f', stroke=OUT, width=1.5),
        glow(t, lx, 160, 70, GOLDL, 0.4),
        path(t, f'M {P(lx - 25, 176)} L {P(lx + 25, 176)} L {P(lx + 15, 132)} L {P(lx - 15, 132)} Z',
             fill=lin(t, lx, 132, lx, 176, [(0, '#fff8e1'), (1, '#ffe0a3')]), stroke=OUT, width=2),
        path(t, f'M {P(lx - 21, 170)} L {P(lx + 21, 170)}', stroke=GOLD, width=2),
        ell(t, lx, 177, 22, 3, fill=WHITE, opacity=0.6)]


def light_a(t):
    """Wall A's light, over everything of the wall's own drawing."""
    return depth(t) + lamp_light(t)


def window_light(t):
    """Moonlight through the window: a cold halo on the wall about it and a cold patch on the
    floor under it."""
    x0, y0, x1, y1 = WINDOW
    cx = (x0 + x1) / 2
    return _room_shade(t, cx, 260, 1100, 0.16) + _lit(
        light_rect(t, X0, 16, X1 - X0, 473, cx, (y0 + y1) / 2, 320, COLD, 0.26),
        cast_light(t, [x0 + 10, 505, x1 - 10, 505, x1 + 120, 658, x0 - 120, 658], COLD, 0.2, cx, 505, cx, 658))


def candle_light(t):
    """The two candles on the mantel, each a small warm halo on the wall behind it."""
    return [glow(t, FIRE[0] + dx, FIRE[1] - 312, 60, CANDLE, 0.3) for dx in (-20, 20)]


def light_b(t):
    """Wall B's light, over everything of the wall's own drawing."""
    return depth(t) + window_light(t) + candle_light(t)


def view_shade(strength=0.2):
    """The edges of a view a little darker than its middle, for depth: a band fading in along
    each edge (the corners, where two meet, darkest)."""
    bands = ((0, 0, 170, 658, 0, 0, 170, 0), (926, 0, 170, 658, 1096, 0, 926, 0),
             (0, 0, 1096, 120, 0, 0, 0, 120), (0, 538, 1096, 120, 0, 658, 0, 538))
    return [rect(I, x, y, w, h, fill=lin(I, ax, ay, bx, by, [(0, DUSK, strength), (1, DUSK, 0)])) for x, y, w, h, ax, ay, bx, by in bands]
