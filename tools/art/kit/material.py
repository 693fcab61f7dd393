"""What things are made of, drawn as subtle detail over their flat colour: wood grain, a
wallpaper motif, the folds of cloth, and fire as layered flames with their glow. Every random
piece takes its own seed, so that changing one leaves the others as they are."""
import random

from .light import fade, glow, lin, rad
from .numbers import P
from .palette import FLAME, GOLDL, WHITE
from .shapes import ell, path, rect, rrect


def wood_grain(t, x, y, w, h, color, seed, lines=None, opacity=0.28, vertical=False, knots=True, frames=None):
    """Grain over a board (x, y, w, h): gently wavering lines along it, now and then a knot.
    vertical runs the grain up and down. lines: how many (by default one every 6 units)."""
    rnd = random.Random(seed)
    across = w if vertical else h
    along = h if vertical else w
    n = lines if lines is not None else max(2, int(across / 6))
    d = ''
    for i in range(n):
        c = (i + 0.3 + 0.4 * rnd.random()) * across / n
        k = max(2, int(along / 40))
        pts = []
        for j in range(k + 1):
            a = along * j / k
            wob = (rnd.random() - 0.5) * min(3.0, across / n * 0.5)
            pts.append((a, c + wob))
        seg = f'M {P(*_place(x, y, pts[0], vertical))}'
        for j in range(1, len(pts)):
            a0, c0 = pts[j - 1]
            a1, c1 = pts[j]
            seg += f' Q {P(*_place(x, y, ((a0 + a1) / 2, c0), vertical))} {P(*_place(x, y, (a1, (c0 + c1) / 2), vertical))}'
        d += seg + ' '
    out = [path(t, d.strip(), stroke=color, width=1.1, opacity=opacity, frames=frames)]
    if knots and along > 60 and across > 8:
        for _ in range(max(1, int(along * across / 9000))):
            a = along * (0.15 + 0.7 * rnd.random())
            c = across * (0.25 + 0.5 * rnd.random())
            kx, ky = _place(x, y, (a, c), vertical)
            rx, ry = (1.6, 3.6) if vertical else (3.6, 1.6)
            out.append(ell(t, kx, ky, rx, ry, stroke=color, width=1, opacity=opacity * 1.3, frames=frames))
    return out


def _place(x, y, ac, vertical):
    a, c = ac
    return (x + c, y + a) if vertical else (x + a, y + c)


def wallpaper_motif(t, x0, y0, x1, y1, color, step=44, rows=46, opacity=0.22, offset=0, chunk=6, frames=None):
    """A small four-petalled flower printed on a wallpaper, every `step` across and `rows` down,
    alternate rows shifted half a step. Each run of `chunk` flowers along a row is one shape, so
    that a view can leave out the runs it does not see."""
    out = []
    yy = y0 + rows / 2
    row = 0
    while yy < y1 - 6:
        x = x0 + offset + (step / 2 if row % 2 == 0 else 0)
        d, k = '', 0
        while x < x1:
            for (dx, dy) in ((0, -4.5), (4.5, 0), (0, 4.5), (-4.5, 0)):
                cx, cy = x + dx, yy + dy
                d += f'M {P(cx - 2.2, cy)} Q {P(cx, cy - 2.6)} {P(cx + 2.2, cy)} Q {P(cx, cy + 2.6)} {P(cx - 2.2, cy)} Z '
            x += step
            k += 1
            if k == chunk:
                out.append(path(t, d.strip(), fill=color, opacity=opacity, frames=frames))
                d, k = '', 0
        if d:
            out.append(path(t, d.strip(), fill=color, opacity=opacity, frames=frames))
        yy += rows
        row += 1
    return out


def floor_grain(t, x0, y0, x1, y1, color, seed, board=18, chunk=360, opacity=0.2, frames=None):
    """Grain along floor boards `board` deep from y0 down, one shape per `chunk` of each board."""
    out = []
    y, i = y0, 0
    while y < y1:
        x = x0
        while x < x1:
            out += wood_grain(t, x, y + 3, min(chunk, x1 - x), board - 6, color, seed + i * 131 + int(x), lines=2,
                              opacity=opacity, knots=False, frames=frames)
            x += chunk
        y += board
        i += 1
    return out


