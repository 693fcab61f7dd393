#!/usr/bin/env python3
"""Level 1 art: the teal living room.

Writes assets/level1.art.json (the level clip `level1`, its props, items, locks, panels and HUD)
and assets/level1.clues.json (where each lock's answer is shown, and the room's fixed choices).

    python3 tools/art/level1.py assets                 # assets/level1.art.json, assets/level1.clues.json
    python3 tools/art/level1.py assets --preview DIR   # also DIR/level1Preview.art.json: one still symbol
                                                       # per scene and prop state (pv_s1, pv_s10_5, ...),
                                                       # for `snowbound --headless --root pv_...`; keep DIR
                                                       # out of assets, or the game loads it too
    --hits                                             # draws the hot spots in magenta (a look at them only)

Everything is drawn here from plain shapes; nothing is traced or copied.
"""
import json
import math
import random
import re
import sys
import copy

# ---------------------------------------------------------------- palette
OUT = '#1a1a2e'
NIGHT, NAVY = '#0b1d3a', '#1c2f5a'
WOOD, WOOD2, WOODD, WOODL = '#8b5a2b', '#a86b3c', '#6b4220', '#c48a55'
CREAM, CREAMD = '#f4ead5', '#e3d3b0'
HOLLY, HOLLYD = '#2e7d32', '#1b5e20'
BERRY, BERRYD = '#c62828', '#8e1b1b'
GOLD, GOLDL, GOLDD = '#f9a825', '#ffd54f', '#c88400'
SNOW, ICE, SNOWSH = '#f5f9ff', '#90caf9', '#d3e2f4'
FLAME = '#ff9800'
WHITE, BLACK = '#ffffff', '#000000'
# the room's own colours: teal wallpaper, honey floor
WALL, WALLD, WALLL, WALLP = '#2a7f7c', '#1f6663', '#3a9894', '#2f8a86'
FLOOR, FLOORD, FLOORL = '#a86b3c', '#8b5a2b', '#bd7f4b'
TRIM = '#f4ead5'
SILVER, SILVERD = '#cfd8dc', '#90a4ae'
IRON = '#455a64'

SYMS = {}
SCENES = {}     # scene label -> (background symbol, function(frame) -> children)
PANELS = {}     # panel name -> its symbol


def r2(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


# ---------------------------------------------------------------- transforms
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

_tok = re.compile(r'[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?')


def tpath(t, d):
    """Moves absolute SVG path data (M L H V C S Q Z) into t's space."""
    toks = _tok.findall(d)
    out, i, cmd = [], 0, None
    need = {'M': 2, 'L': 2, 'C': 6, 'S': 4, 'Q': 4, 'H': 1, 'V': 1, 'Z': 0}
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]
            i += 1
            out.append(cmd)
            if cmd == 'Z':
                continue
        n = need[cmd]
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
    return _common(t, {'kind': 'path', 'd': tpath(t, d)}, fill, **kw)


def text(t, x, y, s, size, fill, bold=True, align='center', **kw):
    X, Y = t.p(x, y)
    return _common(t, {'kind': 'text', 'x': r2(X), 'y': r2(Y), 'text': s, 'size': r2(size * t.k), 'bold': bold,
                       'align': align}, fill, **kw)


def hitbox(t, x, y, w, h, frames=None):
    """An invisible area that takes touches."""
    return rect(t, x, y, w, h, fill=BLACK, opacity=0, frames=frames)


def shadow(t, cx, cy, rx, ry, frames=None):
    return ell(t, cx, cy, rx, ry, fill=BLACK, opacity=0.25, frames=frames)


def fr(shapes, frames):
    """Puts a list of shapes (or placements) on a frame span."""
    out = []
    for s in shapes:
        s = dict(s)
        s['frames'] = frames
        out.append(s)
    return out


def child(symbol, x=0, y=0, name=None, frames=None, scale=None, sx=None, sy=None, rot=None,
          alpha=None, visible=None, tint=None, amount=1.0):
    d = {}
    if name:
        d['name'] = name
    d['symbol'] = symbol
    if frames is not None:
        d['frames'] = frames
    d['x'] = r2(x)
    d['y'] = r2(y)
    if scale is not None and scale != 1:
        d['scale'] = r2(scale)
    if sx is not None:
        d['scaleX'] = r2(sx)
    if sy is not None:
        d['scaleY'] = r2(sy)
    if rot:
        d['rotation'] = r2(rot)
    if alpha is not None:
        d['alpha'] = alpha
    if visible is not None:
        d['visible'] = visible
    if tint:
        d['tint'] = {'color': tint, 'amount': amount}
    return d


def sym(name, shapes=(), children=(), frames=None, labels=None, stops=None, note=None):
    d = {}
    if note:
        d['note'] = note
    if frames and frames > 1:
        d['frames'] = frames
    if labels:
        d['labels'] = labels
    if stops:
        d['stops'] = stops
    d['shapes'] = [s for s in shapes if s is not None]
    if children:
        d['children'] = list(children)
    assert name not in SYMS, name
    SYMS[name] = d
    return d


# ---------------------------------------------------------------- geometry
def P(x, y):
    return f'{r2(x)} {r2(y)}'


def circle_d(cx, cy, r, reverse=False):
    k = 0.5522847498 * r
    if not reverse:
        return (f'M {P(cx + r, cy)} C {P(cx + r, cy + k)} {P(cx + k, cy + r)} {P(cx, cy + r)} '
                f'C {P(cx - k, cy + r)} {P(cx - r, cy + k)} {P(cx - r, cy)} '
                f'C {P(cx - r, cy - k)} {P(cx - k, cy - r)} {P(cx, cy - r)} '
                f'C {P(cx + k, cy - r)} {P(cx + r, cy - k)} {P(cx + r, cy)} Z')
    return (f'M {P(cx + r, cy)} C {P(cx + r, cy - k)} {P(cx + k, cy - r)} {P(cx, cy - r)} '
            f'C {P(cx - k, cy - r)} {P(cx - r, cy - k)} {P(cx - r, cy)} '
            f'C {P(cx - r, cy + k)} {P(cx - k, cy + r)} {P(cx, cy + r)} '
            f'C {P(cx + k, cy + r)} {P(cx + r, cy + k)} {P(cx + r, cy)} Z')


def ring_d(cx, cy, r_out, r_in):
    return circle_d(cx, cy, r_out) + ' ' + circle_d(cx, cy, r_in, reverse=True)


def pt_on(cx, cy, r, a):
    t = math.radians(a)
    return cx + r * math.cos(t), cy + r * math.sin(t)


def arc_c(cx, cy, r, a0, a1):
    n = max(1, int(math.ceil(abs(a1 - a0) / 90.0)))
    out = []
    step = (a1 - a0) / n
    for i in range(n):
        a = math.radians(a0 + i * step)
        b = math.radians(a0 + (i + 1) * step)
        k = 4.0 / 3.0 * math.tan((b - a) / 4.0)
        p0 = (cx + r * math.cos(a), cy + r * math.sin(a))
        p3 = (cx + r * math.cos(b), cy + r * math.sin(b))
        p1 = (p0[0] - k * r * math.sin(a), p0[1] + k * r * math.cos(a))
        p2 = (p3[0] + k * r * math.sin(b), p3[1] - k * r * math.cos(b))
        out.append(f'C {P(*p1)} {P(*p2)} {P(*p3)}')
    return ' '.join(out)


def arc_d(cx, cy, r, a0, a1):
    return f'M {P(*pt_on(cx, cy, r, a0))} ' + arc_c(cx, cy, r, a0, a1)


def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rad = R if i % 2 == 0 else r
        a = math.radians(rot + i * 180.0 / n)
        pts += [cx + rad * math.cos(a), cy + rad * math.sin(a)]
    return pts


def heart_d(cx, cy, s):
    """A heart about 2s wide, its point at the bottom."""
    return (f'M {P(cx, cy + s * 0.95)} C {P(cx - s * 0.3, cy + s * 0.65)} {P(cx - s, cy + s * 0.2)} {P(cx - s, cy - s * 0.3)} '
            f'C {P(cx - s, cy - s * 0.85)} {P(cx - s * 0.25, cy - s * 0.95)} {P(cx, cy - s * 0.45)} '
            f'C {P(cx + s * 0.25, cy - s * 0.95)} {P(cx + s, cy - s * 0.85)} {P(cx + s, cy - s * 0.3)} '
            f'C {P(cx + s, cy + s * 0.2)} {P(cx + s * 0.3, cy + s * 0.65)} {P(cx, cy + s * 0.95)} Z')


def flake_d(R, twigs=True):
    d = ''
    for i in range(6):
        a = -90 + i * 60
        x, y = pt_on(0, 0, R, a)
        d += f'M 0 0 L {P(x, y)} '
        if twigs:
            for f, tw in ((0.5, 0.3), (0.75, 0.2)):
                bx, by = pt_on(0, 0, R * f, a)
                for s in (-1, 1):
                    tx, ty = pt_on(bx, by, R * tw, a + s * 45)
                    d += f'M {P(bx, by)} L {P(tx, ty)} '
    return d


def bulge(t, x, y, w, h, base, dark=None, light=None, r=8, stroke=OUT, width=2.5, frames=None):
    """A soft-shaded rounded box: outline, darker lower band, light top sheen."""
    out = [rrect(t, x, y, w, h, r, fill=base, stroke=stroke, width=width, frames=frames)]
    if dark:
        out.append(rrect(t, x + 2, y + h * 0.62, w - 4, h * 0.38 - 2, max(0, r - 2), fill=dark, opacity=0.45, frames=frames))
    if light:
        out.append(rrect(t, x + w * 0.08, y + 3, w * 0.84, max(3, h * 0.16), min(r, h * 0.08), fill=light, opacity=0.35,
                         frames=frames))
    return out


def save(fname, syms):
    def one(v):
        return json.dumps(v, separators=(', ', ': '))
    lines = ['{', '  "symbols": {']
    names = list(syms)
    for i, name in enumerate(names):
        d = syms[name]
        lines.append(f'    {json.dumps(name)}: {{')
        keys = list(d)
        for j, k in enumerate(keys):
            end = ',' if j < len(keys) - 1 else ''
            v = d[k]
            if k in ('shapes', 'children') and v:
                lines.append(f'      "{k}": [')
                for n, item in enumerate(v):
                    lines.append('        ' + one(item) + (',' if n < len(v) - 1 else ''))
                lines.append('      ]' + end)
            else:
                lines.append(f'      "{k}": {one(v)}{end}')
        lines.append('    }' + (',' if i < len(names) - 1 else ''))
    lines += ['  }', '}', '']
    with open(fname, 'w') as f:
        f.write('\n'.join(lines))
    json.loads(open(fname).read())

# ================================================================ items
# Item N is the symbol l1Item<N>: about 70 px across, origin at its centre. The same symbol is the
# pickup thinksN, the strip icon objN and every picture of the item in the room (sobjN_mc).

def item_hit():
    return rrect(I, -37, -37, 74, 74, 14, fill=BLACK, opacity=0)


def outlined(t, d, color, width, edge=OUT, frames=None, opacity=None):
    return [path(t, d, stroke=edge, width=width + 3.5, frames=frames, opacity=opacity),
            path(t, d, stroke=color, width=width, frames=frames, opacity=opacity)]


def leaf_d(x, y, L, a):
    """A pointed leaf from (x, y), length L, angle a."""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
    def q(u, v):
        return P(x + u * ca - v * sa, y + u * sa + v * ca)
    return (f'M {q(0, 0)} Q {q(L * 0.3, -L * 0.34)} {q(L * 0.55, -L * 0.2)} Q {q(L * 0.8, -L * 0.22)} {q(L, 0)} '
            f'Q {q(L * 0.8, L * 0.22)} {q(L * 0.55, L * 0.2)} Q {q(L * 0.3, L * 0.34)} {q(0, 0)} Z')


def holly_sprig(t, x, y, s=1.0, frames=None):
    out = [path(t, leaf_d(x, y, 16 * s, 200), fill=HOLLY, stroke=OUT, width=1.5, frames=frames),
           path(t, leaf_d(x, y, 16 * s, -20), fill=HOLLY, stroke=OUT, width=1.5, frames=frames)]
    for (dx, dy) in ((-3, 2), (3, 2), (0, -3)):
        out.append(ell(t, x + dx * s, y + dy * s, 3.2 * s, fill=BERRY, stroke=OUT, width=1, frames=frames))
    return out


def draw_item(n, t=I, fr_=None):
    """Shapes of item n drawn in t (frame variants handled by the callers)."""
    f = fr_
    S = []
    if n == 1:   # watering can
        G, GD, GL = '#43a047', '#2e7d32', '#81c784'
        S += outlined(t, 'M -20 -6 C -22 -36 10 -36 10 -6', G, 5)
        S.append(poly(t, [8, 10, 13, 19, 33, -11, 28, -16], fill=G, stroke=OUT, width=2.5))
        S.append(path(t, 'M 26 -13 L 35 -24 Q 40 -18 35 -9 Z', fill=GD, stroke=OUT, width=2.5))
        S.append(path(t, 'M -24 -6 L 12 -6 L 16 26 Q -6 30 -28 26 Z', fill=G, stroke=OUT, width=2.5))
        S.append(path(t, 'M -26 14 L 15 14 L 16 26 Q -6 30 -28 26 Z', fill=GD, opacity=0.5))
        S.append(ell(t, -6, -6, 18, 4, fill=GD, stroke=OUT, width=2))
        S.append(path(t, 'M -19 2 L -21 18', stroke=GL, width=3, opacity=0.8))
        S.append(ell(t, 33, -17, 2, fill=OUT, opacity=0.6))
    elif n == 2:  # gift tag on a red string
        S.append(poly(t, [-22, -17, 28, -17, 28, 17, -22, 17, -34, 0], fill=CREAM, stroke=OUT, width=2.5))
        S.append(poly(t, [-19, -12, 23, -12, 23, 12, -19, 12, -28, 0], stroke=GOLD, width=1.5))
        S.append(ell(t, -24, 0, 3.5, fill=OUT))
        S += outlined(t, 'M -24 0 C -36 -16 -26 -34 -12 -28 C -2 -24 -8 -14 -16 -16', BERRY, 2.5)
        S += holly_sprig(t, 6, 0, 1.0)
    elif n == 3:  # porcelain cupboard knob
        S.append(rect(t, -5, 14, 10, 20, fill=GOLD, stroke=OUT, width=2))
        S.append(path(t, 'M -5 19 L 5 17 M -5 24 L 5 22 M -5 29 L 5 27', stroke=GOLDD, width=1.5))
        S.append(rrect(t, -10, 6, 20, 12, 4, fill=GOLDL, stroke=OUT, width=2.5))
        S.append(ell(t, 0, -8, 24, 19, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 0, -8, 16, 12, stroke=BERRY, width=3))
        S.append(ell(t, 0, -8, 5, 4, fill=BERRY))
        S.append(ell(t, -9, -16, 6, 3.5, fill=WHITE, opacity=0.9))
    elif n == 4:  # corkscrew
        S.append(rrect(t, -32, -32, 64, 15, 7, fill=WOOD2, stroke=OUT, width=2.5))
        S.append(rrect(t, -28, -30, 56, 4, 2, fill=WOODL, opacity=0.7))
        S.append(rect(t, -4, -18, 8, 16, fill=SILVER, stroke=OUT, width=2))
        d = 'M 0 -2'
        for i in range(5):
            y0 = -2 + i * 7
            d += f' Q 11 {y0 + 2} 0 {y0 + 3.5} Q -11 {y0 + 5} 0 {y0 + 7}'
        d += ' L 0 36'
        S += outlined(t, d, SILVER, 3)
    elif n == 5:  # sun medallion
        S.append(poly(t, star_pts(0, 0, 34, 21, n=12), fill=FLAME, stroke=OUT, width=2.5))
        S.append(ell(t, 0, 0, 21, fill=GOLDL, stroke=OUT, width=2.5))
        S.append(ell(t, 0, 0, 14, stroke=FLAME, width=2.5))
        S.append(ell(t, 0, 0, 6, fill=FLAME))
        S.append(ell(t, -8, -9, 5, 3, fill=WHITE, opacity=0.7))
    elif n == 6:  # hand pump
        B, BD = '#1e88e5', '#1565c0'
        S += outlined(t, 'M 10 24 C 30 30 34 6 26 -6 L 30 -14', '#37474f', 3.5)
        S.append(rrect(t, 24, -22, 10, 10, 2, fill=SILVER, stroke=OUT, width=2))
        S.append(rect(t, -3, -34, 6, 14, fill=SILVER, stroke=OUT, width=2))
        S.append(rrect(t, -22, -38, 44, 8, 4, fill='#37474f', stroke=OUT, width=2.5))
        S.append(rrect(t, -11, -22, 22, 48, 6, fill=B, stroke=OUT, width=2.5))
        S.append(rect(t, -9, 8, 18, 16, fill=BD, opacity=0.6))
        S.append(rect(t, -7, -18, 4, 30, fill=WHITE, opacity=0.3))
        S.append(rrect(t, -24, 24, 48, 9, 4, fill='#37474f', stroke=OUT, width=2.5))
    elif n == 7:  # scissors
        S.append(poly(t, [-7, 6, 11, -36, 15, -33, 2, 8], fill=SILVER, stroke=OUT, width=2.5))
        S.append(poly(t, [7, 6, -11, -36, -15, -33, -2, 8], fill=SILVERD, stroke=OUT, width=2.5))
        S.append(path(t, ring_d(-13, 20, 12, 6.5), fill=BERRY, stroke=OUT, width=2.5))
        S.append(path(t, ring_d(13, 20, 12, 6.5), fill=BERRY, stroke=OUT, width=2.5))
        S.append(poly(t, [-6, 4, -9, 12, -3, 10], fill=BERRY, stroke=OUT, width=1.5))
        S.append(poly(t, [6, 4, 9, 12, 3, 10], fill=BERRY, stroke=OUT, width=1.5))
        S.append(ell(t, 0, -4, 3.5, fill=GOLD, stroke=OUT, width=1.5))
    elif n == 8:  # crank handle
        S.append(rect(t, -34, -30, 22, 9, fill=GOLD, stroke=OUT, width=2.5))
        S.append(rect(t, -38, -32, 7, 13, fill=GOLDD, stroke=OUT, width=2))
        S.append(poly(t, [-17, -30, -8, -30, 20, 14, 11, 14], fill=GOLD, stroke=OUT, width=2.5))
        S.append(path(t, 'M -13 -26 L 14 10', stroke=GOLDL, width=2))
        S.append(rrect(t, 6, 10, 30, 14, 7, fill='#8e24aa', stroke=OUT, width=2.5))
        S.append(rrect(t, 10, 12, 20, 4, 2, fill='#ce93d8', opacity=0.8))
    elif n == 9:  # small gold key
        S.append(poly(t, [-4, -5, 32, -5, 32, 5, 28, 5, 28, 14, 22, 14, 22, 5, 18, 5, 18, 11, 12, 11, 12, 5, -4, 5],
                      fill=GOLD, stroke=OUT, width=2.5))
        S.append(path(t, ring_d(-18, 0, 16, 7), fill=GOLD, stroke=OUT, width=2.5))
        S.append(path(t, arc_d(-18, 0, 12, 200, 300), stroke=GOLDL, width=3))
        S.append(rect(t, 0, -3, 28, 2, fill=GOLDL))
    elif n == 10:  # toy car
        R, RD = '#e53935', '#b71c1c'
        S.append(path(t, 'M -14 -2 L -8 -18 L 12 -18 L 20 -2 Z', fill=R, stroke=OUT, width=2.5))
        S.append(poly(t, [-10, -4, -6, -14, 0, -14, 0, -4], fill=ICE))
        S.append(poly(t, [4, -4, 4, -14, 10, -14, 15, -4], fill=ICE))
        S.append(rrect(t, -34, -4, 68, 20, 8, fill=R, stroke=OUT, width=2.5))
        S.append(rect(t, -32, 7, 64, 7, fill=RD, opacity=0.6))
        S.append(rrect(t, 26, 0, 7, 5, 2, fill=GOLDL, stroke=OUT, width=1.5))
        for x in (-18, 18):
            S.append(ell(t, x, 17, 9, fill='#263238', stroke=OUT, width=2.5))
            S.append(ell(t, x, 17, 4, fill=SILVER))
    elif n == 11:  # wooden button
        S.append(ell(t, 0, 0, 28, fill=WOODD, stroke=OUT, width=2.5))
        S.append(ell(t, 0, 0, 21, fill=WOOD2))
        S.append(ell(t, 0, 0, 21, stroke=WOODD, width=2))
        for (x, y) in ((-6, -6), (6, -6), (-6, 6), (6, 6)):
            S.append(ell(t, x, y, 3.5, fill=OUT))
        S.append(path(t, arc_d(0, 0, 24, 200, 260), stroke=WOODL, width=3))
    elif n == 12:  # red heart token
        S.append(path(t, heart_d(0, 0, 32), fill='#d81b60', stroke=OUT, width=2.5))
        S.append(path(t, heart_d(0, 1, 22), stroke='#f48fb1', width=2.5))
        S.append(ell(t, -14, -12, 6, 4, fill=WHITE, opacity=0.7))
    elif n == 13:  # nutcracker soldier
        N, ND = '#283593', '#1a237e'
        S.append(rrect(t, -11, 18, 9, 17, 2, fill=OUT))
        S.append(rrect(t, 2, 18, 9, 17, 2, fill=OUT))
        S.append(rect(t, -11, 16, 22, 8, fill=SNOW, stroke=OUT, width=2))
        S.append(rrect(t, -14, -6, 28, 24, 4, fill=N, stroke=OUT, width=2.5))
        S.append(rect(t, -14, 8, 28, 4, fill=SNOW, stroke=OUT, width=1.5))
        for y in (-1, 4):
            S.append(ell(t, 0, y, 2, fill=GOLDL))
        S.append(rrect(t, -19, -4, 6, 18, 3, fill=N, stroke=OUT, width=2))
        S.append(rrect(t, 13, -4, 6, 18, 3, fill=N, stroke=OUT, width=2))
        S.append(rrect(t, -10, -21, 20, 16, 4, fill=CREAM, stroke=OUT, width=2.5))
        S.append(path(t, 'M -10 -10 Q 0 2 10 -10 L 10 -6 Q 0 6 -10 -6 Z', fill=SNOW, stroke=OUT, width=1.5))
        S.append(ell(t, -4, -15, 1.6, fill=OUT))
        S.append(ell(t, 4, -15, 1.6, fill=OUT))
        S.append(rrect(t, -11, -37, 22, 18, 3, fill=OUT))
        S.append(rect(t, -11, -24, 22, 4, fill=GOLD))
        S.append(ell(t, 0, -32, 3, fill=BERRY))
    elif n == 14:  # envelope: frame 1 sealed, frame 2 opened with the card showing
        B, BD = ICE, '#64b5f6'
        S += fr([rrect(t, -33, -20, 66, 42, 5, fill=B, stroke=OUT, width=2.5),
                 path(t, 'M -31 -18 L 0 6 L 31 -18', stroke=OUT, width=2),
                 path(t, 'M -31 20 L -8 0 M 31 20 L 8 0', stroke=BD, width=2),
                 ell(t, 0, 5, 8, fill=BERRY, stroke=OUT, width=2),
                 poly(t, star_pts(0, 5, 4.5, 2), fill=BERRYD)], 1)
        S += fr([poly(t, [-33, -12, 0, -36, 33, -12], fill=BD, stroke=OUT, width=2.5),
                 rrect(t, -25, -28, 50, 36, 3, fill=CREAM, stroke=OUT, width=2),
                 rect(t, -8, -22, 16, 14, fill='#1e88e5', stroke=OUT, width=1.5),
                 rect(t, -2, -22, 4, 14, fill=HOLLY),
                 rrect(t, -33, -12, 66, 34, 5, fill=B, stroke=OUT, width=2.5),
                 path(t, 'M -31 20 L 0 0 L 31 20', stroke=BD, width=2),
                 ell(t, 24, 12, 5, fill=BERRY, stroke=OUT, width=1.5)], 2)
    elif n == 15:  # ball of purple yarn with knitting needles
        Pp, PD, PL = '#8e24aa', '#6a1b9a', '#ce93d8'
        S.append(path(t, 'M -30 -30 L 22 26', stroke=OUT, width=5.5))
        S.append(path(t, 'M -30 -30 L 22 26', stroke=WOODL, width=3))
        S.append(ell(t, 0, 4, 26, fill=Pp, stroke=OUT, width=2.5))
        S.append(path(t, 'M -22 -8 Q 0 8 20 -12 M -25 6 Q 0 22 24 2 M -16 22 Q 4 14 14 -20 M -6 -20 Q 14 6 4 28',
                      stroke=PL, width=2, opacity=0.9))
        S.append(path(t, 'M -8 -20 Q -20 0 -10 26', stroke=PD, width=2))
        S.append(path(t, 'M 24 16 Q 34 28 24 34 Q 14 38 18 30', stroke=Pp, width=3))
        S.append(path(t, 'M 30 -32 L -24 28', stroke=OUT, width=5.5))
        S.append(path(t, 'M 30 -32 L -24 28', stroke=SILVER, width=3))
        S.append(ell(t, 30, -32, 4, fill=BERRY, stroke=OUT, width=1.5))
        S.append(ell(t, -30, -30, 4, fill=GOLD, stroke=OUT, width=1.5))
    elif n == 16:  # polar teddy bear; frame 2: its belly pocket open
        S.append(ell(t, -16, -27, 8, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 16, -27, 8, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, -16, -27, 4, fill='#f8bbd0'))
        S.append(ell(t, 16, -27, 4, fill='#f8bbd0'))
        S.append(ell(t, -20, 12, 8, 11, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 20, 12, 8, 11, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 0, 14, 19, 20, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, -11, 31, 9, 7, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 11, 31, 9, 7, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, -11, 31, 4, 3, fill='#f8bbd0'))
        S.append(ell(t, 11, 31, 4, 3, fill='#f8bbd0'))
        S.append(ell(t, 0, -13, 19, 17, fill=SNOW, stroke=OUT, width=2.5))
        S.append(ell(t, 0, -8, 8, 6, fill=SNOWSH))
        S.append(ell(t, -7, -17, 2.2, fill=OUT))
        S.append(ell(t, 7, -17, 2.2, fill=OUT))
        S.append(path(t, heart_d(0, 16, 8), fill=ICE, stroke=OUT, width=1.5, frames=1))
        S.append(path(t, heart_d(0, 16, 8), fill=NAVY, stroke=OUT, width=1.5, frames=2))
        S.append(path(t, 'M -8 10 Q 0 2 8 10 Q 0 6 -8 10 Z', fill=ICE, stroke=OUT, width=1.5, frames=2))
    elif n == 17:  # red lacquer box with three sockets; frame 2: lid open
        R, RD = BERRY, BERRYD
        S.append(rrect(t, -32, -12, 64, 38, 5, fill=R, stroke=OUT, width=2.5))
        S.append(rect(t, -30, 12, 60, 12, fill=RD, opacity=0.5))
        S.append(rect(t, -32, -12, 64, 4, fill=GOLD))
        S += fr([rrect(t, -35, -24, 70, 14, 4, fill=R, stroke=OUT, width=2.5),
                 rect(t, -33, -15, 66, 3, fill=GOLD)], 1)
        S += fr([poly(t, [-33, -12, 33, -12, 26, -36, -26, -36], fill=RD, stroke=OUT, width=2.5),
                 rect(t, -30, -13, 60, 4, fill=NAVY),
                 ell(t, 0, -18, 18, 5, fill=GOLDL, opacity=0.6)], 2)
    elif n == 18:  # ice crystal
        C, CL = '#4dd0e1', '#b2ebf2'
        d = flake_d(31)
        S.append(path(t, d, stroke=OUT, width=9.5))
        S.append(path(t, d, stroke=C, width=6))
        S.append(path(t, flake_d(31, twigs=False), stroke=CL, width=2))
        hexa = []
        for i in range(6):
            hexa += list(pt_on(0, 0, 10, -90 + 60 * i))
        S.append(poly(t, hexa, fill=C, stroke=OUT, width=2.5))
        S.append(poly(t, [v * 0.5 for v in hexa], fill=CL))
    elif n == 19:  # gold star with its socket
        S.append(rrect(t, -6, 20, 12, 16, 3, fill=GOLDD, stroke=OUT, width=2.5))
        S.append(poly(t, star_pts(0, -3, 34, 15), fill=GOLD, stroke=OUT, width=2.5))
        S.append(poly(t, star_pts(0, -4, 22, 10), fill=GOLDL))
        S.append(ell(t, -7, -12, 5, 3, fill=WHITE, opacity=0.75))
    elif n == 20:  # pink bow
        Pk, PkD = '#ec407a', '#ad1457'
        S.append(poly(t, [-4, 2, -20, 34, -10, 30, -4, 36, 2, 4], fill=Pk, stroke=OUT, width=2.5))
        S.append(poly(t, [4, 2, 18, 34, 8, 30, 2, 36, -2, 4], fill=PkD, stroke=OUT, width=2.5))
        S.append(path(t, 'M -2 -2 C -20 -30 -42 -16 -34 0 C -28 12 -12 8 -2 2 Z', fill=Pk, stroke=OUT, width=2.5))
        S.append(path(t, 'M 2 -2 C 20 -30 42 -16 34 0 C 28 12 12 8 2 2 Z', fill=Pk, stroke=OUT, width=2.5))
        S.append(path(t, 'M -6 -2 C -18 -16 -28 -12 -28 -4', stroke=PkD, width=2))
        S.append(path(t, 'M 6 -2 C 18 -16 28 -12 28 -4', stroke=PkD, width=2))
        S.append(rrect(t, -7, -7, 14, 13, 5, fill=PkD, stroke=OUT, width=2.5))
    elif n == 21:  # parchment scroll: frame 1 rolled and tied, frame 2 opened
        Pa, PaD = '#e6c98f', '#c9a663'
        S += fr([rrect(t, -28, -11, 56, 22, 4, fill=Pa, stroke=OUT, width=2.5),
                 rect(t, -26, 3, 52, 6, fill=PaD, opacity=0.6),
                 ell(t, -28, 0, 6, 11, fill=PaD, stroke=OUT, width=2.5),
                 ell(t, -28, 0, 2.5, 5, fill=WOOD),
                 ell(t, 28, 0, 6, 11, fill=Pa, stroke=OUT, width=2.5),
                 rect(t, -4, -12, 8, 24, fill=HOLLY, stroke=OUT, width=2),
                 path(t, 'M 0 10 L -10 26 M 0 10 L 9 24', stroke=HOLLY, width=3.5)], 1)
        S += fr([rect(t, -24, -24, 48, 48, fill=Pa, stroke=OUT, width=2.5),
                 rrect(t, -29, -31, 58, 10, 5, fill=PaD, stroke=OUT, width=2.5),
                 rrect(t, -29, 21, 58, 10, 5, fill=PaD, stroke=OUT, width=2.5),
                 rrect(t, -12, -12, 24, 20, 3, fill=BERRY, stroke=OUT, width=1.5),
                 ell(t, -6, -2, 2.5, fill=GOLDL), ell(t, 0, -2, 2.5, fill=GOLDL), ell(t, 6, -2, 2.5, fill=GOLDL)], 2)
    elif n == 22:  # spool of green ribbon
        S.append(path(t, 'M 16 -4 C 34 -2 38 16 26 22 C 18 26 16 34 24 36', stroke=OUT, width=8))
        S.append(path(t, 'M 16 -4 C 34 -2 38 16 26 22 C 18 26 16 34 24 36', stroke='#43a047', width=5))
        S.append(rect(t, -18, -18, 36, 36, fill='#43a047', stroke=OUT, width=2.5))
        S.append(path(t, 'M -18 -10 L 18 -10 M -18 -2 L 18 -2 M -18 6 L 18 6 M -18 14 L 18 14', stroke=HOLLYD, width=1.5))
        S.append(rect(t, -10, -18, 5, 36, fill='#a5d6a7', opacity=0.5))
        S.append(ell(t, 0, -20, 26, 8, fill=WOODL, stroke=OUT, width=2.5))
        S.append(ell(t, 0, -20, 8, 3, fill=WOODD))
        S.append(ell(t, 0, 20, 26, 8, fill=WOOD2, stroke=OUT, width=2.5))
    elif n == 23:  # navy scarf with white stripes
        Nv = '#283593'
        S.append(path(t, 'M -6 -6 L 10 -6 L 14 30 L -2 30 Z', fill=Nv, stroke=OUT, width=2.5))
        S.append(path(t, 'M -1 8 L 12 8 L 12.6 13 L -0.4 13 Z', fill=SNOW))
        S.append(path(t, 'M -32 -24 Q 0 -12 32 -24 L 32 -8 Q 0 4 -32 -8 Z', fill=Nv, stroke=OUT, width=2.5))
        for x in (-20, -6, 8, 22):
            S.append(path(t, f'M {x} {-21 + abs(x) * 0.12} L {x + 5} {-20 + abs(x) * 0.12} L {x + 5} {-5 + abs(x) * 0.12} L {x} {-6 + abs(x) * 0.12} Z', fill=SNOW))
        S.append(path(t, 'M -20 -10 L -28 28 L -14 30 L -8 -6 Z', fill=Nv, stroke=OUT, width=2.5))
        S.append(path(t, 'M -23 6 L -11 8 L -12 13 L -24 11 Z', fill=SNOW))
        S.append(path(t, 'M -27 30 L -28 36 M -22 31 L -22 37 M -17 31 L -16 37 M 0 31 L 0 37 M 6 31 L 6 37 M 12 31 L 12 37',
                      stroke=Nv, width=2.5))
    elif n == 24:  # little black top hat with a red band
        S.append(ell(t, 0, 18, 33, 9, fill='#263238', stroke=OUT, width=2.5))
        S.append(path(t, 'M -18 18 L -16 -30 Q 0 -35 16 -30 L 18 18 Q 0 23 -18 18 Z', fill='#263238', stroke=OUT, width=2.5))
        S.append(path(t, 'M -17.4 4 Q 0 9 17.4 4 L 17.7 13 Q 0 18 -17.7 13 Z', fill=BERRY, stroke=OUT, width=1.5))
        S.append(ell(t, 0, -30, 16, 4, fill='#37474f', stroke=OUT, width=2))
        S.append(path(t, 'M -10 -24 L -11 0', stroke=WHITE, width=3, opacity=0.25))
        S += holly_sprig(t, 10, 8, 0.6)
    elif n == 25:  # burlap pouch: 1 tied, 2 string cut, 3 open and empty
        Bu, BuD = '#c8a165', '#a07a45'
        body = 'M -10 -12 C -34 -4 -34 32 0 32 C 34 32 34 -4 10 -12 Z'
        S.append(path(t, body, fill=Bu, stroke=OUT, width=2.5))
        S.append(path(t, 'M -22 18 Q 0 30 22 18 Q 20 28 0 30 Q -20 28 -22 18 Z', fill=BuD, opacity=0.6))
        S.append(path(t, 'M -14 2 L -10 6 M 8 12 L 12 8 M -4 20 L 0 16 M 14 24 L 18 20', stroke=BuD, width=1.5))
        S += fr([path(t, 'M -10 -12 L -16 -30 L -4 -24 L 0 -32 L 4 -24 L 16 -30 L 10 -12 Z', fill=Bu, stroke=OUT, width=2.5)], [1, 2])
        S += fr([rect(t, -12, -15, 24, 5, fill=BERRY, stroke=OUT, width=1.5),
                 path(t, 'M 0 -13 C -14 -26 -22 -14 -10 -10 M 0 -13 C 14 -26 22 -14 10 -10', stroke=BERRY, width=2.5)], 1)
        S += fr([path(t, 'M -6 -12 Q -12 -4 -16 4 M 6 -12 Q 14 -6 12 6', stroke=BERRY, width=2.5)], 2)
        S += fr([path(t, 'M -10 -12 Q -30 -26 -20 -30 Q 0 -22 20 -30 Q 30 -26 10 -12 Z', fill=Bu, stroke=OUT, width=2.5),
                 ell(t, 0, -20, 14, 5, fill='#4e3420'),
                 path(t, 'M -26 -6 Q -34 2 -30 10', stroke=BERRY, width=2.5)], 3)
    elif n == 26:  # white candle on a gold saucer
        S.append(ell(t, 0, 26, 26, 8, fill=GOLD, stroke=OUT, width=2.5))
        S.append(path(t, ring_d(27, 22, 6, 3), fill=GOLD, stroke=OUT, width=1.5))
        S.append(ell(t, 0, 24, 16, 4, fill=GOLDD, opacity=0.6))
        S.append(rect(t, -11, -22, 22, 46, fill=SNOW, stroke=OUT, width=2.5))
        S.append(rect(t, 3, -20, 6, 42, fill=SNOWSH, opacity=0.8))
        S.append(path(t, 'M -11 -20 Q -6 -12 -2 -20 Q 2 -8 6 -20 L 11 -20 L 11 -22 L -11 -22 Z', fill=WHITE))
        S.append(ell(t, 0, -22, 11, 3, fill=WHITE, stroke=OUT, width=2))
        S.append(path(t, 'M 0 -23 Q 2 -29 0 -33', stroke=OUT, width=2.5))
        S.append(rect(t, -11, 4, 22, 5, fill=BERRY, opacity=0.85))
    elif n == 27:  # matchbox with one match on top
        Y, YD = GOLDL, GOLD
        S.append(poly(t, [-30, -6, 24, -6, 34, -14, -20, -14], fill=YD, stroke=OUT, width=2.5))
        S.append(poly(t, [24, -6, 34, -14, 34, 10, 24, 18], fill=BERRY, stroke=OUT, width=2.5))
        S.append(path(t, 'M 27 -4 L 31 -8 M 27 2 L 31 -2 M 27 8 L 31 4', stroke=BERRYD, width=1.5))
        S.append(rect(t, -30, -6, 54, 24, fill=Y, stroke=OUT, width=2.5))
        S.append(poly(t, star_pts(-3, 6, 8, 3.5), fill=FLAME, stroke=OUT, width=1.5))
        S.append(rect(t, -28, 12, 50, 4, fill=YD, opacity=0.6))
        S.append(path(t, 'M -32 -22 L 18 -30', stroke=OUT, width=5.5))
        S.append(path(t, 'M -32 -22 L 18 -30', stroke=WOODL, width=3))
        S.append(ell(t, 21, -30.5, 5.5, 4.5, fill=BERRY, stroke=OUT, width=1.5))
    elif n == 28:  # two logs tied with twine
        for (y, x0) in ((6, -30), (-12, -26)):
            S.append(rrect(t, x0, y - 9, 58, 18, 8, fill=WOOD, stroke=OUT, width=2.5))
            S.append(path(t, f'M {x0 + 10} {y - 2} L {x0 + 40} {y - 3} M {x0 + 16} {y + 4} L {x0 + 46} {y + 3}', stroke=WOODD, width=1.5))
            S.append(ell(t, x0 + 56, y, 7, 9, fill='#d7a86e', stroke=OUT, width=2.5))
            S.append(ell(t, x0 + 56, y, 3.5, 4.5, stroke=WOOD, width=1.5))
        S.append(ell(t, -4, 26, 28, 4, fill=BLACK, opacity=0.0))
        S.append(path(t, 'M -4 -22 Q -8 -4 -4 16 M 12 -22 Q 8 -4 12 16', stroke='#e0c48f', width=3))
        S.append(path(t, 'M -4 16 Q 4 24 12 16', stroke='#e0c48f', width=2.5))
    elif n == 29:  # pine cone
        Cn, CnD, CnL = '#7b5233', '#5a3a22', '#a0714a'
        S.append(path(t, 'M 0 -32 C 22 -24 26 6 10 28 Q 0 36 -10 28 C -26 6 -22 -24 0 -32 Z', fill=CnD, stroke=OUT, width=2.5))
        for row in range(6):
            y = -22 + row * 9
            half = 5 + 12 * math.sin(math.pi * (row + 1) / 7.5)
            k = 3 if row % 2 == 0 else 2
            xs = [(-half + (2 * half) * (i + 0.5) / k) for i in range(k)]
            for x in xs:
                S.append(path(t, f'M {P(x - 6, y)} Q {P(x, y + 9)} {P(x + 6, y)} Q {P(x, y + 3)} {P(x - 6, y)} Z',
                              fill=Cn, stroke=OUT, width=1.2))
                S.append(path(t, f'M {P(x - 3, y + 2)} Q {P(x, y + 5)} {P(x + 3, y + 2)}', stroke=CnL, width=1.2))
        S.append(path(t, 'M 0 -32 Q 4 -38 10 -36', stroke=WOODD, width=3))
        S += [path(t, leaf_d(8, -36, 12, -30), fill=HOLLY, stroke=OUT, width=1.2)]
    elif n == 30:  # big silver key with a red ribbon
        S.append(poly(t, [-4, -4, 36, -4, 36, 4, 33, 4, 33, 16, 27, 16, 27, 10, 22, 10, 22, 16, 16, 16, 16, 4, -4, 4],
                      fill=SILVER, stroke=OUT, width=2.5))
        S.append(rect(t, 0, -3, 34, 2, fill=WHITE, opacity=0.7))
        bumps = []
        for i in range(6):
            x, y = pt_on(-20, 0, 16, -90 + 60 * i)
            bumps.append(ell(t, x, y, 5.5, fill=SILVER, stroke=OUT, width=2))
        S += bumps
        S.append(path(t, ring_d(-20, 0, 15, 6), fill=SILVER, stroke=OUT, width=2.5))
        S.append(path(t, flake_d(5, twigs=False), stroke=SILVERD, width=0))
        S.append(path(t, 'M -20 -16 C -30 -30 -10 -36 -12 -24 Z', fill=BERRY, stroke=OUT, width=2))
        S.append(path(t, 'M -20 -16 C -8 -34 6 -24 -6 -18 Z', fill=BERRY, stroke=OUT, width=2))
        S.append(path(t, 'M -20 -16 L -28 -2 L -24 -2 L -20 -12 L -14 2 L -11 0 Z', fill=BERRYD, stroke=OUT, width=1.5))
    return S


