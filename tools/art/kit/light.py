"""Light and shade: gradient fills, soft pools of light, glows, warm and cool tints and soft
contact shadows. Every piece is drawn in a transform t like the shape builders, and every
gradient is written in the coordinates its shape lands in, so a piece keeps its light wherever
it is drawn.

A gradient's stops are (offset, colour) or (offset, colour, opacity) tuples, offsets rising
from 0 to 1, given one by one (lin(t, 0, 0, 0, 40, (0, TOP), (1, FOOT))) or as one list
(lin(t, 0, 0, 0, 40, fade(GOLD, 0.5))). Light is drawn as colour fading to nothing, so that no
pool has an edge: a pool that looks like a hot spot where the room has no light is a fault of
the picture."""
from .numbers import r2
from .palette import BLACK
from .shapes import ell, path, rect


def _stops(stops):
    if len(stops) == 1 and isinstance(stops[0][0], (list, tuple)):
        stops = stops[0]            # one list of stops
    out = []
    for s in stops:
        if len(s) == 2:
            out.append([r2(s[0]), s[1]])
        else:
            out.append([r2(s[0]), s[1], r2(max(0.0, min(1.0, s[2])))])
    return out


def lin(t, x1, y1, x2, y2, *stops):
    """A linear gradient fill from (x1, y1) (offset 0) to (x2, y2) (offset 1), in t."""
    X1, Y1 = t.p(x1, y1)
    X2, Y2 = t.p(x2, y2)
    if (r2(X1), r2(Y1)) == (r2(X2), r2(Y2)):
        X2 += 0.01
    return {'linear': [r2(X1), r2(Y1), r2(X2), r2(Y2)], 'stops': _stops(stops)}


def vlin(t, y1, y2, *stops, x=0):
    """A top-to-bottom gradient between heights y1 and y2."""
    return lin(t, x, y1, x, y2, *stops)


def hlin(t, x1, x2, *stops, y=0):
    """A left-to-right gradient between x1 and x2."""
    return lin(t, x1, y, x2, y, *stops)


def vshade(t, y0, y1, top, bottom, mid=None):
    """A fill that runs from `top` at y0 down to `bottom` at y1 (through `mid` halfway, if
    given): a body lit from above, a wall dimming toward the floor."""
    stops = [(0, top)] + ([(0.5, mid)] if mid else []) + [(1, bottom)]
    return lin(t, 0, y0, 0, y1, stops)


def hshade(t, x0, x1, left, right, mid=None):
    """A fill that runs from `left` at x0 to `right` at x1 (through `mid` halfway, if given): a
    body lit from one side."""
    stops = [(0, left)] + ([(0.5, mid)] if mid else []) + [(1, right)]
    return lin(t, x0, 0, x1, 0, stops)


def rad(t, cx, cy, r, *stops, focus=None):
    """A radial gradient fill about (cx, cy), radius r (offset 1 on the circle), from the focus
    (default the centre) at offset 0, in t."""
    X, Y = t.p(cx, cy)
    g = {'radial': [r2(X), r2(Y), r2(max(0.01, r * t.k))], 'stops': _stops(stops)}
    if focus is not None:
        g['focus'] = [r2(v) for v in t.p(*focus)]
    return g


def fade(color, strength, soft=True):
    """The stops of light fading out: `color` at `strength` in the middle, nothing at the rim.
    soft keeps more light near the middle and lets it go gently at the edge."""
    if soft:
        return [(0, color, strength), (0.35, color, strength * 0.62), (0.7, color, strength * 0.2), (1, color, 0)]
    return [(0, color, strength), (1, color, 0)]


def two_tone(light, dark):
    """Stops for a body lit on one side: light at 0, dark at 1."""
    return [(0, light), (1, dark)]


def glow(t, cx, cy, r, color, strength=0.45, frames=None):
    """A round glow about (cx, cy) fading to nothing at radius r: the light round a flame, a
    bulb, a lit pane."""
    return ell(t, cx, cy, r, fill=rad(t, cx, cy, r, fade(color, strength)), frames=frames)


def glow_disc(t, cx, cy, r, color, strength=0.55, frames=None):
    """Soft round light that keeps more of itself to the middle: a disc of colour fading out from
    its centre, at 40 % of `strength` halfway out."""
    return ell(t, cx, cy, r, fill=rad(t, cx, cy, r, (0, color, strength), (0.5, color, strength * 0.4), (1, color, 0)),
               frames=frames)


