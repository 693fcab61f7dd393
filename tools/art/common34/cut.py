"""A picture cut into square tiles, as a board of pieces needs it: the picture is a list of
filled polygons, and each tile gets the parts of them that fall inside its square, in its own
coordinates. A fill is a colour or a function of the drawing space (for a gradient), so the
light of the whole picture runs on unbroken across the cuts."""
import math

from kit import T, poly


def poly_circle(cx, cy, r, n=40):
    return poly_ellipse(cx, cy, r, r, n)


def poly_ellipse(cx, cy, rx, ry, n=40, a0=0, a1=360):
    pts = []
    full = abs(a1 - a0) >= 360
    steps = n if full else max(2, int(n * abs(a1 - a0) / 360))
    for i in range(steps + (0 if full else 1)):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def poly_rrect(x, y, w, h, r, n=6):
    pts = []
    for (cx, cy, a) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for i in range(n + 1):
            t = math.radians(a + 90 * i / n)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def _clip(pts, x0, y0, x1, y1):
    """Sutherland-Hodgman against the rectangle [x0, x1] x [y0, y1]."""
    def side(p, k):
        return (p[0] >= x0, p[0] <= x1, p[1] >= y0, p[1] <= y1)[k]

    def cross(a, b, k):
        if k < 2:
            x = x0 if k == 0 else x1
            u = (x - a[0]) / (b[0] - a[0])
            return (x, a[1] + u * (b[1] - a[1]))
        y = y0 if k == 2 else y1
        u = (y - a[1]) / (b[1] - a[1])
        return (a[0] + u * (b[0] - a[0]), y)

    out = list(pts)
    for k in range(4):
        if not out:
            break
        src, out = out, []
        for i, cur in enumerate(src):
            prev = src[i - 1]
            if side(cur, k):
                if not side(prev, k):
                    out.append(cross(prev, cur, k))
                out.append(cur)
            elif side(prev, k):
                out.append(cross(prev, cur, k))
    return out


def draw_polys(t, polys, frames=None):
    """The whole picture in space t."""
    out = []
    for pts, fill, op in polys:
        flat = [v for p in pts for v in p]
        out.append(poly(t, flat, fill=fill(t) if callable(fill) else fill, opacity=op, frames=frames))
    return out


def cut_tiles(polys, size, cols, rows):
    """The tiles of a picture drawn over cols x rows squares of `size` from (0, 0): a dict
    (row, col) -> the shapes of that tile, about the tile's centre."""
    tiles = {}
    for r in range(rows):
        for c in range(cols):
            x0, y0 = c * size, r * size
            t = T(-(x0 + size / 2), -(y0 + size / 2), 1)
            shapes = []
            for pts, fill, op in polys:
                part = _clip(pts, x0, y0, x0 + size, y0 + size)
                if len(part) < 3:
                    continue
                flat = [v for p in part for v in p]
                shapes.append(poly(t, flat, fill=fill(t) if callable(fill) else fill, opacity=op))
            tiles[(r, c)] = shapes
    return tiles


def draw_scrambled(t, polys, size, n, order, x, y, side, gap=0.0, frames=None):
    """A picture of `size` cut into n x n tiles and laid out of order in t: a square of `side`
    from (x, y), whose place k (row by row) shows tile order[k] of the picture. Each tile keeps
    the light of the whole picture as it lies there; gap leaves a join between the tiles."""
    cell = size / n
    k_ = side / size
    out = []
    for place, tile in enumerate(order):
        pr, pc = divmod(place, n)
        tr, tc = divmod(tile, n)
        x0, y0 = tc * cell, tr * cell
        # the picture's space for this tile: its own square lands on its place
        tt = t.sub(x + (pc * cell - x0) * k_, y + (pr * cell - y0) * k_, k_)
        g = gap / k_ / 2
        for pts, fill, op in polys:
            part = _clip(pts, x0 + g, y0 + g, x0 + cell - g, y0 + cell - g)
            if len(part) < 3:
                continue
            flat = [v for p in part for v in p]
            out.append(poly(tt, flat, fill=fill(tt) if callable(fill) else fill, opacity=op, frames=frames))
    return out
