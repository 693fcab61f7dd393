"""Level 4's fourteen items, each one symbol (about 70 units across) for its pickup, its icon in
the tray and its pictures elsewhere, each with its own silhouette and colour. A few have more
than one frame: the look their icon takes after work in their panel. Item 10, the sack, is a
prop of its own (it shows the sticks still in it), so its symbol carries the prop's name."""
from kit import *

from .layout import CANOPY, GINGER

CHOC, CHOCD, CHOCL = '#e91e63', '#ad1457', '#f48fb1'   # the box of chocolates


def star_key(t):
    """Item 1: a gold key whose bow is a five-pointed star, a ring cut in its middle, its shank
    running to a toothed bit: a key at a glance, the only one with a star."""
    return [contact(t, 4, 20, 30, 4),
            rect(t, -4, -3, 32, 7, fill=lin(t, 0, -3, 0, 4, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.2),
            path(t, 'M 20 4 L 20 13 L 25 13 L 25 9 L 28 9 L 28 4 Z', fill=lin(t, 20, 4, 28, 13, (0, GOLD), (1, GOLDD)), stroke=OUT, width=2),
            path(t, 'M 11 4 L 11 9 L 15 9 L 15 4 Z', fill=GOLDD, stroke=OUT, width=1.6),
            poly(t, star_pts(-14, 0, 19, 8.5), fill=lin(t, -32, -18, 4, 18, (0, '#fff59d'), (0.55, GOLD), (1, GOLDD)), stroke=OUT, width=2.5),
            ell(t, -14, 0.5, 4.2, fill='#5d4000', stroke=OUT, width=1.5),
            poly(t, star_pts(-17, -4, 6, 2.6), fill=WHITE, opacity=0.5)]


def bauble(t, state, frames=None):
    """Item 2: a red glass bauble with a gold cap and a gold band of snowflakes. 1 whole; 2 its
    cap turned; 3 the cap off; 4 a seam opening round its band; 5 its top half lifting; 6 the top
    half tipping aside; 7 the top half lying beside it, the bottom half open and empty."""
    f = frames
    R = 26
    out = [contact(t, 0, 28, 26, 4, frames=f)]
    glass = lambda cx, cy: rad(t, cx - 9, cy - 10, R * 1.45, (0, '#ff8a80'), (0.6, '#e53935'), (1, BERRYD))
    if state <= 4:
        out += [ell(t, 0, 0, R, fill=glass(0, 0), stroke=OUT, width=2.5, frames=f),
                path(t, f'M {-R} -2 Q 0 6 {R} -2 L {R} 4 Q 0 12 {-R} 4 Z', fill=GOLD, stroke=OUT, width=1.5, frames=f)]
        for x in (-14, 0, 14):
            out.append(path(t.sub(x, 3.5), flake_d(3.2, twigs=False), stroke=WHITE, width=1.2, frames=f))
        if state == 4:
            out.append(path(t, f'M {-R} -2 Q 0 6 {R} -2', stroke='#4a0d0d', width=2.5, frames=f))
        out.append(path(t, 'M -15 -13 Q -11 -20 -3 -22', stroke=WHITE, width=4, opacity=0.5, frames=f))
    else:
        # the bottom half, open
        out += [path(t, f'M {-R} 0 Q {-R} {R + 2} 0 {R + 2} Q {R} {R + 2} {R} 0 Z', fill=glass(0, 4), stroke=OUT, width=2.5, frames=f),
                ell(t, 0, 0, R, 6, fill='#4a0d0d', stroke=GOLD, width=3, frames=f)]
        lift = {5: (0, -12), 6: (14, -22), 7: (38, 8)}[state]
        lx, ly = lift
        if state < 7:
            out += [path(t, f'M {lx - R} {ly} Q {lx - R} {ly - R - 2} {lx} {ly - R - 2} Q {lx + R} {ly - R - 2} {lx + R} {ly} Z',
                         fill=glass(lx, ly - 8), stroke=OUT, width=2.5, frames=f),
                    ell(t, lx, ly, R, 5, fill=GOLD, stroke=OUT, width=1.5, frames=f)]
        else:
            # lying on its side, its open face to the left
            out += [contact(t, lx + 4, 30, 20, 3, frames=f),
                    path(t, f'M {lx} {ly - R} Q {lx + R + 2} {ly - R} {lx + R + 2} {ly} Q {lx + R + 2} {ly + R} {lx} {ly + R} Z',
                         fill=glass(lx + 8, ly), stroke=OUT, width=2.5, frames=f),
                    ell(t, lx, ly, 6, R, fill='#4a0d0d', stroke=GOLD, width=3, frames=f)]
    if state <= 2:
        turn = 0 if state == 1 else 3
        out += [rrect(t, -7, -R - 8 + turn * 0.2, 14, 9, 2, fill=lin(t, -7, 0, 7, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=2, frames=f),
                path(t, f'M {-5 + turn} {-R - 6} L {-5 + turn} {-R + 0.5} M {turn} {-R - 6} L {turn} {-R + 0.5} M {5 + turn} {-R - 6} L {5 + turn} {-R + 0.5}',
                     stroke=GOLDD, width=1.2, frames=f),
                ell(t, 0, -R - 11, 4, stroke=GOLDD, width=2.5, frames=f)]
    elif state == 3:
        out += [rrect(t, 20, 18, 14, 9, 2, fill=GOLD, stroke=OUT, width=1.5, frames=f), ell(t, 0, -R + 1, 5, 2, fill='#4a0d0d', frames=f)]
    return out


def crayon(t):
    """Item 3: a fat red wax crayon in its paper sleeve."""
    a = -40
    import math
    c, sn = math.cos(math.radians(a)), math.sin(math.radians(a))

    def q(u, v):
        return [u * c - v * sn, u * sn + v * c]
    body = q(-30, -8) + q(18, -8) + q(18, 8) + q(-30, 8)
    sleeve = q(-22, -8.5) + q(10, -8.5) + q(10, 8.5) + q(-22, 8.5)
    tip = q(18, -8) + q(32, -2) + q(32, 2) + q(18, 8)
    out = [contact(t, 0, 26, 30, 4),
           poly(t, body, fill=lin(t, *q(0, -8), *q(0, 8), (0, '#ff7961'), (0.5, '#e53935'), (1, BERRYD)), stroke=OUT, width=2.5),
           poly(t, sleeve, fill=lin(t, *q(0, -8.5), *q(0, 8.5), (0, '#ffcdd2'), (0.5, WHITE), (1, '#ef9a9a')), stroke=OUT, width=1.5),
           poly(t, tip, fill=lin(t, *q(18, -8), *q(32, 0), (0, '#e53935'), (1, BERRYD)), stroke=OUT, width=2)]
    for u in (-16, 4):
        out.append(poly(t, q(u, -8.5) + q(u + 3, -8.5) + q(u + 3, 8.5) + q(u, 8.5), fill=BERRY))
    out.append(path(t, f'M {P(*q(-8, -4))} L {P(*q(-2, 4))} M {P(*q(-4, -4))} L {P(*q(2, 4))}', stroke=BERRYD, width=1.2))
    return out


def chocolates(t, state, frames=None):
    """Item 4: a heart-shaped box of chocolates under a gold ribbon. 1 tied; 2 the ribbon off;
    3 its lid lifting; 4 the lid off beside it, the chocolates and a little key inside."""
    f = frames
    out = [contact(t, 0, 28, 32, 5, frames=f)]
    if state == 4:
        out += [path(t, heart_d(18, -14, 16), fill=lin(t, 0, -30, 0, 2, (0, CHOCL), (1, CHOC)), stroke=OUT, width=2, opacity=0.95, frames=f)]
    out += [path(t, heart_d(0, 2, 28), fill=lin(t, 0, -24, 0, 30, (0, CHOC), (1, CHOCD)), stroke=OUT, width=2.5, frames=f)]
    if state == 4:
        out += [path(t, heart_d(0, 1, 23), fill='#4e1f0b', stroke=OUT, width=1.5, frames=f)]
        for (x, y) in ((-10, -6), (10, -6), (0, 6), (-12, 8), (12, 8), (0, 18)):
            out += [ell(t, x, y, 5.5, fill=rad(t, x - 2, y - 2, 7, (0, '#8d6e63'), (1, '#3e2723')), stroke=OUT, width=1, frames=f)]
        return out
    lift = 8 if state == 3 else 0
    out += [path(t, heart_d(0, -2 - lift, 28), fill=lin(t, 0, -30, 0, 26, (0, CHOCL), (1, CHOC)), stroke=OUT, width=2.5, frames=f),
            path(t, heart_d(0, -2 - lift, 20), stroke=GOLDL, width=1.5, opacity=0.8, frames=f)]
    if state == 1:
        out += [path(t, 'M -27 -6 L 27 -6', stroke=GOLD, width=5, frames=f), path(t, 'M 0 -28 L 0 26', stroke=GOLD, width=5, frames=f),
                path(t, 'M 0 -6 C -14 -22 -26 -14 -16 -6 Z M 0 -6 C 14 -22 26 -14 16 -6 Z', fill=GOLDL, stroke=OUT, width=1.5, frames=f),
                ell(t, 0, -6, 4, fill=GOLD, stroke=OUT, width=1.2, frames=f)]
    return out


def blue_key(t):
    return [contact(t, 0, 28, 22, 4),
            path(t, 'M -4 -6 L 22 20', stroke=OUT, width=7), path(t, 'M -4 -6 L 22 20', stroke=SILVER, width=4),
            poly(t, [14, 14, 19, 9, 23, 13, 18, 18], fill=SILVERD, stroke=OUT, width=1.2),
            ell(t, -12, -14, 13, fill=lin(t, -25, -27, 1, -1, (0, '#64b5f6'), (1, '#0d47a1')), stroke=OUT, width=2.5),
            ell(t, -12, -14, 5, fill=CREAM, stroke=OUT, width=1.5),
            path(t, 'M -20 -2 Q -28 14 -20 24', stroke='#1e6fd9', width=3),
            rrect(t, -28, 20, 16, 10, 2, fill='#bbdefb', stroke=OUT, width=1.5)]


def sheet(t, state, frames=None):
    """Item 6: a sheet of paper folded in four, a rose drawn on its back; 2 unfolded, the way
    round the rose board drawn on it (too small here to follow: its panel shows it)."""
    f = frames
    if state == 1:
        return [contact(t, 0, 26, 30, 4, frames=f),
                poly(t, [-26, -24, 24, -28, 28, 22, -22, 26], fill=lin(t, 0, -28, 0, 26, (0, '#fffaf0'), (1, CREAMD)), stroke=OUT, width=2.5, frames=f),
                path(t, 'M -24 0 L 26 -4 M 0 -26 L 2 24', stroke=CREAMD, width=1.5, frames=f),
                ell(t, 12, -12, 7, fill='#e53950', stroke=OUT, width=1.2, frames=f),
                path(t, leaf_d(8, -4, 9, 130), fill='#558b2f', stroke=OUT, width=0.8, frames=f)]
    out = [contact(t, 0, 28, 36, 4, frames=f),
           rect(t, -32, -28, 64, 56, fill='#fffaf0', stroke=OUT, width=2.5, frames=f),
           path(t, 'M 0 -28 L 0 28 M -32 0 L 32 0', stroke=CREAMD, width=1, frames=f)]
    for (x, y) in ((0, -16), (12, 8), (-12, 8)):
        out.append(path(t, f'M 0 -2 L {P(x, y)}', stroke='#558b2f', width=2, frames=f))
    out += [ell(t, 0, -2, 4, fill='#e53950', frames=f), path(t, 'M 0 -2 L 0 -16 L 0 -2 L 12 8 L 0 -2 L -12 8', stroke='#e53935', width=1.2, frames=f)]
    return out


def horse(t):
    return [path(t, 'M -24 4 Q -26 -10 -10 -12 L 10 -12 Q 16 -26 22 -28 L 30 -24 L 26 -14 Q 28 0 18 4 L 18 22 L 12 22 L 12 6 L -12 6 L -14 22 '
                    'L -20 22 L -18 6 Q -28 10 -32 2 Z', fill=lin(t, 0, -28, 0, 22, (0, WHITE), (1, '#cfd8dc')), stroke=OUT, width=2.2),
            path(t, 'M 14 -18 Q 12 -30 22 -32 L 18 -20 Z', fill=GOLD, stroke=OUT, width=1.2),
            path(t, 'M -10 -12 Q 0 -18 10 -12 L 8 2 L -8 2 Z', fill=BERRY, stroke=OUT, width=1.5),
            ell(t, 25, -22, 1.6, fill=OUT), path(t, 'M -24 2 Q -34 8 -34 20', stroke=GOLD, width=3)]


def reindeer(t):
    return [path(t, 'M -24 4 Q -26 -8 -10 -10 L 12 -10 Q 16 -20 20 -22 L 28 -18 L 24 -8 Q 26 2 18 4 L 18 22 L 12 22 L 12 6 L -12 6 L -14 22 '
                    'L -20 22 L -18 6 Q -26 8 -28 0 Z', fill=lin(t, 0, -22, 0, 22, (0, '#a1887f'), (1, '#5d4037')), stroke=OUT, width=2.2),
            path(t, 'M 18 -20 L 14 -32 L 10 -36 M 14 -32 L 18 -38 M 22 -20 L 24 -34 L 20 -40 M 24 -34 L 30 -38', stroke=OUT, width=4),
            path(t, 'M 18 -20 L 14 -32 L 10 -36 M 14 -32 L 18 -38 M 22 -20 L 24 -34 L 20 -40 M 24 -34 L 30 -38', stroke='#d7b98f', width=2),
            ell(t, 29, -15, 3, fill=BERRY, stroke=OUT, width=1), ell(t, 22, -16, 1.6, fill=OUT),
            path(t, 'M -10 -10 Q 0 -16 10 -10 L 8 2 L -8 2 Z', fill=HOLLY, stroke=OUT, width=1.5)]


def penguin(t):
    return [ell(t, 0, -2, 18, 24, fill=lin(t, -18, 0, 18, 0, (0, '#263238'), (1, '#111111')), stroke=OUT, width=2.2),
            ell(t, 2, 2, 12, 18, fill=WHITE, stroke=OUT, width=1.2),
            ell(t, 0, -26, 12, fill='#263238', stroke=OUT, width=2),
            ell(t, 4, -28, 2, fill=WHITE), ell(t, 4.6, -28, 1, fill=OUT),
            poly(t, [8, -26, 18, -23, 8, -21], fill=FLAME, stroke=OUT, width=1.2),
            path(t, 'M -17 -6 Q -26 6 -18 14', stroke=OUT, width=5),
            ell(t, -6, 22, 6, 3, fill=FLAME, stroke=OUT, width=1.2), ell(t, 8, 22, 6, 3, fill=FLAME, stroke=OUT, width=1.2),
            path(t, 'M -12 -18 Q 0 -12 12 -18', stroke=BERRY, width=4)]


def twig(t):
    d = 'M -26 24 L 22 -22 M 2 -2 L 4 -24 M 12 -12 L 28 -10 M -10 8 L -24 -4'
    return [contact(t, 0, 28, 28, 4), path(t, d, stroke=OUT, width=7), path(t, d, stroke='#795548', width=4),
            path(t, leaf_d(4, -24, 9, -60), fill='#7cb342', stroke=OUT, width=1)]


def broom(t):
    return [contact(t, 0, 28, 28, 4),
            path(t, 'M -24 -26 L 6 8', stroke=OUT, width=7), path(t, 'M -24 -26 L 6 8', stroke=WOOD2, width=4),
            path(t, 'M 2 4 L 10 -4 L 30 22 Q 20 34 8 30 Z', fill=lin(t, 2, -4, 30, 30, (0, '#ffe082'), (1, '#c8921e')), stroke=OUT, width=2),
            rect(t, 0, 0, 12, 5, fill=BERRY, stroke=OUT, width=1)]


def door_key(t):
    return [contact(t, 0, 28, 32, 5),
            ell(t, -20, -8, 15, fill=lin(t, -35, -23, -5, 7, (0, '#78909c'), (1, '#263238')), stroke=OUT, width=3),
            ell(t, -20, -8, 6, fill=CANOPY, stroke=OUT, width=2),
            rect(t, -6, -12, 40, 8, fill=lin(t, 0, -12, 0, -4, (0, '#90a4ae'), (1, '#37474f')), stroke=OUT, width=2.5),
            rect(t, 20, -4, 6, 12, fill='#37474f', stroke=OUT, width=2), rect(t, 28, -4, 6, 16, fill='#37474f', stroke=OUT, width=2),
            path(t, 'M -26 4 Q -30 18 -22 26 M -16 6 Q -14 18 -20 24', stroke=BERRY, width=3)]


BOX_RIM, BOX_BACK = -6, -16       # the colour box's front rim, and the back of its open top


def colour_box(t, state, frames=None):
    """Item 14: a little box painted in rainbow stripes, a gold star on its lid, the lid on a
    hinge at the back; 2 its lid up, the lid's cream inside and the box's open top to the eye."""
    f = frames
    rim, back = BOX_RIM, BOX_BACK
    out = [contact(t, 0, 24, 34, 5, frames=f)]
    if state == 2:
        out += [poly(t, [-31, back, 31, back, 30, back - 19, -30, back - 19], fill=lin(t, 0, back - 19, 0, back, (0, '#ffffff'), (1, CREAMD)), stroke=OUT, width=2.5, frames=f),
                poly(t, [-28, back - 1.6, 28, back - 1.6, 27.2, back - 17.2, -27.2, back - 17.2], fill=lin(t, 0, back - 17, 0, back, (0, '#fff8e8'), (1, '#e6d3ad')),
                     stroke=GOLD, width=1.5, frames=f),
                poly(t, [-30, rim, 30, rim, 30, back, -30, back], fill=lin(t, 0, back, 0, rim, (0, '#2e1f15'), (1, '#5d4037')), stroke=OUT, width=2, frames=f)]
    out += [rrect(t, -30, rim, 60, 22 - rim, 4, fill='#fffaf0', stroke=OUT, width=2.5, frames=f)]
    for k, c in enumerate(('#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5')):
        out.append(rect(t, -28 + 11.2 * k, rim + 2, 11.2, 22 - rim - 4, fill=c, opacity=0.85, frames=f))
    if state == 1:
        out += [poly(t, [-32, rim + 1, 32, rim + 1, 30.5, back, -30.5, back], fill=lin(t, 0, back, 0, rim, (0, '#ffffff'), (1, CREAMD)), stroke=OUT, width=2.5, frames=f),
                rect(t, -32, rim - 2, 64, 4, fill=lin(t, 0, rim - 2, 0, rim + 2, (0, '#ffffff'), (1, CREAMD)), stroke=OUT, width=1.2, frames=f),
                poly(t, star_pts(0, (rim + back) / 2 - 0.5, 5.5, 2.4), fill=GOLD, stroke=OUT, width=0.8, frames=f)]
    out.append(rrect(t, -4, rim, 8, 8, 2, fill=GOLD, stroke=OUT, width=1.2, frames=f))
    return out


def colour_box_rim(t):
    """The box's front rim, drawn again over what stands in it."""
    rim = BOX_RIM
    out = [rect(t, -30, rim, 60, 5, fill='#fffaf0', stroke=OUT, width=2)]
    for k, c in enumerate(('#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5')):
        out.append(rect(t, -28 + 11.2 * k, rim + 2, 11.2, 3, fill=c, opacity=0.85))
    return out + [rrect(t, -4, rim, 8, 5, 2, fill=GOLD, stroke=OUT, width=1.2)]


def sack(t):
    """Item 10: a red sack tied with a gold cord (the sticks in it are pictures of their own)."""
    return [contact(t, 0, 28, 30, 5),
            path(t, 'M -10 -14 Q -30 -6 -28 14 Q -26 30 0 30 Q 26 30 28 14 Q 30 -6 10 -14 Z',
                 fill=rad(t, -8, 4, 38, (0, '#ef5350'), (0.65, CANOPY), (1, BERRYD)), stroke=OUT, width=2.5),
            path(t, 'M -10 -14 Q 0 -20 10 -14 L 14 -22 Q 0 -30 -14 -22 Z', fill=CANOPY, stroke=OUT, width=2),
            path(t, 'M -11 -15 Q 0 -10 11 -15', stroke=GOLD, width=3.5),
            path(t, 'M 6 -13 Q 16 -4 12 6', stroke=GOLD, width=2.5),
            path(t, 'M -18 6 Q -8 14 4 10', stroke=BERRYD, width=1.5, opacity=0.8)]


def rimmed(shapes):
    """An item's picture with a light rim under its outlines (light_rim), so that a dark one reads
    on the tray's dark slots; its shadow takes none."""
    return light_rim([s for s in shapes if 'stroke' in s], width=1.6, color='#fff4dc', opacity=0.8) + list(shapes)


def item_frames():
    """Item number -> the number of frames of its symbol."""
    return {2: 7, 4: 4, 6: 2, 10: 2, 14: 2}


def draw_item(n, t, state=1, frames=None):
    if n == 2:
        return bauble(t, state, frames)
    if n == 4:
        return chocolates(t, state, frames)
    if n == 6:
        return sheet(t, state, frames)
    if n == 14:
        return colour_box(t, state, frames)
    one = {1: star_key, 3: crayon, 5: blue_key, 7: horse, 8: reindeer, 9: penguin, 10: sack, 11: twig, 12: broom, 13: door_key}[n]
    sh = one(t)
    if frames is not None:
        sh = fr(sh, frames)
    return sh


def build_items(art):
    """The item symbols (a hit box under each, so the whole picture takes a press). The sack
    holds pictures of the two sticks, pic11_mc and pic12_mc, hidden once each is taken."""
    for n in range(1, 15):
        count = item_frames().get(n, 1)
        sh = [hitbox(I, -36, -36, 72, 72)]
        kids = []
        if n == 10:
            sh += rimmed(draw_item(10, I))
            kids = [child(art.item(11), -10, -15, name='pic11_mc', scale=0.5, rot=-18),
                    child(art.item(12), 12, -16, name='pic12_mc', scale=0.5, rot=-40)]
            # the sack's mouth in front of the sticks
            art.sym(art.item(n), sh, kids + [child('l4SackMouth', 0, 0)], frames=2, stops='all', note='Item 10, the sack with the sticks in it.')
            continue
        for s in range(1, count + 1):
            sh += rimmed(draw_item(n, I, s, frames=s if count > 1 else None))
        art.sym(art.item(n), sh, frames=count, stops='all' if count > 1 else None, note=f'Item {n}.')
    art.sym('l4SackMouth', [path(I, 'M -10 -14 Q 0 -20 10 -14 L 14 -22 Q 0 -30 -14 -22 Z', fill=CANOPY, stroke=OUT, width=2),
                            path(I, 'M -11 -15 Q 0 -10 11 -15', stroke=GOLD, width=3.5)],
            note="The sack's gathered mouth, drawn over the sticks that stand in it.")