ITEM_FRAMES = {14: 2, 16: 2, 17: 2, 21: 2, 25: 3}


def build_items():
    # small children of the icons that show progress
    sym('l1Item16Nose', [ell(I, 0, 0, 4, fill=SNOWSH, stroke='#b0bec5', width=1, frames=1),
                         ell(I, 0, 0, 5, 4, fill=WOODD, stroke=OUT, width=1.5, frames=2),
                         ell(I, -1.5, -1.5, 1.5, fill=WOODL, frames=2)], frames=2, stops='all')
    sym('l1Item16Scarf', [path(I, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill='#283593', stroke=OUT, width=1.5, frames=2),
                          path(I, 'M 6 4 L 12 18 L 6 19 L 2 6 Z', fill='#283593', stroke=OUT, width=1.5, frames=2),
                          rect(I, -8, -0.5, 4, 6, fill=SNOW, frames=2), rect(I, 4, 0, 4, 6, fill=SNOW, frames=2)],
        frames=2, stops='all')
    sym('l1Item16Hat', [ell(I, 0, 8, 14, 3.5, fill='#263238', stroke=OUT, width=1.5, frames=2),
                        rect(I, -8, -8, 16, 16, fill='#263238', stroke=OUT, width=1.5, frames=2),
                        rect(I, -8, 2, 16, 4, fill=BERRY, frames=2)], frames=2, stops='all')
    minis = {1: '#e53935', 2: '#283593', 3: '#8e24aa'}
    for k, c in minis.items():
        sym(f'l1Item17Socket{k}', [ell(I, 0, 0, 7.5, fill='#4a0d0d', stroke=GOLD, width=1.5),
                                   ell(I, 0, 0, 5.5, fill=c, stroke=OUT, width=1, frames=2),
                                   ell(I, -2, -2, 1.8, fill=WHITE, opacity=0.7, frames=2)], frames=2, stops='all')
    for n in range(1, 31):
        frames = ITEM_FRAMES.get(n, 1)
        kids = []
        if n == 16:
            kids = [child('l1Item16Nose', 0, -10, name='e1'), child('l1Item16Scarf', 0, 2, name='e2'),
                    child('l1Item16Hat', 4, -36, name='e3')]
        if n == 17:
            kids = [child(f'l1Item17Socket{k}', -20 + (k - 1) * 20, 8, name=f'jj{k}') for k in (1, 2, 3)]
        sym(f'l1Item{n}', [item_hit()] + draw_item(n), kids, frames=frames,
            stops='all' if frames > 1 else None)

# ================================================================ HUD, blocker, panels, banner
SLOT_X = [380 + 86 * i for i in range(5)]
SLOT_Y = 560
PREV_X, NEXT_X = 303, 797


def disc(t, r, base, light, frames=None):
    return [ell(t, 0, 5, r, r * 0.96, fill=BLACK, opacity=0.25, frames=frames),
            ell(t, 0, 0, r, fill=base, stroke=OUT, width=3, frames=frames),
            ell(t, 0, -3, r - 6, r - 7, fill=light, frames=frames),
            path(t, f'M {P(-(r - 14), -r * 0.3)} Q {P(0, -r * 0.95)} {P(r - 14, -r * 0.3)} Q {P(0, -r * 0.55)} {P(-(r - 14), -r * 0.3)} Z',
                 fill=WHITE, opacity=0.22, frames=frames)]


def turn_arrow(t, direction):
    """A curved arrow that swings round: the room turns to its other wall."""
    s = direction
    d = f'M {P(-18 * s, 12)} C {P(-26 * s, -10)} {P(-6 * s, -24)} {P(12 * s, -16)}'
    head = [16 * s, -28, 24 * s, -8, 4 * s, -6]
    return [path(t, d, stroke=OUT, width=15), poly(t, head, fill=OUT, stroke=OUT, width=5),
            path(t, d, stroke=SNOW, width=9), poly(t, head, fill=SNOW)]


