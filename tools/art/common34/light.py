"""Gradient fills drawn in a piece's own space: light from a source, shade towards the floor,
a glow round a flame or a lamp. Each helper maps its points through the transform t, so a piece
keeps its light wherever it is drawn."""
from kit import BLACK, ell, rect, r2


def _stops(stops):
    out = []
    for s in stops:
        out.append([r2(s[0]), s[1]] + ([r2(s[2])] if len(s) > 2 else []))
    return out


def lin(t, x1, y1, x2, y2, *stops):
    """A linear gradient from (x1, y1) to (x2, y2); stops are (offset, colour[, opacity])."""
    a, b = t.p(x1, y1), t.p(x2, y2)
    return {'linear': [r2(a[0]), r2(a[1]), r2(b[0]), r2(b[1])], 'stops': _stops(stops)}


def rad(t, cx, cy, r, *stops, focus=None):
    """A radial gradient about (cx, cy), radius r; optional focus (fx, fy) inside it."""
    c = t.p(cx, cy)
    g = {'radial': [r2(c[0]), r2(c[1]), r2(r * t.k)], 'stops': _stops(stops)}
    if focus:
        f = t.p(*focus)
        g['focus'] = [r2(f[0]), r2(f[1])]
    return g


def vshade(top, bottom):
    """Stops for a piece lit from above: its own colour on top, darker below."""
    return ((0, top), (1, bottom))


def glow(t, cx, cy, rx, color, alpha=0.55, ry=None, frames=None):
    """A soft pool of light: colour at `alpha` in the middle fading out to nothing."""
    ry = rx if ry is None else ry
    return ell(t, cx, cy, rx, ry, fill=rad(t, cx, cy, max(rx, ry), (0, color, alpha), (1, color, 0)), frames=frames)


def contact(t, cx, cy, rx, ry=None, alpha=0.35, frames=None):
    """The contact shadow under a standing object: darkest right under it, soft at its rim."""
    ry = rx * 0.18 if ry is None else ry
    return ell(t, cx, cy, rx, ry, fill=rad(t, cx, cy, rx, (0, BLACK, alpha), (0.6, BLACK, alpha * 0.6), (1, BLACK, 0)),
               frames=frames)


def vignette_edges(w=1096, h=658, alpha=0.35):
    """Darker corners over a whole view, lighter in the middle."""
    from kit import I
    return [rect(I, 0, 0, w, h, fill=rad(I, w / 2, h * 0.45, w * 0.72, (0, BLACK, 0), (0.62, BLACK, 0), (1, BLACK, alpha)))]
