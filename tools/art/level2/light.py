"""The workshop's light: one warm lamp hanging over the bench is the key light, the window lets in
a little cold moonlight. Everything here is drawn in room units through a transform t, so that
the room and every close-up of it share one light.

The floor is seen from a little above, its boards running away from the viewer towards a
vanishing point, so that things standing nearer the viewer stand lower on the stage."""
from kit import *

from .layout import FLOOR_Y, LAMP, MOON

LAMP_AT = (721, 64)            # the bulb, under its shade
VP = (560, 250)                # where the floor boards meet, at the eye's height


def toward_vp(x, y0, y1):
    """Where a line on the floor that meets the back wall at x stands at depth y1 (it passes
    through (x, y0) and the vanishing point)."""
    vx, vy = VP
    return vx + (x - vx) * (y1 - vy) / (y0 - vy)


def lit_side(x):
    """+1 when the lamp lies to the right of x (the piece's right side is lit), -1 when left."""
    return 1 if x < LAMP_AT[0] else -1


def banded(t, x, y, w, h, base, light, dark, r=3, side=None, stroke=OUT, width=2.5, frames=None):
    """A front face (x, y, w, h) lit from the lamp's side: a light band along the edge that
    faces the lamp, the far edge in shade, and a little darker at the foot."""
    side = lit_side(x + w / 2) if side is None else side
    if side > 0:
        stops = [(0, dark), (0.14, base), (0.72, base), (0.9, light), (1, light)]
    else:
        stops = [(0, light), (0.1, light), (0.28, base), (0.86, base), (1, dark)]
    return [rrect(t, x, y, w, h, r, fill=hlin(t, x, x + w, stops), stroke=stroke, width=width, frames=frames),
            rrect(t, x, y + h * 0.55, w, h * 0.45, r, fill=vlin(t, y + h * 0.55, y + h, (0, BLACK, 0), (1, BLACK, 0.22)), frames=frames)]


def top_plane(t, x0, x1, y, depth, fill, stroke=OUT, width=2, room_x=0, frames=None):
    """The top of a piece standing below the eye, seen from a little above: a strip `depth`
    deep whose back edge draws in a little towards the middle of the view (the room is seen
    through a long lens, so the pieces keep their fronts square to the eye). room_x: where the
    drawing's origin stands in the room, for a piece drawn about its own foot."""
    vx = VP[0] - room_x
    k = 0.04 * depth / 10
    bx0, bx1 = x0 + (vx - x0) * k, x1 + (vx - x1) * k
    return path(t, f'M {P(x0, y)} L {P(bx0, y - depth)} L {P(bx1, y - depth)} L {P(x1, y)} Z', fill=fill, stroke=stroke,
                width=width, frames=frames)


def floor_shadow(t, x, y, half, strength=0.45, reach=1.0, room_x=None, frames=None):
    """The shadow a piece standing on the floor at (x, y), `half` wide each way, throws away from
    the lamp: dark at its foot, stretched and fading to the far side. room_x: where the piece
    stands in the room, when (x, y) are its own units about its foot."""
    dx = ((x if room_x is None else room_x) - LAMP_AT[0]) * 0.16 * reach
    out = soft_ellipse(t, x + dx * 0.5, y + 3, half + abs(dx) * 0.6, 7 + abs(dx) * 0.04, BLACK, strength * 0.5, rings=3, frames=frames)
    out += soft_ellipse(t, x, y + 1, half * 0.9, 4, BLACK, strength * 0.55, rings=2, frames=frames)
    return out


def wall_shadow(t, d, x, strength=0.3, frames=None):
    """The soft shadow a piece throws on the wall behind it: its outline d (path data in room
    units) moved away from the lamp and a little down, drawn twice, wide and faint then close."""
    dx = (x - LAMP_AT[0]) * 0.035
    out = []
    for k, a in ((1.0, strength * 0.5), (0.55, strength * 0.6)):
        out.append(path(t.sub(dx * k * 1.6, 5 * k + 2), d, fill=BLACK, opacity=a, frames=frames))
    return out


def glint(t, x, y, r, strength=0.5, frames=None):
    """Lamplight caught on something small lying about: a warm glow round it, so that it can be
    spotted from across the room."""
    return [glow_disc(t, x, y, r, '#fff1c4', strength, frames=frames)]


def room_light(t, x0, x1):
    """The lamp's light over the wall and the wainscot and the dark it leaves in the corners, as
    one fill (warm about the lamp, nothing halfway out, shade beyond), and the moonlight about the
    window."""
    lx, ly = LAMP_AT
    stops = [(0, '#fff2c8', 0.62), (0.16, LAMP, 0.46), (0.3, LAMP, 0.24), (0.46, LAMP, 0.04), (0.5, BLACK, 0), (0.72, BLACK, 0.38),
             (0.88, BLACK, 0.62), (1, BLACK, 0.8)]
    return [rect(t, x0, 0, x1 - x0, FLOOR_Y, fill=rad(t, lx, ly + 70, 720, stops)),
            glow_disc(t, 385, 170, 230, MOON, 0.2)]


def floor_light(t, x0, x1, y1):
    """The lamp's pool on the boards in front of the bench, the moon's beam from the window, and
    the dark towards the corners and the front."""
    lx = LAMP_AT[0]
    beam = [300, FLOOR_Y, 470, FLOOR_Y, 560, y1, 250, y1]
    pool = rad(t, lx, FLOOR_Y + 34, 330, (0, '#fff2c8', 0.42), (0.45, LAMP, 0.26), (1, LAMP, 0))
    return [ell(t, lx, FLOOR_Y + 34, 330, 70, fill=pool),
            cast_light(t, beam, MOON, 0.16, 385, FLOOR_Y, 385, y1 - 40),
            shade_rect(t, x0, FLOOR_Y, x1 - x0, y1 - FLOOR_Y, lx, FLOOR_Y + 10, 660, strength=0.8)]
