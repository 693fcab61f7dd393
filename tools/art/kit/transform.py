"""Drawing spaces: where a piece's own units land on the stage."""
import re

from .numbers import r2


class T:
    """Local drawing space: a point (x, y) lands at (ox + x*k, oy + y*k)."""

    def __init__(self, ox=0.0, oy=0.0, k=1.0, m=1.0):
        self.ox, self.oy, self.k, self.m = ox, oy, k, m

    def p(self, x, y):
        return self.ox + x * self.k, self.oy + y * self.k

    def sub(self, x, y, k=1.0):
        px, py = self.p(x, y)
        return T(px, py, self.k * k, self.m)

    def w(self, width):
        # outlines keep their weight in close-ups and thin out a little in room views
        return width * min(1.0, max(0.45, self.k)) * self.m


I = T()


def TZ(z):
    """The drawing space of a piece seen both in its close-up (zoom z) and, scaled down by z, in a
    main view: its outlines are drawn a little heavier so that they still show in the main view."""
    return T(0, 0, z, z ** 0.3)


def zoomT(fx, fy, z, cx=548, cy=270):
    """A close-up: the room point (fx, fy) magnified z times, landing at (cx, cy) on the stage."""
    return T(cx - fx * z, cy - fy * z, z)


class ZoomT(T):
    """A close-up's drawing space whose outlines grow a little with the zoom, as a prop's do when
    it is drawn at its close-up's zoom (TZ), so the room and its pieces keep one weight."""

    def w(self, width):
        return width * min(1.0, max(0.45, self.k)) * self.m * max(1.0, self.k) ** 0.3

    def sub(self, x, y, k=1.0):
        px, py = self.p(x, y)
        return ZoomT(px, py, self.k * k, self.m)


def zoom_view(fx, fy, z, cx=548, cy=270):
    """zoomT with the outlines of ZoomT: the room point (fx, fy) magnified z times, landing at
    (cx, cy) on the stage."""
    return ZoomT(cx - fx * z, cy - fy * z, z)


_tok = re.compile(r'[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?')
_ARGS = {'M': 2, 'L': 2, 'C': 6, 'S': 4, 'Q': 4, 'H': 1, 'V': 1, 'Z': 0}


def tpath(t, d):
    """Moves absolute SVG path data (M L H V C S Q Z) into t's space."""
    toks = _tok.findall(d)
    out, i, cmd = [], 0, None
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            out.append(cmd)
            if cmd == 'Z':
                continue
        n = _ARGS[cmd]
        vals = [float(v) for v in toks[i:i + n]]
        i += n
        if cmd == 'H':
            out.append(str(r2(t.ox + vals[0] * t.k)))
        elif cmd == 'V':
            out.append(str(r2(t.oy + vals[0] * t.k)))
        else:
            for j in range(0, n, 2):
                x, y = t.p(vals[j], vals[j + 1])
                out.append(f'{r2(x)} {r2(y)}')
    return ' '.join(out)
