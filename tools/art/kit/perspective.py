"""A room's floor seen in perspective: boards running from the wall towards the eye, their seams
meeting at a vanishing point above the floor, their butt joints closer together towards the
wall, and helpers that place a thing on that floor (how much larger it stands nearer the eye).
Room units throughout, drawn in a transform t like the shape builders."""
import random

from .light import lin
from .numbers import P
from .palette import BLACK, WHITE
from .shapes import path, rect


class Floor:
    """The floor from the foot of the wall (y0) down to y1, seen from an eye level with the
    vanishing point (vx, vy): a point of the wall's foot at x runs towards the eye along the line
    from (vx, vy) through (x, y0)."""

    def __init__(self, y0=505, y1=658, vx=548, vy=250):
        self.y0, self.y1, self.vx, self.vy = y0, y1, vx, vy

    def scale_at(self, y):
        """How much larger a thing standing with its foot at y looks than one at the wall's foot."""
        return (y - self.vy) / (self.y0 - self.vy)

    def x_at(self, x_wall, y):
        """Where the board line that leaves the wall's foot at x_wall crosses height y."""
        return self.vx + (x_wall - self.vx) * self.scale_at(y)

    def y_of_depth(self, d):
        """The height of a line across the floor d units (wall-foot units) in front of the wall."""
        # a line d in front of the wall is seen where the eye's ray meets the floor: 1 / (1 - d/D)
        # grows from 1 at the wall; D (the eye's distance from the wall) is taken as 6 board widths
        # of a room 1100 wide, so that the floor in view runs about a third of the room deep
        D = 700.0
        return self.vy + (self.y0 - self.vy) / max(0.05, 1 - d / D)


def floor_boards(t, floor, x0, x1, base, seam, light, board=40, length=260, seed=3, frames=None):
    """Floor boards `board` wide (at the wall's foot) from x0 to x1 of the wall's foot, running
    towards the eye: the floor's colour a little lighter towards the eye, the seams between
    boards, the butt joints where one board ends and the next begins (staggered, `length` apart
    in depth), and a faint grain and sheen along each board."""
    rnd = random.Random(seed)
    y0, y1 = floor.y0, floor.y1
    far0, far1 = floor.x_at(x0, y1), floor.x_at(x1, y1)
    out = [rect(t, min(x0, far0), y0, max(x1, far1) - min(x0, far0), y1 - y0,
                fill=lin(t, 0, y0, 0, y1, [(0, base), (1, light)]), frames=frames)]
    seams, joints, grain, sheen = '', '', '', ''
    n = int((x1 - x0) / board) + 1
    for i in range(n + 1):
        xa = x0 + i * board
        seams += f'M {P(xa, y0)} L {P(floor.x_at(xa, y1), y1)} '
        if i == n:
            break
        xb = xa + board
        # butt joints across this board, each board starting at its own offset
        d = -length * rnd.random()
        while True:
            d += length
            yj = floor.y_of_depth(d)
            if yj >= y1:
                break
            joints += f'M {P(floor.x_at(xa, yj), yj)} L {P(floor.x_at(xb, yj), yj)} '
        for u in (0.3, 0.68):
            xg = xa + board * (u + 0.08 * (rnd.random() - 0.5))
            grain += f'M {P(xg, y0)} L {P(floor.x_at(xg, y1), y1)} '
        if i % 3 == 1:
            xs = xa + board * 0.5
            sheen += f'M {P(xs, y0)} L {P(floor.x_at(xs, y1), y1)} '
    out.append(path(t, grain.strip(), stroke=seam, width=1.1, opacity=0.22, frames=frames))
    out.append(path(t, sheen.strip(), stroke=WHITE, width=3, opacity=0.05, frames=frames))
    out.append(path(t, seams.strip(), stroke=seam, width=2.2, opacity=0.75, frames=frames))
    out.append(path(t, joints.strip(), stroke=seam, width=1.8, opacity=0.6, frames=frames))
    # the floor under the wall lies in the wall's shade
    out.append(rect(t, min(x0, far0), y0, max(x1, far1) - min(x0, far0), 26,
                    fill=lin(t, 0, y0, 0, y0 + 26, [(0, BLACK, 0.3), (1, BLACK, 0)]), frames=frames))
    return out


def cut_lines(shapes, box=(-8, -8, 1104, 666)):
    """Stroked paths made only of straight moves and lines (a floor's seams and grain) cut to the
    box, each segment at the box's edge: a seam that runs far past the stage would otherwise
    make its picture's layer many times the stage's size. Other shapes pass as they are."""
    import re
    x0, y0, x1, y1 = box
    out = []
    for s in shapes:
        d = s.get('d') if s.get('kind') == 'path' and 'fill' not in s else None
        if not d or not re.fullmatch(r'[ML0-9eE.\- ]+', d):
            out.append(s)
            continue
        toks = d.split()
        pts, segs, i = None, [], 0
        while i < len(toks):
            c = toks[i]
            x, y = float(toks[i + 1]), float(toks[i + 2])
            if c == 'L' and pts is not None:
                segs.append((pts, (x, y)))
            pts = (x, y)
            i += 3
        kept = ''
        for (ax, ay), (bx, by) in segs:
            t0, t1, dx, dy = 0.0, 1.0, bx - ax, by - ay
            ok = True
            for p_, q_ in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
                if p_ == 0:
                    if q_ < 0:
                        ok = False
                        break
                    continue
                r = q_ / p_
                if p_ < 0:
                    t0 = max(t0, r)
                else:
                    t1 = min(t1, r)
            if ok and t0 < t1:
                kept += f'M {P(ax + dx * t0, ay + dy * t0)} L {P(ax + dx * t1, ay + dy * t1)} '
        if kept:
            out.append(dict(s, d=kept.strip()))
    return out
