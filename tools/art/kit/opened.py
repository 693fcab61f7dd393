"""Opened things, one rule for every level:

- what a container holds rests inside it or on it, with a contact shadow where it touches;
- a lid or a door hangs on a hinge along one edge and is drawn swung open in perspective, its
  inside face shaded, its edge showing its thickness;
- a taken item leaves nothing behind: no shadow, no disc, no ghost. Its shadow is drawn in the
  same clip as the item (rest_symbol), so that the one hide of the pickup takes both away.

Every piece is drawn in a transform t like the shape builders. The views look at a room from
the front and a little above, so that the top of a box shows as a band `depth` high on the
stage for every unit it runs back; a lid or a door swung open comes forward or rises by its full
length. Draw an open container back to front: lid_open (behind the box), mouth, the contents
(resting on the mouth's floor), then the box's front.

    out = lid_open(t, -40, 40, -44, 10, 105, LID, LID_IN)      # hinged along the top's back edge
    out += mouth(t, -40, 40, -44, 10, INSIDE)                   # the open top, dark at the back
    out += resting(t, 0, -38, 16)                               # the shadow under what lies in it
    out += box_front_shapes(...)

    door = door_open(t, -21, -194, -112, 46, 125, DOOR, DOOR_IN, side=-1)
    out = cavity(t, -21, -194, 25, -112, INSIDE) + contents + door
"""
import math

from .light import contact, lin
from .palette import BLACK, OUT, WHITE
from .shapes import ell, path, poly
from .numbers import P
from .symbols import child

TOP_K = 0.4          # stage height of a top per unit it runs back: the views look a little down
DOOR_P = 0.12        # how much taller the near edge of a door swung towards the eye looks


def _q(pts):
    d = f'M {P(*pts[0])}'
    for p in pts[1:]:
        d += f' L {P(*p)}'
    return d + ' Z'


def mouth(t, x0, x1, y, depth, inside, lip=None, taper=0.06, frames=None):
    """The open top of a box whose top's front edge runs from x0 to x1 at height y: its inside seen
    from a little above, `depth` high, its back edge a little narrower (taper of the width on each
    side), darkest at the back wall and under the front lip. lip: the colour of the front wall's
    top edge, drawn as a thin band (its thickness) along the front."""
    w = x1 - x0
    bx0, bx1 = x0 + w * taper, x1 - w * taper
    pts = [(x0, y), (x1, y), (bx1, y - depth), (bx0, y - depth)]
    out = [path(t, _q(pts), fill=inside, stroke=OUT, width=2, frames=frames),
           # light falls in from above the front: the back wall lies in the dark
           path(t, _q(pts), fill=lin(t, 0, y - depth, 0, y, [(0, BLACK, 0.55), (0.55, BLACK, 0.2), (1, BLACK, 0.05)]),
                frames=frames),
           # the inner face of the side walls, in shade
           path(t, _q([(x0, y), (bx0, y - depth), (bx0 + w * 0.05, y - depth), (x0 + w * 0.07, y)]), fill=BLACK, opacity=0.2,
                frames=frames),
           path(t, _q([(x1, y), (bx1, y - depth), (bx1 - w * 0.05, y - depth), (x1 - w * 0.07, y)]), fill=BLACK, opacity=0.3,
                frames=frames)]
    if lip:
        out.append(path(t, _q([(x0, y), (x1, y), (x1 - 1.5, y - min(3.0, depth * 0.25)), (x0 + 1.5, y - min(3.0, depth * 0.25))]),
                        fill=lip, stroke=OUT, width=1.2, frames=frames))
    return out


def lid_points(x0, x1, hinge_y, length, angle, taper=0.06, k=TOP_K):
    """The four corners (hinge left, hinge right, free right, free left) of a lid `length` long
    (its true length, front to back) hinged along its back edge from x0 to x1 at hinge_y, turned
    up by `angle` degrees (0 shut on the top, 90 upright, past 90 thrown back)."""
    a = math.radians(angle)
    fwd, up = length * math.cos(a), length * math.sin(a)
    yf = hinge_y + k * fwd - up
    grow = 1 + taper * fwd / max(1e-6, length)          # nearer the eye, a little wider
    cx, half = (x0 + x1) / 2, (x1 - x0) / 2 * grow
    return [(x0, hinge_y), (x1, hinge_y), (cx + half, yf), (cx - half, yf)]