def fold_fill(t, x0, x1, y, folds, base, dark, light):
    """A fill for cloth hanging in `folds` soft folds between x0 and x1 (a horizontal linear
    gradient that rises and falls between shade and light)."""
    stops = []
    n = max(1, folds)
    for i in range(n):
        u = i / n
        stops += [(u, dark), (u + 0.3 / n, base), (u + 0.55 / n, light), (u + 0.8 / n, base)]
    stops.append((1, dark))
    return lin(t, x0, y, x1, y, stops[:64])


def fabric_folds(t, d, x0, x1, y, folds, base, dark, light, frames=None):
    """The path d filled as cloth in folds (fold_fill), for curtains, a tablecloth, a sack."""
    return [path(t, d, fill=fold_fill(t, x0, x1, y, folds, base, dark, light), frames=frames)]


def flame_d(x, base, w, h, lean=0.0):
    """A flame standing on (x, base), w wide and h high, its tip leaning by `lean` of its width."""
    tip = (x + lean * w, base - h)
    return (f'M {P(x - w / 2, base)} C {P(x - w * 0.62, base - h * 0.35)} {P(x - w * 0.18, base - h * 0.62)} {P(*tip)} '
            f'C {P(x + w * 0.3, base - h * 0.58)} {P(x + w * 0.62, base - h * 0.38)} {P(x + w / 2, base)} '
            f'Q {P(x, base + w * 0.12)} {P(x - w / 2, base)} Z')


FLAME_LAYERS = (('#d84315', 1.0, 1.0), (FLAME, 0.78, 0.8), ('#ffc107', 0.56, 0.6), ('#fff3c4', 0.3, 0.34))


def flame(t, x, base, w, h, lean=0.0, frames=None):
    """One flame in four layers, deep orange outside to a pale core, each a soft gradient."""
    out = []
    for k, (c, fw, fh) in enumerate(FLAME_LAYERS):
        lw, lh = w * fw, h * fh
        g = lin(t, x, base, x + lean * w, base - lh, [(0, c), (0.7, c, 0.95), (1, c, 0.55 if k == 0 else 0.75)])
        out.append(path(t, flame_d(x, base, lw, lh, lean * (1 - 0.2 * k)), fill=g, frames=frames))
    return out


def fire(t, cx, base, w, h, seed=1, tongues=5, frames=None):
    """A fire on (cx, base), about w wide and h high: a warm glow behind, tongues of flame of
    different heights leaning this way and that, the tallest in the middle, embers at the
    foot."""
    rnd = random.Random(seed)
    out = [glow(t, cx, base - h * 0.45, max(w, h) * 0.95, FLAME, 0.5, frames=frames),
           glow(t, cx, base - h * 0.3, max(w, h) * 0.5, GOLDL, 0.35, frames=frames)]
    order = sorted(range(tongues), key=lambda i: abs(i - (tongues - 1) / 2), reverse=True)
    for i in order:
        u = (i + 0.5) / tongues - 0.5
        mid = 1 - abs(u) * 1.3
        fh = h * (0.45 + 0.55 * mid) * (0.85 + 0.3 * rnd.random())
        fw = w / tongues * (1.5 + 0.4 * rnd.random())
        lean = (rnd.random() - 0.5) * 0.5 - u * 0.3
        out += flame(t, cx + u * w * 0.8, base, fw, fh, lean, frames=frames)
    out.append(ell(t, cx, base, w * 0.5, h * 0.07, fill=rad(t, cx, base, w * 0.5, fade('#ffcc80', 0.8, soft=False)), frames=frames))
    return out


def candle_flame(t, x, base, h, halo=0.45, frames=None):
    """A small candle flame on its wick at (x, base), h high, with its halo (its strength, 0 for
    none)."""
    out = [glow(t, x, base - h * 0.5, h * 1.6, GOLDL, halo, frames=frames)] if halo else []
    return out + flame(t, x, base, h * 0.42, h, 0.05, frames=frames) + \
        [ell(t, x, base - h * 0.18, h * 0.07, h * 0.14, fill=WHITE, opacity=0.7, frames=frames)]


def sheen(t, x, y, w, h, opacity=0.35, r=0, frames=None):
    """A soft highlight across the top of a body: light fading downwards over the box (x, y, w, h),
    its corners rounded by r."""
    fill = lin(t, x, y, x, y + h, [(0, WHITE, opacity), (1, WHITE, 0)])
    if r:
        return rrect(t, x, y, w, h, r, fill=fill, frames=frames)
    return rect(t, x, y, w, h, fill=fill, frames=frames)
