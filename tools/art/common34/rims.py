"""A light rim round an item's picture, so that a dark item reads on the tray's dark slots (and
a loose one on a dark floor): every outline of the picture drawn again beneath it, wider and in
a pale colour, so that a thin pale line shows round the dark one."""
from kit import OUT


def rimmed(shapes, color='#fff4dc', extra=3.0, opacity=0.8):
    """shapes with a pale rim under them: a copy of each outlined shape (its outline only),
    extra wider, beneath all of them."""
    rims = []
    for s in shapes:
        if s.get('stroke') != OUT or s.get('opacity', 1) < 1:
            continue
        g = {k: v for k, v in s.items() if k not in ('fill', 'stroke', 'width', 'opacity')}
        if g['kind'] == 'text':
            continue
        g['stroke'] = color
        g['width'] = round(s.get('width', 1) + extra, 2)
        g['opacity'] = opacity
        rims.append(g)
    return rims + list(shapes)
