"""Close-up backgrounds: the room drawn again through a zoom, cut down to what the stage shows."""
import re

from .palette import NIGHT
from .shapes import rect
from .transform import I, zoomT

STAGE_W, STAGE_H = 1096, 658


def shape_box(s):
    """A shape's bounding box on the stage (loose for paths and text)."""
    k = s['kind']
    if k in ('rect', 'roundrect'):
        return s['x'], s['y'], s['x'] + s['w'], s['y'] + s['h']
    if k == 'ellipse':
        return s['cx'] - s['rx'], s['cy'] - s['ry'], s['cx'] + s['rx'], s['cy'] + s['ry']
    if k == 'polygon':
        xs, ys = s['points'][0::2], s['points'][1::2]
        return min(xs), min(ys), max(xs), max(ys)
    if k == 'path':
        nums = [float(v) for v in re.findall(r'-?\d*\.?\d+', s['d'])]
        xs, ys = nums[0::2], nums[1::2]
        if not xs or not ys:
            return -1e9, -1e9, 1e9, 1e9
        return min(xs), min(ys), max(xs), max(ys)
    return s['x'] - 400, s['y'] - 100, s['x'] + 400, s['y'] + 50


def cull(shapes, pad=6):
    """Drops the shapes that lie wholly off the stage."""
    out = []
    for s in shapes:
        x0, y0, x1, y1 = shape_box(s)
        w = s.get('width', 0)
        if x1 + w < -pad or y1 + w < -pad or x0 - w > STAGE_W + pad or y0 - w > STAGE_H + pad:
            continue
        out.append(s)
    return out


def vignette():
    """A faint night tint over a whole close-up."""
    return [rect(I, 0, 0, STAGE_W, STAGE_H, fill=NIGHT, opacity=0.08)]


def closeup_bg(art, label, room_fn, fx, fy, z, cy=270, extra=(), skip=()):
    """The background symbol <prefix>Bg_<label>: room_fn(t, skip=..., twins=True) seen through a
    zoom z on room point (fx, fy), without the pieces in skip (the close-up's own clips draw them).
    Returns the zoom's transform, to place those clips with."""
    t = zoomT(fx, fy, z, cy=cy)
    sh = room_fn(t, skip=skip, twins=True)
    art.sym(f'{art.prefix}Bg_{label}', cull(list(sh) + list(extra)) + vignette())
    return t
