"""Festive trimmings hung and laid about any room."""
from .geometry import leaf_d
from .numbers import P
from .palette import BERRY, GOLD, HOLLY, HOLLYD, OUT, WHITE
from .shapes import ell, path, rect


def holly_sprig(t, x, y, s=1.0, frames=None):
    """Two holly leaves and three berries about (x, y), s times the usual size."""
    out = [path(t, leaf_d(x, y, 16 * s, 200), fill=HOLLY, stroke=OUT, width=1.5, frames=frames),
           path(t, leaf_d(x, y, 16 * s, -20), fill=HOLLY, stroke=OUT, width=1.5, frames=frames)]
    for (dx, dy) in ((-3, 2), (3, 2), (0, -3)):
        out.append(ell(t, x + dx * s, y + dy * s, 3.2 * s, fill=BERRY, stroke=OUT, width=1, frames=frames))
    return out


def garland(t, x0, x1, y, sag=22):
    """A leafy garland swagged from x0 to x1 along y, a bauble under each swag and a sprig at each hook."""
    out = []
    n = max(2, int((x1 - x0) / 150))
    step = (x1 - x0) / n
    cols = [BERRY, GOLD, '#1e88e5']
    for i in range(n):
        a = x0 + i * step
        b = a + step
        d = f'M {P(a, y)} Q {P((a + b) / 2, y + sag * 2)} {P(b, y)}'
        out.append(path(t, d, stroke=HOLLYD, width=7))
        out.append(path(t, d, stroke=HOLLY, width=4))
        for j in range(1, 8):
            u = j / 8
            px = a + (b - a) * u
            py = y + sag * 2 * 2 * u * (1 - u)
            ang = (j * 67 + i * 31) % 360
            out.append(path(t, leaf_d(px, py, 11, ang), fill=HOLLY if j % 2 else HOLLYD, stroke=OUT, width=1))
        mx, my = (a + b) / 2, y + sag
        c = cols[i % 3]
        out.append(rect(t, mx - 3, my + 2, 6, 4, fill=GOLD, stroke=OUT, width=1))
        out.append(ell(t, mx, my + 13, 8, fill=c, stroke=OUT, width=1.5))
        out.append(ell(t, mx - 3, my + 10, 2.5, fill=WHITE, opacity=0.6))
        out += holly_sprig(t, a, y, 0.8)
    out += holly_sprig(t, x1, y, 0.8)
    return out
