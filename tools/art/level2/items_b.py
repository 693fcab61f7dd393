"""Level 2's items 14-25, each about 70 units across about its origin, drawn in a transform t."""
from kit import *

# the five gems of the robot, and the symbol each shows (the dial's zones show them too)
GEMS = {20: ('heart', '#e53950', '#ff9aa8', '#8a0f25'),
        21: ('flake', '#2f7fe0', '#a9d4ff', '#123f80'),
        22: ('tree', '#2fa35a', '#9be7b5', '#145a2e'),
        23: ('moon', '#f3b21f', '#ffe79a', '#9a6500'),
        25: ('diamond', '#9b4fd1', '#e0b8ff', '#4e1d78')}


def capsule(t):
    """Item 14: a toy capsule, blue dome over red cup. 2 (and 3): opened, the folded star and the
    battery inside (pic15, pic16, children that hide once taken)."""
    S = [path(t, 'M -26 2 C -26 -30 26 -30 26 2 Z', fill=rad(t, -8, -14, 30, (0, '#d6ecff', 0.95), (1, '#4a90d9', 0.85)),
              stroke=OUT, width=2.5, frames=1),
         path(t, 'M -26 2 L 26 2 C 26 30 -26 30 -26 2 Z', fill=lin(t, -26, 0, 26, 28, (0, '#ff6b6b'), (1, BERRYD)),
              stroke=OUT, width=2.5, frames=1),
         rect(t, -27, -1, 54, 5, fill=GOLD, stroke=OUT, width=1.5, frames=1),
         highlight(t, 'M -18 -6 C -18 -18 -8 -24 2 -24 C -8 -18 -12 -12 -12 -6 Z', 0.6, frames=1)]
    for f in (2, 3):
        S += capsule_open(t, f)
    return S


def capsule_open(t, frames=None):
    """The capsule opened: its dome swung back on the hinge at the back of the cup, its hollow
    towards us, and the cup's dark inside."""
    return [path(t, 'M -27 7 C -36 -32 22 -46 27 5 Q 0 -2 -27 7 Z', fill=vlin(t, -40, 6, (0, '#9cc8f2', 0.95), (1, '#2d6fb8', 0.95)),
                 stroke=OUT, width=2.5, frames=frames),
            path(t, 'M -21 4 C -27 -24 16 -36 21 3 Q 0 -3 -21 4 Z', fill=vlin(t, -32, 4, (0, '#2b5f9e'), (1, '#0f3466')), frames=frames),
            path(t, 'M -16 -14 C -12 -24 0 -28 8 -26', stroke=WHITE, width=2, opacity=0.5, frames=frames),
            path(t, 'M -26 8 L 26 8 C 26 34 -26 34 -26 8 Z', fill=lin(t, -26, 8, 26, 32, (0, '#ff6b6b'), (1, BERRYD)),
                 stroke=OUT, width=2.5, frames=frames),
            ell(t, 0, 8, 26, 6, fill=vlin(t, 2, 14, (0, '#2a0505'), (1, '#7a1a1a')), stroke=OUT, width=2, frames=frames),
            rect(t, -4, 1, 8, 5, fill=GOLD, stroke=OUT, width=1, frames=frames)]


def capsule_front(t, frames=None):
    """The open cup's near wall, over what lies in it."""
    return [path(t, 'M -26 8 Q 0 20 26 8 L 26 14 Q 0 26 -26 14 Z', fill=lin(t, -26, 8, 26, 26, (0, '#ff6b6b'), (1, BERRYD)), stroke=OUT,
                 width=2, frames=frames)]


def paper_star(t):
    """Item 15: a folded paper star. 2: unfolded flat, four tiny marks (too small to read)."""
    S = [poly(t, star_pts(0, 0, 32, 13), fill=lin(t, -30, -30, 30, 30, (0, WHITE), (1, '#cfd8e3')), stroke=OUT, width=2.5, frames=1)]
    for i in range(5):
        a = -90 + i * 72
        x, y = pt_on(0, 0, 30, a)
        S.append(path(t, f'M 0 0 L {P(x, y)}', stroke='#9fb0c4', width=1.5, frames=1))
    S += [rrect(t, -32, -24, 64, 48, 3, fill=vlin(t, -24, 24, (0, WHITE), (1, '#dfe6ee')), stroke=OUT, width=2.5, frames=2),
          path(t, 'M -32 0 L 32 0 M 0 -24 L 0 24 M -32 -24 L 32 24 M 32 -24 L -32 24', stroke='#c3cfdc', width=1, frames=2)]
    for i, c in enumerate((GOLD, HOLLY, BERRY, '#2f7fe0')):
        S.append(ell(t, -21 + i * 14, 0, 4, fill=c, frames=2))
    return S


