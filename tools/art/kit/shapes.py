"""Shape builders: each returns one shape of the art format, drawn in a transform t."""
from .numbers import r2
from .palette import BLACK, OUT
from .transform import I, tpath


def _common(t, d, fill=None, stroke=None, width=None, opacity=None, frames=None):
    if fill is not None:
        d['fill'] = fill
    if stroke is not None:
        d['stroke'] = stroke
        d['width'] = r2(t.w(width if width is not None else 2.5))
    if opacity is not None and opacity != 1:
        d['opacity'] = r2(opacity)
    if frames is not None:
        d['frames'] = frames
    return d


def rect(t, x, y, w, h, fill=None, **kw):
    X, Y = t.p(x, y)
    return _common(t, {'kind': 'rect', 'x': r2(X), 'y': r2(Y), 'w': r2(w * t.k), 'h': r2(h * t.k)}, fill, **kw)


def rrect(t, x, y, w, h, r, fill=None, **kw):
    X, Y = t.p(x, y)
    return _common(t, {'kind': 'roundrect', 'x': r2(X), 'y': r2(Y), 'w': r2(w * t.k), 'h': r2(h * t.k),
                       'r': r2(r * t.k)}, fill, **kw)


def ell(t, cx, cy, rx, ry=None, fill=None, **kw):
    X, Y = t.p(cx, cy)
    return _common(t, {'kind': 'ellipse', 'cx': r2(X), 'cy': r2(Y), 'rx': r2(rx * t.k),
                       'ry': r2((ry if ry is not None else rx) * t.k)}, fill, **kw)


def poly(t, pts, fill=None, **kw):
    out = []
    for i in range(0, len(pts), 2):
        x, y = t.p(pts[i], pts[i + 1])
        out += [r2(x), r2(y)]
    return _common(t, {'kind': 'polygon', 'points': out}, fill, **kw)


def path(t, d, fill=None, **kw):
    """SVG path data moved into t's space, every number rounded."""
    return _common(t, {'kind': 'path', 'd': tpath(t, d)}, fill, **kw)


def rawpath(d, fill=None, **kw):
    """SVG path data written into the file exactly as given, in stage units."""
    return _common(I, {'kind': 'path', 'd': d}, fill, **kw)


def text(t, x, y, s, size, fill, bold=True, align='center', field_width=None, **kw):
    """A line of text; with field_width it is a field the code writes into, that wide."""
    X, Y = t.p(x, y)
    d = {'kind': 'text', 'x': r2(X), 'y': r2(Y), 'text': s, 'size': r2(size * t.k), 'bold': bold, 'align': align}
    if field_width is not None:
        d['width'] = r2(field_width * t.k)
        d['field'] = True
    return _common(t, d, fill, **kw)


def hitbox(t, x, y, w, h, frames=None):
    """An invisible area that takes touches."""
    return rect(t, x, y, w, h, fill=BLACK, opacity=0, frames=frames)


def shadow(t, cx, cy, rx, ry, frames=None):
    """The soft contact shadow under a standing object."""
    return ell(t, cx, cy, rx, ry, fill=BLACK, opacity=0.25, frames=frames)


def bulge(t, x, y, w, h, base, dark=None, light=None, r=8, stroke=OUT, width=2.5, frames=None):
    """A soft-shaded rounded box: outline, darker lower band, light top sheen."""
    out = [rrect(t, x, y, w, h, r, fill=base, stroke=stroke, width=width, frames=frames)]
    if dark:
        out.append(rrect(t, x + 2, y + h * 0.62, w - 4, h * 0.38 - 2, max(0, r - 2), fill=dark, opacity=0.45, frames=frames))
    if light:
        out.append(rrect(t, x + w * 0.08, y + 3, w * 0.84, max(3, h * 0.16), min(r, h * 0.08), fill=light, opacity=0.35,
                         frames=frames))
    return out


def outlined(t, d, color, width, edge=OUT, frames=None, opacity=None):
    """A stroke of colour with a dark edge round it: the same path drawn twice."""
    return [path(t, d, stroke=edge, width=width + 3.5, frames=frames, opacity=opacity),
            path(t, d, stroke=color, width=width, frames=frames, opacity=opacity)]
