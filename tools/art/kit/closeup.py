"""Close-up backgrounds: the room drawn again through a zoom, cut down to what the stage shows."""
import math
import re

from .light import rad
from .numbers import r2
from .palette import BLACK, NIGHT
from .shapes import rect
from .transform import I, zoom_view, zoomT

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


def clip_rects(shapes, pad=8):
    """Rectangles cut down to the stage (pad beyond its edges, where an outline can hide): a
    wall or a floor drawn far past the stage would otherwise make its picture's layer as large
    as the wall. Gradients keep their own coordinates, so a cut rectangle looks the same."""
    x0, y0, x1, y1 = -pad, -pad, STAGE_W + pad, STAGE_H + pad
    out = []
    for s in shapes:
        if s['kind'] == 'rect':
            a, b = max(s['x'], x0), max(s['y'], y0)
            c, d = min(s['x'] + s['w'], x1), min(s['y'] + s['h'], y1)
            if (a, b, c, d) != (s['x'], s['y'], s['x'] + s['w'], s['y'] + s['h']):
                if c <= a or d <= b:
                    continue
                s = dict(s, x=r2(a), y=r2(b), w=r2(c - a), h=r2(d - b))
        out.append(s)
    return out


def vignette():
    """A faint night tint over a whole close-up."""
    return [rect(I, 0, 0, STAGE_W, STAGE_H, fill=NIGHT, opacity=0.08)]


def vignette_edges(w=STAGE_W, h=STAGE_H, alpha=0.35):
    """Darker corners over a whole view, lighter in the middle."""
    return [rect(I, 0, 0, w, h, fill=rad(I, w / 2, h * 0.45, w * 0.72, (0, BLACK, 0), (0.62, BLACK, 0), (1, BLACK, alpha)))]


def view_box(fx, fy, z, w=STAGE_W, h=STAGE_H, cx=548, cy=270):
    """The room box (x0, y0, x1, y1) a close-up shows: room point (fx, fy) at the stage's
    (cx, cy), zoom z."""
    return fx - cx / z, fy - cy / z, fx + (w - cx) / z, fy + (h - cy) / z