def build_hud():
    sym('l1Blocker', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0)],
        note='Takes every touch on the room while it is shown; draws nothing.')
    # slot marker: a recess in the tray, origin at the slot centre
    sym('l1SlotMarker', [rrect(I, -40, -40, 80, 80, 14, fill=WOODD, stroke=OUT, width=2.5),
                         rrect(I, -35, -35, 70, 70, 11, fill='#4e3019'),
                         rrect(I, -35, -35, 70, 70, 11, stroke=CREAM, width=1.5, opacity=0.35),
                         path(I, 'M -33 28 Q 0 34 33 28 L 33 33 L -33 33 Z', fill=WOODL, opacity=0.35)])
    arrow_r = [-14, -18, 14, 0, -14, 18]
    sym('l1InvNext', disc(I, 33, GOLDD, GOLD) + [poly(I, [-10, -16, 14, 0, -10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    sym('l1InvPrev', disc(I, 33, GOLDD, GOLD) + [poly(I, [10, -16, -14, 0, 10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    sym('l1InvCover', [ell(I, 0, 0, 35, fill=NAVY, opacity=0.45)],
        note='Lies over a disabled paging arrow and takes its press.')
    tray = [rrect(I, 258, 515, 584, 90, 22, fill=BLACK, opacity=0.25),
            rrect(I, 262, 513, 576, 87, 20, fill=WOOD, stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, fill=WOOD2),
            path(I, 'M 280 528 Q 420 522 560 528 Q 700 534 820 526', stroke=WOODL, width=2, opacity=0.6),
            path(I, 'M 276 590 Q 420 584 600 590 Q 720 596 826 588', stroke=WOODD, width=2, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=HOLLY, stroke=OUT, width=1.5))
    kids = []
    for i in range(1, 31):
        if i <= 5:
            x, y = SLOT_X[i - 1], SLOT_Y
        else:
            x, y = 1250 + 86 * (i - 6), SLOT_Y
        kids.append(child('l1SlotMarker', x, y, name=f'pos{i}'))
    for n in range(1, 31):
        kids.append(child(f'l1Item{n}', 40 + 34 * (n - 1), -300, name=f'obj{n}'))
    kids.append(child('l1InvNext', NEXT_X, SLOT_Y, name='next_inv', alpha=0.5))
    kids.append(child('l1InvPrev', PREV_X, SLOT_Y, name='prev_inv', alpha=0.5))
    kids.append(child('l1InvCover', NEXT_X, SLOT_Y, name='next_hit'))
    kids.append(child('l1InvCover', PREV_X, SLOT_Y, name='prev_hit'))
    sym('l1Strip', tray, kids,
        note='The inventory tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')

    # back: a U-turn arrow on a gold disc
    back = disc(I, 40, GOLDD, GOLD)
    d = 'M 16 14 L 16 -2 C 16 -18 -8 -18 -8 -2 L -8 4'
    back += [path(I, d, stroke=OUT, width=15), poly(I, [-22, 0, 6, 0, -8, 20], fill=OUT, stroke=OUT, width=5),
             path(I, d, stroke=SNOW, width=9), poly(I, [-20, 2, 4, 2, -8, 17], fill=SNOW)]
    sym('l1BackButton', back)
    sym('l1TurnRight', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, 1))
    sym('l1TurnLeft', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, -1))

    # panel frame and close button
    sym('l1CloseButton', [ell(I, 0, 4, 34, fill=BLACK, opacity=0.25),
                          ell(I, 0, 0, 34, fill=BERRYD, stroke=OUT, width=3),
                          ell(I, 0, -2, 28, fill=BERRY),
                          path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=OUT, width=11),
                          path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=SNOW, width=6)])

    # the level-complete banner: an open door with light, stars and holly, no words
    b = [rrect(I, -300, -150, 600, 300, 40, fill=BLACK, opacity=0.3),
         rrect(I, -296, -156, 592, 300, 38, fill=NAVY, stroke=OUT, width=4),
         rrect(I, -280, -140, 560, 268, 30, stroke=GOLD, width=5),
         rrect(I, -270, -130, 540, 248, 26, fill='#24407a')]
    for i in range(9):
        a = -90 + (i - 4) * 18
        x1, y1 = pt_on(0, 40, 260, a)
        b.append(path(I, f'M 0 40 L {P(x1 - 14, y1)} L {P(x1 + 14, y1)} Z', fill=GOLDL, opacity=0.18))
    b += [rrect(I, -62, -70, 124, 170, 10, fill=WOODD, stroke=OUT, width=4),
          rect(I, -50, -58, 100, 158, fill=GOLDL),
          rect(I, -50, -58, 100, 158, fill=WHITE, opacity=0.4),
          poly(I, [-50, -58, -86, -74, -86, 116, -50, 100], fill=BERRY, stroke=OUT, width=4),
          ell(I, -76, 24, 5, fill=GOLD, stroke=OUT, width=2),
          path(I, 'M -50 100 L 50 100 L 70 128 L -70 128 Z', fill=SNOW, opacity=0.9)]
    for (x, y, R) in ((-170, -40, 40), (170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        b.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        b.append(poly(I, star_pts(x, y, R, R * 0.42), fill=GOLD, stroke=OUT, width=3))
        b.append(poly(I, star_pts(x, y - 2, R * 0.65, R * 0.28), fill=GOLDL))
    for (x, y) in ((-220, 70), (220, 70), (-150, 90), (150, 90)):
        b.append(path(I, flake_d(14, twigs=False), stroke=SNOW, width=3))
        b[-1] = path(T(x, y), flake_d(14, twigs=False), stroke=SNOW, width=3)
    b += holly_sprig(T(-240, -110), 0, 0, 1.6) + holly_sprig(T(240, -110), 0, 0, 1.6)
    sym('l1Banner', b, note='Slides in over the room when the front door opens.')

# ================================================================ the room, wall A ("s1")
# All room furniture is drawn in room units (one unit is one stage pixel of the main views) in a
# transform t, so a close-up is the very same drawing seen through a zoom.

def zoomT(fx, fy, z, cx=548, cy=270):
    return T(cx - fx * z, cy - fy * z, z)


def wallpaper(t, x0, y0, x1, y1):
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=WALL)]
    x = x0 + 22
    while x < x1:
        out.append(rect(t, x - 7, y0, 14, y1 - y0, fill=WALLP))
        x += 44
    rnd = random.Random(int(x0 * 7 + y0))
    yy = y0 + 30
    row = 0
    while yy < y1 - 10:
        x = x0 + (0 if row % 2 else 22)
        while x < x1:
            cx, cy = x, yy
            out.append(path(t, f'M {P(cx, cy - 6)} L {P(cx + 4, cy)} L {P(cx, cy + 6)} L {P(cx - 4, cy)} Z',
                            fill=WALLL, opacity=0.55))
            x += 44
        yy += 46
        row += 1
    return out


def floor_planks(t, x0, y0, x1, y1):
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=FLOOR)]
    y = y0 + 16
    i = 0
    while y < y1:
        out.append(rect(t, x0, y, x1 - x0, 2.5, fill=FLOORD, opacity=0.7))
        off = (i * 137) % 180
        x = x0 + off
        while x < x1:
            out.append(rect(t, x, y - 16 + 2.5, 2, 13.5, fill=FLOORD, opacity=0.5))
            x += 180
        y += 18
        i += 1
    out.append(rect(t, x0, y0, x1 - x0, 6, fill=BLACK, opacity=0.18))
    return out


def crown_molding(t, x0, x1):
    return [rect(t, x0, 0, x1 - x0, 16, fill=TRIM, stroke=OUT, width=2),
            rect(t, x0, 12, x1 - x0, 4, fill=CREAMD)]


def baseboard(t, x0, x1, y=505):
    return [rect(t, x0, y - 16, x1 - x0, 16, fill=TRIM, stroke=OUT, width=2), rect(t, x0, y - 5, x1 - x0, 5, fill=CREAMD)]


def garland(t, x0, x1, y, sag=22, seed=3):
    out = []
    n = max(2, int((x1 - x0) / 150))
    step = (x1 - x0) / n
    cols = [BERRY, GOLD, '#1e88e5']
    for i in range(n):
        a = x0 + i * step
        b = a + step
        d = f'M {P(a, y)} Q {P((a + b) / 2, y + sag * 2)} {P(b, y)}'
        out.append(path(t, d, stroke=HOLLYD, width=7))
        out.append(path(t, d, stroke=HOLLY, width=4))
        for j in range(1, 8):
            u = j / 8
            px = a + (b - a) * u
            py = y + sag * 2 * 2 * u * (1 - u)
            ang = (j * 67 + i * 31) % 360
            out.append(path(t, leaf_d(px, py, 11, ang), fill=HOLLY if j % 2 else HOLLYD, stroke=OUT, width=1))
        mx, my = (a + b) / 2, y + sag
        c = cols[i % 3]
        out.append(rect(t, mx - 3, my + 2, 6, 4, fill=GOLD, stroke=OUT, width=1))
        out.append(ell(t, mx, my + 13, 8, fill=c, stroke=OUT, width=1.5))
        out.append(ell(t, mx - 3, my + 10, 2.5, fill=WHITE, opacity=0.6))
        out += holly_sprig(t, a, y, 0.8)
    out += holly_sprig(t, x1, y, 0.8)
    return out


# ---------------------------------------------------------------- the front door (room anchor 175, 505)
def night_view(t, x0, y0, x1, y1, seed=5):
    out = [rect(t, x0, y0, x1 - x0, y1 - y0, fill=NIGHT)]
    out.append(rect(t, x0, y0 + (y1 - y0) * 0.5, x1 - x0, (y1 - y0) * 0.5, fill=NAVY, opacity=0.6))
    rnd = random.Random(seed)
    for _ in range(int((x1 - x0) * (y1 - y0) / 900) + 3):
        x = x0 + (x1 - x0) * rnd.random()
        y = y0 + (y1 - y0) * 0.7 * rnd.random()
        out.append(ell(t, x, y, 1.2 + rnd.random() * 1.3, fill=SNOW, opacity=0.5 + 0.4 * rnd.random()))
    h = y1 - y0
    out.append(path(t, f'M {P(x0, y1 - h * 0.22)} Q {P((x0 + x1) / 2, y1 - h * 0.34)} {P(x1, y1 - h * 0.24)} L {P(x1, y1)} L {P(x0, y1)} Z',
                    fill=SNOW))
    out.append(path(t, f'M {P(x0, y1 - h * 0.1)} Q {P((x0 + x1) / 2, y1 - h * 0.16)} {P(x1, y1 - h * 0.08)} L {P(x1, y1)} L {P(x0, y1)} Z',
                    fill=SNOWSH))
    return out


def door_shapes(t, state):
    """Front door, origin at the middle of its sill. state 1 shut, 2 key in, 3 ajar, 4 open."""
    R, RD, RL = '#b3261e', '#7f1a14', '#d84b3f'
    out = [rect(t, -80, -412, 160, 412, fill=TRIM, stroke=OUT, width=2.5),
           rect(t, -80, -412, 160, 10, fill=CREAMD),
           rect(t, -66, -398, 132, 398, fill='#3b2414')]
    if state == 4:
        out += night_view(t, -66, -398, 66, 0, seed=11)
        for (x, h) in ((-40, 90), (20, 120), (50, 70)):
            out.append(poly(t, [x, -110 - h, x + 24, -100, x - 24, -100], fill=HOLLYD, stroke=OUT, width=1.5))
            out.append(poly(t, [x, -110 - h * 0.6, x + 28, -80, x - 28, -80], fill=HOLLYD, stroke=OUT, width=1.5))
        out.append(path(t, 'M -66 0 L -66 -398 L -96 -420 L -96 22 Z', fill=R, stroke=OUT, width=2.5))
        out.append(path(t, 'M -86 -380 L -76 -372 L -76 -40 L -86 -30 Z', fill=RD, opacity=0.5))
        out.append(poly(t, [-60, 0, 60, 0, 90, 40, -90, 40], fill=GOLDL, opacity=0.35))
        return out
    if state == 3:
        out += night_view(t, -66, -398, 66, 0, seed=11)
        out.append(path(t, 'M -66 0 L -66 -398 L 24 -380 L 24 -14 Z', fill=R, stroke=OUT, width=2.5))
        out.append(path(t, 'M -52 -350 L 10 -338 L 10 -230 L -52 -236 Z', fill=RD, stroke=OUT, width=1.5))
        out.append(path(t, 'M -52 -190 L 10 -184 L 10 -40 L -52 -36 Z', fill=RD, stroke=OUT, width=1.5))
        out.append(ell(t, 14, -196, 6, 8, fill=GOLD, stroke=OUT, width=1.5))
        out.append(poly(t, [24, -14, 66, 0, 110, 40, 30, 40], fill=GOLDL, opacity=0.3))
        return out
    out.append(rect(t, -64, -396, 128, 396, fill=R, stroke=OUT, width=2.5))
    out.append(rect(t, -60, -392, 10, 388, fill=RL, opacity=0.5))
    # arched window in the top of the door
    out.append(path(t, 'M -40 -250 L -40 -330 Q 0 -380 40 -330 L 40 -250 Z', fill=TRIM, stroke=OUT, width=2))
    out += [path(t, 'M -32 -258 L -32 -326 Q 0 -366 32 -326 L 32 -258 Z', fill=NIGHT)]
    out.append(path(t, 'M -32 -275 Q 0 -290 32 -278 L 32 -258 L -32 -258 Z', fill=SNOW))
    for (x, y) in ((-18, -330), (10, -345), (20, -312), (-8, -300)):
        out.append(ell(t, x, y, 1.8, fill=SNOW))
    out.append(path(t, 'M 0 -364 L 0 -258 M -32 -305 L 32 -305', stroke=TRIM, width=4))
    # lower panels
    out.append(rrect(t, -48, -226, 96, 90, 6, fill=RD, stroke=OUT, width=1.5))
    out.append(rrect(t, -48, -116, 96, 96, 6, fill=RD, stroke=OUT, width=1.5))
    out.append(rrect(t, -42, -220, 84, 8, 3, fill=RL, opacity=0.4))
    # wreath
    for i in range(14):
        x, y = pt_on(0, -180, 26, i * 360 / 14)
        out.append(path(t, leaf_d(x, y, 13, i * 360 / 14 + 100), fill=HOLLY if i % 2 else HOLLYD, stroke=OUT, width=1))
    for i in range(5):
        x, y = pt_on(0, -180, 26, 30 + i * 72)
        out.append(ell(t, x, y, 3.5, fill=BERRY, stroke=OUT, width=1))
    out.append(path(t, 'M -8 -156 L 0 -150 L 8 -156 L 12 -140 L 0 -148 L -12 -140 Z', fill=BERRY, stroke=OUT, width=1.2))
    # handle and keyhole plate
    out.append(rrect(t, 40, -206, 16, 44, 6, fill=GOLD, stroke=OUT, width=2))
    out.append(ell(t, 48, -196, 5.5, fill=GOLDL, stroke=OUT, width=1.5))
    out.append(ell(t, 48, -176, 3, fill=OUT))
    out.append(poly(t, [46, -175, 50, -175, 51, -167, 45, -167], fill=OUT))
    if state == 2:
        kt = t.sub(66, -172, 0.55)
        out += draw_item(30, kt)
    return out


# ---------------------------------------------------------------- wall shelf with pegs (room anchor 302, 112)
def hat_shapes(t, x, y, s=1.0):
    """A red bobble hat hanging from a peg at (x, y)."""
    H, HD = BERRY, BERRYD
    out = [path(t, f'M {P(x - 16 * s, y + 38 * s)} Q {P(x - 16 * s, y + 4 * s)} {P(x, y + 2 * s)} Q {P(x + 16 * s, y + 4 * s)} {P(x + 16 * s, y + 38 * s)} Z',
                fill=H, stroke=OUT, width=2),
           path(t, f'M {P(x - 8 * s, y + 10 * s)} L {P(x - 9 * s, y + 36 * s)} M {P(x, y + 6 * s)} L {P(x, y + 36 * s)} M {P(x + 8 * s, y + 10 * s)} L {P(x + 9 * s, y + 36 * s)}',
                stroke=HD, width=1.5),
           rrect(t, x - 19 * s, y + 32 * s, 38 * s, 12 * s, 5 * s, fill=SNOW, stroke=OUT, width=2),
           ell(t, x, y + 1 * s, 8 * s, fill=SNOW, stroke=OUT, width=2)]
    if t.k > 2:
        out.append(path(t, f'M {P(x - 14 * s, y + 24 * s)} Q {P(x, y + 20 * s)} {P(x + 14 * s, y + 24 * s)}', stroke=SNOW, width=3))
    return out


def peg_shelf_shapes(t, with_crystal=True):
    out = [shadow(t, 0, 4, 40, 3),
           rect(t, -42, -8, 84, 8, fill=WOOD2, stroke=OUT, width=2),
           poly(t, [-34, 0, -26, 0, -30, 12], fill=WOOD, stroke=OUT, width=1.5),
           poly(t, [34, 0, 26, 0, 30, 12], fill=WOOD, stroke=OUT, width=1.5),
           rrect(t, -42, 20, 84, 10, 3, fill=WOOD, stroke=OUT, width=2),
           ell(t, -20, 28, 4, fill=WOODD, stroke=OUT, width=1.5),
           ell(t, 20, 28, 4, fill=WOODD, stroke=OUT, width=1.5)]
    if with_crystal:
        out += draw_item(18, t.sub(-16, -16, 0.22))
    # a little snow globe as decoration
    out += [ell(t, 20, -16, 9, fill=ICE, stroke=OUT, width=1.5), rect(t, 12, -9, 16, 5, fill=WOOD, stroke=OUT, width=1.5),
            ell(t, 18, -18, 3, fill=SNOW)]
    return out


def cap_shapes(t, state):
    """The hat on its peg: state 1 hangs on the right peg (over the corkscrew), 2 moved to the left peg."""
    if state == 1:
        return hat_shapes(t, 20, 30, 1.0)
    return hat_shapes(t, -20, 30, 1.0)


# ---------------------------------------------------------------- notice board (room anchor 304, 255)
def notice_board_shapes(t):
    out = [rect(t, -46, -48, 92, 96, fill=WOOD, stroke=OUT, width=2.5),
           rect(t, -40, -42, 80, 84, fill='#c79a5f'),
           ]
    rnd = random.Random(9)
    for _ in range(40):
        out.append(ell(t, -38 + 76 * rnd.random(), -40 + 80 * rnd.random(), 0.9, fill=WOODD, opacity=0.5))
    # a child's drawing of a snowman
    out += [rect(t, -36, -38, 30, 36, fill=SNOW, stroke=OUT, width=1.2),
            ell(t, -21, -12, 7, fill=SNOW, stroke=NAVY, width=1.2), ell(t, -21, -24, 5, fill=SNOW, stroke=NAVY, width=1.2),
            rect(t, -25, -33, 8, 4, fill=NAVY), path(t, 'M -21 -23 L -16 -22', stroke=FLAME, width=1.2),
            ell(t, -21, -40, 2, fill=BERRY, stroke=OUT, width=0.8)]
    # a photo of a little house
    out += [rect(t, 2, -36, 30, 26, fill=SNOW, stroke=OUT, width=1.2), rect(t, 5, -33, 24, 18, fill=ICE),
            poly(t, [10, -21, 17, -28, 24, -21], fill=BERRY), rect(t, 12, -21, 10, 6, fill=WOOD2),
            ell(t, 17, -38, 2, fill=GOLD, stroke=OUT, width=0.8)]
    # a paper snowflake
    out += [path(t.sub(-30, 30), flake_d(8, twigs=False), stroke=SNOW, width=3), ell(t, -30, 21, 2, fill=HOLLY, stroke=OUT, width=0.8)]
    return out


# ---------------------------------------------------------------- flower pot (room anchor 306, 505)
def flower_pot_shapes(t, state):
    T_, TD = '#c0663c', '#9a4a28'
    out = [shadow(t, 0, 0, 34, 5)]
    stem = '#558b2f'
    if state >= 3:
        h = 70 if state == 3 else 95
        out.append(path(t, f'M 0 -50 Q -4 {-50 - h * 0.5} 0 {-50 - h}', stroke=OUT, width=6))
        out.append(path(t, f'M 0 -50 Q -4 {-50 - h * 0.5} 0 {-50 - h}', stroke=stem, width=3.5))
        out.append(path(t, leaf_d(-1, -70, 30, 200), fill=HOLLY, stroke=OUT, width=1.5))
        out.append(path(t, leaf_d(1, -84, 28, -25), fill=HOLLY, stroke=OUT, width=1.5))
        if state == 3:
            out.append(path(t, 'M 0 -112 C -10 -124 -6 -140 0 -146 C 6 -140 10 -124 0 -112 Z', fill='#e57373', stroke=OUT, width=1.5))
            out.append(path(t, 'M 0 -114 C -5 -124 -3 -136 0 -140', stroke=HOLLY, width=2))
        else:
            for i in range(6):
                a = -90 + i * 60
                x, y = pt_on(0, -145, 24, a)
                out.append(path(t, leaf_d(0, -145, 34, a), fill=BERRY, stroke=OUT, width=1.5))
            for i in range(6):
                a = -60 + i * 60
                out.append(path(t, leaf_d(0, -145, 22, a), fill='#e53935', stroke=OUT, width=1.2))
            out.append(ell(t, 0, -145, 12, fill=GOLDL, stroke=OUT, width=1.5))
    else:
        out.append(path(t, 'M 0 -50 Q -2 -60 0 -68', stroke=OUT, width=5))
        out.append(path(t, 'M 0 -50 Q -2 -60 0 -68', stroke=stem, width=3))
        out.append(path(t, leaf_d(0, -66, 12, 210), fill=HOLLY, stroke=OUT, width=1.2))
        out.append(path(t, leaf_d(0, -66, 12, -30), fill=HOLLY, stroke=OUT, width=1.2))
    out += [path(t, 'M -28 -44 L 28 -44 L 22 0 L -22 0 Z', fill=T_, stroke=OUT, width=2.5),
            path(t, 'M -26 -24 L 26 -24 L 22 0 L -22 0 Z', fill=TD, opacity=0.5),
            rrect(t, -34, -56, 68, 14, 4, fill=T_, stroke=OUT, width=2.5),
            ell(t, 0, -55, 30, 4, fill='#5d4037'),
            path(t, 'M -20 -38 L -17 -8', stroke=WHITE, width=3, opacity=0.25)]
    if t.k > 2:
        out += [path(t, 'M -14 -34 L 14 -34 M -10 -28 L 10 -28', stroke=TD, width=1.2, opacity=0.6)]
    if state == 2:
        out += draw_item(1, t.sub(46, -110, 0.75))
        for (x, y) in ((24, -90), (20, -76), (14, -66), (28, -72), (10, -80)):
            out.append(path(t, f'M {P(x, y - 5)} Q {P(x + 3, y)} {P(x, y + 3)} Q {P(x - 3, y)} {P(x, y - 5)} Z', fill=ICE, stroke=OUT, width=1))
    return out


# ---------------------------------------------------------------- bookcase (room anchor 457, 505)
def book_spines(t, x0, x1, ybot, seed):
    rnd = random.Random(seed)
    cols = [BERRY, HOLLY, NAVY, GOLDD, '#6a1b9a', '#1e88e5', WOODD]
    out = []
    x = x0
    while x < x1 - 6:
        w = 6 + rnd.random() * 6
        h = 40 + rnd.random() * 22
        c = cols[int(rnd.random() * len(cols))]
        out.append(rect(t, x, ybot - h, w, h, fill=c, stroke=OUT, width=1.2))
        out.append(rect(t, x + 1, ybot - h + 6, w - 2, 2, fill=GOLDL, opacity=0.7))
        x += w + 1
    return out


def toy_block(t, x, y, s, glyph, color):
    """A wooden cube, its front face showing one of the lock glyphs."""
    out = [poly(t, [x, y, x + s, y, x + s + s * 0.25, y - s * 0.25, x + s * 0.25, y - s * 0.25], fill=WOODL, stroke=OUT, width=1.5),
           poly(t, [x + s, y, x + s + s * 0.25, y - s * 0.25, x + s + s * 0.25, y + s * 0.75, x + s, y + s], fill=WOOD, stroke=OUT, width=1.5),
           rect(t, x, y, s, s, fill=CREAM, stroke=OUT, width=1.5)]
    out += glyph_shapes(t.sub(x + s / 2, y + s / 2, s / 80.0), glyph, color)
    return out


def closed_book_shapes(t):
    """The red story book lying on the shelf (room anchor 404, 270)."""
    return [shadow(t, 0, 0, 38, 3),
            rect(t, -36, -12, 72, 12, fill=CREAM, stroke=OUT, width=1.5),
            path(t, 'M -34 -8 L 34 -8 M -34 -4 L 34 -4', stroke=CREAMD, width=1),
            rrect(t, -38, -18, 76, 8, 2, fill=BERRY, stroke=OUT, width=2),
            rrect(t, -38, -2, 76, 4, 1.5, fill=BERRYD, stroke=OUT, width=1.5),
            poly(t, star_pts(0, -14, 4, 1.8), fill=GOLDL)]


def cookie_jar_shapes(t, state):
    """Glass cookie jar (room anchor 505, 270): 1 lid on, 2 lid off beside it."""
    out = [shadow(t, 0, 0, 22, 3),
           path(t, 'M -18 -44 L 18 -44 Q 24 -40 24 -30 L 24 -6 Q 24 0 16 0 L -16 0 Q -24 0 -24 -6 L -24 -30 Q -24 -40 -18 -44 Z',
                fill='#d6eef5', stroke=OUT, width=2)]
    for (x, y) in ((-12, -10), (4, -12), (14, -8), (-4, -22), (10, -26), (-14, -30)):
        out.append(ell(t, x, y, 7, 5.5, fill=WOOD2, stroke=OUT, width=1))
        out.append(ell(t, x - 2, y - 1, 1.2, fill=WOODD))
        out.append(ell(t, x + 2, y + 1, 1.2, fill=WOODD))
    out.append(path(t, 'M -18 -40 L -18 -8', stroke=WHITE, width=3, opacity=0.5))
    out.append(rect(t, -24, -20, 48, 6, fill=BERRY, opacity=0.85))
    lid = [rrect(t, -20, -52, 40, 9, 3, fill=BERRY, stroke=OUT, width=2), ell(t, 0, -55, 6, 4, fill=BERRYD, stroke=OUT, width=1.5)]
    if state == 1:
        out += lid
    else:
        out.append(ell(t, 0, -44, 18, 3, fill=WOODD, opacity=0.6))
        out += [poly(t, [-22, -58, 16, -70, 19, -62, -19, -50], fill=BERRY, stroke=OUT, width=2),
                ell(t, -2, -66, 6, 4, fill=BERRYD, stroke=OUT, width=1.5)]
    return out


def toy_shop_shapes(t, state, show_car=False):
    """A wooden toy shop (room anchor 418, 357): 1 shutter down, 2 shutter up showing its shelves."""
    out = [shadow(t, 0, 0, 46, 4),
           poly(t, [-48, -52, 0, -76, 48, -52], fill=BERRY, stroke=OUT, width=2),
           path(t, 'M -44 -54 Q 0 -80 44 -54', stroke=SNOW, width=4),
           rect(t, -42, -52, 84, 52, fill=CREAM, stroke=OUT, width=2),
           rect(t, -34, -44, 68, 34, fill='#3e2723', stroke=OUT, width=1.5)]
    # striped awning
    for i in range(6):
        x = -42 + i * 14
        out.append(path(t, f'M {P(x, -52)} L {P(x + 14, -52)} L {P(x + 14, -44)} Q {P(x + 7, -38)} {P(x, -44)} Z',
                        fill=BERRY if i % 2 == 0 else SNOW, stroke=OUT, width=1))
    if state == 1:
        out.append(rect(t, -34, -40, 68, 30, fill=HOLLY, stroke=OUT, width=1.5))
        for y in (-34, -28, -22, -16):
            out.append(path(t, f'M -34 {y} L 34 {y}', stroke=HOLLYD, width=1.5))
        out.append(rrect(t, -6, -15, 12, 4, 2, fill=GOLD, stroke=OUT, width=1))
    else:
        out.append(rect(t, -34, -44, 68, 6, fill=HOLLY, stroke=OUT, width=1.5))
        out.append(rect(t, -34, -24, 68, 3, fill=WOOD2))
        for (x, c) in ((-26, '#1e88e5'), (-16, GOLD), (20, '#ab47bc'), (28, HOLLY)):
            out.append(rrect(t, x - 4, -34, 8, 10, 2, fill=c, stroke=OUT, width=0.8))
        out.append(ell(t, -22, -16, 5, fill=BERRY, stroke=OUT, width=0.8))
        out.append(rect(t, 18, -20, 10, 10, fill=GOLDL, stroke=OUT, width=0.8))
    out += [rect(t, -42, -10, 84, 10, fill=WOOD2, stroke=OUT, width=1.5)]
    return out


def tea_tray_shapes(t):
    """Tray with a teapot (room anchor 510, 357); the sugar pot stands on it separately."""
    out = [shadow(t, 0, 0, 38, 3), rrect(t, -36, -5, 72, 6, 2, fill=SILVER, stroke=OUT, width=1.5)]
    tx = -20
    out += [ell(t, tx, -20, 14, 12, fill='#1e88e5', stroke=OUT, width=2),
            path(t, f'M {tx - 13} -22 Q {tx - 20} -30 {tx - 22} -36 L {tx - 18} -38 Q {tx - 15} -28 {tx - 11} -26 Z', fill='#1e88e5', stroke=OUT, width=1.5),
            path(t, ring_d(tx + 14, -20, 7, 3.5), fill='#1e88e5', stroke=OUT, width=1.5),
            ell(t, tx, -32, 7, 3, fill='#1565c0', stroke=OUT, width=1.5), ell(t, tx, -36, 2.5, fill=GOLD, stroke=OUT, width=1),
            path(t, f'M {tx - 8} -24 Q {tx} -18 {tx + 8} -24', stroke=SNOW, width=2)]
    return out


def sugar_pot_shapes(t, state):
    """A little lidded pot (room anchor 530, 352): 1 lid on, 2 lid off and the button showing."""
    W_ = '#fff3e0'
    out = [path(t, 'M -12 -20 L 12 -20 Q 15 -10 11 0 L -11 0 Q -15 -10 -12 -20 Z', fill=W_, stroke=OUT, width=1.8),
           path(t, 'M -13 -12 Q 0 -8 13 -12', stroke=BERRY, width=2)]
    if t.k > 2:
        out += [ell(t, -6, -5, 1.5, fill=HOLLY), ell(t, 0, -4, 1.5, fill=BERRY), ell(t, 6, -5, 1.5, fill=HOLLY)]
    if state == 1:
        out += [ell(t, 0, -21, 13, 3.5, fill=W_, stroke=OUT, width=1.8), ell(t, 0, -25, 3, fill=BERRY, stroke=OUT, width=1.2)]
    else:
        out += [ell(t, 0, -20, 11, 3, fill='#5d4037')]
    return out


def toy_chest_shapes(t, state):
    """The toy chest in the bookcase's bottom niche (room anchor 458, 497): 1 shut, 2 lid lifting, 3 open."""
    B, BD, BL = '#1565c0', '#0d47a1', '#42a5f5'
    out = [shadow(t, 0, 0, 86, 4)]
    body = [rrect(t, -84, -62, 168, 62, 5, fill=B, stroke=OUT, width=2.5),
            rect(t, -82, -22, 164, 20, fill=BD, opacity=0.5),
            rect(t, -84, -62, 168, 6, fill=GOLD, stroke=OUT, width=1.2),
            rect(t, -70, -62, 8, 62, fill=GOLD, stroke=OUT, width=1.2),
            rect(t, 62, -62, 8, 62, fill=GOLD, stroke=OUT, width=1.2)]
    # the lock plate on the front, where the shape cells sit in the close-up
    plate = [rrect(t, -40, -52, 80, 26, 4, fill=GOLDD, stroke=OUT, width=1.5), rrect(t, -38, -50, 76, 22, 3, fill=GOLDL, opacity=0.6)]
    for i in range(3):
        plate.append(rrect(t, -33 + i * 24, -47, 18, 16, 2, fill=NAVY, stroke=OUT, width=0.8))
    stars = [poly(t, star_pts(-48, -36, 6, 2.6), fill=GOLDL), poly(t, star_pts(48, -36, 6, 2.6), fill=GOLDL)]
    if state == 1:
        out += [rrect(t, -88, -94, 176, 34, 8, fill=B, stroke=OUT, width=2.5),
                rect(t, -86, -70, 172, 8, fill=BD, opacity=0.5),
                rect(t, -88, -66, 176, 4, fill=GOLD)]
        out += body + plate + stars
    elif state == 2:
        out += [path(t, 'M -88 -66 L -84 -104 Q 0 -114 84 -104 L 88 -66 Z', fill=BD, stroke=OUT, width=2.5),
                rect(t, -84, -70, 168, 8, fill='#0b1d3a'),
                poly(t, [-70, -70, 70, -70, 60, -64, -60, -64], fill=GOLDL, opacity=0.5)]
        out += body + plate + stars
    else:
        out += [path(t, 'M -86 -84 L -80 -150 Q 0 -160 80 -150 L 86 -84 Z', fill=BD, stroke=OUT, width=2.5),
                path(t, 'M -74 -88 L -70 -140 Q 0 -148 70 -140 L 74 -88 Z', fill=B, opacity=0.6),
                path(t, 'M -84 -60 L -78 -92 L 78 -92 L 84 -60 Z', fill='#0b1d3a', stroke=OUT, width=2),
                path(t, 'M -76 -64 L -72 -86 L 72 -86 L 76 -64 Z', fill='#14284a'),
                # toys inside: a drum, a spinning top, a ball
                rect(t, -50, -84, 30, 18, fill=BERRY, stroke=OUT, width=1.5), ell(t, -35, -84, 15, 4, fill=CREAM, stroke=OUT, width=1.5),
                path(t, 'M -50 -80 L -20 -70 M -50 -70 L -20 -80', stroke=GOLDL, width=1.5),
                path(t, 'M 0 -96 L 14 -80 L 0 -66 L -14 -80 Z', fill=GOLD, stroke=OUT, width=1.5), rect(t, -1.5, -102, 3, 8, fill=OUT),
                ell(t, 38, -78, 12, fill='#1e88e5', stroke=OUT, width=1.5), path(t, 'M 27 -80 Q 38 -72 49 -80', stroke=SNOW, width=2)]
        out += body + plate + stars
    return out


def bookcase_shapes(t, chest=True, book=True, jar=True, shop=True, tray=True):
    W, WD, WL = WOOD, WOODD, WOOD2
    out = [shadow(t, 0, 0, 104, 6),
           rect(t, -95, -318, 190, 318, fill=W, stroke=OUT, width=2.5),
           rect(t, -86, -310, 172, 302, fill='#5a3a20')]
    out.append(rect(t, -86, -310, 172, 302, fill=BLACK, opacity=0.12))
    # crown board hides whatever lies on top
    out += [rect(t, -102, -336, 204, 20, fill=WL, stroke=OUT, width=2.5), rect(t, -102, -322, 204, 6, fill=WD, opacity=0.6)]
    for y in (-233, -148):
        out += [rect(t, -88, y, 176, 9, fill=WL, stroke=OUT, width=1.8), rect(t, -88, y + 6, 176, 3, fill=WD, opacity=0.5)]
    out += [rect(t, -100, -12, 200, 12, fill=WD, stroke=OUT, width=2)]
    # shelf 1: the book and the three blocks (left), books standing (right back)
    out += book_spines(t, 30, 86, -233, 4)
    if book:
        out += closed_book_shapes(t.sub(-55, -235))
    for i, g in enumerate(('B2', 'B3', 'B4')):
        out += toy_block(t, -12 + i * 11.5, -245, 10, g, NAVY)
    if jar:
        out += cookie_jar_shapes(t.sub(60, -235), 1)
    # shelf 2: toy shop (left), tea tray (right)
    if shop:
        out += toy_shop_shapes(t.sub(-39, -150), 1)
    if tray:
        out += tea_tray_shapes(t.sub(53, -150))
    # bottom niche: the toy chest
    if chest:
        out += toy_chest_shapes(t.sub(1, -12), 1)
    # side boards drawn last so contents sit inside
    out += [rect(t, -95, -318, 9, 318, fill=W, stroke=OUT, width=2), rect(t, 86, -318, 9, 318, fill=W, stroke=OUT, width=2),
            rect(t, -93, -316, 3, 314, fill=WOODL, opacity=0.5)]
    return out

# ---------------------------------------------------------------- lock glyphs (shared by cells and clues)
def glyph_shapes(t, g, color=None, edge=OUT):
    """One symbol drawn in a 64-unit box centred on t's origin."""
    c = color
    if g == 'A1':   # bell
        return [path(t, 'M -24 16 Q -22 -6 -16 -16 Q -10 -28 0 -28 Q 10 -28 16 -16 Q 22 -6 24 16 Q 28 20 24 22 L -24 22 Q -28 20 -24 16 Z',
                     fill=c or GOLD, stroke=edge, width=2.5),
                ell(t, 0, 26, 6, fill=c or GOLDD, stroke=edge, width=2),
                ell(t, 0, -30, 5, fill=c or GOLDD, stroke=edge, width=2),
                path(t, 'M -14 4 Q -12 -14 -4 -20', stroke=WHITE, width=3, opacity=0.5 if not c else 0.3)]
    if g == 'A2':   # candy cane
        d = 'M 8 30 L 8 -12 C 8 -30 -22 -30 -22 -12'
        out = [path(t, d, stroke=edge, width=17), path(t, d, stroke=c or SNOW, width=12)]
        if not c:
            for (x, y) in ((8, 24), (8, 10), (8, -4), (2, -22), (-14, -24)):
                out.append(path(t, f'M {P(x - 6, y + 4)} L {P(x + 6, y - 4)}', stroke=BERRY, width=4.5))
        return out
    if g == 'A3':   # gingerbread man
        body = ('M -6 -16 Q -22 -28 -8 -32 Q 0 -36 8 -32 Q 22 -28 6 -16 L 22 -12 Q 28 -8 22 -2 L 8 -4 L 18 24 Q 18 30 12 30 '
                'L 0 12 L -12 30 Q -18 30 -18 24 L -8 -4 L -22 -2 Q -28 -8 -22 -12 Z')
        out = [path(t, body, fill=c or '#b5651d', stroke=edge, width=2.5)]
        if not c:
            out += [ell(t, -4, -26, 2, fill=OUT), ell(t, 4, -26, 2, fill=OUT),
                    path(t, 'M -4 -21 Q 0 -18 4 -21', stroke=SNOW, width=1.5),
                    ell(t, 0, -8, 2.5, fill=BERRY), ell(t, 0, 0, 2.5, fill=HOLLY),
                    path(t, 'M -20 -7 L -14 -7 M 14 -7 L 20 -7 M -14 24 L -10 20 M 14 24 L 10 20', stroke=SNOW, width=1.5)]
        return out
    if g == 'B1':
        return [ell(t, 0, 0, 24, fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B2':
        return [poly(t, [0, -27, 27, 21, -27, 21], fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B3':
        return [rect(t, -22, -22, 44, 44, fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'B4':
        return [poly(t, [0, -29, 23, 0, 0, 29, -23, 0], fill=c or NAVY, stroke=edge, width=2.5)]
    if g == 'C1':   # crescent moon
        return [path(t, 'M 8 -27 C -18 -24 -24 16 4 26 C 14 29 22 26 26 20 C 2 20 -8 -6 8 -27 Z',
                     fill=c or GOLDL, stroke=edge, width=2.5)]
    if g == 'C2':   # mitten
        return [path(t, 'M -14 26 L -16 -2 Q -26 -6 -24 -14 Q -22 -22 -14 -16 L -14 -18 Q -14 -30 2 -30 Q 18 -30 18 -14 L 16 26 Z',
                     fill=c or BERRY, stroke=edge, width=2.5),
                rect(t, -17, 18, 36, 10, fill=c or SNOW, stroke=edge, width=2)]
    if g == 'C3':   # fir tree
        return [poly(t, [0, -30, 14, -10, 7, -10, 20, 8, 10, 8, 24, 22, -24, 22, -10, 8, -20, 8, -7, -10, -14, -10],
                     fill=c or HOLLY, stroke=edge, width=2.5),
                rect(t, -5, 22, 10, 8, fill=c or WOOD, stroke=edge, width=2)]
    raise ValueError(g)


# ---------------------------------------------------------------- the dresser (room anchor 697, 505)
DR = dict(W='#6d4c9c', WD='#4a3270', WL='#8e6fc0')   # a plum-painted dresser
GRID_C = (-71.5, -153.6)       # centre of the 5x5 lattice, dresser units
GRID_PITCH = 66 / 3.8
DIG_C = (75.5, -184.2)          # centre of the four number cells
SYM_C = (-80.0, -45.0)          # centre of the three cells on the lower drawer row


def dresser_body_shapes(t):
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    out = [shadow(t, 0, 0, 140, 6),
           rect(t, -138, -218, 276, 12, fill=WL, stroke=OUT, width=2.5),
           rect(t, -138, -210, 276, 4, fill=WD, opacity=0.5),
           rect(t, -132, -206, 264, 200, fill=W, stroke=OUT, width=2.5),
           rect(t, -128, -86, 256, 6, fill=WD, stroke=OUT, width=1.5),
           rect(t, -136, -8, 272, 8, fill=WD, stroke=OUT, width=2),
           rect(t, -128, -202, 6, 190, fill=WL, opacity=0.5)]
    # the lattice panel on the left of the upper part
    gx, gy = GRID_C
    half = GRID_PITCH * 2.5 + 3
    out += [rrect(t, gx - half - 4, gy - half - 4, 2 * half + 8, 2 * half + 8, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, gx - half, gy - half, 2 * half, 2 * half, 2, fill='#1f2a44')]
    for i in range(5):
        for j in range(5):
            cx = gx + (j - 2) * GRID_PITCH
            cy = gy + (i - 2) * GRID_PITCH
            out.append(rrect(t, cx - 7.5, cy - 7.5, 15, 15, 2, fill=NAVY, stroke=ICE, width=1, opacity=0.9))
    # frame round the little door (the door itself is its own piece)
    out += [rect(t, -24, -197, 52, 88, fill=WD, stroke=OUT, width=1.8)]
    # the number plate and the drawer slot on the right
    dx, dy = DIG_C
    out += [rrect(t, dx - 43, dy - 14, 86, 28, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, dx - 41, dy - 12, 82, 24, 3, fill=GOLDL, opacity=0.5)]
    for k in range(4):
        out.append(rrect(t, dx - 40 + k * 21, dy - 11, 17, 22, 2, fill='#1f2a44', stroke=OUT, width=0.8))
    out.append(rect(t, 35, -162, 81, 34, fill='#2d1f45', stroke=OUT, width=1.5))
    # carved holly band under the upper part
    for x in (-100, -50, 0, 50, 100):
        out += holly_sprig(t, x, -100, 0.45)
    # lower row: the symbol plate (cells sit on it in the close-up)
    sx, sy = SYM_C
    out += [rrect(t, sx - 38, sy - 17, 76, 34, 4, fill=GOLDD, stroke=OUT, width=2),
            rrect(t, sx - 36, sy - 15, 72, 30, 3, fill=GOLDL, opacity=0.5)]
    for k in range(3):
        out.append(rrect(t, sx - 34 + k * 24.5, sy - 11, 19, 22, 2, fill=CREAM, stroke=OUT, width=0.8))
    out.append(rect(t, -32, -68, 148, 58, fill='#2d1f45', stroke=OUT, width=1.5))
    for x in (-128, 124):
        out.append(rect(t, x, -6, 8, 6, fill=WD, stroke=OUT, width=1.2))
    return out


def dresser_door_shapes(t, state, item_sym=None):
    """The little door beside the lattice (dresser units): 1 shut, 2 open with the pine cone inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, -21, -194, 46, 82, fill=W, stroke=OUT, width=2),
                rect(t, -16, -188, 36, 70, fill=WL, opacity=0.35, stroke=OUT, width=1),
                path(t.sub(2, -153, 1), flake_d(12, twigs=False), stroke=SNOW, width=2.5),
                ell(t, 19, -153, 3, fill=GOLD, stroke=OUT, width=1.2)]
    return [rect(t, -21, -194, 46, 82, fill='#1a1226', stroke=OUT, width=2),
            rect(t, -21, -130, 46, 4, fill=WD),
            poly(t, [-21, -194, -36, -200, -36, -106, -21, -112], fill=W, stroke=OUT, width=2),
            ell(t, -32, -153, 2.5, fill=GOLD, stroke=OUT, width=1)]


def dresser_numdrawer_shapes(t, state):
    """The drawer under the number plate: 1 shut, 2 pulled out with the big key inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, 37, -160, 77, 30, fill=W, stroke=OUT, width=2),
                rect(t, 41, -156, 69, 22, fill=WL, opacity=0.3, stroke=OUT, width=1),
                rrect(t, 68, -149, 16, 7, 3, fill=GOLD, stroke=OUT, width=1.2)]
    return [path(t, 'M 37 -162 L 114 -162 L 118 -126 L 33 -126 Z', fill='#3a2656', stroke=OUT, width=2),
            path(t, 'M 39 -160 L 112 -160 L 114 -132 L 37 -132 Z', fill='#7a5a3a'),
            rect(t, 33, -126, 85, 26, fill=W, stroke=OUT, width=2),
            rect(t, 37, -122, 77, 18, fill=WL, opacity=0.3, stroke=OUT, width=1),
            rrect(t, 67, -116, 18, 7, 3, fill=GOLD, stroke=OUT, width=1.2)]


def dresser_lowdrawer_shapes(t, state):
    """The wide drawer of the lower row: 1 shut, 2 pulled out with the gold key inside."""
    W, WD, WL = DR['W'], DR['WD'], DR['WL']
    if state == 1:
        return [rect(t, -30, -66, 144, 54, fill=W, stroke=OUT, width=2),
                rect(t, -24, -60, 132, 42, fill=WL, opacity=0.3, stroke=OUT, width=1),
                rrect(t, 30, -43, 24, 8, 3, fill=GOLD, stroke=OUT, width=1.5)]
    return [path(t, 'M -30 -68 L 114 -68 L 122 -38 L -38 -38 Z', fill='#3a2656', stroke=OUT, width=2),
            path(t, 'M -27 -66 L 111 -66 L 117 -42 L -33 -42 Z', fill='#7a5a3a'),
            rect(t, -38, -38, 160, 46, fill=W, stroke=OUT, width=2),
            rect(t, -32, -32, 148, 34, fill=WL, opacity=0.3, stroke=OUT, width=1),
            rrect(t, 30, -19, 26, 8, 3, fill=GOLD, stroke=OUT, width=1.5)]


# ---------------------------------------------------------------- the three-slot box on the dresser (room anchor 632, 290)
TB = dict(W='#2e7d32', WD='#1b5e20', WL='#66bb6a')
TB_SLOTS = [(-26, -24), (0, -24), (26, -24)]     # slot centres, room units from the anchor


def tbox_shapes(t, state):
    W, WD, WL = TB['W'], TB['WD'], TB['WL']
    out = [shadow(t, 0, 0, 44, 4)]
    if state == 3:
        out += [path(t, 'M -40 -44 L -34 -78 L 34 -78 L 40 -44 Z', fill=WD, stroke=OUT, width=2),
                path(t, 'M -32 -48 L -28 -72 L 28 -72 L 32 -48 Z', fill=W, opacity=0.5),
                rect(t, -38, -48, 76, 8, fill='#0f2a12', stroke=OUT, width=1.5),
                ell(t, 0, -60, 12, fill=ICE, stroke=OUT, width=1.5), rect(t, -9, -50, 18, 6, fill=GOLD, stroke=OUT, width=1.2),
                ell(t, -4, -63, 3, fill=SNOW), path(t.sub(2, -60), flake_d(4, twigs=False), stroke=SNOW, width=1)]
    out += [rrect(t, -40, -44, 80, 44, 4, fill=W, stroke=OUT, width=2.5),
            rect(t, -38, -14, 76, 12, fill=WD, opacity=0.5),
            rect(t, -40, -44, 80, 4, fill=GOLD)]
    if state in (1, 2):
        out += [rrect(t, -43, -54, 86, 12, 4, fill=W, stroke=OUT, width=2.5), rect(t, -41, -46, 82, 3, fill=GOLD)]
        # latch
        out += [rrect(t, -6, -48, 12, 10, 2, fill=GOLD if state == 1 else GOLDL, stroke=OUT, width=1.5)]
        if state == 2:
            out += [ell(t, 0, -43, 12, 8, fill=GOLDL, opacity=0.5), path(t, 'M -6 -52 L 6 -58', stroke=GOLDD, width=2)]
    for (x, y) in TB_SLOTS:
        out.append(rrect(t, x - 11, y + 1 - 10, 22, 20, 4, fill=WD, stroke=OUT, width=1.5))
    return out


def vase_shapes(t):
    """The blue vase at the right end of the dresser top (room anchor 785, 290)."""
    B, BD = '#3949ab', '#283593'
    return [shadow(t, 0, 0, 18, 3),
            path(t, 'M -9 -44 L 9 -44 Q 8 -38 12 -30 Q 20 -16 14 -4 Q 10 0 0 0 Q -10 0 -14 -4 Q -20 -16 -12 -30 Q -8 -38 -9 -44 Z',
                 fill=B, stroke=OUT, width=2),
            ell(t, 0, -44, 10, 3, fill=BD, stroke=OUT, width=1.5),
            path(t, 'M -8 -28 Q -14 -16 -8 -6', stroke=WHITE, width=2.5, opacity=0.35),
            path(t, 'M -12 -22 Q 0 -16 12 -22', stroke=GOLDL, width=1.5),
            path(t, 'M 13 -28 Q 22 -26 18 -16', stroke=OUT, width=4.5), path(t, 'M 13 -28 Q 22 -26 18 -16', stroke=B, width=2.5)]


# ---------------------------------------------------------------- the armchair (room anchor 915, 505)
def armchair_shapes(t):
    C, CD, CL = '#c0504d', '#8e3431', '#e07a70'
    out = [shadow(t, 0, 0, 78, 6),
           rrect(t, -55, -215, 110, 130, 30, fill=C, stroke=OUT, width=2.5),
           path(t, 'M -40 -196 Q 0 -206 40 -196', stroke=CL, width=4, opacity=0.7),
           path(t, 'M -18 -200 L -18 -100 M 18 -200 L 18 -100', stroke=CD, width=2, opacity=0.7),
           rrect(t, -62, -102, 124, 44, 14, fill=C, stroke=OUT, width=2.5),
           rect(t, -58, -70, 116, 10, fill=CD, opacity=0.5),
           rrect(t, -60, -60, 120, 46, 8, fill=CD, stroke=OUT, width=2.5),
           path(t, 'M -60 -46 Q -50 -36 -40 -46 Q -30 -36 -20 -46 Q -10 -36 0 -46 Q 10 -36 20 -46 Q 30 -36 40 -46 Q 50 -36 60 -46',
                stroke=CREAM, width=2, opacity=0.6),
           rrect(t, -76, -134, 26, 96, 12, fill=C, stroke=OUT, width=2.5),
           rrect(t, 50, -134, 26, 96, 12, fill=C, stroke=OUT, width=2.5),
           ell(t, -63, -130, 13, 7, fill=CL, stroke=OUT, width=2),
           ell(t, 63, -130, 13, 7, fill=CL, stroke=OUT, width=2)]
    for x in (-56, 50):
        out.append(rrect(t, x, -16, 8, 16, 2, fill=WOODD, stroke=OUT, width=1.5))
    return out


def cushion_shapes(t):
    """The knitted cushion leaning on the armchair (room, centred on its middle)."""
    Cu, CuD = '#1e88e5', '#1565c0'
    out = [path(t, 'M -44 -30 Q -46 -38 -38 -38 Q 0 -32 38 -38 Q 46 -38 44 -30 Q 38 0 44 30 Q 46 38 38 38 Q 0 32 -38 38 Q -46 38 -44 30 Q -38 0 -44 -30 Z',
                fill=Cu, stroke=OUT, width=2.5),
           path(t, 'M -36 20 Q 0 26 36 20 L 36 30 Q 0 26 -36 30 Z', fill=CuD, opacity=0.6)]
    out.append(path(t.sub(0, -2), flake_d(17), stroke=SNOW, width=3))
    for (x, y) in ((-30, -26), (30, -26), (-30, 26), (30, 26)):
        out.append(ell(t, x, y, 2, fill=SNOW, opacity=0.8))
    return out


# ---------------------------------------------------------------- the lantern (lantern units; 0.3 room per unit)
LANT_ROOM = (445, 187, 0.3)


def lantern_shapes(t, state):
    """Tall lantern: glass chamber on top, a carved band, a locked cupboard below.
    state 1 shut, 2 key turned, 3 door ajar, 4 door open (the pouch lies inside)."""
    IRN, IRND = '#37474f', '#263238'
    out = [shadow(t, 0, 0, 120, 10)]
    out += [rrect(t, -112, -22, 224, 22, 6, fill=IRN, stroke=OUT, width=2.5)]
    # lower cupboard
    out += [rect(t, -100, -222, 200, 202, fill=IRN, stroke=OUT, width=2.5),
            rect(t, -100, -222, 200, 36, fill=IRND, stroke=OUT, width=2)]
    if state <= 2:
        out += [rect(t, -84, -184, 168, 152, fill='#b23a2e', stroke=OUT, width=2.5),
                rect(t, -72, -172, 144, 128, fill='#8e2b22', stroke=OUT, width=1.5),
                path(t.sub(0, -108, 1.0), flake_d(34), stroke=GOLDL, width=5 if t.k > 1 else 3),
                ell(t, 70, -108, 6, fill=GOLD, stroke=OUT, width=1.5)]
    else:
        out += [rect(t, -84, -184, 168, 152, fill='#1a1212', stroke=OUT, width=2.5),
                rect(t, -84, -60, 168, 28, fill='#2a1c1c')]
        if state == 3:
            out += [poly(t, [-84, -184, -20, -176, -20, -40, -84, -32], fill='#b23a2e', stroke=OUT, width=2.5),
                    path(t, 'M -70 -170 L -32 -166 L -32 -50 L -70 -46 Z', fill='#8e2b22', stroke=OUT, width=1.5)]
        else:
            out += [poly(t, [-84, -184, -118, -196, -118, -20, -84, -32], fill='#b23a2e', stroke=OUT, width=2.5)]
    # the carved band
    out += [path(t, 'M -92 -312 L 92 -312 L 100 -222 L -100 -222 Z', fill=WOOD2, stroke=OUT, width=2.5),
            rect(t, -92, -312, 184, 14, fill=WOODD, opacity=0.6),
            rect(t, -100, -236, 200, 14, fill=WOODD, opacity=0.6)]
    for x in (-56, 0, 56):
        out += holly_sprig(t, x, -268, 2.2 if t.k > 1 else 1.6)
    # glass chamber (the candle and its lattice are the piece cand_mc, drawn over this)
    out += [rect(t, -100, -532, 200, 222, fill=IRN, stroke=OUT, width=2.5),
            rect(t, -86, -518, 172, 194, fill='#15233d')]
    out += [rect(t, -100, -532, 14, 222, fill=IRND), rect(t, 86, -532, 14, 222, fill=IRND)]
    # roof and ring
    out += [poly(t, [-116, -530, 116, -530, 60, -580, -60, -580], fill=IRN, stroke=OUT, width=2.5),
            poly(t, [-60, -580, 60, -580, 0, -604], fill=IRND, stroke=OUT, width=2.5),
            path(t, ring_d(0, -618, 18, 9), fill=IRN, stroke=OUT, width=2),
            path(t, 'M -110 -531 Q 0 -548 110 -531 Q 0 -560 -110 -531 Z', fill=SNOW, opacity=0.9)]
    return out


def lantern_keyplate_shapes(t):
    """The lock on the lantern's top rail (lbox1_mc), lantern units about its centre."""
    return [rrect(t, -26, -16, 52, 32, 5, fill=GOLD, stroke=OUT, width=2),
            rrect(t, -22, -12, 44, 24, 4, fill=GOLDL, opacity=0.6),
            ell(t, 0, -3, 4.5, fill=OUT), poly(t, [-2.5, -1, 2.5, -1, 3.5, 10, -3.5, 10], fill=OUT),
            hitbox(t, -40, -34, 80, 68)]


def candle_piece_shapes(t, state):
    """cand_mc, lantern units about the chamber's centre: 1 empty holder, 2 candle stands in it,
    3 the wick lit, 4 burning, the light showing the lattice pattern (5 rows of 5)."""
    out = [hitbox(t, -86, -97, 172, 194)]
    if state == 4:
        out.append(ell(t, 0, 10, 90, 96, fill=GOLDL, opacity=0.25))
    out += [ell(t, 0, 86, 46, 9, fill=GOLDD, stroke=OUT, width=2),
            path(t, 'M -40 84 L -30 72 L 30 72 L 40 84 Z', fill=GOLD, stroke=OUT, width=2),
            rect(t, -8, 58, 16, 16, fill=GOLDD, stroke=OUT, width=1.5)]
    if state >= 2:
        out += draw_item(26, t.sub(0, 20, 1.9))
    if state >= 3:
        fl = 'M 0 -62 Q 10 -48 8 -38 Q 6 -30 0 -28 Q -6 -30 -8 -38 Q -10 -48 0 -62 Z'
        if state == 3:
            fl = 'M 0 -50 Q 6 -42 5 -36 Q 4 -31 0 -30 Q -4 -31 -5 -36 Q -6 -42 0 -50 Z'
        out += [path(t, fl, fill=FLAME, stroke=OUT, width=1.5), path(t, fl.replace('-62', '-52').replace('-50', '-44'), fill=GOLDL)]
    # the lattice: five rows of five panes over the glass
    pw, ph = 172 / 5.0, 194 / 5.0
    for i in range(5):
        for j in range(5):
            k = i * 5 + j + 1
            x0 = -86 + j * pw
            y0 = -97 + i * ph
            if state == 4:
                lit = GRID_TARGET[k - 1] == 2
                out.append(rect(t, x0 + 2, y0 + 2, pw - 4, ph - 4, fill=GOLDL if lit else '#0e1628', opacity=0.78 if lit else 0.92))
                if lit:
                    out.append(rect(t, x0 + 4, y0 + 4, pw - 8, 5, fill=WHITE, opacity=0.45))
            else:
                out.append(rect(t, x0 + 2, y0 + 2, pw - 4, ph - 4, fill=ICE, opacity=0.12))
    lat = ''
    for j in range(6):
        x = -86 + j * pw
        lat += f'M {P(x, -97)} L {P(x, 97)} '
    for i in range(6):
        y = -97 + i * ph
        lat += f'M {P(-86, y)} L {P(86, y)} '
    out.append(path(t, lat, stroke='#263238', width=5))
    out.append(path(t, lat, stroke=SILVERD, width=2))
    return out


GRID_TARGET = [2] * 6 + [1] * 4 + [2] * 5 + [1] * 4 + [2] * 6

# ================================================================ balloon (one piece for "s1" and "s21")
VASE = (785, 290)
ZB = 4.4                                   # the balloon close-up's zoom
ZHIT = (410, 10, 70, 90)                   # room box of the lantern's glass chamber
KKK = (488, 8, 88, 142)                    # room box of the balloon when it floats under the ceiling


def balloon_body(t, cx, cy, r, w, squash=1.0):
    R, RD = '#e53935', '#b71c1c'
    return [path(t, f'M {P(cx, cy + r * 1.15 * squash)} C {P(cx - r * 1.25, cy + r * 0.6 * squash)} {P(cx - r * 1.05, cy - r * 1.05 * squash)} {P(cx, cy - r * 1.05 * squash)} '
                    f'C {P(cx + r * 1.05, cy - r * 1.05 * squash)} {P(cx + r * 1.25, cy + r * 0.6 * squash)} {P(cx, cy + r * 1.15 * squash)} Z',
                 fill=R, stroke=OUT, width=w),
            path(t, f'M {P(cx - r * 0.2, cy + r * 1.12 * squash)} L {P(cx + r * 0.2, cy + r * 1.12 * squash)} L {P(cx + r * 0.12, cy + r * 1.3 * squash)} L {P(cx - r * 0.12, cy + r * 1.3 * squash)} Z',
                 fill=RD, stroke=OUT, width=w * 0.7),
            ell(t, cx - r * 0.4, cy - r * 0.45 * squash, r * 0.22, r * 0.32 * squash, fill=WHITE, opacity=0.55),
            path(t, f'M {P(cx + r * 0.5, cy + r * 0.2)} Q {P(cx + r * 0.6, cy + r * 0.6)} {P(cx + r * 0.2, cy + r * 0.9)}', stroke=RD, width=w * 0.8, opacity=0.6)]


LIMP_D = ('M -44 -4 C -48 -12 -40 -17 -30 -15 C -22 -14 -18 -10 -16 -7 L -12 -6 L -12 -2 L -16 -2 C -20 0 -30 1 -38 0 C -42 0 -44 -2 -44 -4 Z')


def limp_balloon(t, w=2.5):
    return [path(t, LIMP_D, fill='#e53935', stroke=OUT, width=w),
            path(t, 'M -40 -8 Q -32 -12 -24 -10', stroke=WHITE, width=w * 0.8, opacity=0.5),
            path(t, 'M -36 -3 Q -30 -5 -24 -4', stroke='#b71c1c', width=w * 0.6),
            path(t, 'M -12 -4 C -2 0 8 -6 18 -22', stroke=OUT, width=1.5)]


def build_balloon():
    t = T(0, 0, ZB)
    w = 3
    hx, hy = 18, -22       # the vase handle where the string is tied (room units from the vase foot)
    frames = []
    # 1: lying limp beside the vase
    f1 = [hitbox(t, -50, -62, 76, 64)] + limp_balloon(t, w)
    frames.append(f1)
    pump = draw_item(6, t.sub(-50, -13, 24 / 70.0))
    # 2..4: filling up from the pump
    for (k, (cx, cy, r)) in enumerate(((-26, -12, 9), (-22, -30, 15), (-12, -72, 22))):
        sh = []
        if k < 2:
            sh += pump + [path(t, f'M -44 -2 Q -38 6 {cx - 2} {cy + r * 1.2}', stroke='#37474f', width=2)]
        else:
            sh += pump
        sh += balloon_body(t, cx, cy, r, w, squash=0.75 if k == 0 else 1.0)
        sh.append(path(t, f'M {P(cx, cy + r * 1.3)} C {P(cx + 4, (cy + hy) / 2 + 6)} {P(hx - 6, hy - 6)} {P(hx, hy)}', stroke=OUT, width=1.5))
        frames.append(sh)
    # 5: untied, rising away
    f5 = balloon_body(t, -16, -116, 22, w) + [path(t, 'M -16 -90 C -10 -70 -22 -60 -14 -44', stroke=OUT, width=1.5)]
    frames.append(f5)
    # 6: floating under the ceiling beside the lantern (seen only in the main view)
    bx, by = 532 - VASE[0], 58 - VASE[1]
    f6 = balloon_body(t, bx, by, 24, 11) + [path(t, f'M {P(bx, by + 28)} C {P(bx + 8, by + 50)} {P(bx - 8, by + 70)} {P(bx + 2, by + 96)}', stroke=OUT, width=6)]
    frames.append(f6)
    # 7: only the string end is left on the vase
    frames.append([path(t, f'M {hx} {hy} Q {hx + 4} {hy + 8} {hx + 1} {hy + 14}', stroke=OUT, width=1.5)])
    shapes = []
    for i, f in enumerate(frames):
        shapes += fr(f, i + 1)
    zx, zy, zw, zh = ZHIT
    kx, ky, kw, kh = KKK
    kids = [child('l1HotSpot', (kx - VASE[0]) * ZB, (ky - VASE[1]) * ZB, name='kkk', frames=[6, 6], sx=kw * ZB / 100, sy=kh * ZB / 100),
            child('l1HotSpot', (zx - VASE[0]) * ZB, (zy - VASE[1]) * ZB, name='zhit2', frames=[6, 6], sx=zw * ZB / 100, sy=zh * ZB / 100)]
    sym('balon_mc', shapes, kids, frames=7, stops='all',
        note='The balloon on the dresser. 1 limp; 2-4 the pump fills it; 5 it rises; 6 it floats under the ceiling '
             'by the lantern (main view, with its hot spots); 7 gone, only the string is left.')


# ================================================================ lock cells and locks
def cell_tile(base, rim, frames=None, w=80, h=80):
    return [rrect(I, -w / 2, -h / 2 + 3, w, h, 12, fill=BLACK, opacity=0.3, frames=frames),
            rrect(I, -w / 2, -h / 2, w, h, 12, fill=rim, stroke=OUT, width=2.5, frames=frames),
            rrect(I, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 8, fill=base, frames=frames)]


def build_locks():
    sets = {'l1CellA': (['A1', 'A2', 'A3'], CREAM, GOLDD, None),
            'l1CellB': (['B1', 'B2', 'B3', 'B4'], CREAM, GOLDD, None),
            'l1CellC': (['C1', 'C2', 'C3'], '#bfe3fb', '#5c8fb8', SNOW)}
    for name, (glyphs, base, rim, col) in sets.items():
        sh = cell_tile(base, rim)
        for i, g in enumerate(glyphs):
            sh += fr(glyph_shapes(T(0, 0, 0.95), g, color=col, edge=NAVY if col else OUT), i + 1)
        sym(name, sh, frames=len(glyphs), stops='all')
    sh = cell_tile('#1f2a44', GOLDD, w=72, h=90)
    for d in range(10):
        sh += fr([text(I, 0, 21, str(d), 58, GOLDL)], d + 1)
    sh.append(rrect(I, -30, -39, 60, 10, 5, fill=WHITE, opacity=0.12))
    sym('l1CellD', sh, frames=10, stops='all', note='Frame n shows the digit n-1.')
    sym('l1GridCell', fr([rrect(I, -31, -31, 62, 62, 8, fill='#0e1628', stroke=OUT, width=2.5),
                          rrect(I, -25, -25, 50, 50, 5, fill=NAVY),
                          path(I, 'M -20 14 L 14 -20 M -8 20 L 20 -8', stroke=ICE, width=2, opacity=0.4)], 1) +
        fr([ell(I, 0, 0, 40, fill=GOLDL, opacity=0.25),
            rrect(I, -31, -31, 62, 62, 8, fill=GOLD, stroke=OUT, width=2.5),
            rrect(I, -25, -25, 50, 50, 5, fill=GOLDL),
            rect(I, -21, -21, 42, 8, fill=WHITE, opacity=0.55)], 2), frames=2, stops='all',
        note='1 dark pane, 2 lit pane.')

    def row_lock(name, cell, n, pitch, prefix, plate_w, plate_h, note):
        sh = [rrect(I, -plate_w / 2, -plate_h / 2 + 4, plate_w, plate_h, 16, fill=BLACK, opacity=0.3),
              rrect(I, -plate_w / 2, -plate_h / 2, plate_w, plate_h, 16, fill=GOLDD, stroke=OUT, width=3),
              rrect(I, -plate_w / 2 + 5, -plate_h / 2 + 5, plate_w - 10, plate_h - 10, 12, fill=GOLD)]
        for sx in (-1, 1):
            sh.append(ell(I, sx * (plate_w / 2 - 10), 0, 4, fill=GOLDL, stroke=OUT, width=1.5))
        kids = [child(cell, (k - (n + 1) / 2) * pitch, 0, name=f'{prefix}{k}') for k in range(1, n + 1)]
        sym(name, sh, kids, stops='all', note=note)
    row_lock('puzzle', 'l1CellA', 3, 96, 'n', 300, 100, 'Three cells: 1 bell, 2 candy cane, 3 gingerbread man.')
    row_lock('puzzle1', 'l1CellB', 3, 96, 'n', 300, 100, 'Three cells: 1 circle, 2 triangle, 3 square, 4 diamond.')
    row_lock('puzzle2', 'l1CellC', 3, 96, 'n', 300, 100, 'Three cells: 1 moon, 2 mitten, 3 fir tree.')
    row_lock('puzzle4', 'l1CellD', 4, 80, 'num', 330, 106, 'Four number cells, frame n shows n-1.')
    sh = [rrect(I, -174, -170, 348, 348, 18, fill=BLACK, opacity=0.3),
          rrect(I, -174, -174, 348, 348, 18, fill=GOLDD, stroke=OUT, width=3),
          rrect(I, -167, -167, 334, 334, 12, fill='#1a1226')]
    kids = []
    for k in range(1, 26):
        i, j = (k - 1) // 5, (k - 1) % 5
        kids.append(child('l1GridCell', (j - 2) * 66, (i - 2) * 66, name=f'z{k}'))
    sym('puzzle3', sh, kids, stops='all', note='Twenty-five panes in five rows of five, read left to right, top to bottom.')

# ================================================================ main view "s1" (wall A)
BOOKCASE = (457, 505)
DRESSER = (697, 505)
ARMCHAIR = (915, 505)
CUSHION = (920, 368)
DOOR = (175, 505)
PEGS = (302, 112)
BOARD = (304, 255)
FPOT = (306, 505)
JAR = (BOOKCASE[0] + 60, BOOKCASE[1] - 235)
SHOP = (BOOKCASE[0] - 39, BOOKCASE[1] - 150)
TRAY = (BOOKCASE[0] + 53, BOOKCASE[1] - 150)
SUGAR = (TRAY[0] + 9, TRAY[1] - 4)
CHEST = (BOOKCASE[0] + 1, BOOKCASE[1] - 12)
BOOK = (BOOKCASE[0] - 55, BOOKCASE[1] - 235)
TBOX = (632, 290)
# the zoom of each close-up whose piece a main view shows too, scaled down by the same factor
Z_CAP, Z_POT, Z_DRESSER = 5, 5.5, 3.8
Z_GIF, Z_BAS, Z_JACK, Z_GIFT, Z_CUP, Z_TREE = 4.6, 4, 2.6, 4.8, 2, 1.6

HITS_S1 = {1: (738, 200, 74, 98), 2: (584, 228, 96, 68), 3: (100, 92, 150, 413), 4: (562, 300, 272, 120),
           5: (562, 422, 272, 80), 6: (366, 195, 114, 77), 7: (260, 388, 92, 117), 8: (256, 204, 96, 102),
           9: (366, 282, 100, 75), 10: (484, 195, 66, 77), 11: (470, 282, 80, 75), 12: (366, 362, 184, 138),
           13: (410, 120, 70, 70), 14: (258, 94, 88, 96)}


def hot(name, box, frames):
    x, y, w, h = box
    return child('l1HotSpot', x, y, name=name, frames=frames, sx=w / 100.0, sy=h / 100.0)


def picture_frame_shapes(t, x, y, w, h):
    return [rect(t, x, y, w, h, fill=GOLDD, stroke=OUT, width=2), rect(t, x + 5, y + 5, w - 10, h - 10, fill=NIGHT)] + \
        [path(t, f'M {P(x + 5, y + h - 5)} L {P(x + w * 0.35, y + h * 0.4)} L {P(x + w * 0.55, y + h * 0.62)} L {P(x + w * 0.72, y + h * 0.35)} L {P(x + w - 5, y + h - 5)} Z',
              fill=SNOWSH), ell(t, x + w * 0.75, y + h * 0.25, 4, fill=CREAM)]


def room1_shapes(t, skip=(), twins=False):
    """Everything static on wall A, in room units; with twins, also the resting look of the pieces
    that are clips of their own in the main view (for the surroundings of a close-up)."""
    out = wallpaper(t, 0, 0, 1096, 505)
    out += crown_molding(t, 0, 1096)
    out += floor_planks(t, 0, 505, 1096, 658)
    out += baseboard(t, 0, 1096)
    out.append(ell(t, 560, 600, 420, 44, fill=BERRYD, opacity=0.9))
    out.append(ell(t, 560, 598, 400, 38, fill=BERRY))
    out.append(ell(t, 560, 598, 372, 30, stroke=GOLDL, width=3))
    out += garland(t, 20, 1076, 22)
    # a floor lamp in the corner by the door
    out += [shadow(t, 55, 505, 26, 4), rect(t, 52, 170, 6, 330, fill=IRN if False else '#37474f', stroke=OUT, width=1.5),
            rrect(t, 36, 492, 38, 10, 4, fill='#37474f', stroke=OUT, width=1.5),
            ell(t, 55, 170, 46, 22, fill=GOLDL, opacity=0.18),
            path(t, 'M 30 176 L 80 176 L 70 132 L 40 132 Z', fill=CREAM, stroke=OUT, width=2),
            path(t, 'M 34 170 L 76 170', stroke=GOLD, width=2)]
    if 'door' not in skip:
        out += door_shapes(t.sub(*DOOR), 1)
    out += peg_shelf_shapes(t.sub(*PEGS), with_crystal=False)
    out += notice_board_shapes(t.sub(*BOARD))
    if 'fpot' not in skip:
        out += flower_pot_shapes(t.sub(*FPOT), 1)
    out += bookcase_shapes(t.sub(*BOOKCASE), chest='chest' not in skip, book='book' not in skip, jar=False, shop=False,
                           tray=True)
    out += picture_frame_shapes(t, 690, 160, 44, 56)
    out += dresser_body_shapes(t.sub(*DRESSER))
    if 'tbox' not in skip:
        out += tbox_shapes(t.sub(*TBOX), 1)
    out += vase_shapes(t.sub(*VASE))
    out += armchair_shapes(t.sub(*ARMCHAIR))
    if twins:
        if 'cap' not in skip:
            out += cap_shapes(t.sub(*PEGS), 1)
        if 'jar' not in skip:
            out += cookie_jar_shapes(t.sub(*JAR), 1)
        if 'shop' not in skip:
            out += toy_shop_shapes(t.sub(*SHOP), 1)
        if 'sugar' not in skip:
            out += sugar_pot_shapes(t.sub(*SUGAR), 1)
        if 'lantern' not in skip:
            lt = t.sub(LANT_ROOM[0], LANT_ROOM[1], LANT_ROOM[2])
            out += lantern_shapes(lt, 1) + lantern_keyplate_shapes(lt.sub(0, -203)) + candle_piece_shapes(lt.sub(0, -421), 1)[1:]
        if 'doors' not in skip:
            dt = t.sub(*DRESSER)
            out += dresser_door_shapes(dt, 1) + dresser_numdrawer_shapes(dt, 1)
        if 'lowdrawer' not in skip:
            out += dresser_lowdrawer_shapes(t.sub(*DRESSER), 1)
        if 'cushion' not in skip:
            out += cushion_shapes(t.sub(*CUSHION))
        if 'balloon' not in skip:
            out += limp_balloon(t.sub(*VASE))
    return out


def build_s1():
    sym('l1HotSpot', [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
        note='An invisible touch area, 100 by 100 from its origin; placements scale it over the object.')
    sym('l1BgS1', room1_shapes(I))
    sym('l1BgS1Rest', [s for s in room1_shapes(I, (), True) if s not in SYMS['l1BgS1']['shapes']],
        note='What frame 1 shows besides the bare room: the resting look of the main view\'s own pieces.')
    # twins of the close-up props: the same drawings at room size, showing the same states
    sym('tab_mc', fr(cookie_jar_shapes(I, 1), 1) + fr(cookie_jar_shapes(I, 2), 2), frames=2, stops='all',
        note='The cookie jar as the main view shows it: 1 lid on, 2 lid off.')
    sym('ss', fr(toy_shop_shapes(I, 1), 1) + fr(toy_shop_shapes(I, 2), 2),
        [child('l1Item10', 0, -28, name='sobj10_mc', frames=[2, 2], scale=0.22)], frames=2, stops='all',
        note='The toy shop as the main view shows it: 1 shutter down, 2 shutter up.')
    sym('s_mc', fr([ell(I, 0, 20, 30, 8, fill=BLACK, opacity=0.12)], 1) + fr([ell(I, 0, 26, 34, 9, fill=BLACK, opacity=0.15)], 2),
        [child('l1Item12', 0, 4, name='thinks12', frames=[2, 2], scale=0.9)], frames=2, stops='all',
        note='What lies under the cushion: 2 shows the heart.')
    sym('s1_mc', cushion_shapes(I), note='The cushion on the armchair; a tap lifts it away.')
    # the lantern on the bookcase, twin of the close-up lantern
    lt = T(0, 0, LANT_ROOM[2])
    sh = []
    for s in (1, 2, 3, 4):
        sh += fr(lantern_shapes(lt, s), s)
        sh += fr(lantern_keyplate_shapes(lt.sub(0, -203)), s)
    sh += fr(candle_piece_shapes(lt.sub(0, -421), 1)[1:], [1, 4])
    sym('lbox2_mc', sh, [child('l1Item25', 0, -110 * LANT_ROOM[2], name='sobj25_mc', frames=[4, 4], scale=0.3)],
        frames=4, stops='all', note='The lantern as the main view shows it: 1 shut, 2 key turned, 3 ajar, 4 open.')
    sym('btab2_mc', [], [child('dor_mc', 0, 0, name='dor_mc', scale=1 / Z_DRESSER), child('num_mc', 0, 0, name='num_mc', scale=1 / Z_DRESSER)],
        note='The dresser as the main view shows it; its door and drawer are the close-up pieces.')


def children_s1(f):
    fs = [f, f]
    kids = [child('tab_mc', *JAR, name='tab_mc', frames=fs),
            child('cap_mc', *PEGS, name='cap_mc', frames=fs, scale=1 / Z_CAP),
            child('ss', *SHOP, name='ss', frames=fs),
            child('pot_mc', *SUGAR, name='pot_mc', frames=fs, scale=1 / Z_POT),
            child('lbox2_mc', LANT_ROOM[0], LANT_ROOM[1], name='lbox2_mc', frames=fs),
            child('btab2_mc', *DRESSER, name='btab2_mc', frames=fs),
            child('draw_mc', *DRESSER, name='draw2_mc', frames=fs, scale=1 / Z_DRESSER),
            child('l1Item14', TRAY[0] + 30, TRAY[1] - 17, name='sobj14_mc', frames=fs, scale=0.24, rot=78),
            child('l1Item21', BOARD[0] + 16, BOARD[1] + 24, name='sobj21_mc', frames=fs, scale=0.34, rot=-8),
            child('l1Item18', PEGS[0] - 18, PEGS[1] - 16, name='sobj18_mc', frames=fs, scale=0.22),
            child('s_mc', *CUSHION, name='s_mc', frames=fs)]
    for n in range(2, 15):
        kids.append(hot(f'hit{n}', HITS_S1[n], fs))
    kids.append(hot('zhit', ZHIT, fs))
    kids.append(child('balon_mc', *VASE, name='balon_mc', frames=fs, scale=1.0 / ZB))
    kids.append(hot('hit1', HITS_S1[1], fs))
    kids.append(child('s1_mc', *CUSHION, name='s1_mc', frames=fs))
    return kids

SCENES['s1'] = ('l1BgS1', children_s1)

# ================================================================ main view "s2" (wall B)
TREE = (207, 470)
GIF = (161, 505)
PGIFT = (257, 505)
WINDOW = (325, 55, 505, 290)
BASKET = (367, 505)
JACK = (465, 505)
PUMP_AT = (550, 478)
FIRE = (700, 505)
SHELF = (745, 150)
STARBOX = (770, 117)
REDBOX = (716, 128)
CUPBOARD = (910, 505)
BOTTLE = (912, 229)
TEDDY = (630, 190)

HITS_S2 = {15: (325, 55, 180, 240), 16: (518, 405, 72, 100), 17: (320, 398, 94, 107), 18: (420, 380, 92, 125),
           19: (830, 238, 160, 267), 20: (210, 418, 95, 87), 21: (628, 322, 144, 183), 22: (872, 130, 80, 98),
           23: (688, 72, 114, 124), 24: (112, 48, 192, 368), 25: (116, 428, 90, 77)}


# ---------------------------------------------------------------- the tree (room anchor 207, 470)
TREE_TIERS = ((100, -420, -300), (140, -345, -215), (175, -265, -125), (205, -180, -35))
CLUE_BAUBLES = [(-48, -200, 'A1'), (0, -196, 'A2'), (48, -200, 'A3')]


def tree_shapes(t, state):
    out = [shadow(t, 0, 0, 110, 9), rect(t, -14, -42, 28, 44, fill=WOOD, stroke=OUT, width=2.5)]
    for (w, top, bot) in TREE_TIERS:
        out.append(path(t, f'M 0 {top} L {w / 2} {bot} Q {w / 4} {bot + 12} 0 {bot + 7} Q {-w / 4} {bot + 12} {-w / 2} {bot} Z',
                        fill=HOLLY, stroke=OUT, width=2.5))
        out.append(path(t, f'M 0 {top + 8} L {w / 2 - 12} {bot - 4} Q {w / 4} {bot + 4} 0 {bot + 1} Z', fill=HOLLYD, opacity=0.75))
    # strings of lights, one per tier, lit tier by tier
    lit_rows = {1: 0, 2: 0, 3: 1, 4: 2, 5: 4}[state]
    cols = ['#e53935', GOLDL, '#42a5f5', '#ab47bc', '#66bb6a']
    for ti, (w, top, bot) in enumerate(reversed(TREE_TIERS)):
        y0 = bot - 12
        d = f'M {P(-w * 0.42, y0)} Q 0 {y0 + 22} {P(w * 0.42, y0 - 6)}'
        out.append(path(t, d, stroke='#37474f', width=1.5))
        on = ti < lit_rows
        for j in range(7):
            u = (j + 0.5) / 7
            x = -w * 0.42 + u * w * 0.84
            y = (1 - u) ** 2 * y0 + 2 * u * (1 - u) * (y0 + 22) + u * u * (y0 - 6)
            c = cols[(j + ti) % 5]
            if on:
                out.append(ell(t, x, y + 3, 8, fill=c, opacity=0.3))
            out.append(ell(t, x, y + 3, 3.5, 4.5, fill=c if on else '#78909c', stroke=OUT, width=1.2))
    # plain baubles
    for (x, y, c) in ((-20, -370, BERRY), (22, -300, '#1e88e5'), (-40, -280, GOLD), (60, -150, BERRY), (-70, -110, '#1e88e5'),
                      (20, -80, GOLD), (-20, -140, '#ab47bc'), (80, -60, '#ab47bc'), (-88, -52, GOLD)):
        out += [ell(t, x, y, 8, fill=c, stroke=OUT, width=1.5), ell(t, x - 3, y - 3, 2.2, fill=WHITE, opacity=0.6)]
    # the three big glass baubles: dark until the lights are all on, then each shows its picture
    for (x, y, g) in CLUE_BAUBLES:
        out.append(rect(t, x - 4, y - 22, 8, 5, fill=GOLD, stroke=OUT, width=1.2))
        if state == 5:
            out.append(ell(t, x, y, 26, fill=GOLDL, opacity=0.35))
            out.append(ell(t, x, y, 18, fill='#fff8e1', stroke=GOLDD, width=2.5))
            out += glyph_shapes(t.sub(x, y, 0.42), g)
        else:
            out.append(ell(t, x, y, 18, fill='#263238', stroke=OUT, width=2.5))
            out.append(ell(t, x - 6, y - 6, 4, 3, fill=WHITE, opacity=0.35))
    # the tip: a bare socket, or the star
    if state == 1:
        out += [rect(t, -4, -436, 8, 18, fill=HOLLYD, stroke=OUT, width=1.5)]
    else:
        glow = [ell(t, 0, -438, 30, fill=GOLDL, opacity=0.3)] if state >= 2 else []
        out += glow + draw_item(19, t.sub(0, -440, 0.8))
    return out


# ---------------------------------------------------------------- the green gift (room anchor 161, 505)
def gif_box_shapes(t, state):
    G, GD = '#43a047', '#2e7d32'
    out = [shadow(t, 0, 0, 44, 4)]
    if state == 1:
        out += [rect(t, -38, -56, 76, 56, fill=G, stroke=OUT, width=2.5), rect(t, -36, -24, 72, 22, fill=GD, opacity=0.5),
                rect(t, -42, -66, 84, 14, fill=G, stroke=OUT, width=2.5)]
        for (x, y) in ((-24, -40), (0, -30), (22, -44), (-14, -12), (20, -12)):
            out.append(poly(t, star_pts(x, y, 5, 2.2), fill=SNOW, opacity=0.8))
    else:
        out += [rect(t, -38, -56, 76, 56, fill=G, stroke=OUT, width=2.5), rect(t, -36, -24, 72, 22, fill=GD, opacity=0.5),
                poly(t, [-38, -56, 38, -56, 30, -62, -30, -62], fill='#1b3d1c', stroke=OUT, width=2),
                poly(t, [-42, -52, -58, -76, -50, -84, -30, -62], fill=G, stroke=OUT, width=2.5)]
        for (x, y) in ((-24, -40), (22, -44), (-14, -12), (20, -12)):
            out.append(poly(t, star_pts(x, y, 5, 2.2), fill=SNOW, opacity=0.8))
    return out


def gif_ribbon_shapes(t):
    return [rect(t, -7, -56, 14, 56, fill=GOLDL, stroke=OUT, width=2),
            rect(t, -7, -66, 14, 14, fill=GOLDL, stroke=OUT, width=2),
            path(t, 'M 0 -66 C -12 -90 -36 -88 -26 -72 C -20 -64 -8 -66 0 -66 Z', fill=GOLDL, stroke=OUT, width=2),
            path(t, 'M 0 -66 C 12 -90 36 -88 26 -72 C 20 -64 8 -66 0 -66 Z', fill=GOLDL, stroke=OUT, width=2),
            ell(t, 0, -66, 6, fill=GOLD, stroke=OUT, width=2),
            rect(t, -42, -62, 84, 6, fill=GOLDL, stroke=OUT, width=1.5)]


# ---------------------------------------------------------------- the blue gift with three places (room anchor 257, 505)
PG_SLOTS = {'g1': (0, -29), 'g2': (36, -54), 'g3': (0, -34)}


def pgift_body_shapes(t):
    B, BD = '#1e88e5', '#1565c0'
    out = [shadow(t, 0, 0, 48, 4), rect(t, -42, -58, 84, 58, fill=B, stroke=OUT, width=2.5),
           rect(t, -40, -24, 80, 22, fill=BD, opacity=0.5)]
    for (x, y) in ((-28, -44), (26, -46), (-26, -12), (24, -14), (-14, -30), (16, -30)):
        out.append(path(t.sub(x, y), flake_d(5, twigs=False), stroke=SNOW, width=1.5, opacity=0.8))
    return out


def pgift_lid_shapes(t, state):
    B = '#1e88e5'
    if state == 1:
        return [rect(t, -46, -70, 92, 14, fill=B, stroke=OUT, width=2.5), rect(t, -44, -60, 88, 3, fill='#1565c0')]
    return [poly(t, [-42, -58, 42, -58, 36, -64, -36, -64], fill='#0d2a4a', stroke=OUT, width=2),
            poly(t, [-44, -76, 40, -94, 42, -82, -42, -64], fill=B, stroke=OUT, width=2.5),
            ell(t, 0, -62, 30, 5, fill=GOLDL, opacity=0.4)]


def pgift_slot_shapes(t, slot, state):
    """g1 the ribbon band, g2 the tag, g3 the bow: 1 an empty ghost outline, 2 the piece in place."""
    ghost = dict(fill=WHITE, opacity=0.22)
    if slot == 'g1':
        if state == 1:
            return [hitbox(t, -9, -29, 18, 58), rect(t, -7, -29, 14, 58, **ghost), rect(t, -7, -29, 14, 58, stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -9, -29, 18, 58), rect(t, -7, -29, 14, 58, fill='#43a047', stroke=OUT, width=2),
                rect(t, 2, -29, 3, 58, fill='#a5d6a7', opacity=0.6)]
    if slot == 'g2':
        shp = [-7, -8, 12, -8, 12, 8, -7, 8, -12, 0]
        if state == 1:
            return [hitbox(t, -14, -12, 30, 26), poly(t, shp, **ghost), poly(t, shp, stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -14, -12, 30, 26), path(t, 'M -10 0 Q -14 -8 -8 -14', stroke=BERRY, width=1.5),
                poly(t, shp, fill=CREAM, stroke=OUT, width=1.8), ell(t, -8, 0, 1.5, fill=OUT)] + holly_sprig(t, 3, 0, 0.35)
    if slot == 'g3':
        if state == 1:
            return [hitbox(t, -16, -12, 32, 26),
                    path(t, 'M 0 0 C -8 -14 -18 -8 -15 0 C -13 6 -6 4 0 0 Z M 0 0 C 8 -14 18 -8 15 0 C 13 6 6 4 0 0 Z', **ghost),
                    path(t, 'M 0 0 C -8 -14 -18 -8 -15 0 C -13 6 -6 4 0 0 Z M 0 0 C 8 -14 18 -8 15 0 C 13 6 6 4 0 0 Z', stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -16, -12, 32, 26)] + draw_item(20, t.sub(0, 2, 0.45))


# ---------------------------------------------------------------- window (wall B)
FROST = [(364, 238, 'C1'), (415, 238, 'C2'), (466, 238, 'C3')]


def window_shapes(t):
    x0, y0, x1, y1 = WINDOW
    out = [rect(t, x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, fill=BLACK, opacity=0.15),
           rect(t, x0, y0, x1 - x0, y1 - y0, fill=TRIM, stroke=OUT, width=2.5)]
    out += night_view(t, 338, 68, 492, 272, seed=21)
    for (x, h) in ((360, 40), (392, 60), (470, 48), (446, 30)):
        out.append(poly(t, [x, 230 - h, x + 14, 232, x - 14, 232], fill=HOLLYD, stroke=OUT, width=1.2))
        out.append(poly(t, [x, 230 - h - 6, x + 8, 230 - h * 0.4, x - 8, 230 - h * 0.4], fill=SNOW, opacity=0.8))
    # frost drawings on the bottom row of panes, done with a finger
    for (x, y, g) in FROST:
        out.append(ell(t, x, y, 24, 30, fill=SNOW, opacity=0.18))
        out += glyph_shapes(t.sub(x, y, 0.62), g, color=SNOW, edge='#5c8fb8')
    for x in (389, 441):
        out.append(rect(t, x - 3, 68, 6, 204, fill=TRIM, stroke=OUT, width=1.2))
    for y in (136, 204):
        out.append(rect(t, 338, y - 3, 154, 6, fill=TRIM, stroke=OUT, width=1.2))
    out.append(rect(t, 338, 68, 154, 204, stroke=OUT, width=2))
    out += [rect(t, x0 - 12, y1 - 10, x1 - x0 + 24, 14, fill=TRIM, stroke=OUT, width=2.5),
            rect(t, x0 - 12, y1 + 1, x1 - x0 + 24, 3, fill=CREAMD)]
    # curtains
    for (cx, s) in ((x0 - 4, -1), (x1 + 4, 1)):
        out.append(path(t, f'M {P(cx - 16 * s, y0 - 14)} L {P(cx + 14 * s, y0 - 14)} Q {P(cx + 4 * s, y0 + 110)} {P(cx + 12 * s, y0 + 250)} L {P(cx - 16 * s, y0 + 250)} Z',
                        fill=BERRY, stroke=OUT, width=2))
        out.append(path(t, f'M {P(cx - 6 * s, y0 - 10)} Q {P(cx - 2 * s, y0 + 120)} {P(cx - 4 * s, y0 + 246)}', stroke=BERRYD, width=2))
    out.append(rect(t, x0 - 30, y0 - 18, x1 - x0 + 60, 8, fill=WOODD, stroke=OUT, width=1.5))
    return out


# ---------------------------------------------------------------- knitting basket (room anchor 367, 505)
def basket_shapes(t, state):
    Wk, WkD = '#c8913f', '#9c6b2a'
    out = [shadow(t, 0, 0, 46, 4),
           path(t, 'M -34 -44 C -30 -90 30 -90 34 -44', stroke=OUT, width=8), path(t, 'M -34 -44 C -30 -90 30 -90 34 -44', stroke=Wk, width=5),
           path(t, 'M -44 -44 L 44 -44 L 36 0 L -36 0 Z', fill=Wk, stroke=OUT, width=2.5)]
    for y in (-34, -24, -14, -4):
        out.append(path(t, f'M {P(-42 + (y + 44) * 0.18, y)} L {P(42 - (y + 44) * 0.18, y)}', stroke=WkD, width=1.5))
    for x in range(-36, 40, 9):
        out.append(path(t, f'M {P(x, -44)} L {P(x * 0.82, 0)}', stroke=WkD, width=1))
    out.append(rrect(t, -46, -48, 92, 8, 3, fill=Wk, stroke=OUT, width=2))
    if state == 1:
        cl = 'M -48 -46 Q -30 -64 0 -60 Q 30 -64 48 -46 L 42 -22 Q 30 -34 16 -24 Q 0 -36 -14 -24 Q -30 -34 -42 -22 Z'
        out.append(path(t, cl, fill=SNOW, stroke=OUT, width=2))
        for (x, y) in ((-30, -48), (-10, -50), (10, -50), (30, -48), (-20, -36), (0, -38), (20, -36)):
            out.append(rect(t, x - 5, y - 5, 10, 10, fill=BERRY, opacity=0.85))
    else:
        out.append(ell(t, 0, -46, 40, 6, fill='#3e2723'))
        cl = 'M 30 -46 Q 44 -62 58 -50 L 60 -20 Q 52 -30 44 -22 Z'
        out.append(path(t, cl, fill=SNOW, stroke=OUT, width=2))
        out.append(rect(t, 42, -44, 8, 8, fill=BERRY, opacity=0.85))
    return out


# ---------------------------------------------------------------- jack-in-the-box (room anchor 465, 505)
def jack_figure(t, h):
    """The clown on its spring; h = how far it has risen."""
    out = []
    d = f'M 0 -60'
    n = 6
    for i in range(n):
        y = -60 - (i + 0.5) * h / n
        d += f' L {P(-10 if i % 2 == 0 else 10, y)}'
    d += f' L {P(0, -60 - h)}'
    out += [path(t, d, stroke=OUT, width=5), path(t, d, stroke=SILVER, width=2.5)]
    hy = -60 - h - 16
    out += [ell(t, 0, hy, 17, fill=CREAM, stroke=OUT, width=2),
            ell(t, -6, hy - 3, 2.2, fill=OUT), ell(t, 6, hy - 3, 2.2, fill=OUT),
            ell(t, 0, hy + 3, 4, fill=BERRY, stroke=OUT, width=1.2),
            path(t, f'M {P(-7, hy + 8)} Q {P(0, hy + 13)} {P(7, hy + 8)}', stroke=OUT, width=1.5),
            poly(t, [-15, hy - 10, 15, hy - 10, 0, hy - 40], fill='#1e88e5', stroke=OUT, width=2),
            ell(t, 0, hy - 41, 5, fill=GOLDL, stroke=OUT, width=1.5)]
    out += [path(t, f'M {P(-16, hy + 14)} Q {P(0, hy + 22)} {P(16, hy + 14)} L {P(12, hy + 20)} Q {P(0, hy + 27)} {P(-12, hy + 20)} Z', fill=GOLDL, stroke=OUT, width=1.5)]
    return out


def jack_shapes(t, state):
    R, Bl = BERRY, '#1e88e5'
    out = [shadow(t, 0, 0, 40, 4)]
    if state >= 5:
        out += jack_figure(t, 30 if state == 5 else 70)
    shake = 2 if state == 4 else 0
    bx = shake
    out += [rect(t, -32 + bx, -62, 64, 62, fill=GOLD, stroke=OUT, width=2.5),
            rect(t, -28 + bx, -58, 56, 54, fill=R, stroke=OUT, width=1.5),
            poly(t, star_pts(bx, -31, 16, 7), fill=GOLDL, stroke=OUT, width=1.5),
            rect(t, -30 + bx, -12, 60, 8, fill=BLACK, opacity=0.15)]
    if state >= 5:
        out += [poly(t, [-34, -62, 34, -62, 24, -100, -44, -96], fill=Bl, stroke=OUT, width=2.5)]
    else:
        lift = 4 if state == 4 else 0
        out += [rect(t, -35 + bx, -70 - lift, 70, 10, fill=Bl, stroke=OUT, width=2.5)]
    if state == 4:
        out += [path(t, 'M -44 -50 L -52 -54 M -44 -30 L -54 -30 M 44 -50 L 52 -54', stroke=OUT, width=2)]
    # the crank's socket on the right side
    out += [ell(t, 34 + bx, -34, 5, fill='#3e2723', stroke=OUT, width=1.5)]
    if state >= 2:
        ang = {2: 0, 3: 180, 4: 90, 5: 270, 6: 0}[state]
        ct = t.sub(50 + bx, -34, 1.0)
        a = math.radians(ang)
        ex, ey = 22 * math.sin(a), -22 * math.cos(a)
        out += [rect(ct, -16, -3, 16, 6, fill=GOLD, stroke=OUT, width=1.5),
                path(ct, f'M 0 0 L {P(ex, ey)}', stroke=OUT, width=7), path(ct, f'M 0 0 L {P(ex, ey)}', stroke=GOLD, width=4),
                ell(ct, ex, ey, 6, fill='#8e24aa', stroke=OUT, width=1.5)]
    return out


# ---------------------------------------------------------------- fireplace (room anchor 700, 505)
FIREZ = 2.6


def fireplace_shapes(t):
    S_, SD = '#d7ccc8', '#a1887f'
    out = [rect(t, -108, -268, 216, 268, fill=S_, stroke=OUT, width=2.5)]
    for row in range(9):
        y = -268 + row * 30
        off = 0 if row % 2 else 18
        for x in range(-108 + off, 108, 36):
            out.append(rect(t, x, y, min(36, 108 - x), 30, stroke=SD, width=1.5))
    out += [path(t, 'M -74 0 L -74 -150 Q -74 -186 0 -186 Q 74 -186 74 -150 L 74 0 Z', fill=SD, stroke=OUT, width=2.5),
            path(t, 'M -66 0 L -66 -148 Q -66 -178 0 -178 Q 66 -178 66 -148 L 66 0 Z', fill='#1b1210')]
    out += [rect(t, -120, -284, 240, 18, fill=WOOD2, stroke=OUT, width=2.5), rect(t, -120, -270, 240, 4, fill=WOODD),
            rect(t, -124, -10, 248, 12, fill=SD, stroke=OUT, width=2)]
    # stockings
    for (x, c) in ((-72, BERRY), (0, HOLLY), (72, BERRY)):
        out += [path(t, f'M {P(x - 9, -266)} L {P(x + 9, -266)} L {P(x + 9, -226)} Q {P(x + 10, -212)} {P(x - 2, -210)} L {P(x - 16, -210)} Q {P(x - 24, -214)} {P(x - 16, -222)} L {P(x - 9, -228)} Z',
                     fill=c, stroke=OUT, width=2),
                rect(t, x - 11, -268, 22, 9, fill=SNOW, stroke=OUT, width=1.5)]
    # mantel candles
    for x in (-20, 20):
        out += [rect(t, x - 4, -308, 8, 24, fill=SNOW, stroke=OUT, width=1.5), ell(t, x, -312, 3, 5, fill=FLAME),
                ell(t, x, -312, 8, fill=GOLDL, opacity=0.25), ell(t, x, -284, 8, 2.5, fill=GOLD, stroke=OUT, width=1.2)]
    return out


def firebox_shapes(t, state):
    """Inside the hearth, room units about the middle of its floor.
    1 empty grate; 2 logs laid; 3 pine cone tucked in; 4-6 the logs lean into a tent;
    7 a match lit at the cone; 8 flames catch; 9 the fire roars and the fireback shows its numbers."""
    out = [hitbox(t, -66, -178, 132, 178),
           path(t, 'M -66 0 L -66 -148 Q -66 -178 0 -178 Q 66 -178 66 -148 L 66 0 Z', fill='#1b1210')]
    for row in range(6):
        y = -150 + row * 24
        off = 0 if row % 2 else 12
        for x in range(-66 + off, 66, 24):
            out.append(rect(t, x, y, 24, 24, stroke='#3e2a24', width=1.2))
    # the iron fireback with its numbers
    glow = state == 9
    out += [rrect(t, -54, -170, 108, 50, 6, fill='#4e342e' if glow else '#2b201d', stroke=OUT, width=2)]
    if glow:
        out.append(rrect(t, -50, -166, 100, 42, 5, fill=FLAME, opacity=0.35))
        for k, dgt in enumerate(FIRE_DIGITS):
            out.append(text(t, -37 + k * 24.6, -131, str(dgt), 34, GOLDL))
    if state >= 7:
        out.append(ell(t, 0, -60, 66, 56, fill=FLAME, opacity=0.12 if state < 9 else 0.3))
    # grate
    out += [rect(t, -46, -22, 92, 6, fill=IRON, stroke=OUT, width=1.5),
            rect(t, -44, -16, 6, 16, fill=IRON, stroke=OUT, width=1.2), rect(t, 38, -16, 6, 16, fill=IRON, stroke=OUT, width=1.2),
            ell(t, 0, -4, 44, 4, fill='#6d6d6d', opacity=0.6)]
    def log(cx, cy, L, ang, c='#8b5a2b'):
        a = math.radians(ang)
        dx, dy = math.cos(a) * L / 2, math.sin(a) * L / 2
        nx, ny = -math.sin(a) * 8, math.cos(a) * 8
        pts = [cx - dx - nx, cy - dy - ny, cx + dx - nx, cy + dy - ny, cx + dx + nx, cy + dy + ny, cx - dx + nx, cy - dy + ny]
        return [poly(t, pts, fill=c, stroke=OUT, width=1.8),
                ell(t, cx + dx, cy + dy, 5, 8, fill='#d7a86e', stroke=OUT, width=1.5)]
    if state >= 4:
        out += draw_item(29, t.sub(0, -38, 0.42))
    if state == 2 or state == 3:
        out += log(-4, -30, 76, 0) + log(4, -46, 70, 0)
    if state == 3:
        out += draw_item(29, t.sub(0, -20, 0.42))
    elif state == 4:
        out += log(-4, -30, 76, 0) + log(-20, -52, 62, -40)
    elif state == 5:
        out += log(-4, -30, 76, 0) + log(-20, -52, 62, -40) + log(20, -52, 62, 40)
    elif state >= 6:
        out += log(-20, -52, 62, -40) + log(20, -52, 62, 40) + log(0, -26, 80, 0)
        for (x0, x1) in ((-30, -12), (10, 30), (-6, 8)):
            out.append(path(t, f'M {P(x0, -20)} L {P(x1, -44)}', stroke='#e0c48f', width=1.5))
    if state == 7:
        out += [path(t, 'M 30 -80 L 6 -44', stroke=OUT, width=4), path(t, 'M 30 -80 L 6 -44', stroke=WOODL, width=2),
                ell(t, 6, -44, 3, fill=BERRY), path(t, 'M 4 -46 Q 10 -56 6 -64 Q 2 -56 4 -46 Z', fill=FLAME, stroke=OUT, width=1)]
    if state >= 8:
        big = state == 9
        hgt = 1.0 if big else 0.5
        for (x, s) in ((-24, 0.8), (0, 1.0), (24, 0.8)):
            top = -40 - 80 * s * hgt
            out.append(path(t, f'M {P(x - 18 * s, -22)} Q {P(x - 22 * s, (top - 22) / 2)} {P(x, top)} Q {P(x + 22 * s, (top - 22) / 2)} {P(x + 18 * s, -22)} Z',
                            fill=FLAME, stroke=OUT, width=1.5))
            top2 = -40 - 50 * s * hgt
            out.append(path(t, f'M {P(x - 10 * s, -24)} Q {P(x - 12 * s, (top2 - 24) / 2)} {P(x, top2)} Q {P(x + 12 * s, (top2 - 24) / 2)} {P(x + 10 * s, -24)} Z',
                            fill=GOLDL))
    return out


FIRE_DIGITS = [5, 2, 6, 1]      # puzzle4 wants frames 6, 3, 7, 2: frame n shows n-1


# ---------------------------------------------------------------- wall shelf with the red box and the star box
def wall_shelf_shapes(t):
    return [shadow(t, 0, 2, 56, 3), rect(t, -56, -4, 112, 9, fill=WOOD2, stroke=OUT, width=2),
            poly(t, [-44, 5, -34, 5, -40, 20], fill=WOOD, stroke=OUT, width=1.5), poly(t, [44, 5, 34, 5, 40, 20], fill=WOOD, stroke=OUT, width=1.5)]


def star_box_shapes(t, state):
    """A wooden star-shaped box standing on the shelf (room anchor 770, 165): 1 shut, 2 lid up."""
    out = [poly(t, star_pts(0, 3, 34, 16), fill=BLACK, opacity=0.2),
           poly(t, star_pts(0, 0, 34, 16), fill=WOOD2, stroke=OUT, width=2.5)]
    if state == 1:
        out += [poly(t, star_pts(0, 0, 26, 12), fill=GOLD, stroke=OUT, width=1.5), poly(t, star_pts(0, -1, 18, 8), fill=GOLDL),
                rrect(t, -4, 14, 8, 7, 2, fill=GOLDD, stroke=OUT, width=1)]
    else:
        out += [poly(t, star_pts(0, 0, 26, 12), fill='#2b1a10', stroke=OUT, width=1.5),
                poly(t, [v + (0 if i % 2 == 0 else -34) for i, v in enumerate(star_pts(0, 0, 26, 12))], fill=GOLD, stroke=OUT, width=1.5, opacity=0.0)]
        lid = [v * 0.9 for v in star_pts(0, 0, 26, 12)]
        lid = [(lid[i] if i % 2 == 0 else lid[i] * 0.35 - 40) for i in range(len(lid))]
        out += [poly(t, lid, fill=GOLD, stroke=OUT, width=1.5)]
    return out


# ---------------------------------------------------------------- cupboard (room anchor 910, 505) and bottle
def cupboard_shapes(t):
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    out = [shadow(t, 0, 0, 88, 6), rect(t, -84, -276, 168, 12, fill=WL, stroke=OUT, width=2.5),
           rect(t, -80, -266, 160, 258, fill=W, stroke=OUT, width=2.5), rect(t, -76, -262, 6, 250, fill=WL, opacity=0.5),
           rect(t, -74, -258, 148, 120, fill='#102a3a', stroke=OUT, width=1.5)]
    for y in (-126, -70):
        out += [rect(t, -72, y, 144, 50, fill=W, stroke=OUT, width=2), rect(t, -66, y + 6, 132, 38, fill=WL, opacity=0.3),
                ell(t, 0, y + 25, 5, fill=GOLD, stroke=OUT, width=1.5)]
    out += [rect(t, -84, -8, 168, 8, fill=WD, stroke=OUT, width=2)]
    return out


def cup_door_shapes(t, state):
    """The cupboard's upper door (room units from the cupboard's foot): 1 shut with a bare screw,
    2 the same with the knob on (the knob is its own piece), 3 swung open."""
    W, WD, WL = '#2e6b8f', '#1f4e6b', '#4a8fb5'
    if state in (1, 2):
        out = [rect(t, -72, -256, 144, 116, fill=W, stroke=OUT, width=2),
               rect(t, -64, -248, 128, 100, fill=WL, opacity=0.3, stroke=OUT, width=1.2),
               path(t.sub(0, -198), flake_d(22), stroke=SNOW, width=2.5, opacity=0.85)]
        if state == 1:
            out += [ell(t, 56, -198, 4, fill=SILVERD, stroke=OUT, width=1.2), path(t, 'M 54 -198 L 58 -198', stroke=OUT, width=1)]
        return out
    out = [rect(t, -72, -256, 144, 116, fill='#102a3a', stroke=OUT, width=1.5),
           rect(t, -70, -196, 140, 5, fill=WD, stroke=OUT, width=1)]
    for (x, c) in ((-50, BERRY), (-34, GOLD), (40, '#ab47bc'), (54, HOLLY)):
        out += [rect(t, x - 6, -222, 12, 26, fill=c, stroke=OUT, width=1.2), rect(t, x - 7, -226, 14, 5, fill=SNOW, stroke=OUT, width=1)]
    out += [poly(t, [-72, -256, -104, -266, -104, -130, -72, -140], fill=W, stroke=OUT, width=2),
            ell(t, -96, -198, 4, fill=SNOW, stroke=OUT, width=1.2)]
    return out


def bottle_shapes(t, state):
    """The corked bottle on the cupboard (room units from its foot): 1 corked with the scarf inside,
    2 the corkscrew in the cork, 3 the cork out, 4 laid down with the scarf pulled out beside it."""
    G = '#7cb342'
    out = [shadow(t, 0, 0, 18, 3)]
    if state <= 3:
        body = 'M -14 -2 Q -16 -50 -12 -56 Q -6 -62 -6 -70 L -6 -88 L 6 -88 L 6 -70 Q 6 -62 12 -56 Q 16 -50 14 -2 Q 0 2 -14 -2 Z'
        out += [path(t, body, fill=G, stroke=OUT, width=2.2, opacity=1)]
        # the rolled scarf seen through the glass
        out += [rrect(t, -9, -44, 18, 38, 5, fill='#283593', stroke=OUT, width=1.2)]
        for y in (-36, -24, -12):
            out.append(rect(t, -9, y, 18, 4, fill=SNOW))
        out += [path(t, body, fill='#c5e1a5', opacity=0.35), path(t, 'M -9 -48 Q -11 -30 -9 -8', stroke=WHITE, width=2.5, opacity=0.5)]
        if state <= 2:
            out += [rect(t, -5, -98, 10, 12, fill=WOODL, stroke=OUT, width=1.5)]
        if state == 2:
            out += draw_item(4, t.sub(0, -114, 0.42))
        if state == 3:
            ct = t.sub(20, -112, 0.42)
            out += [rect(t, 12, -106, 10, 12, fill=WOODL, stroke=OUT, width=1.5)] + draw_item(4, t.sub(17, -122, 0.42))
    else:
        body = 'M -40 -2 Q -40 -14 -30 -16 L 20 -16 Q 28 -16 32 -12 L 48 -12 L 48 -4 L 32 -4 Q 28 0 20 0 L -30 0 Q -40 0 -40 -2 Z'
        out += [path(t, body, fill=G, stroke=OUT, width=2.2), path(t, body, fill='#c5e1a5', opacity=0.3),
                path(t, 'M -32 -12 L 18 -12', stroke=WHITE, width=2, opacity=0.5)]
    return out


def skates_shapes(t, x, y):
    out = [path(t, f'M {P(x, y)} L {P(x - 12, y + 26)} M {P(x, y)} L {P(x + 12, y + 26)}', stroke=SNOW, width=1.5)]
    for (dx, c) in ((-12, SNOW), (12, SNOW)):
        sx = x + dx
        out += [path(t, f'M {P(sx - 8, y + 26)} L {P(sx + 4, y + 26)} L {P(sx + 6, y + 44)} L {P(sx - 10, y + 44)} Z', fill=c, stroke=OUT, width=1.5),
                path(t, f'M {P(sx - 12, y + 48)} L {P(sx + 10, y + 48)}', stroke=SILVERD, width=2.5)]
    return out


def room2_shapes(t, skip=(), twins=False):
    out = wallpaper(t, 0, 0, 1096, 505)
    out += crown_molding(t, 0, 1096)
    out += floor_planks(t, 0, 505, 1096, 658)
    out += baseboard(t, 0, 1096)
    out.append(ell(t, 540, 600, 420, 44, fill=HOLLYD, opacity=0.9))
    out.append(ell(t, 540, 598, 400, 38, fill=HOLLY))
    out.append(ell(t, 540, 598, 372, 30, stroke=GOLDL, width=3))
    out += garland(t, 20, 1076, 22)
    out += window_shapes(t)
    out += fireplace_shapes(t.sub(*FIRE))
    out += wall_shelf_shapes(t.sub(*SHELF))
    if 'starbox' not in skip:
        out += star_box_shapes(t.sub(*STARBOX), 1)
    out += [rrect(t, STARBOX[0] - 38, SHELF[1] + 16, 76, 25, 4, fill=GOLDD, stroke=OUT, width=1.5),
            path(t, f'M {P(STARBOX[0] - 30, SHELF[1] + 5)} L {P(STARBOX[0] - 30, SHELF[1] + 16)} M {P(STARBOX[0] + 30, SHELF[1] + 5)} L {P(STARBOX[0] + 30, SHELF[1] + 16)}', stroke=OUT, width=1.2)]
    for k in range(3):
        out.append(rrect(t, STARBOX[0] - 33 + k * 24, SHELF[1] + 19, 18, 19, 2, fill='#bfe3fb', stroke=OUT, width=0.8))
    out += cupboard_shapes(t.sub(*CUPBOARD))
    out += picture_frame_shapes(t, 560, 90, 40, 50)
    if twins:
        if 'tree' not in skip:
            out += tree_shapes(t.sub(*TREE), 1)
        if 'gif' not in skip:
            out += gif_box_shapes(t.sub(*GIF), 1) + gif_ribbon_shapes(t.sub(*GIF))
        if 'pgift' not in skip:
            gt = t.sub(*PGIFT)
            out += pgift_body_shapes(gt) + pgift_lid_shapes(gt, 1)
            for nm in ('g1', 'g3', 'g2'):
                out += pgift_slot_shapes(gt.sub(*PG_SLOTS[nm]), nm, 1)[1:]
        if 'basket' not in skip:
            out += basket_shapes(t.sub(*BASKET), 1)
        if 'jack' not in skip:
            out += jack_shapes(t.sub(*JACK), 1)
        if 'fire' not in skip:
            out += firebox_shapes(t.sub(*FIRE), 1)[1:]
        if 'cupdoor' not in skip:
            out += cup_door_shapes(t.sub(*CUPBOARD), 1)
        if 'bottle' not in skip:
            out += bottle_shapes(t.sub(*BOTTLE), 1)
    else:
        pass
    if 'starbox' in skip:
        pass
    return out


def build_s2():
    sym('l1BgS2', room2_shapes(I))
    gd = []
    for k in (1, 3, 2):
        nm = f'g{k}'
        sym(f'l1_gd{k}_room', fr(pgift_slot_shapes(I, nm, 1), 1) + fr(pgift_slot_shapes(I, nm, 2), 2), frames=2, stops='all')
        gd.append(child(f'l1_gd{k}_room', *PG_SLOTS[nm], name=f'gd{k}'))
    sym('pgiftRoom_mc', pgift_body_shapes(I), gd + [child('pgift2_mc', 0, 0, name='pgift2_mc', scale=1 / Z_GIFT)],
        note='The blue present as the main view shows it; its three places follow the close-up, its lid is the close-up lid.')
    sym('gbotRoom_mc', fr(bottle_shapes(I, 1), 1) + fr(bottle_shapes(I, 4), 2),
        [child('l1Item23', -30, -30, name='sobj23_mc', frames=[2, 2], scale=0.32)], frames=2, stops='all',
        note='The bottle on the cupboard: 1 corked, 2 laid down and emptied.')
    # the fire itself: one piece for the main view and the close-up
    ft = T(0, 0, FIREZ)
    sym('firebox_mc', sum((fr(firebox_shapes(ft, s), s) for s in range(1, 10)), []), frames=9, stops='all',
        note='Inside the hearth: 1 empty, 2 logs, 3 pine cone, 4-6 the logs lean into a tent, 7 match, 8 flames, '
             '9 the fire roars and the fireback shows 5 2 6 1.')


def children_s2(f):
    fs = [f, f]
    kids = [child('ctree_mc', *TREE, name='ctree2_mc', frames=fs, scale=1 / Z_TREE),
            child('gif_mc', *GIF, name='gif_mc', frames=fs, scale=1 / Z_GIF),
            child('pgiftRoom_mc', *PGIFT, name='pgiftRoom_mc', frames=fs),
            child('bas_mc', *BASKET, name='bas_mc', frames=fs, scale=1 / Z_BAS),
            child('yac_mc', *JACK, name='yac_mc', frames=fs, scale=1 / Z_JACK),
            child('firebox_mc', *FIRE, name='firebox_mc', frames=fs, scale=1.0 / FIREZ),
            child('pclose_mc', *CUPBOARD, name='pclose2_mc', frames=fs, scale=1 / Z_CUP),
            child('gbotRoom_mc', *BOTTLE, name='gbot_mc', frames=fs),
            child('l1Item6', *PUMP_AT, name='sobj6_mc', frames=fs, scale=0.36),
            child('l1Item17', *REDBOX, name='sobj17_mc', frames=fs, scale=0.42),
            child('l1Item7', 468, 283, name='sobj7_mc', frames=fs, scale=0.32, rot=80)]
    for n in range(15, 26):
        kids.append(hot(f'hit{n}', HITS_S2[n], fs))
    kids.append(child('l1Item16', *TEDDY, name='thinks16', frames=fs))
    return kids


SCENES['s2'] = ('l1BgS2', children_s2)

# ================================================================ close-ups
def shape_box(s):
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
    out = []
    for s in shapes:
        x0, y0, x1, y1 = shape_box(s)
        w = s.get('width', 0)
        if x1 + w < -pad or y1 + w < -pad or x0 - w > 1096 + pad or y0 - w > 658 + pad:
            continue
        out.append(s)
    return out


def vignette():
    return [rect(I, 0, 0, 1096, 658, fill=NIGHT, opacity=0.08)]


def closeup_bg(label, room_fn, fx, fy, z, cy=270, extra=(), skip=()):
    t = zoomT(fx, fy, z, cy=cy)
    sh = room_fn(t, skip, True)
    sym(f'l1Bg_{label}', cull(list(sh) + list(extra)) + vignette())
    return t


def holder(n, scale=1.0, rot=None):
    """A clip whose one child is the pickup of item n."""
    nm = f'hold{n}_mc'
    if nm not in SYMS:
        sym(nm, [], [child(f'l1Item{n}', 0, 0, name=f'thinks{n}', scale=scale, rot=rot)],
            note=f'Holds the pickup of item {n}.')
    return nm


def frames_of(fn, n, *args):
    out = []
    for s in range(1, n + 1):
        out += fr(fn(*args, s), s)
    return out


def room1_skip(t, skip=(), twins=True):
    return room1_shapes(t, skip, twins)


def build_props():
    # ---------------------------------------------------------------- s3: the toy chest and its shape lock
    t = closeup_bg('s3', room1_skip, 458, 450, 4, skip=('chest',))
    cz = T(0, 0, 4)
    sym('big_mc', frames_of(lambda s: toy_chest_shapes(cz, s), 3), frames=3, stops='all',
        note='The toy chest: 1 shut, 2 lid lifting, 3 open, full of toys.')
    X, Y = t.p(*CHEST)
    PX, PY = t.p(CHEST[0], CHEST[1] - 39)
    SCENES['s3'] = ('l1Bg_s3', lambda f, X=X, Y=Y, PX=PX, PY=PY: [
        child('big_mc', X, Y, name='big_mc', frames=[f, f]),
        child('puzzle1', PX, PY, name='puzzle1', frames=[f, f])])
    PLACES['puzzle1'] = (PX, PY)

    # ---------------------------------------------------------------- s4: the story book; the blocks show the shapes
    t = closeup_bg('s4', room1_skip, 415, 240, 6, skip=('book',))
    build_book()
    SCENES['s4'] = ('l1Bg_s4', lambda f: [child('shape', 330, 300, name='shape', frames=[f, f])])

    # ---------------------------------------------------------------- s5: the flower pot
    t = closeup_bg('s5', room1_skip, 306, 434, 2.8, skip=('fpot',))
    pz = T(0, 0, 2.8)
    sym('fpot_mc', [hitbox(pz, -40, -160, 80, 160)] + frames_of(lambda s: flower_pot_shapes(pz, s), 4), frames=4, stops='all',
        note='The flower pot: 1 a dry sprout, 2 watered, 3 a bud, 4 in bloom.')
    X, Y = t.p(*FPOT)
    SCENES['s5'] = ('l1Bg_s5', lambda f, X=X, Y=Y: [child('fpot_mc', X, Y, name='fpot_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s7: tea tray, the little pot and the envelope
    t = closeup_bg('s7', room1_skip, 515, 325, Z_POT, skip=('sugar',))
    sz = TZ(Z_POT)
    sym('pot_mc', [hitbox(sz, -15, -30, 30, 32)] + frames_of(lambda s: sugar_pot_shapes(sz, s), 2) +
        fr([ell(sz, -16, 2, 9, 2.5, fill='#fff3e0', stroke=OUT, width=2), ell(sz, -16, -1, 3, fill=BERRY, stroke=OUT, width=1.2)], 2),
        [child('l1Item11', 0, -33 * Z_POT, name='thinks11', frames=[2, 2], scale=1.2)], frames=2, stops='all',
        note='The little pot: 1 lid on, 2 lid off with the wooden button sitting on top.')
    X, Y = t.p(*SUGAR)
    EX, EY = t.p(TRAY[0] + 30, TRAY[1] - 17)
    SCENES['s7'] = ('l1Bg_s7', lambda f, X=X, Y=Y, EX=EX, EY=EY: [
        child('pot_mc', X, Y, name='pot_mc', frames=[f, f]),
        child('l1Item14', EX + 4, EY, name='thinks14', frames=[f, f], scale=1.25, rot=78)])

    # ---------------------------------------------------------------- s8: the dresser top, the three-slot box
    t = closeup_bg('s8', room1_skip, 700, 250, 4, skip=('tbox', 'balloon'))
    bz = T(0, 0, 4)
    for k, (g, n) in enumerate(((18, 18), (12, 12), (5, 5))):
        x, y = TB_SLOTS[k]
        sym(f'l1_tslot{k + 1}', [hitbox(bz, -11, -10, 22, 20)] +
            fr([rrect(bz, -9, -8, 18, 16, 3, fill=TB['WD'])] + ghost_of(n, bz.sub(0, 0, 0.2)), 1) +
            fr(draw_item(n, bz.sub(0, 0, 0.24)), 2), frames=2, stops='all',
            note=f'A place in the green box: 1 empty, showing the shape it wants; 2 item {n} set in.')
    kids = [child(f'l1_tslot{k + 1}', TB_SLOTS[k][0] * 4, TB_SLOTS[k][1] * 4, name=f's{k + 1}') for k in range(3)]
    sym('tbox_mc', frames_of(lambda s: tbox_shapes(bz, s), 3), kids, frames=3, stops='all',
        note='The green box: 1 shut, 2 the latch springs, 3 the lid up, a snow globe inside.')
    sym('bb_mc', limp_balloon(bz),
        note='The limp balloon beside the vase.')
    X, Y = t.p(*TBOX)
    VX, VY = t.p(*VASE)
    SCENES['s8'] = ('l1Bg_s8', lambda f, X=X, Y=Y, VX=VX, VY=VY: [
        child('tbox_mc', X, Y, name='tbox_mc', frames=[f, f]),
        child('bb_mc', VX, VY, name='bb_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s11: the dresser's upper part: lattice, door, number drawer
    t = closeup_bg('s11', room1_skip, 697, 358, 3.8, skip=('doors',))
    dz = TZ(Z_DRESSER)
    sym('dor_mc', frames_of(lambda s: dresser_door_shapes(dz, s), 2),
        [child('l1Item29', 2 * 3.8, -153 * 3.8, name='thinks29', frames=[2, 2], scale=1.3)], frames=2, stops='all',
        note='The little door: 1 shut, 2 open with the pine cone inside.')
    sym('num_mc', frames_of(lambda s: dresser_numdrawer_shapes(dz, s), 2),
        [child('l1Item30', 75 * 3.8, -146 * 3.8, name='thinks30', frames=[2, 2], scale=1.3)], frames=2, stops='all',
        note='The number drawer: 1 shut, 2 pulled out with the big key inside.')
    sym('btab_mc', [], [child('dor_mc', 0, 0, name='dor_mc'), child('num_mc', 0, 0, name='num_mc')],
        note='The dresser: its little door and its number drawer.')
    X, Y = t.p(*DRESSER)
    GX, GY = t.p(DRESSER[0] + GRID_C[0], DRESSER[1] + GRID_C[1])
    NX, NY = t.p(DRESSER[0] + DIG_C[0], DRESSER[1] + DIG_C[1])
    SCENES['s11'] = ('l1Bg_s11', lambda f, X=X, Y=Y, GX=GX, GY=GY, NX=NX, NY=NY: [
        child('btab_mc', X, Y, name='btab_mc', frames=[f, f]),
        child('puzzle3', GX, GY, name='puzzle3', frames=[f, f]),
        child('puzzle4', NX, NY, name='puzzle4', frames=[f, f])])
    PLACES['puzzle3'] = (GX, GY)
    PLACES['puzzle4'] = (NX, NY)

    # ---------------------------------------------------------------- the lantern (s12 its cupboard, s28 its glass chamber)
    lz = 2.2
    lt = T(0, 0, lz)
    sym('lbox1_mc', lantern_keyplate_shapes(lt), note='The lock on the lantern cupboard.')
    sym('l1_lbox_key', draw_item(9, T(20, -2, 0.75)), note='The gold key turned in the lantern lock.')
    sym('cand_mc', frames_of(lambda s: candle_piece_shapes(lt, s), 4), frames=4, stops='all',
        note='The candle holder in the lantern: 1 empty, 2 the candle in, 3 lit, 4 burning, five rows of panes show their pattern.')
    sym('lbox_mc', frames_of(lambda s: lantern_shapes(lt, s), 4),
        [child('lbox1_mc', 0, -203 * lz, name='lbox1_mc'),
         child('cand_mc', 0, -421 * lz, name='cand_mc'),
         child('l1_lbox_key', 0, -203 * lz, frames=[2, 2]),
         child('l1Item25', 0, -100 * lz, name='thinks25', frames=[4, 4], scale=1.5)], frames=4, stops='all',
        note='The lantern: 1 shut, 2 key turned, 3 ajar, 4 open with the pouch inside.')
    z12 = lz / LANT_ROOM[2]
    fy12 = LANT_ROOM[1] - (544 - 270) / z12
    closeup_bg('s12', room1_skip, LANT_ROOM[0], fy12, z12, skip=('lantern',))
    SCENES['s12'] = ('l1Bg_s12', lambda f: [child('lbox_mc', 548, 544, name='lbox_mc', frames=[f, f])])
    z28 = 2.0 / LANT_ROOM[2]
    fy28 = LANT_ROOM[1] - (1100 - 270) / z28
    closeup_bg('s28', room1_skip, LANT_ROOM[0], fy28, z28, skip=('lantern',))
    SCENES['s28'] = ('l1Bg_s28', lambda f: [child('lbox_mc', 548, 1100, name='lbox_mc', frames=[f, f], scale=2.0 / lz)])

    # ---------------------------------------------------------------- s13: the dresser's lower drawer and its picture lock
    t = closeup_bg('s13', room1_skip, 697, 460, 3.8, cy=290, skip=('lowdrawer',))
    sym('l_mc', frames_of(lambda s: dresser_lowdrawer_shapes(dz, s), 2),
        [child('l1Item9', 40 * 3.8, -55 * 3.8, name='thinks9', frames=[2, 2], scale=1.35)], frames=2, stops='all',
        note='The lower drawer: 1 shut, 2 pulled out with the small gold key inside.')
    sym('draw_mc', fr([rrect(dz, 118, -50, 8, 14, 2, fill=GOLD, stroke=OUT, width=1.5)], 1) +
        fr([rrect(dz, 118, -50, 8, 14, 2, fill=GOLD, stroke=OUT, width=1.5), path(dz, 'M 122 -50 Q 132 -62 126 -70', stroke=GOLD, width=2.5)], 2),
        [child('l_mc', 0, 0, name='l_mc')], frames=2, stops='all',
        note='The lower drawer row: its latch shut (1) or sprung (2), and the drawer itself.')
    X, Y = t.p(*DRESSER)
    SX_, SY_ = t.p(DRESSER[0] + SYM_C[0], DRESSER[1] + SYM_C[1])
    SCENES['s13'] = ('l1Bg_s13', lambda f, X=X, Y=Y, SX_=SX_, SY_=SY_: [
        child('draw_mc', X, Y, name='draw_mc', frames=[f, f]),
        child('puzzle', SX_, SY_, name='puzzle', frames=[f, f])])
    PLACES['puzzle'] = (SX_, SY_)

    # ---------------------------------------------------------------- s18: the toy shop
    t = closeup_bg('s18', room1_skip, 418, 322, 6, skip=('shop',))
    hz = T(0, 0, 6)
    sym('shopa_mc', [hitbox(hz, -44, -60, 88, 60)] + frames_of(lambda s: toy_shop_shapes(hz, s), 2),
        [child('l1Item10', 0, -20 * 6, name='thinks10', frames=[2, 2], scale=1.4)], frames=2, stops='all',
        note='The toy shop: 1 shutter down, 2 shutter up; the toy car waits on its counter.')
    X, Y = t.p(*SHOP)
    SCENES['s18'] = ('l1Bg_s18', lambda f, X=X, Y=Y: [child('shopa_mc', X, Y, name='shopa_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s21: the balloon
    t = closeup_bg('s21', room1_skip, 782, 250, ZB, skip=('balloon',))
    X, Y = t.p(*VASE)
    SCENES['s21'] = ('l1Bg_s21', lambda f, X=X, Y=Y: [child('balon_mc', X, Y, name='balon_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s23: the notice board
    t = closeup_bg('s23', room1_skip, 304, 255, 4.4)
    X, Y = t.p(BOARD[0] + 16, BOARD[1] + 24)
    oz = T(0, 0, 4.4)
    sym('mhit', [hitbox(oz, -15, -13, 30, 26)] +
        fr([rect(oz, -15, -13, 30, 26, fill=SNOW, stroke=OUT, width=2), rect(oz, -12, -10, 24, 18, fill=ICE),
            poly(oz, [-7, 2, 0, -5, 7, 2], fill=BERRY), rect(oz, -5, 2, 10, 6, fill=WOOD2)], 1) +
        fr([rect(oz, -15, -13, 30, 26, fill=CREAM, stroke=OUT, width=2)] +
           [s for s in armchair_shapes(oz.sub(0, 9, 0.13)) if s.get('opacity', 1) != 0.25] +
           [path(oz, 'M -6 -6 L 4 -9 L 6 -3 L -4 0 Z', fill='#1e88e5', stroke=OUT, width=1)], 2),
        [child('l1HotSpot', -15 * 4.4, -13 * 4.4, name='mhit_mc', sx=1.32, sy=1.144),
         child('l1Item12', 0, 1 * 4.4, name='sobj12_mc', frames=[2, 2], scale=0.5)], frames=2, stops='all',
        note='A photo pinned on the board: pressed, it turns over to a sketch of the armchair with the heart under its cushion.')
    PX, PY = t.p(BOARD[0] + 17, BOARD[1] - 23)
    MX, MY = t.p(BOARD[0] - 9, BOARD[1] + 9)
    SCENES['s23'] = ('l1Bg_s23', lambda f, X=X, Y=Y, PX=PX, PY=PY, MX=MX, MY=MY: [
        child('mhit', PX, PY, name='photo_mc', frames=[f, f]),
        child(holder(5, 1.2), MX, MY, name='hold5_mc', frames=[f, f]),
        child('l1Item21', X, Y, name='thinks21', frames=[f, f], scale=1.3, rot=-8)])

    # ---------------------------------------------------------------- s24: the front door
    t = closeup_bg('s24', room1_skip, 175, 300, 1.45, skip=('door',))
    fz = T(0, 0, 1.45)
    sym('fdoor_mc', [hitbox(fz, -80, -412, 160, 412)] + frames_of(lambda s: door_shapes(fz, s), 4), frames=4, stops='all',
        note='The front door: 1 shut, 2 the big key turns, 3 ajar, 4 wide open onto the snow.')
    X, Y = t.p(*DOOR)
    SCENES['s24'] = ('l1Bg_s24', lambda f, X=X, Y=Y: [child('fdoor_mc', X, Y, name='fdoor_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s25: the cookie jar
    t = closeup_bg('s25', room1_skip, 517, 240, 6, skip=('jar',))
    jz = T(0, 0, 6)
    sym('panch_mc', [hitbox(jz, -26, -58, 52, 58)] + frames_of(lambda s: cookie_jar_shapes(jz, s), 2), frames=2, stops='all',
        note='The cookie jar: 1 lid on, 2 lid off (only cookies inside).')
    X, Y = t.p(*JAR)
    SCENES['s25'] = ('l1Bg_s25', lambda f, X=X, Y=Y: [child('panch_mc', X, Y, name='panch_mc', frames=[f, f])])

    # ---------------------------------------------------------------- s26: the peg shelf, the hat, the ice crystal
    t = closeup_bg('s26', room1_skip, 302, 140, 5, skip=('cap',))
    kz = TZ(Z_CAP)
    sym('cap_mc', [hitbox(kz, 0, 24, 42, 52)] + fr([hitbox(kz, -42, 24, 42, 52)], 2) + frames_of(lambda s: cap_shapes(kz, s), 2),
        [child('l1Item4', 20 * 5, 50 * 5, name='thinks4', frames=[2, 2], scale=1.2)], frames=2, stops='all',
        note='The bobble hat: 1 hanging over the corkscrew, 2 moved to the other peg.')
    X, Y = t.p(*PEGS)
    CX, CY = t.p(PEGS[0] - 18, PEGS[1] - 18)
    KX, KY = t.p(PEGS[0] + 1, PEGS[1] - 16)
    SCENES['s26'] = ('l1Bg_s26', lambda f, X=X, Y=Y, CX=CX, CY=CY, KX=KX, KY=KY: [
        child('cap_mc', X, Y, name='cap_mc', frames=[f, f]),
        child(holder(18, 1.2), CX, CY + 6, name='hold18_mc', frames=[f, f]),
        child(holder(3, 1.05), KX, KY + 4, name='hold3_mc', frames=[f, f])])

    # ---------------------------------------------------------------- ss27: on top of the bookcase, under the ceiling
    top = wallpaper(I, 0, 0, 1096, 520) + [rect(I, 0, 0, 1096, 40, fill=TRIM, stroke=OUT, width=2.5), rect(I, 0, 32, 1096, 8, fill=CREAMD)]
    top += garland(T(0, 30, 2.4), 0, 460, 10)
    top += [poly(I, [60, 330, 1036, 330, 1096, 440, 0, 440], fill=WOOD2, stroke=OUT, width=2.5),
            poly(I, [60, 330, 1036, 330, 1030, 340, 66, 340], fill=WOODD, opacity=0.35)]
    for i in range(5):
        yy = 350 + i * 18
        top.append(path(I, f'M {P(50 - i * 10, yy)} L {P(1046 + i * 10, yy)}', stroke=WOODD, width=1.5, opacity=0.35))
    top += [rect(I, -10, 440, 1116, 90, fill=WOOD2, stroke=OUT, width=3), rect(I, -10, 500, 1116, 30, fill=WOODD, opacity=0.6)]
    for x in range(60, 1096, 140):
        top += holly_sprig(T(x, 470), 0, 0, 1.6)
    top += [ell(I, 300, 360, 36, 8, fill=BLACK, opacity=0.15), path(I, 'M 250 360 Q 300 340 350 360', stroke=WOODD, width=2, opacity=0.4)]
    top += [shadow(I, 770, 402, 70, 10), shadow(I, 640, 338, 40, 6)]
    top += balloon_body(T(640, 150, 1), 0, 0, 80, 3)
    top += [path(I, 'M 640 256 C 668 290 620 310 652 338', stroke=OUT, width=2)]
    sym('l1Bg_ss27', top + vignette(), note='On top of the bookcase, the balloon against the ceiling.')
    SCENES['ss27'] = ('l1Bg_ss27', lambda f: [child('l1Item24', 770, 370, name='thinks24', frames=[f, f], scale=1.5)])

    build_props_b()
    build_panels()


PLACES = {}


def ghost_of(n, t):
    """A faint outline of item n, showing the shape a place wants."""
    out = []
    for s in draw_item(n, t):
        if s.get('opacity', 1) == 0:
            continue
        g = {k: v for k, v in s.items() if k not in ('fill', 'stroke', 'width', 'opacity')}
        if g['kind'] == 'text':
            continue
        g['fill'] = WHITE
        g['opacity'] = 0.16
        out.append(g)
    return out


def room2_skip(t, skip=(), twins=True):
    return room2_shapes(t, skip, twins)


# ---------------------------------------------------------------- the story book (s4)
def book_picture(t, k):
    """The picture on the left page of spread k (2..8), drawn about the page's centre."""
    if k == 2:   # a snowman
        return [ell(t, 0, 40, 40, fill=SNOW, stroke=OUT, width=2), ell(t, 0, -18, 28, fill=SNOW, stroke=OUT, width=2),
                ell(t, -9, -24, 3.5, fill=OUT), ell(t, 9, -24, 3.5, fill=OUT), poly(t, [0, -16, 20, -12, 0, -10], fill=FLAME),
                rect(t, -22, -50, 44, 8, fill=OUT), rect(t, -15, -76, 30, 28, fill=OUT), rect(t, -15, -56, 30, 5, fill=BERRY),
                path(t, 'M -22 4 Q 0 14 22 4', stroke=BERRY, width=6)]
    if k == 3:   # a sled
        return [path(t, 'M -70 40 L 60 40 Q 80 40 78 20', stroke=OUT, width=7), path(t, 'M -70 40 L 60 40 Q 80 40 78 20', stroke=GOLD, width=4),
                rect(t, -60, 0, 120, 18, fill=BERRY, stroke=OUT, width=2), path(t, 'M -40 18 L -40 40 M 40 18 L 40 40', stroke=OUT, width=3),
                path(t, 'M -60 0 Q -70 -20 -50 -30', stroke=OUT, width=3)]
    if k == 4:   # a little house with smoke
        return [rect(t, -50, -10, 100, 70, fill=WOOD2, stroke=OUT, width=2), poly(t, [-62, -10, 0, -60, 62, -10], fill=BERRY, stroke=OUT, width=2),
                rect(t, -12, 20, 24, 40, fill=WOODD, stroke=OUT, width=1.5), rect(t, 22, 6, 20, 18, fill=GOLDL, stroke=OUT, width=1.5),
                rect(t, 24, -56, 14, 28, fill=WOODD, stroke=OUT, width=1.5),
                ell(t, 36, -72, 8, fill=SNOWSH), ell(t, 46, -88, 11, fill=SNOWSH)]
    if k == 5:   # a pair of skates
        out = []
        for dx in (-34, 30):
            out += [path(t, f'M {dx - 22} 20 L {dx + 10} 20 L {dx + 14} -30 L {dx - 10} -34 Z', fill=SNOW, stroke=OUT, width=2),
                    path(t, f'M {dx - 30} 34 L {dx + 20} 34', stroke=SILVERD, width=4),
                    path(t, f'M {dx - 20} 20 L {dx - 20} 34 M {dx + 6} 20 L {dx + 6} 34', stroke=OUT, width=2)]
        return out
    if k == 6:   # a penguin
        return [ell(t, 0, 10, 36, 50, fill='#263238', stroke=OUT, width=2), ell(t, 0, 18, 24, 38, fill=SNOW),
                ell(t, -9, -22, 4, fill=SNOW), ell(t, 9, -22, 4, fill=SNOW), ell(t, -9, -22, 2, fill=OUT), ell(t, 9, -22, 2, fill=OUT),
                poly(t, [-7, -12, 7, -12, 0, -2], fill=FLAME, stroke=OUT, width=1.5),
                ell(t, -14, 60, 12, 5, fill=FLAME, stroke=OUT, width=1.5), ell(t, 14, 60, 12, 5, fill=FLAME, stroke=OUT, width=1.5)]
    # 7 and 8: the blue present, a dashed place for its tag
    out = [rect(t, -50, -30, 100, 80, fill='#1e88e5', stroke=OUT, width=2), rect(t, -56, -46, 112, 18, fill='#1e88e5', stroke=OUT, width=2),
           rect(t, -8, -46, 16, 96, fill='#43a047', stroke=OUT, width=1.5)]
    out += draw_item(20, t.sub(0, -56, 0.7))
    for i in range(6):
        a = i * 60
        x, y = pt_on(78, 0, 20, a)
        out.append(ell(t, x, y, 3, fill=OUT))
    out.append(path(t, 'M 52 -40 Q 66 -30 70 -14', stroke=BERRY, width=2))
    return out


def build_book():
    bt = I
    sh = []
    # 1: the closed book, its cover
    sh += fr([rect(bt, -146, -96, 300, 204, fill=CREAMD, stroke=OUT, width=2.5),
              rrect(bt, -156, -108, 300, 206, 10, fill=BERRY, stroke=OUT, width=3),
              rrect(bt, -142, -94, 272, 178, 8, stroke=GOLDL, width=3),
              rect(bt, -156, -108, 26, 206, fill=BERRYD, stroke=OUT, width=2)], 1)
    sh += fr([poly(bt, star_pts(0, -6, 56, 24), fill=GOLD, stroke=OUT, width=2.5), poly(bt, star_pts(0, -8, 36, 15), fill=GOLDL)], 1)
    for (x, y) in ((-100, -70), (100, -70), (-100, 60), (100, 60)):
        sh += fr([path(bt.sub(x, y), flake_d(12, twigs=False), stroke=SNOW, width=3)], 1)
    # 2..8: open spreads
    for k in range(2, 9):
        sp = [rect(bt, -296, -118, 592, 244, fill=BERRYD, stroke=OUT, width=2.5),
              path(bt, 'M -286 -110 Q -140 -128 0 -108 L 0 116 Q -140 100 -286 116 Z', fill=CREAM, stroke=OUT, width=2),
              path(bt, 'M 0 -108 Q 140 -128 286 -110 L 286 116 Q 140 100 0 116 Z', fill=CREAM, stroke=OUT, width=2),
              path(bt, 'M -4 -108 L -4 116 M 4 -108 L 4 116', stroke=CREAMD, width=3),
              rect(bt, -276, -96, 262, 200, stroke=GOLD, width=1.5, opacity=0.6),
              rect(bt, 14, -96, 262, 200, stroke=GOLD, width=1.5, opacity=0.6)]
        sp += book_picture(bt.sub(-145, 0), k)
        if k < 8:
            for j in range(k - 1):
                sp.append(poly(bt, star_pts(60 + j * 34, 80, 11, 5), fill=GOLD, stroke=OUT, width=1.5))
            sp += [path(bt, 'M 286 116 L 236 116 Q 250 96 286 70 Z', fill=CREAMD, stroke=OUT, width=1.5),
                   path(bt, 'M 254 104 L 272 88', stroke=GOLDD, width=3)]
        else:
            sp += holly_sprig(bt, 145, 80, 1.6)
        sh += fr(sp, k)
    kids = [child('l1_bcover', 0, 0, name='b1_mc', frames=[1, 1])]
    for k in range(2, 8):
        kids.append(child('l1_bpage', 0, 0, name=f'b{k}_mc', frames=[k, k]))
    kids.append(child('l1Item2', 150, -10, name='thinks2', frames=[8, 8], scale=1.25, rot=-10))
    sym('l1_bcover', [hitbox(bt, -156, -108, 310, 216)], note='The book cover: press to open.')
    sym('l1_bpage', [hitbox(bt, 8, -118, 288, 244)], note='The right page: press to turn it.')
    sym('bok_mc', sh, kids, frames=8, stops='all',
        note='The story book: 1 shut; 2-7 its pages (a snowman, a sled, a house, skates, a penguin, the blue present); '
             '8 the last spread, the gift tag on it.')
    sym('shape', [], [child('bok_mc', 0, 0, name='bok_mc')], note='Holds the story book.')


# ---------------------------------------------------------------- wall B close-ups
def build_props_b():
    # s6: the cupboard door and the bottle
    t = closeup_bg('s6', room2_skip, 910, 262, 2, skip=('cupdoor', 'bottle'))
    cz = TZ(Z_CUP)
    sym('knob_mc', draw_item(3, T(0, 0, 0.5)), note='The porcelain knob on the cupboard door.')
    sym('pclose_mc', [hitbox(cz, -72, -256, 144, 116)] + frames_of(lambda s: cup_door_shapes(cz, s), 3),
        [child('l1HotSpot', 40 * 2, -214 * 2, name='khit_mc', sx=0.64, sy=0.64),
         child('knob_mc', 56 * 2, -198 * 2, name='knob_mc', frames=[2, 2]),
         child('knob_mc', -96 * 2, -198 * 2, name='knob_mc', frames=[3, 3])], frames=3, stops='all',
        note='The cupboard door: 1 a bare screw where its knob belongs, 2 the knob on, 3 swung open.')
    sym('gbot_mc', [hitbox(cz, -16, -100, 32, 100)] + frames_of(lambda s: bottle_shapes(cz, s), 4),
        [child('l1Item23', -52 * 2, -22 * 2, name='thinks23', frames=[4, 4], scale=1.25)], frames=4, stops='all',
        note='The bottle: 1 corked with a scarf inside, 2 the corkscrew in, 3 the cork out, 4 laid down, the scarf beside it.')
    X, Y = t.p(*CUPBOARD)
    BX, BY = t.p(*BOTTLE)
    SCENES['s6'] = ('l1Bg_s6', lambda f, X=X, Y=Y, BX=BX, BY=BY: [
        child('pclose_mc', X, Y, name='pclose_mc', frames=[f, f]),
        child('gbot_mc', BX, BY, name='gbot_mc', frames=[f, f])])

    # s9: the green present
    t = closeup_bg('s9', room2_skip, 161, 470, 4.6, skip=('gif',))
    gz = TZ(Z_GIF)
    sym('gif_mc', [hitbox(gz, -42, -66, 84, 66)] + frames_of(lambda s: gif_box_shapes(gz, s), 2),
        [child('l1Item13', 0, -76 * 4.6, name='thinks13', frames=[2, 2], scale=1.35)], frames=2, stops='all',
        note='The green present: 1 shut, 2 open with the nutcracker standing in it.')
    sym('gg_mc', [hitbox(gz, -44, -90, 88, 92)] + gif_ribbon_shapes(gz), note='The gold ribbon round the green present.')
    X, Y = t.p(*GIF)
    SX_, SY_ = t.p(GIF[0] - 68, GIF[1] - 14)
    SCENES['s9'] = ('l1Bg_s9', lambda f, X=X, Y=Y, SX_=SX_, SY_=SY_: [child('gif_mc', X, Y, name='gif_mc', frames=[f, f]),
                                                    child('gg_mc', X, Y, name='gg_mc', frames=[f, f]),
                                                    child(holder(19, 1.3, -20), SX_, SY_, name='hold19_mc', frames=[f, f])])

    # s10: the tree
    t = closeup_bg('s10', room2_skip, 207, 165, 1.6, skip=('tree',))
    tz = TZ(Z_TREE)
    sym('ctree_mc', [hitbox(tz, -100, -450, 200, 450)] + frames_of(lambda s: tree_shapes(tz, s), 5), frames=5, stops='all',
        note='The tree: 1 dark, no star; 2 the star on; 3-4 the lights come on; 5 all lit, its three big baubles '
             'show a bell, a candy cane and a gingerbread man.')
    X, Y = t.p(*TREE)
    SCENES['s10'] = ('l1Bg_s10', lambda f, X=X, Y=Y: [child('ctree_mc', X, Y, name='ctree_mc', frames=[f, f])])

    # s14: the window, its frost pictures; the scissors on the sill
    t = closeup_bg('s14', room2_skip, 415, 215, 2.6)
    X, Y = t.p(468, 283)
    SCENES['s14'] = ('l1Bg_s14', lambda f, X=X, Y=Y: [child(holder(7, 1.25, 80), X, Y - 24, name='hold7_mc', frames=[f, f])])

    # s15: the corner by the fireplace, the pump
    t = closeup_bg('s15', room2_skip, 552, 450, 4.2)
    X, Y = t.p(*PUMP_AT)
    WX, WY = t.p(PUMP_AT[0] + 24, PUMP_AT[1] + 6)
    SCENES['s15'] = ('l1Bg_s15', lambda f, X=X, Y=Y, WX=WX, WY=WY: [child('l1Item6', X, Y - 36, name='thinks6', frames=[f, f], scale=1.6),
                                                             child(holder(1, 1.4), WX, WY - 30, name='hold1_mc', frames=[f, f])])

    # s16: the jack-in-the-box
    t = closeup_bg('s16', room2_skip, 465, 420.4, 2.6, skip=('jack',))
    jz = TZ(Z_JACK)
    sym('yac_mc', [hitbox(jz, -36, -72, 94, 72)] + frames_of(lambda s: jack_shapes(jz, s), 6),
        [child('l1Item22', -66 * 2.6, -24 * 2.6, name='thinks22', frames=[6, 6], scale=1.3)], frames=6, stops='all',
        note='The jack-in-the-box: 1 no crank, 2 the crank on, 3-4 winding (the box shakes), 5 the lid pops, '
             '6 the jack is out and the ribbon spool lies beside the box.')
    X, Y = t.p(*JACK)
    SCENES['s16'] = ('l1Bg_s16', lambda f, X=X, Y=Y: [child('yac_mc', X, Y, name='yac_mc', frames=[f, f])])

    # s17: the knitting basket
    t = closeup_bg('s17', room2_skip, 367, 452, 4, skip=('basket',))
    kz = TZ(Z_BAS)
    sym('bas_mc', [hitbox(kz, -48, -66, 96, 66)] + frames_of(lambda s: basket_shapes(kz, s), 2),
        [child('l1Item15', -4 * 4, -54 * 4, name='thinks15', frames=[2, 2], scale=1.35)], frames=2, stops='all',
        note='The knitting basket: 1 its cloth over it, 2 the cloth folded back, the yarn inside.')
    X, Y = t.p(*BASKET)
    SCENES['s17'] = ('l1Bg_s17', lambda f, X=X, Y=Y: [child('bas_mc', X, Y, name='bas_mc', frames=[f, f])])

    # s19: the wall shelf: the red box, the star box and its picture lock
    t = closeup_bg('s19', room2_skip, 745, 140, 4, skip=('starbox',))
    sz = T(0, 0, 4)
    sym('star_mc', [hitbox(sz, -34, -34, 68, 68)] + frames_of(lambda s: star_box_shapes(sz, s), 2),
        [child('l1Item8', 0, 4 * 4, name='thinks8', frames=[2, 2], scale=1.3)], frames=2, stops='all',
        note='The star box: 1 shut, 2 its lid up with the crank handle inside.')
    X, Y = t.p(*STARBOX)
    RX, RY = t.p(*REDBOX)
    LX, LY = t.p(STARBOX[0], SHELF[1] + 28.5)
    SCENES['s19'] = ('l1Bg_s19', lambda f, X=X, Y=Y, RX=RX, RY=RY, LX=LX, LY=LY: [
        child('star_mc', X, Y, name='star_mc', frames=[f, f]),
        child('l1Item17', RX, RY - 12, name='thinks17', frames=[f, f], scale=1.5),
        child('puzzle2', LX, LY, name='puzzle2', frames=[f, f])])
    PLACES['puzzle2'] = (LX, LY)

    # s20: the blue present
    t = closeup_bg('s20', room2_skip, 257, 460, 4.8, skip=('pgift',))
    pz = TZ(Z_GIFT)
    kids = []
    for nm in ('g1', 'g3', 'g2'):
        sym(f'l1_{nm}', frames_of(lambda s, nm=nm: pgift_slot_shapes(pz, nm, s), 2), frames=2, stops='all',
            note={'g1': 'The ribbon place: 1 empty outline, 2 the green ribbon on.',
                  'g2': 'The tag place: 1 empty outline, 2 the tag hung on.',
                  'g3': 'The bow place: 1 empty outline, 2 the pink bow on.'}[nm])
        kids.append(child(f'l1_{nm}', PG_SLOTS[nm][0] * 4.8, PG_SLOTS[nm][1] * 4.8, name=nm))
    sym('pgift2_mc', frames_of(lambda s: pgift_lid_shapes(pz, s), 2),
        [child('l1Item27', 0, -66 * 4.8, name='thinks27', frames=[2, 2], scale=1.2)], frames=2, stops='all',
        note='The lid of the blue present: 1 shut, 2 lifted, the matchbox inside.')
    kids.append(child('pgift2_mc', 0, 0, name='pgift2_mc'))
    sym('pgift_mc', pgift_body_shapes(pz), kids, note='The blue present with its three places and its lid.')
    X, Y = t.p(*PGIFT)
    SCENES['s20'] = ('l1Bg_s20', lambda f, X=X, Y=Y: [child('pgift_mc', X, Y, name='pgift_mc', frames=[f, f])])

    # s22: the hearth
    t = closeup_bg('s22', room2_skip, 700, 415, FIREZ, skip=('fire',))
    X, Y = t.p(*FIRE)
    SCENES['s22'] = ('l1Bg_s22', lambda f, X=X, Y=Y: [child('firebox_mc', X, Y, name='firebox_mc', frames=[f, f])])


# ---------------------------------------------------------------- inspection panels
def panel_frame():
    return [rrect(I, -334, -318, 668, 486, 26, fill=BLACK, opacity=0.35),
            rrect(I, -334, -324, 668, 486, 26, fill=WOOD, stroke=OUT, width=3),
            rrect(I, -320, -310, 640, 458, 18, fill=CREAM, stroke=OUT, width=2),
            rrect(I, -310, -300, 620, 438, 14, stroke=GOLD, width=2),
            hitbox(I, -334, -324, 668, 486)] + holly_sprig(T(-300, -290), 0, 0, 1.4) + holly_sprig(T(300, 126), 0, 0, 1.4)


def build_panels():
    close = lambda nm: child('l1CloseButton', 286, -278, name=nm)
    # item 14: the card in the envelope shows the blue present finished
    pz = T(0, 40, 3.2)
    pic = [rrect(I, -200, -250, 400, 380, 12, fill='#bfe3fb', stroke=OUT, width=2.5)]
    pic += [ell(I, 0, 40 + 0 * 3.2, 150, 14, fill=BLACK, opacity=0.2)]
    pic += pgift_body_shapes(pz) + pgift_lid_shapes(pz, 1)
    for nm in ('g1', 'g3', 'g2'):
        pic += pgift_slot_shapes(pz.sub(*PG_SLOTS[nm]), nm, 2)[1:]
    for (x, y) in ((-150, -200), (150, -200), (-160, 80), (160, 80)):
        pic.append(poly(I, star_pts(x, y, 16, 7), fill=GOLD, stroke=OUT, width=2))
    sym('pan_mc', panel_frame() + pic, [close('close_mc')], note='The card from the envelope: the blue present with its ribbon, tag and bow.')
    PANELS['pan_mc'] = 'pan_mc'

    # item 21: the scroll shows the red box filled
    rz = T(0, -70, 4.2)
    pic = [rrect(I, -230, -250, 460, 360, 12, fill='#f1dfb4', stroke=OUT, width=2.5)]
    pic += rbox_shapes(rz, 1)
    for k, n in enumerate((10, 13, 15)):
        x, y = RB_SOCKETS[k]
        pic += [ell(rz, x, y, 9, fill='#4a0d0d', stroke=GOLD, width=2)] + draw_item(n, rz.sub(x, y, 0.2))
    sym('pan3_mc', panel_frame() + pic, [close('close3_mc')], note='The scroll: the red box with the car, the nutcracker and the yarn in their places.')
    PANELS['pan3_mc'] = 'pan3_mc'

    # item 17: the red box itself
    rz = T(0, 0, 4.6)
    for k, n in enumerate((10, 13, 15)):
        sym(f'l1_jj{k + 1}', [hitbox(rz, -12, -12, 24, 24)] +
            fr([ell(rz, 0, 0, 10, fill='#4a0d0d', stroke=GOLD, width=2)] + ghost_of(n, rz.sub(0, 0, 0.2)), 1) +
            fr([ell(rz, 0, 0, 10, fill='#4a0d0d', stroke=GOLD, width=2)] + draw_item(n, rz.sub(0, 0, 0.22)), 2), frames=2, stops='all',
            note=f'A place in the red box: 1 empty, the shape it wants; 2 item {n} in it.')
    kids = [child(f'l1_jj{k + 1}', RB_SOCKETS[k][0] * 4.6, RB_SOCKETS[k][1] * 4.6, name=f'jj{k + 1}') for k in range(3)]
    kids.append(child('l1Item20', 0, -48 * 4.6, name='thinks20', frames=[2, 2], scale=1.3))
    sym('rbox_mc', frames_of(lambda s: rbox_shapes(rz, s), 2), kids, frames=2, stops='all',
        note='The red box: 1 shut, its three places in front; 2 the lid up, the pink bow inside.')
    sym('pan1_mc', panel_frame(), [child('rbox_mc', 0, 30, name='rbox_mc'), close('close1_mc')], note='The red box close up.')
    PANELS['pan1_mc'] = 'pan1_mc'

    # item 16: the polar bear
    ez = T(0, 0, 4.4)
    sym('tbear_mc', frames_of(lambda s: bear_shapes(ez, s), 2),
        [child('l1_e1', 0, -10 * 4.4, name='e1'), child('l1_e2', 0, 2 * 4.4, name='e2'), child('l1_e3', 4 * 4.4, -36 * 4.4, name='e3'),
         child('l1Item26', 0, 14 * 4.4, name='thinks26', frames=[2, 2], scale=1.2)], frames=2, stops='all',
        note='The polar bear: 1 whole, 2 its belly pocket open with the candle in it.')
    sym('l1_e1', [hitbox(ez, -8, -7, 16, 14)] + fr([ell(ez, 0, 0, 5, 4, fill=WHITE, stroke='#b0bec5', width=2)], 1) +
        fr(draw_item(11, ez.sub(0, 0, 0.16)), 2), frames=2, stops='all', note='Where the nose goes: 1 bare, 2 the button nose on.')
    sym('l1_e2', [hitbox(ez, -18, -4, 36, 20)] + fr([path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill=WHITE, opacity=0.3),
                                                     path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', stroke='#b0bec5', width=2)], 1) +
        fr([path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill='#283593', stroke=OUT, width=2),
            path(ez, 'M 6 4 L 12 18 L 6 19 L 2 6 Z', fill='#283593', stroke=OUT, width=2),
            rect(ez, -8, -0.5, 4, 6, fill=SNOW), rect(ez, 4, 0, 4, 6, fill=SNOW), rect(ez, 7, 11, 4, 2.5, fill=SNOW)], 2),
        frames=2, stops='all', note='Where the scarf goes: 1 bare, 2 the scarf on.')
    sym('l1_e3', [hitbox(ez, -12, -10, 24, 22)] + fr([path(ez, 'M -13 8 Q 0 13 13 8 Q 0 4 -13 8 Z M -6 6 L -6 -10 Q 0 -12 6 -10 L 6 6', stroke='#b0bec5', width=2)], 1) +
        fr(draw_item(24, ez.sub(0, 0, 0.36)), 2), frames=2, stops='all', note='Where the hat goes: 1 bare, 2 the top hat on.')
    sym('pan2_mc', panel_frame(), [child('tbear_mc', 0, -20, name='tbear_mc'), close('close2_mc')], note='The polar bear close up.')
    PANELS['pan2_mc'] = 'pan2_mc'

    # item 25: the pouch
    uz = T(0, 0, 4.4)
    sym('sack_mc', [hitbox(uz, -34, -36, 68, 70)] + draw_item(25, uz),
        [child('l1Item28', 0, -20 * 4.4, name='thinks28', frames=[3, 3], scale=1.4)], frames=3, stops='all',
        note='The pouch: 1 tied with its string, 2 the string cut, 3 open with the logs in it.')
    sym('pan4_mc', panel_frame(), [child('sack_mc', 0, -20, name='sack_mc'), close('close4_mc')], note='The pouch close up.')
    PANELS['pan4_mc'] = 'pan4_mc'


RB_SOCKETS = [(-20, 8), (0, 8), (20, 8)]


def rbox_shapes(t, state):
    R, RD = BERRY, BERRYD
    out = [shadow(t, 0, 28, 40, 4), rrect(t, -34, -12, 68, 40, 5, fill=R, stroke=OUT, width=2.5),
           rect(t, -32, 14, 64, 12, fill=RD, opacity=0.5), rect(t, -34, -12, 68, 3, fill=GOLD)]
    if state == 1:
        out += [rrect(t, -37, -24, 74, 14, 4, fill=R, stroke=OUT, width=2.5), rect(t, -35, -14, 70, 3, fill=GOLD),
                rrect(t, -5, -14, 10, 8, 2, fill=GOLD, stroke=OUT, width=1.5)]
    else:
        out += [poly(t, [-35, -12, 35, -12, 28, -40, -28, -40], fill=RD, stroke=OUT, width=2.5),
                rect(t, -32, -14, 64, 5, fill=NAVY), ell(t, 0, -20, 22, 6, fill=GOLDL, opacity=0.5)]
    return out


def bear_shapes(t, state):
    out = [shadow(t, 0, 38, 34, 4)]
    out += [s for s in draw_item(16, t) if s.get('opacity', 1) != 0]
    return [s for s in out if s.get('frames') in (None, state)]


# ================================================================ the clue table and the room's fixed choices
def write_clues(fname):
    clues = [
        {'puzzle': 'puzzle', 'solution': [1, 2, 3], 'shownIn': 's10', 'where': 'ctree_mc frame 5',
         'lockIn': 's13',
         'note': 'Once the gold star is on the tree (a18) all its lights come on and the three big baubles across the '
                 'middle, left to right, show a bell, a candy cane and a gingerbread man: cell frames 1, 2, 3.'},
        {'puzzle': 'puzzle1', 'solution': [2, 3, 4], 'shownIn': 's4', 'where': 'the three toy blocks on the shelf beside the book (background of s4)',
         'lockIn': 's3',
         'note': 'Seen whenever s4 is entered (p4): the blocks, left to right, show a triangle, a square and a diamond: cell frames 2, 3, 4.'},
        {'puzzle': 'puzzle2', 'solution': [1, 2, 3], 'shownIn': 's14', 'where': 'the frost pictures on the bottom row of window panes (background of s14)',
         'lockIn': 's19',
         'note': 'Seen whenever s14 is entered (p2): left to right a moon, a mitten and a fir tree: cell frames 1, 2, 3.'},
        {'puzzle': 'puzzle3', 'solution': list(GRID_TARGET), 'shownIn': 's28', 'where': 'cand_mc frame 4',
         'lockIn': 's11',
         'note': 'Once the candle burns (a36) the lantern glass shows five rows of five panes, lit (state 2) where the '
                 'grid wants state 2: rows 1, 3 and 5 full, row 2 its first pane, row 4 its last pane (an S).'},
        {'puzzle': 'puzzle4', 'solution': [6, 3, 7, 2], 'shownIn': 's22', 'where': 'firebox_mc frame 9',
         'lockIn': 's11',
         'note': 'Once the fire is lit (a41) the fireback glows with 5 2 6 1; a number cell on frame n shows the digit n-1.'},
    ]
    choices = {
        # the three tables a walk through the room needs, keyed as the level's tests read them
        'lockScene': {'puzzle': 's13', 'puzzle1': 's3', 'puzzle2': 's19', 'puzzle3': 's11', 'puzzle4': 's11'},
        'openerOf': {'4': 'cap_mc', '13': 'gif_mc', '15': 'bas_mc'},
        'pickupScene': {'1': 's15', '3': 's26', '5': 's23', '7': 's14', '18': 's26', '19': 's9'},
        'lockedObjects': {'draw_mc': 's13 (its drawer l_mc holds item 9)', 'big_mc': 's3 (the toy chest)',
                          'star_mc': 's19 (holds item 8)', 'btab_mc': 's11 (dor_mc holds item 29, num_mc holds item 30)'},
        'cellFrames': {'puzzle': {'1': 'bell', '2': 'candy cane', '3': 'gingerbread man'},
                       'puzzle1': {'1': 'circle', '2': 'triangle', '3': 'square', '4': 'diamond'},
                       'puzzle2': {'1': 'moon', '2': 'mitten', '3': 'fir tree'},
                       'puzzle4': {str(n): f'digit {n - 1}' for n in range(1, 11)},
                       'puzzle3': {'1': 'dark pane', '2': 'lit gold pane'}},
        'openerContents': {'cap_mc': 'item 4 (corkscrew) on frame 2', 'gif_mc': 'item 13 (nutcracker) on frame 2',
                           'bas_mc': 'item 15 (yarn) on frame 2', 'panch_mc': 'nothing (cookies only)'},
        'alwaysShownPickups': {'1': 's15, on the floor by the hearth beside the pump (hold1_mc.thinks1)',
                               '3': 's26, on the little shelf over the pegs (hold3_mc.thinks3)',
                               '5': 's23, pinned on the notice board (hold5_mc.thinks5)',
                               '7': 's14, on the window sill (hold7_mc.thinks7); shown in s2 as sobj7_mc',
                               '18': 's26, on the little shelf over the pegs (hold18_mc.thinks18); shown in s1 as sobj18_mc',
                               '19': 's9, fallen on the floor beside the green present (hold19_mc.thinks19)'},
        'holders': 'each hold<N>_mc is a clip of the symbol hold<N>_mc whose only child is thinks<N> (frame 1)',
        'directPickups': {'2': 'bok_mc frame 8', '4': 'cap_mc frame 2', '8': 'star_mc frame 2', '9': 'l_mc frame 2',
                          '10': 'shopa_mc frame 2', '11': 'pot_mc frame 2', '12': 's_mc frame 2', '13': 'gif_mc frame 2',
                          '15': 'bas_mc frame 2', '20': 'rbox_mc frame 2', '22': 'yac_mc frame 6', '23': 'gbot_mc frame 4',
                          '25': 'lbox_mc frame 4', '26': 'tbear_mc frame 2', '27': 'pgift2_mc frame 2', '28': 'sack_mc frame 3',
                          '29': 'dor_mc frame 2', '30': 'num_mc frame 2'},
        'endFrames': {'tbox_mc': 'frame 3: the lid up, a little snow globe inside (nothing to take)',
                      'big_mc': 'frame 3: the toy chest open, toys inside (nothing to take); frame 2 the lid lifting',
                      'fpot_mc': 'frame 4: the flower in bloom',
                      'pclose_mc': 'frame 3: the cupboard open, jars on its shelves',
                      'ctree_mc': 'frame 5: all lights on, the clue of lock puzzle',
                      'firebox_mc': 'frame 6: the logs stand as a tent over the pine cone; frame 9: the fire, the clue of lock puzzle4',
                      'cand_mc': 'frame 4: the candle burns, the lantern panes show the clue of lock puzzle3'},
        'panels': {'pan_mc': 'the card in the envelope (item 14): the blue present finished, with its ribbon, tag and bow',
                   'pan3_mc': 'the scroll (item 21): the red box with the car, the nutcracker and the yarn in their places'},
        'symbolNames': 'a prop symbol is named after its instance (fpot_mc, cap_mc, pan4_mc, ...); the photo whose hot spot '
                       'is mhit_mc is the symbol mhit (instance photo_mc in s23); pieces seen only in a main view: btab2_mc, '
                       'lbox2_mc, gbotRoom_mc, pgiftRoom_mc, tab_mc, ss',
        'mainViewPieces': {
            's1': {'cap_mc': 'symbol cap_mc at 1/5', 'pot_mc': 'symbol pot_mc at 1/5.5', 'balon_mc': 'symbol balon_mc at 1/4.4',
                   'draw2_mc': 'symbol draw_mc at 1/3.8 (the third view of the drawer)',
                   'btab2_mc': 'children dor_mc and num_mc, the symbols dor_mc and num_mc at 1/3.8',
                   'lbox2_mc': 'own symbol, frames as lbox_mc; frame 4 holds sobj25_mc', 'tab_mc': 'own symbol, frames as panch_mc',
                   'ss': 'own symbol, frames as shopa_mc; frame 2 holds sobj10_mc'},
            's2': {'ctree2_mc': 'symbol ctree_mc at 1/1.6', 'gif_mc': 'symbol gif_mc at 1/4.6', 'bas_mc': 'symbol bas_mc at 1/4',
                   'yac_mc': 'symbol yac_mc at 1/2.6', 'firebox_mc': 'symbol firebox_mc at 1/2.6', 'pclose2_mc': 'symbol pclose_mc at 1/2',
                   'gbot_mc': 'own symbol gbotRoom_mc: 1 corked, 2 laid down, its frame 2 holds sobj23_mc',
                   'pgiftRoom_mc': 'children gd1-gd3 (2 frames each) and pgift2_mc, the symbol pgift2_mc at 1/4.8'}},
        'secondViews': {'lbox_mc': 'one symbol in s12 (its cupboard in view) and s28 (its glass chamber in view)',
                        'mhit_mc': 'photo_mc in s23: pressing mhit_mc shows frame 2, a sketch of the armchair with sobj12_mc under its cushion'},
        'roomViewDisplays': {'s1': ['sobj10_mc (in ss)', 'sobj14_mc', 'sobj18_mc', 'sobj21_mc', 'sobj25_mc (in lbox2_mc)'],
                             's2': ['sobj6_mc', 'sobj7_mc', 'sobj17_mc', 'sobj23_mc (in gbot_mc)']},
        'hud': {'strip': 'invantory at (0, 0); pos1-pos5 at x 380, 466, 552, 638, 724, y 560; pos6-pos30 at x 1250 + 86 (n - 6), y 560; '
                         'icons rest at y -300; prev_inv / next_inv at (303, 560) / (797, 560) with prev_hit / next_hit over them',
                'buttons': 'back_btn (60, 558), prev_btn (56, 300), next_btn (1040, 300)',
                'panels': 'rest at (543, 1214.7); open at (543, 337.2) they cover y 13-502, above the strip'},
    }
    doc = {'level': 'level1', 'clues': clues, 'choices': choices}
    with open(fname, 'w') as f:
        json.dump(doc, f, indent=2)
        f.write('\n')

# ================================================================ the level clip and the previews
SCENE_FRAMES = {('s%d' % (n - 1)): n for n in range(2, 28)}
SCENE_FRAMES['ss27'] = 28
SCENE_FRAMES['s28'] = 29



def level_wide():
    span = [1, 29]
    kids = [child('l1Blocker', 0, 0, name='stop_mc', frames=span, visible=False),
            child('l1Strip', 0, 0, name='invantory', frames=span),
            child('l1BackButton', 60, 558, name='back_btn', frames=span, visible=False),
            child('l1TurnRight', 1040, 300, name='next_btn', frames=span),
            child('l1TurnLeft', 56, 300, name='prev_btn', frames=span, visible=False)]
    for name in PANELS:
        kids.append(child(PANELS[name], 543, 1214.7, name=name, frames=span))
    kids.append(child('l1Banner', 556, -330, name='levelCompleted1', frames=span))
    return kids


def build_level():
    labels = dict(SCENE_FRAMES)
    kids = []
    for label, frame in sorted(SCENE_FRAMES.items(), key=lambda kv: kv[1]):
        if label not in SCENES:
            continue
        bg, fn = SCENES[label]
        span = [1, 2] if label == 's1' else [frame, frame]
        kids.append(child(bg, 0, 0, frames=span))
        if label == 's1':
            kids.append(child('l1BgS1Rest', 0, 0, frames=[1, 1]))
        kids += fn(frame)
    kids += level_wide()
    sym('level1', [rect(I, 0, 0, 1096, 658, fill=WALL)], kids, frames=29, labels=labels,
        note='Level 1, the teal living room. Frame 1 passes on to "s1"; frames 2-29 are the scenes.')


def freeze(name, frame=1, over=None, out_name=None, depth=0):
    """A one-frame copy of symbol `name` on `frame`, its children frozen too (over: child name -> frame)."""
    over = over or {}
    d = SYMS[name]
    shapes = []
    for s in d.get('shapes', []):
        span = s.get('frames')
        if span is None or (isinstance(span, int) and span == frame) or (isinstance(span, list) and span[0] <= frame <= span[1]):
            s = dict(s)
            s.pop('frames', None)
            shapes.append(s)
    kids = []
    for c in d.get('children', []):
        span = c.get('frames')
        if span is not None and not (span[0] <= frame <= span[1]):
            continue
        c = dict(c)
        c.pop('frames', None)
        if c.get('visible') is False:
            continue
        cf = over.get(c.get('name'), 1)
        sub = over.get(c.get('name') + '.*') if c.get('name') else None
        fn = f'pv{depth}_{c["symbol"]}_{cf}_{abs(hash(json.dumps(sub, sort_keys=True))) % 10000 if sub else 0}'
        if fn not in PREVIEW:
            freeze(c['symbol'], cf, sub or {}, fn, depth + 1)
        c['symbol'] = fn
        kids.append(c)
    PREVIEW[out_name] = {'shapes': shapes, 'children': kids}
    return out_name


PREVIEW = {}


def preview_scene(label, over=None, tag=''):
    frame = SCENE_FRAMES[label]
    nm = f'pv_{label}{tag}'
    freeze('level1', frame, over or {}, nm)
    # the buttons as the scene set-ups leave them
    kids = PREVIEW[nm]['children']
    zoom = label not in ('s1', 's2')
    kids[:] = [c for c in kids if not (zoom and c.get('name') == 'next_btn') and not (label == 's2' and c.get('name') == 'next_btn')]
    for c in list(kids):
        if c.get('name') == 'invantory':
            at = kids.index(c) + 1
            if zoom:
                kids.insert(at, {'name': 'back_btn', 'symbol': 'l1BackButton', 'x': 60, 'y': 558})
            elif label == 's2':
                kids.insert(at, {'name': 'prev_btn', 'symbol': 'l1TurnLeft', 'x': 56, 'y': 300})
    return nm


def write_all(outdir, preview=False):
    build_items()
    build_hud()
    build_balloon()
    build_locks()
    build_s1()
    build_s2()
    build_props()
    build_level()
    if '--hits' in sys.argv:
        SYMS['l1HotSpot']['shapes'] = [rect(I, 0, 0, 100, 100, fill='#ff00ff', opacity=0.35, stroke='#ff00ff', width=3)]
    save(f'{outdir}/level1.art.json', SYMS)
    write_clues(f'{outdir}/level1.clues.json')
    if preview:
        for (label, over, tag) in PREVIEWS:
            preview_scene(label, over, tag)
        for (panel, over, tag) in PANEL_PREVIEWS:
            nm = freeze(PANELS[panel], 1, over, f'pvp_{panel}{tag}')
            PREVIEW[f'pv_{panel}{tag}'] = {'shapes': [], 'children': [
                {'symbol': 'pv_s2', 'x': 0, 'y': 0}, {'symbol': nm, 'x': 543, 'y': 337.2}]}
        # the strip with ten items in hand: icons in slots 1-5 on top of the main view
        kids = [{'symbol': 'pv_s1', 'x': 0, 'y': 0}]
        for i, n in enumerate((14, 16, 17, 21, 25)):
            kids.append({'symbol': f'l1Item{n}', 'x': SLOT_X[i], 'y': SLOT_Y})
        PREVIEW['pv_strip'] = {'shapes': [], 'children': kids}
        sheet = [{'symbol': 'pv_s1', 'x': 0, 'y': 0}]
        PREVIEW['pv_sheet'] = {'shapes': [rect(I, 0, 0, 1096, 658, fill=WALL)], 'children': [
            {'symbol': freeze(f'l1Item{n}', f, {}, f'pvi_{n}_{f}'), 'x': 70 + 110 * ((i) % 9), 'y': 80 + 130 * (i // 9)}
            for i, (n, f) in enumerate([(14, 1), (14, 2), (21, 1), (21, 2), (25, 1), (25, 2), (25, 3), (16, 1), (16, 2), (17, 1), (17, 2)])]
            + [{'symbol': freeze('l1Item16', 2, {'e1': 2, 'e2': 2, 'e3': 2}, 'pvi_16x'), 'x': 70, 'y': 340},
               {'symbol': freeze('l1Item17', 2, {'jj1': 2, 'jj2': 2, 'jj3': 2}, 'pvi_17x'), 'x': 180, 'y': 340}]
            + [{'symbol': freeze(c, f, {}, f'pvc_{c}_{f}'), 'x': 330 + 90 * k, 'y': 340 + 110 * (1 if c == 'l1CellD' and k >= 0 else 0)}
               for k, (c, f) in enumerate([('l1CellA', 1), ('l1CellA', 2), ('l1CellA', 3), ('l1CellB', 1), ('l1CellB', 2), ('l1CellB', 3), ('l1CellB', 4)])]
            + [{'symbol': freeze(c, f, {}, f'pvc_{c}_{f}'), 'x': 330 + 90 * k, 'y': 460}
               for k, (c, f) in enumerate([('l1CellC', 1), ('l1CellC', 2), ('l1CellC', 3), ('l1GridCell', 1), ('l1GridCell', 2)])]
            + [{'symbol': freeze('l1CellD', d + 1, {}, f'pvc_d{d}'), 'x': 60 + 80 * d, 'y': 590} for d in range(10)]
            + [{'symbol': 'l1Banner', 'x': 900, 'y': 560, 'scale': 0.4}]}
        save(f'{preview}/level1Preview.art.json', PREVIEW)


PANEL_PREVIEWS = [('pan_mc', {}, ''), ('pan3_mc', {}, ''), ('pan1_mc', {}, ''),
                  ('pan1_mc', {'rbox_mc': 2, 'rbox_mc.*': {'jj1': 2, 'jj2': 2, 'jj3': 2}}, '_2'),
                  ('pan2_mc', {}, ''), ('pan2_mc', {'tbear_mc': 2, 'tbear_mc.*': {'e1': 2, 'e2': 2, 'e3': 2}}, '_2'),
                  ('pan4_mc', {}, ''), ('pan4_mc', {'sack_mc': 2}, '_2'), ('pan4_mc', {'sack_mc': 3}, '_3')]
PREVIEWS = [(lb, {}, '') for lb in SCENE_FRAMES] + [
    ("s1", {"balon_mc": 6, "s1_mc": 1, "s_mc": 2, "tab_mc": 2, "cap_mc": 2, "ss": 2, "pot_mc": 2, "lbox2_mc": 4, "draw2_mc": 2,
            "btab2_mc.*": {"dor_mc": 2, "num_mc": 2}}, "_done"),
    ("s2", {"ctree2_mc": 5, "gif_mc": 2, "gview_mc.*": {"gd1": 2, "gd2": 2, "gd3": 2, "pgift2_mc": 2}, "bas_mc": 2, "yac_mc": 6,
            "firebox_mc": 9, "pclose2_mc": 3, "gbot_mc": 2}, "_done"),
    ("s3", {"big_mc": 3}, "_3"), ("s3", {"big_mc": 2}, "_2"),
    ("s4", {"shape.*": {"bok_mc": 4}}, "_4"), ("s4", {"shape.*": {"bok_mc": 7}}, "_7"), ("s4", {"shape.*": {"bok_mc": 8}}, "_8"),
    ("s5", {"fpot_mc": 2}, "_2"), ("s5", {"fpot_mc": 3}, "_3"), ("s5", {"fpot_mc": 4}, "_4"),
    ("s6", {"pclose_mc": 2, "gbot_mc": 2}, "_2"), ("s6", {"pclose_mc": 3, "gbot_mc": 3}, "_3"), ("s6", {"gbot_mc": 4}, "_4"),
    ("s7", {"pot_mc": 2}, "_2"), ("s8", {"tbox_mc": 2, "tbox_mc.*": {"s1": 2, "s2": 2, "s3": 2}}, "_2"),
    ("s8", {"tbox_mc": 3, "tbox_mc.*": {"s1": 2, "s2": 2, "s3": 2}}, "_3"), ("s9", {"gif_mc": 2}, "_2"),
    ("s10", {"ctree_mc": 2}, "_2"), ("s10", {"ctree_mc": 4}, "_4"), ("s10", {"ctree_mc": 5}, "_5"),
    ("s11", {"btab_mc.*": {"dor_mc": 2, "num_mc": 2}, "puzzle3.*": {("z%d" % k): v for k, v in enumerate(GRID_TARGET, 1)},
             "puzzle4.*": {"num1": 6, "num2": 3, "num3": 7, "num4": 2}}, "_open"),
    ("s12", {"lbox_mc": 2}, "_2"), ("s12", {"lbox_mc": 3}, "_3"), ("s12", {"lbox_mc": 4}, "_4"),
    ("s13", {"draw_mc": 2, "draw_mc.*": {"l_mc": 2}, "puzzle.*": {"n1": 1, "n2": 2, "n3": 3}}, "_open"),
    ("s16", {"yac_mc": 2}, "_2"), ("s16", {"yac_mc": 4}, "_4"), ("s16", {"yac_mc": 5}, "_5"), ("s16", {"yac_mc": 6}, "_6"),
    ("s17", {"bas_mc": 2}, "_2"), ("s18", {"shopa_mc": 2}, "_2"),
    ("s19", {"star_mc": 2, "puzzle2.*": {"n1": 1, "n2": 2, "n3": 3}}, "_open"),
    ("s20", {"pgift_mc.*": {"g1": 2, "g2": 2, "g3": 2, "pgift2_mc": 2}}, "_done"),
    ("s21", {"balon_mc": 2}, "_2"), ("s21", {"balon_mc": 3}, "_3"), ("s21", {"balon_mc": 4}, "_4"), ("s21", {"balon_mc": 5}, "_5"),
    ("s21", {"balon_mc": 7}, "_7"),
    ("s22", {"firebox_mc": 2}, "_2"), ("s22", {"firebox_mc": 3}, "_3"), ("s22", {"firebox_mc": 5}, "_5"), ("s22", {"firebox_mc": 6}, "_6"),
    ("s22", {"firebox_mc": 7}, "_7"), ("s22", {"firebox_mc": 8}, "_8"), ("s22", {"firebox_mc": 9}, "_9"),
    ("s23", {"photo_mc": 2}, "_2"),
    ("s24", {"fdoor_mc": 2}, "_2"), ("s24", {"fdoor_mc": 3}, "_3"), ("s24", {"fdoor_mc": 4}, "_4"),
    ("s25", {"panch_mc": 2}, "_2"), ("s26", {"cap_mc": 2}, "_2"),
    ("s28", {"lbox_mc.*": {"cand_mc": 2}}, "_2"), ("s28", {"lbox_mc.*": {"cand_mc": 3}}, "_3"), ("s28", {"lbox_mc.*": {"cand_mc": 4}}, "_4"),
]


if __name__ == '__main__':
    args = sys.argv[1:]
    out = args[0] if args and not args[0].startswith('--') else '.'
    pv = args[args.index('--preview') + 1] if '--preview' in args else None
    write_all(out, pv)