def lid_open(t, x0, x1, y, depth, angle, outer, inner, thick=6, frames=None):
    """A lid hinged along the back edge of a box's top (the top's front edge from x0 to x1 at y,
    the top `depth` high on the stage), swung up by `angle` degrees: past about 20 degrees its
    inside face is what shows, shaded darker towards the hinge, with the lid's thickness in its
    outer colour along the free edge. Draw it before the box."""
    hinge_y = y - depth
    length = depth / TOP_K
    pts = lid_points(x0, x1, hinge_y, length, angle)
    hl, hr, fr_, fl = pts
    out = []
    if angle > 22:
        # the lid's thickness: its outer face shows as a band above the free edge
        up = max(2.0, thick * min(1.0, abs(math.cos(math.radians(angle))) + 0.35))
        out.append(path(t, _q([fl, fr_, (fr_[0], fr_[1] - up), (fl[0], fl[1] - up)]), fill=outer, stroke=OUT, width=2,
                        frames=frames))
        out.append(path(t, _q(pts), fill=inner, stroke=OUT, width=2.5, frames=frames))
        out.append(path(t, _q(pts), fill=lin(t, 0, hinge_y, 0, fl[1], [(0, BLACK, 0.45), (0.6, BLACK, 0.12), (1, WHITE, 0.08)]),
                        frames=frames))
        # a lining band inset from the edges, as a box's lid has
        ins = [(hl[0] + (fl[0] - hl[0]) * 0.1 + (x1 - x0) * 0.08, hl[1] + (fl[1] - hl[1]) * 0.12),
               (hr[0] + (fr_[0] - hr[0]) * 0.1 - (x1 - x0) * 0.08, hr[1] + (fr_[1] - hr[1]) * 0.12),
               (fr_[0] - (x1 - x0) * 0.08, fr_[1] - (fr_[1] - hr[1]) * 0.12),
               (fl[0] + (x1 - x0) * 0.08, fl[1] - (fl[1] - hl[1]) * 0.12)]
        out.append(path(t, _q(ins), stroke=BLACK, width=1.5, opacity=0.25, frames=frames))
    else:
        out.append(path(t, _q(pts), fill=outer, stroke=OUT, width=2.5, frames=frames))
    return out


def door_points(hinge_x, top, bottom, width, angle, side=-1, p=DOOR_P):
    """The corners (hinge top, free top, free bottom, hinge bottom) of a door `width` wide hinged
    at hinge_x from top to bottom, swung towards the eye by `angle` degrees (0 shut, 90 square to
    the wall, past 90 folded back beside its opening); side -1 when the hinge is on its left (the
    door swings out to the left), 1 on its right."""
    a = math.radians(angle)
    across, towards = width * math.cos(a), width * math.sin(a)
    fx = hinge_x - side * across
    grow = p * towards / max(1e-6, width) * (bottom - top) / 2
    return [(hinge_x, top), (fx, top - grow), (fx, bottom + grow), (hinge_x, bottom)]


def door_open(t, hinge_x, top, bottom, width, angle, outer, inner, side=-1, thick=5, frames=None):
    """A door hinged at one side of its opening (hinge_x, from top to bottom), swung open by
    `angle` degrees: its inside face in `inner`, shaded darker at the hinge, the near edge taller
    (it has come towards the eye), its thickness in `outer` along the free edge."""
    pts = door_points(hinge_x, top, bottom, width, angle, side)
    ht, ft, fb, hb = pts
    out = []
    if angle > 90:
        edge_x = ft[0] - side * thick
        out.append(path(t, _q([ft, (edge_x, ft[1] + 1), (edge_x, fb[1] - 1), fb]), fill=outer, stroke=OUT, width=2,
                        frames=frames))
    out.append(path(t, _q(pts), fill=inner if angle > 90 else outer, stroke=OUT, width=2.5, frames=frames))
    out.append(path(t, _q(pts), fill=lin(t, hinge_x, 0, ft[0], 0, [(0, BLACK, 0.35), (0.7, BLACK, 0.08), (1, WHITE, 0.06)]),
                    frames=frames))
    if angle > 90:
        # the inside's sunk panel, in perspective with the door
        def at(u, v):
            top_y = ht[1] + (ft[1] - ht[1]) * u
            bot_y = hb[1] + (fb[1] - hb[1]) * u
            return ht[0] + (ft[0] - ht[0]) * u, top_y + (bot_y - top_y) * v
        out.append(path(t, _q([at(0.18, 0.08), at(0.82, 0.08), at(0.82, 0.92), at(0.18, 0.92)]), stroke=BLACK, width=1.5,
                        opacity=0.3, frames=frames))
    return out


