"""Pieces of a room that any level can build its walls from: wallpaper, floor, trim, a view out."""
import random

from .numbers import P
from .palette import BLACK, CREAM, CREAMD, GOLDD, GOLDL, NAVY, NIGHT, OUT, SNOW, SNOWSH
from .shapes import ell, path, rect


def wallpaper(t, x0, y0, x1, y1, base, stripe, diamond):
    """Striped wallpaper with a row of small diamonds every 46 units, alternate rows offset."""
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=base)]
    x = x0 + 22
    while x < x1:
        out.append(rect(t, x - 7, y0, 14, y1 - y0, fill=stripe))
        x += 44
    yy = y0 + 30
    row = 0
    while yy < y1 - 10:
        x = x0 + (0 if row % 2 else 22)
        while x < x1:
            cx, cy = x, yy
            out.append(path(t, f'M {P(cx, cy - 6)} L {P(cx + 4, cy)} L {P(cx, cy + 6)} L {P(cx - 4, cy)} Z',
                            fill=diamond, opacity=0.55))
            x += 44
        yy += 46
        row += 1
    return out


def floor_planks(t, x0, y0, x1, y1, base, seam):
    """Floor boards 18 units deep, their butt joints staggered, a shade along the wall."""
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=base)]
    y = y0 + 16
    i = 0
    while y < y1:
        out.append(rect(t, x0, y, x1 - x0, 2.5, fill=seam, opacity=0.7))
        off = (i * 137) % 180
        x = x0 + off
        while x < x1:
            out.append(rect(t, x, y - 16 + 2.5, 2, 13.5, fill=seam, opacity=0.5))
            x += 180
        y += 18
        i += 1
    out.append(rect(t, x0, y0, x1 - x0, 6, fill=BLACK, opacity=0.18))
    return out


def crown_molding(t, x0, x1, trim=CREAM, shade=CREAMD):
    return [rect(t, x0, 0, x1 - x0, 16, fill=trim, stroke=OUT, width=2),
            rect(t, x0, 12, x1 - x0, 4, fill=shade)]


def baseboard(t, x0, x1, y=505, trim=CREAM, shade=CREAMD):
    return [rect(t, x0, y - 16, x1 - x0, 16, fill=trim, stroke=OUT, width=2), rect(t, x0, y - 5, x1 - x0, 5, fill=shade)]


def night_view(t, x0, y0, x1, y1, seed=5):
    """The snowy night outside a window or a door: stars, then two drifts of snow."""
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=NIGHT)]
    out.append(rect(t, x0, y0 + (y1 - y0) * 0.5, x1 - x0, (y1 - y0) * 0.5, fill=NAVY, opacity=0.6))
    rnd = random.Random(seed)
    for _ in range(int((x1 - x0) * (y1 - y0) / 900) + 3):
        x = x0 + (x1 - x0) * rnd.random()
        y = y0 + (y1 - y0) * 0.7 * rnd.random()
        out.append(ell(t, x, y, 1.2 + rnd.random() * 1.3, fill=SNOW, opacity=0.5 + 0.4 * rnd.random()))
    h = y1 - y0
    out.append(path(t, f'M {P(x0, y1 - h * 0.22)} Q {P((x0 + x1) / 2, y1 - h * 0.34)} {P(x1, y1 - h * 0.24)} L {P(x1, y1)} L {P(x0, y1)} Z',
                    fill=SNOW))
    out.append(path(t, f'M {P(x0, y1 - h * 0.1)} Q {P((x0 + x1) / 2, y1 - h * 0.16)} {P(x1, y1 - h * 0.08)} L {P(x1, y1)} L {P(x0, y1)} Z',
                    fill=SNOWSH))
    return out


def picture_frame(t, x, y, w, h):
    """A small gilt frame on the wall holding a night picture of snowy hills."""
    return [rect(t, x, y, w, h, fill=GOLDD, stroke=OUT, width=2), rect(t, x + 5, y + 5, w - 10, h - 10, fill=NIGHT)] + \
        [path(t, f'M {P(x + 5, y + h - 5)} L {P(x + w * 0.35, y + h * 0.4)} L {P(x + w * 0.55, y + h * 0.62)} L {P(x + w * 0.72, y + h * 0.35)} L {P(x + w - 5, y + h - 5)} Z',
              fill=SNOWSH), ell(t, x + w * 0.75, y + h * 0.25, 4, fill=CREAM)]


def bare_room(t, paper, planks, w=1096, floor_y=505, h=658, x0=0):
    """A room's wall and floor from x0 to w: wallpaper (paper: wallpaper()'s colours) under a
    crown molding, floor planks (planks: floor_planks()'s colours) from floor_y down, the
    baseboard. A wall that a close-up sees beyond the main view's edges starts at a negative x0;
    a multiple of 1980 keeps its stripes and its boards in step with those from 0."""
    return (wallpaper(t, x0, 0, w, floor_y, **paper) + crown_molding(t, x0, w) +
            floor_planks(t, x0, floor_y, w, h, **planks) + baseboard(t, x0, w, floor_y))


def oval_rug(t, cx, color, dark):
    """An oval rug on the floor about x = cx, a gold line round it."""
    return [ell(t, cx, 600, 420, 44, fill=dark, opacity=0.9),
            ell(t, cx, 598, 400, 38, fill=color),
            ell(t, cx, 598, 372, 30, stroke=GOLDL, width=3)]