def battery(t):
    """Item 16: the battery pack, a green battery; its count is written on it (battery_txt)."""
    return [round_body(t, -16, -26, 32, 56, 6, '#7bd88f', '#2e9e4f', '#165c2c'),
            rrect(t, -7, -33, 14, 8, 2, fill=hlin(t, -7, 7, (0, SILVERD), (0.4, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=2),
            rect(t, -16, 16, 32, 14, fill=OUT, opacity=0.35),
            path(t, 'M -5 -16 L 5 -16 M 0 -21 L 0 -11', stroke=WHITE, width=3),
            ell(t, 0, 3, 13, fill=WHITE, stroke=OUT, width=1.5)]


def gem(n):
    shape, base, light, dark = GEMS[n]

    def draw(t):
        S = [ell(t, 0, 2, 30, fill=lin(t, -30, -30, 30, 30, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
             ell(t, 0, 2, 24, fill='#3a2410')]
        S += gem_symbol(t.sub(0, 2), shape, base, light, dark, 19)
        return S
    draw.__doc__ = f'Item {n}: a {shape} gem in a gold bezel.'
    return draw


def gem_symbol(t, shape, base, light, dark, s, outline=True):
    """A faceted gem of the given shape, about 2s across."""
    fill = rad(t, -s * 0.3, -s * 0.35, s * 1.3, (0, light), (0.45, base), (1, dark))
    kw = {'stroke': OUT, 'width': 2} if outline else {}
    if shape == 'heart':
        return [path(t, heart_d(0, 0, s), fill=fill, **kw), path(t, heart_d(-s * 0.3, -s * 0.3, s * 0.3), fill=WHITE, opacity=0.5)]
    if shape == 'flake':
        return [poly(t, star_pts(0, 0, s, s * 0.55, n=6), fill=fill, **kw),
                path(t, flake_d(s * 0.7, twigs=False), stroke=WHITE, width=2, opacity=0.7)]
    if shape == 'tree':
        return [poly(t, [0, -s, s * 0.55, -s * 0.2, s * 0.3, -s * 0.2, s * 0.8, s * 0.7, -s * 0.8, s * 0.7, -s * 0.3, -s * 0.2,
                         -s * 0.55, -s * 0.2], fill=fill, **kw),
                rect(t, -s * 0.15, s * 0.7, s * 0.3, s * 0.28, fill=WOOD, **kw)]
    if shape == 'moon':
        return [path(t, f'M {P(s * 0.2, -s)} C {P(-s * 1.1, -s * 0.9)} {P(-s * 1.1, s * 0.9)} {P(s * 0.2, s)} '
                        f'C {P(-s * 0.45, s * 0.45)} {P(-s * 0.45, -s * 0.45)} {P(s * 0.2, -s)} Z', fill=fill, **kw)]
    return [poly(t, [0, -s, s * 0.75, 0, 0, s, -s * 0.75, 0], fill=fill, **kw),
            poly(t, [0, -s * 0.6, s * 0.3, 0, 0, s * 0.2, -s * 0.3, 0], fill=WHITE, opacity=0.45)]


def door_key(t):
    """Item 24: the big brass key of the front door."""
    S = [ell(t, -20, 0, 15, fill=lin(t, -35, -15, -5, 15, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
         ell(t, -20, 0, 7, fill=BERRYD, stroke=OUT, width=2)]
    S += outlined(t, 'M -6 0 L 32 0', GOLD, 7)
    S += [poly(t, [20, 3, 20, 15, 26, 15, 26, 9, 30, 9, 30, 3], fill=GOLD, stroke=OUT, width=2),
          path(t, 'M -3 -2 L 30 -2', stroke=GOLDL, width=1.5)]
    S += holly_sprig(t, -24, -16, 0.55)
    return S
