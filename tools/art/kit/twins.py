"""Pictures of a piece that stand for it elsewhere: its faint outline, its resting look."""
from .palette import WHITE


def ghost(shapes, opacity=0.16, strokes=False):
    """A faint white silhouette of shapes, showing the shape a place wants. Invisible shapes and
    text are left out. With strokes, a shape drawn only as a line (a snowflake's arms) stays a
    line, white and as wide, instead of a fill that shows nothing."""
    out = []
    for s in shapes:
        if s.get('opacity', 1) == 0:
            continue
        g = {k: v for k, v in s.items() if k not in ('fill', 'stroke', 'width', 'opacity')}
        if g['kind'] == 'text':
            continue
        if strokes and 'fill' not in s and 'stroke' in s:
            g['stroke'] = WHITE
            g['width'] = s.get('width', 1)
        else:
            g['fill'] = WHITE
        g['opacity'] = opacity
        out.append(g)
    return out


def rest_layer(with_twins, bare):
    """The shapes of a view drawn with its pieces' resting looks that the bare view lacks."""
    return [s for s in with_twins if s not in bare]