def cavity(t, x0, y0, x1, y1, inside, depth=None, frames=None):
    """The inside of an opening from (x0, y0) to (x1, y1) seen from the front, a little above its
    middle: the back wall set in by `depth` (about a sixth of the opening by default), the top
    and sides in shade, the floor the lightest, where what stands in it rests."""
    d = depth if depth is not None else min(x1 - x0, y1 - y0) / 6
    bx0, by0, bx1, by1 = x0 + d, y0 + d * 0.8, x1 - d, y1 - d * 0.6
    back = [(bx0, by0), (bx1, by0), (bx1, by1), (bx0, by1)]
    return [poly(t, [x0, y0, x1, y0, x1, y1, x0, y1], fill=inside, stroke=OUT, width=2, frames=frames),
            path(t, _q(back), fill=lin(t, 0, by0, 0, by1, [(0, BLACK, 0.35), (1, BLACK, 0.1)]), frames=frames),
            path(t, _q([(x0, y0), (x1, y0), (bx1, by0), (bx0, by0)]), fill=BLACK, opacity=0.45, frames=frames),
            path(t, _q([(x0, y0), (bx0, by0), (bx0, by1), (x0, y1)]), fill=BLACK, opacity=0.28, frames=frames),
            path(t, _q([(x1, y0), (bx1, by0), (bx1, by1), (x1, y1)]), fill=BLACK, opacity=0.38, frames=frames),
            path(t, _q([(x0, y1), (x1, y1), (bx1, by1), (bx0, by1)]), fill=WHITE, opacity=0.08, frames=frames)]


def cavity_floor(y1, x0, x1, y0, depth=None):
    """Where the floor of a cavity (as cavity() draws it) meets its back wall: a thing standing in
    it has its foot between this height and y1."""
    d = depth if depth is not None else min(x1 - x0, y1 - y0) / 6
    return y1 - d * 0.6


def resting(t, cx, y, rx, ry=None, alpha=0.4, frames=None):
    """The contact shadow under something resting at (cx, y) on the floor of a box, a shelf or a
    lid: dark where it touches, soft at its rim."""
    return [contact(t, cx, y, rx, ry if ry is not None else rx * 0.22, alpha=alpha, frames=frames)]


def lid_aside(t, cx, y, rx, top, rim, knob=None, frames=None):
    """A loose round lid lifted off and set down on the surface at (cx, y) (the foot of its rim),
    seen from a little above: its contact shadow, its rim, its top and (a colour) its knob."""
    ry, h = rx * TOP_K * 0.9, rx * 0.2
    c = y - ry                      # the middle of the rim's foot
    out = resting(t, cx, y - ry * 0.3, rx * 1.08, ry * 0.9, alpha=0.35, frames=frames)
    rim_d = (f'M {P(cx - rx, c - h)} L {P(cx - rx, c)} C {P(cx - rx, c + ry * 1.33)} {P(cx + rx, c + ry * 1.33)} {P(cx + rx, c)} '
             f'L {P(cx + rx, c - h)} C {P(cx + rx, c - h + ry * 1.33)} {P(cx - rx, c - h + ry * 1.33)} {P(cx - rx, c - h)} Z')
    out.append(path(t, rim_d, fill=rim, stroke=OUT, width=2, frames=frames))
    out.append(ell(t, cx, c - h, rx, ry, fill=top, stroke=OUT, width=2, frames=frames))
    out.append(ell(t, cx - rx * 0.25, c - h - ry * 0.3, rx * 0.45, ry * 0.35, fill=WHITE, opacity=0.3, frames=frames))
    if knob:
        out.append(ell(t, cx, c - h - ry * 0.15, rx * 0.26, rx * 0.2, fill=knob, stroke=OUT, width=1.5, frames=frames))
    return out


def rest_symbol(art, name, inner, shadow, scale=1.0, rot=None, note=None):
    """A symbol `name` holding the symbol `inner` (an item, most often) with its contact shadow
    (shapes in stage units about the symbol's origin, drawn under it), so that a view can place
    the pair as the one pickup clip: taking the item hides both, and nothing is left behind.
    Made once; its name is returned."""
    if name not in art:
        art.sym(name, list(shadow), [child(inner, 0, 0, scale=scale, rot=rot)],
                note=note or f'{inner} resting where it lies, with its shadow: both go when it is taken.')
    return name
