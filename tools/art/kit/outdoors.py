"""The open air under the night sky: a sky that lightens towards the ground, scattered stars and
snowflakes, rolling drifts of snow. Each random piece takes its own seed, so that changing one
leaves the others as they are."""
import random

from .numbers import P
from .palette import NIGHT, SNOW
from .shapes import ell, rawpath, rect
from .transform import I


def sky(w, h, glow, bands=30, opacity=0.05):
    """A night sky w by h: bands of `glow` laid over each other from the top down, so that the sky
    grows lighter towards the ground."""
    out = [rect(I, 0, 0, w, h, fill=NIGHT)]
    for k in range(1, bands + 1):
        y = h * k / (bands + 1)
        out.append(rect(I, 0, y, w, h - y, fill=glow, opacity=opacity))
    return out


def scatter(seed, n, box, size, alpha, keep=None, fill=SNOW):
    """n dots in box (x, y, w, h): radius size[0] + size[1] * u^2 (many small, a few large),
    opacity alpha[0] + alpha[1] * u. A dot that keep(x, y) refuses is thrown away and drawn again."""
    x0, y0, w, h = box
    rnd = random.Random(seed)
    out = []
    while len(out) < n:
        r = size[0] + size[1] * rnd.random() ** 2
        x = x0 + w * rnd.random()
        y = y0 + h * rnd.random()
        a = alpha[0] + alpha[1] * rnd.random()
        if keep is None or keep(x, y):
            out.append(ell(I, x, y, r, fill=fill, opacity=a))
    return out


def drift(seed, y, amp, n, x0=0, x1=1096, bottom=658, **style):
    """A snow drift from x0 to x1 whose top rolls about y in n humps up to about amp high,
    filled down to `bottom`."""
    rnd = random.Random(seed)
    step = (x1 - x0) / n
    d = f'M {P(x0, bottom)} L {P(x0, y)}'
    for i in range(n):
        top = y - amp * (0.6 + 0.8 * rnd.random())
        end = y + amp * 0.2 * (rnd.random() - 0.5)
        d += f' Q {P(x0 + step * (i + 0.5), top)} {P(x0 + step * (i + 1), end)}'
    d += f' L {P(x1, bottom)} Z'
    return rawpath(d, **style)