def meets(a, b):
    """Whether two boxes (x0, y0, x1, y1) overlap."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def zoom_background(art, name, room_fn, fx, fy, z):
    """The symbol `name`: room_fn(t) seen through a zoom z on room point (fx, fy) (zoom_view),
    cut down to the stage, under a faint night tint."""
    art.sym(name, cull(list(room_fn(zoom_view(fx, fy, z)))) + vignette())


def closeup_bg(art, label, room_fn, fx, fy, z, cy=270, extra=(), skip=()):
    """The background symbol <prefix>Bg_<label>: room_fn(t, skip=..., twins=True) seen through a
    zoom z on room point (fx, fy), without the pieces in skip (the close-up's own clips draw them).
    Returns the zoom's transform, to place those clips with."""
    t = zoomT(fx, fy, z, cy=cy)
    sh = room_fn(t, skip=skip, twins=True)
    art.sym(f'{art.prefix}Bg_{label}', cull(list(sh) + list(extra)) + vignette())
    return t


# ---------------------------------------------------------------- cutting shapes down to the stage

_CMD = re.compile(r'[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?')
_NARGS = {'M': 2, 'L': 2, 'H': 1, 'V': 1, 'C': 6, 'S': 4, 'Q': 4, 'T': 2, 'Z': 0}


def _subpaths(d):
    """Absolute path data as subpaths of points (curves flattened), each with whether it closes."""
    toks = _CMD.findall(d)
    subs, cur, closed = [], [], False
    i, cmd = 0, None
    x = y = sx = sy = 0.0
    last_ctrl = None

    def bez(pts, n):
        out = []
        for k in range(1, n + 1):
            u = k / n
            if len(pts) == 3:
                (x0, y0), (x1, y1), (x2, y2) = pts
                out.append(((1 - u) ** 2 * x0 + 2 * u * (1 - u) * x1 + u * u * x2, (1 - u) ** 2 * y0 + 2 * u * (1 - u) * y1 + u * u * y2))
            else:
                (x0, y0), (x1, y1), (x2, y2), (x3, y3) = pts
                a, b, c, e = (1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3
                out.append((a * x0 + b * x1 + c * x2 + e * x3, a * y0 + b * y1 + c * y2 + e * y3))
        return out

    def steps(pts):
        span = max(abs(p[0] - pts[0][0]) + abs(p[1] - pts[0][1]) for p in pts)
        return max(4, min(48, int(span / 6)))
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            if cmd in 'Zz':
                closed = True
                x, y = sx, sy
                continue
        if cmd is None or cmd.upper() not in _NARGS or cmd.islower():
            raise ValueError('only absolute path data can be cut')
        n = _NARGS[cmd]
        v = [float(t) for t in toks[i:i + n]]
        i += n
        if cmd == 'M':
            if cur:
                subs.append((cur, closed))
            cur, closed = [(v[0], v[1])], False
            x, y = sx, sy = v[0], v[1]
            cmd = 'L'
        elif cmd == 'L':
            x, y = v
            cur.append((x, y))
        elif cmd == 'H':
            x = v[0]
            cur.append((x, y))
        elif cmd == 'V':
            y = v[0]
            cur.append((x, y))
        elif cmd == 'C':
            pts = [(x, y), (v[0], v[1]), (v[2], v[3]), (v[4], v[5])]
            cur += bez(pts, steps(pts))
            last_ctrl = (v[2], v[3])
            x, y = v[4], v[5]
        elif cmd == 'S':
            c1 = (2 * x - last_ctrl[0], 2 * y - last_ctrl[1]) if last_ctrl else (x, y)
            pts = [(x, y), c1, (v[0], v[1]), (v[2], v[3])]
            cur += bez(pts, steps(pts))
            last_ctrl = (v[0], v[1])
            x, y = v[2], v[3]
        elif cmd == 'Q':
            pts = [(x, y), (v[0], v[1]), (v[2], v[3])]
            cur += bez(pts, steps(pts))
            x, y = v[2], v[3]
        elif cmd == 'T':
            cur.append((v[0], v[1]))
            x, y = v
    if cur:
        subs.append((cur, closed))
    return subs


def _clip_polygon(pts, box):
    """Sutherland-Hodgman: the polygon pts cut to the box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    for inside, cross in ((lambda p: p[0] >= x0, lambda p, q: (x0, p[1] + (q[1] - p[1]) * (x0 - p[0]) / (q[0] - p[0]))),
                          (lambda p: p[0] <= x1, lambda p, q: (x1, p[1] + (q[1] - p[1]) * (x1 - p[0]) / (q[0] - p[0]))),
                          (lambda p: p[1] >= y0, lambda p, q: (p[0] + (q[0] - p[0]) * (y0 - p[1]) / (q[1] - p[1]), y0)),
                          (lambda p: p[1] <= y1, lambda p, q: (p[0] + (q[0] - p[0]) * (y1 - p[1]) / (q[1] - p[1]), y1))):
        out = []
        for k, q in enumerate(pts):
            p = pts[k - 1]
            if inside(q):
                if not inside(p):
                    out.append(cross(p, q))
                out.append(q)
            elif inside(p):
                out.append(cross(p, q))
        pts = out
        if not pts:
            break
    return pts


def _clip_polyline(pts, box):
    """An open line cut to the box: the runs of it that lie (at least partly) in the box."""
    x0, y0, x1, y1 = box
    runs, run = [], []
    for k in range(1, len(pts)):
        p, q = pts[k - 1], pts[k]
        if max(p[0], q[0]) < x0 or min(p[0], q[0]) > x1 or max(p[1], q[1]) < y0 or min(p[1], q[1]) > y1:
            if run:
                runs.append(run)
                run = []
            continue
        if not run:
            run = [p]
        run.append(q)
    if run:
        runs.append(run)
    return runs


def _ellipse_pts(cx, cy, rx, ry):
    n = max(24, min(160, int((rx + ry) / 4)))
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]


def _rrect_pts(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    pts = []
    for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(9):
            a = math.radians(a0 + k * 90 / 8)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def clip_to_stage(shapes, pad=8, margin=96):
    """Shapes that reach more than `margin` beyond the stage cut down to it (pad beyond its edges,
    where a cut outline hides). A close-up draws its room at a zoom, so that a rug, a floor
    board or a wall's grain reaches far past the stage, and its picture's layer would be as
    large as all of it. Rectangles are cut as rectangles; ellipses, rounded rectangles, polygons
    and paths become polygons and lines cut to the stage (gradients keep their coordinates, so
    the cut shape looks the same). Shapes that lie within the margin, and text, stay as they are."""
    box = (-pad, -pad, STAGE_W + pad, STAGE_H + pad)
    out = []
    for s in clip_rects(shapes, pad):
        x0, y0, x1, y1 = shape_box(s)
        w = s.get('width', 0)
        if s['kind'] in ('text', 'rect') or (x0 - w >= -margin and y0 - w >= -margin and
                                              x1 + w <= STAGE_W + margin and y1 + w <= STAGE_H + margin):
            out.append(s)
            continue
        k = s['kind']
        if k == 'ellipse':
            subs = [(_ellipse_pts(s['cx'], s['cy'], s['rx'], s['ry']), True)]
        elif k == 'roundrect':
            subs = [(_rrect_pts(s['x'], s['y'], s['w'], s['h'], s['r']), True)]
        elif k == 'polygon':
            p = s['points']
            subs = [([(p[i], p[i + 1]) for i in range(0, len(p), 2)], True)]
        else:
            try:
                subs = _subpaths(s['d'])
            except ValueError:          # relative path data: left as it is
                out.append(s)
                continue
        filled = 'fill' in s
        d = ''
        for pts, closed in subs:
            if filled or closed:
                cut = _clip_polygon(pts, box) if len(pts) > 2 else []
                if len(cut) > 2:
                    d += 'M ' + ' L '.join(f'{r2(a)} {r2(b)}' for a, b in cut) + ' Z '
            else:
                for run in _clip_polyline(pts, box):
                    d += 'M ' + ' L '.join(f'{r2(a)} {r2(b)}' for a, b in run) + ' '
        if not d:
            continue
        g = {key: v for key, v in s.items() if key not in ('cx', 'cy', 'rx', 'ry', 'x', 'y', 'w', 'h', 'r', 'points', 'd')}
        g['kind'] = 'path'
        g['d'] = d.strip()
        out.append(g)
    return out