def glow_pool(t, cx, cy, rx, color, alpha=0.55, ry=None, frames=None):
    """A soft pool of light, round or (with ry) flat: colour at `alpha` in the middle fading
    evenly to nothing at its rim."""
    ry = rx if ry is None else ry
    return ell(t, cx, cy, rx, ry, fill=rad(t, cx, cy, max(rx, ry), (0, color, alpha), (1, color, 0)), frames=frames)


def light_rect(t, x, y, w, h, cx, cy, r, color, strength=0.3, frames=None):
    """Light from (cx, cy) falling over the box (x, y, w, h): a wall or a floor lit by a lamp,
    the fire or the window. The light is gone by radius r, so the box is cut to the light's
    reach (nothing, None, when they do not meet); where the box is cut short of r, its edges
    should be the edges of the wall or floor it lies on."""
    x0, y0 = max(x, cx - r), max(y, cy - r)
    x1, y1 = min(x + w, cx + r), min(y + h, cy + r)
    if x1 <= x0 or y1 <= y0:
        return None
    return rect(t, x0, y0, x1 - x0, y1 - y0, fill=rad(t, cx, cy, r, fade(color, strength)), frames=frames)


def shade_rect(t, x, y, w, h, cx, cy, r, color=BLACK, strength=0.3, frames=None):
    """The dark away from a light: clear about (cx, cy), growing to `strength` of `color` at
    radius r and beyond, over the box (x, y, w, h)."""
    stops = [(0, color, 0), (0.45, color, strength * 0.15), (0.8, color, strength * 0.7), (1, color, strength)]
    return rect(t, x, y, w, h, fill=rad(t, cx, cy, r, stops), frames=frames)


def tint(t, x, y, w, h, color, opacity, toward=None, frames=None):
    """A warm or cool tint over a box. toward (x2, y2): the tint fades out from the box's
    (x, y) side along the line to that point, instead of lying evenly."""
    if toward is None:
        return rect(t, x, y, w, h, fill=color, opacity=opacity, frames=frames)
    return rect(t, x, y, w, h, fill=lin(t, x, y, toward[0], toward[1], [(0, color, opacity), (1, color, 0)]), frames=frames)


def soft_shadow(t, cx, cy, rx, ry, strength=0.3, frames=None):
    """The contact shadow under a standing object: dark where it touches, soft at its rim."""
    return [ell(t, cx, cy, rx * 1.14, ry * 1.5, fill=BLACK, opacity=strength * 0.22, frames=frames),
            ell(t, cx, cy, rx, ry, fill=BLACK, opacity=strength * 0.34, frames=frames),
            ell(t, cx, cy, rx * 0.76, ry * 0.62, fill=BLACK, opacity=strength * 0.5, frames=frames)]


def soft_ellipse(t, cx, cy, rx, ry, color, strength, rings=5, frames=None):
    """A flat soft patch (a shadow, a pool of light): nested ellipses, faint at the rim and
    strongest in the middle, since a round gradient cannot follow a flat ellipse's edge."""
    out = []
    for i in range(rings):
        f = 1 - i / rings
        out.append(ell(t, cx, cy, rx * f, ry * f, fill=color, opacity=strength / rings, frames=frames))
    return out


def soft_contact(t, cx, cy, rx, ry=None, strength=0.4, frames=None):
    """The soft shadow where an object meets the surface it stands on, in rings (soft_ellipse)."""
    return soft_ellipse(t, cx, cy, rx, ry if ry is not None else rx * 0.2, BLACK, strength, frames=frames)


def contact(t, cx, cy, rx, ry=None, alpha=0.35, frames=None):
    """The contact shadow under a standing object as one gradient: darkest right under it, soft
    at its rim."""
    ry = rx * 0.18 if ry is None else ry
    return ell(t, cx, cy, rx, ry, fill=rad(t, cx, cy, rx, (0, BLACK, alpha), (0.6, BLACK, alpha * 0.6), (1, BLACK, 0)),
               frames=frames)


def cast_light(t, pts, color, strength, x1, y1, x2, y2, frames=None):
    """A beam of light over the polygon pts (a window's light on the floor), strongest at
    (x1, y1), gone at (x2, y2)."""
    d = 'M ' + ' L '.join(f'{pts[i]} {pts[i + 1]}' for i in range(0, len(pts), 2)) + ' Z'
    return path(t, d, fill=lin(t, x1, y1, x2, y2, [(0, color, strength), (0.6, color, strength * 0.4), (1, color, 0)]),
                frames=frames)
