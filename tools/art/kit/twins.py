"""Pictures of a piece that stand for it elsewhere: its faint outline, its resting look."""
from .palette import WHITE


def ghost(shapes, opacity=0.16):
    """A faint white silhouette of shapes, showing the shape a place wants. Invisible shapes and
    text are left out."""
    out = []
    for s in shapes:
        if s.get('opacity', 1) == 0:
            continue
        g = {k: v for k, v in s.items() if k not in ('fill', 'stroke', 'width', 'opacity')}
        if g['kind'] == 'text':
            continue
        g['fill'] = WHITE
        g['opacity'] = opacity
        out.append(g)
    return out


def rest_layer(with_twins, bare):
    """The shapes of a view drawn with its pieces' resting looks that the bare view lacks."""
    return [s for s in with_twins if s not in bare]
