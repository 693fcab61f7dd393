"""Path data and point lists for the round and pointed things every level draws."""
import math

from .numbers import P


def circle_d(cx, cy, r, reverse=False):
    """A circle as four cubic curves; reverse runs it the other way (a hole inside another path)."""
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
    """The point at angle a (degrees, clockwise from the right) on a circle."""
    t = math.radians(a)
    return cx + r * math.cos(t), cy + r * math.sin(t)


def arc_c(cx, cy, r, a0, a1):
    """Cubic segments (no move) along a circle from angle a0 to a1."""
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
    """The points of an n-pointed star, outer radius R, inner radius r, first point at angle rot."""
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


FLAKE_TWIGS = ((0.5, 0.3), (0.75, 0.2))


def flake_d(R, twigs=True):
    """A six-armed snowflake of radius R about the origin. twigs: True for a pair of twigs half
    and three quarters along each arm, False for bare arms, or (where along the arm, twig length)
    pairs, both as fractions of R."""
    if twigs is True:
        twigs = FLAKE_TWIGS
    d = ''
    for i in range(6):
        a = -90 + i * 60
        x, y = pt_on(0, 0, R, a)
        d += f'M 0 0 L {P(x, y)} '
        if twigs:
            for f, tw in twigs:
                bx, by = pt_on(0, 0, R * f, a)
                for s in (-1, 1):
                    tx, ty = pt_on(bx, by, R * tw, a + s * 45)
                    d += f'M {P(bx, by)} L {P(tx, ty)} '
    return d


def leaf_d(x, y, L, a):
    """A pointed leaf from (x, y), length L, angle a."""
    ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))

    def q(u, v):
        return P(x + u * ca - v * sa, y + u * sa + v * ca)
    return (f'M {q(0, 0)} Q {q(L * 0.3, -L * 0.34)} {q(L * 0.55, -L * 0.2)} Q {q(L * 0.8, -L * 0.22)} {q(L, 0)} '
            f'Q {q(L * 0.8, L * 0.22)} {q(L * 0.55, L * 0.2)} Q {q(L * 0.3, L * 0.34)} {q(0, 0)} Z')
