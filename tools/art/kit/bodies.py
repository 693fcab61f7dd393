"""Bodies lit from above, drawn with gradient fills: rounded boxes standing or lying, spheres,
and a white highlight along a shape."""
from .light import hlin, rad, vlin
from .palette import OUT
from .shapes import ell, path, rrect


def body(t, x, y, w, h, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A rounded box lit from above: light at the top through base to dark at the foot."""
    return rrect(t, x, y, w, h, r, fill=vlin(t, y, y + h, (0, light), (0.45, base), (1, dark)), stroke=stroke,
                 width=width, frames=frames)


def round_body(t, x, y, w, h, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A rounded box shaded as a cylinder standing up: lit on the left, dark on the right."""
    return rrect(t, x, y, w, h, r, fill=hlin(t, x, x + w, (0, base), (0.28, light), (0.6, base), (1, dark)),
                 stroke=stroke, width=width, frames=frames)


def ball(t, cx, cy, r, light, base, dark, stroke=OUT, width=2.5, frames=None):
    """A sphere lit from the upper left."""
    return ell(t, cx, cy, r, fill=rad(t, cx, cy, r, (0, light), (0.5, base), (1, dark), focus=(cx - r * 0.4, cy - r * 0.45)),
               stroke=stroke, width=width, frames=frames)


def highlight(t, d, opacity=0.35, frames=None):
    """A white highlight in the shape of the path d."""
    return path(t, d, fill='#ffffff', opacity=opacity, frames=frames)
