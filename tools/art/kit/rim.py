"""A light rim round a drawing: the same shapes drawn first as wide light strokes, so that a dark
or thin thing (a twig, a key, a dark tin) stands out on a dark ground (a strip slot, a shadowy
floor) with a thin bright edge."""
from .numbers import r2
from .palette import WHITE


def light_rim(shapes, width=3.0, color=WHITE, opacity=0.85):
    """Shapes to draw under `shapes`: each visible shape again as a stroke `width` wider on each
    side than its own outline, in `color`. Invisible shapes (touch areas) and text are left out;
    the rim of each shape keeps the frames that shape is on."""
    out = []
    for s in shapes:
        if s.get('opacity', 1) == 0 or s['kind'] == 'text':
            continue
        g = {k: v for k, v in s.items() if k not in ('fill', 'stroke', 'width', 'opacity')}
        g['stroke'] = color
        g['width'] = r2(s.get('width', 0) + 2 * width)
        if opacity != 1:
            g['opacity'] = r2(opacity)
        out.append(g)
    return out
