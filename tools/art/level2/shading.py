"""Light and depth for level 2's shapes: gradient fills placed in a drawing space, soft glows,
contact shadows and rounded bodies lit from above. (Candidates for the shared kit.)"""
from kit import BLACK, OUT, T, cull, ell, path, rrect, r2, vignette


class ZoomT(T):
    """A close-up's drawing space whose outlines grow a little with the zoom, as a prop's do when
    it is drawn at its close-up's zoom (kit.TZ), so the room and its pieces keep one weight."""

    def w(self, width):
        return width * min(1.0, max(0.45, self.k)) * self.m * max(1.0, self.k) ** 0.3

    def sub(self, x, y, k=1.0):
        px, py = self.p(x, y)
        return ZoomT(px, py, self.k * k, self.m)


def zoom_view(fx, fy, z, cx=548, cy=270):
    """The room point (fx, fy) magnified z times, landing at (cx, cy) on the stage."""
    return ZoomT(cx - fx * z, cy - fy * z, z)


def zoom_background(art, name, room_fn, fx, fy, z):
    """The symbol `name`: room_fn(t) seen through a zoom z on room point (fx, fy), cut down to the
    stage, under a faint night tint."""
    art.sym(name, cull(list(room_fn(zoom_view(fx, fy, z)))) + vignette())


def _stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append([r2(s[0]), s[1]])
        else:
            out.append([r2(s[0]), s[1], r2(s[2])])
    return out


def lin(t, x1, y1, x2, y2, *stops):
    """A linear gradient from (x1, y1) to (x2, y2) in t's space; stops are (offset, colour[, opacity])."""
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


def rad(t, cx, cy, r, *stops, focus=None):
    """A radial gradient about (cx, cy) of radius r in t's space, optionally from a focus inside it."""
    X, Y = t.p(cx, cy)
    g = {'radial': [r2(X), r2(Y), r2(max(r * t.k, 0.01))], 'stops': _stops(stops)}
    if focus:
        FX, FY = t.p(*focus)
        g['focus'] = [r2(FX), r2(FY)]
    return g


def glow(t, cx, cy, r, colour, strength=0.55, frames=None):
    """Soft round light: a disc of colour fading out from its middle."""
    return ell(t, cx, cy, r, fill=rad(t, cx, cy, r, (0, colour, strength), (0.5, colour, strength * 0.4), (1, colour, 0)),
               frames=frames)


def soft_ellipse(t, cx, cy, rx, ry, colour, strength, rings=5, frames=None):
    """A flat soft patch (a shadow, a pool of light): nested ellipses, faint at the rim and
    strongest in the middle, since a round gradient cannot follow a flat ellipse's edge."""
    out = []
    for i in range(rings):
        f = 1 - i / rings
        out.append(ell(t, cx, cy, rx * f, ry * f, fill=colour, opacity=strength / rings, frames=frames))
    return out


def contact(t, cx, cy, rx, ry=None, strength=0.4, frames=None):
    """The soft shadow where an object meets the surface it stands on."""
    return soft_ellipse(t, cx, cy, rx, ry if ry is not None else rx * 0.2, BLACK, strength, frames=frames)


def body(t, x, y, w, h, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A rounded box lit from above: light at the top through base to dark at the foot."""
    return rrect(t, x, y, w, h, r, fill=vlin(t, y, y + h, (0, light), (0.45, base), (1, dark)), stroke=stroke,
                 width=width, frames=frames)


def round_body(t, x, y, w, h, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A rounded box shaded as a cylinder standing up: lit on the left, dark on the right."""
    return rrect(t, x, y, w, h, r, fill=hlin(t, x, x + w, (0, base), (0.28, light), (0.6, base), (1, dark)),
                 stroke=stroke, width=width, frames=frames)


def sheen(t, d, opacity=0.35, frames=None):
    """A white highlight along a path's shape."""
    return path(t, d, fill='#ffffff', opacity=opacity, frames=frames)


def ball(t, cx, cy, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A sphere lit from the upper left."""
    return ell(t, cx, cy, r, fill=rad(t, cx, cy, r, (0, light), (0.5, base), (1, dark), focus=(cx - r * 0.4, cy - r * 0.45)),
               stroke=stroke, width=width, frames=frames)
