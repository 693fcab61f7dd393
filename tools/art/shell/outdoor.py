"""Pieces of the snowy night the loading, title, escape and score screens are set in. Every random
piece has its own seed, so that redrawing one leaves the rest of a screen as it is."""
import random

from kit import *

HILL, HILL2 = '#b7c9e6', '#cad8ee'        # the far hills, bluish in the moonlight
DRIFT_EDGE = '#b8cbe6'
FAR_PINE = '#6f86b8'


def stars(seed):
    """Seventy stars over the upper sky."""
    return scatter(seed, 70, (0, 0, 1096, 380), (0.8, 1.8), (0.35, 0.6))


def snowfall(seed, n):
    """n snowflakes falling over the whole stage."""
    return scatter(seed, n, (0, 0, 1096, 600), (1.5, 3), (0.35, 0.5))


def hill(seed, y, amp, fill):
    """A far hill across the stage, rolling about y."""
    return drift(seed, y, amp, 5, fill=fill)


def snowfield(seed, y):
    """The snow in front: a bright drift about y and two shaded ones nearer, seeds seed..seed+2."""
    return [drift(seed, y, 14, 9, -10, 1106, 668, fill=SNOW, stroke=DRIFT_EDGE, width=3),
            drift(seed + 1, y + 70, 9.8, 7, -10, 1106, 668, fill=SNOWSH, opacity=0.45),
            drift(seed + 2, y + 130, 8.4, 6, -10, 1106, 668, fill=SNOWSH, opacity=0.35)]


def clear_of(*circles, boxes=()):
    """A test that keeps the points outside every circle (x, y, r) and every box (x0, y0, x1, y1)."""
    def keep(x, y):
        return (all((x - cx) ** 2 + (y - cy) ** 2 >= r * r for cx, cy, r in circles) and
                not any(x0 < x < x1 and y0 < y < y1 for x0, y0, x1, y1 in boxes))
    return keep


def twinkles(seed, n, height, keep):
    """n white twinkles in the sky, between 15 and 15 + height from the top, where keep(x, y) lets them."""
    rnd = random.Random(seed)
    out = []
    while len(out) < n:
        x = 20 + 1056 * rnd.random()
        y = 15 + height * rnd.random()
        if not keep(x, y):
            continue
        out.append(child('shellTwinkleWhite', x, y, scale=0.25 + 0.25 * rnd.random()))
    return out


def pine_row(seed, slots, y, scale, gap):
    """Far pines, pale with distance: one in each of `slots` equal slots across the stage, none
    between gap[0] and gap[1]; each about 10 below y, scale[0] + scale[1] * u times full size."""
    rnd = random.Random(seed)
    step = 1096 / slots
    out = []
    for i in range(slots):
        x = step * (i + 0.3 + 0.4 * rnd.random())
        if gap[0] < x < gap[1]:
            continue
        out.append(child('shellPine', x, y + 10 * rnd.random(), scale=scale[0] + scale[1] * rnd.random(),
                         tint=FAR_PINE, amount=0.55))
    return out


def stand(symbol, spots):
    """Full-size pieces standing in front, each (x, y, scale), the scale always written out."""
    out = []
    for x, y, s in spots:
        d = child(symbol, x, y)
        d['scale'] = r2(s)
        out.append(d)
    return out
