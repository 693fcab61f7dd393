"""Level 3's twelve items, each one symbol (about 70 units across) for its pickup, its icon in
the tray and its pictures elsewhere, each with its own silhouette and colour. A few have more
than one frame: the look their icon takes after work in their panel."""
from kit import *

from .layout import TEAL, TEALD


TEAL_IN = '#0d3a44'


def _hinged(t, x0, x1, y, rise, outer, inner, frames=None, lean=0.1):
    """A lid standing open on its hinge along (x0..x1, y), rise high: its outside edge and its
    shaded inside to the eye."""
    w = x1 - x0
    d = w * lean
    return [poly(t, [x0 - 1, y, x1 + 1, y, x1 - d, y - rise, x0 + d, y - rise], fill=lin(t, 0, y - rise, 0, y, (0, outer[0]), (1, outer[1])),
                 stroke=OUT, width=2.2, frames=frames),
            poly(t, [x0 + 2.5, y - 2, x1 - 2.5, y - 2, x1 - d - 1.5, y - rise + 2.5, x0 + d + 1.5, y - rise + 2.5],
                 fill=lin(t, 0, y - rise, 0, y, (0, inner[0]), (1, inner[1])), frames=frames)]


def nested_box(t, state, frames=None, gold_rise=None):
    """Item 1: a lacquered teal box holding a smaller red one, and that one a smaller gold one,
    each lid on a hinge at the back. state 1 shut; 2 its lid up on the red box; 3 the red box
    open on the gold one; 7 all three open, empty."""
    f = frames
    out = [contact(t, 0, 24, 34, 6, frames=f)]
    if state >= 2:
        out += _hinged(t, -30, 30, -8, 24, ('#4cc3d9', TEAL), ('#1b6f80', TEAL_IN), f)
    out += [rrect(t, -30, -8, 60, 32, 5, fill=lin(t, 0, -8, 0, 24, (0, '#2aa7c0'), (1, TEALD)), stroke=OUT, width=2.5, frames=f),
            rect(t, -30, 6, 60, 4, fill=GOLD, frames=f)]
    if state == 1:
        out += [rrect(t, -33, -18, 66, 14, 4, fill=lin(t, 0, -18, 0, -4, (0, '#4cc3d9'), (1, TEAL)), stroke=OUT, width=2.5, frames=f),
                rect(t, -33, -10, 66, 3, fill=GOLD, frames=f),
                rrect(t, -5, -10, 10, 10, 2, fill=GOLDL, stroke=OUT, width=1.5, frames=f)]
        return out
    out.append(rect(t, -28, -10, 56, 5, fill=TEAL_IN, frames=f))
    # the red box inside, its lid shut (2) or up (3 on)
    if state >= 3:
        out += _hinged(t, -20, 20, -16, 14, ('#ef5350', BERRYD), ('#7a1c1c', '#3d0b0b'), f)
    out += [rrect(t, -20, -16, 40, 12, 3, fill=lin(t, 0, -16, 0, -4, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2, frames=f)]
    if state == 2:
        out += [rrect(t, -21, -21, 42, 7, 2, fill=lin(t, 0, -21, 0, -14, (0, '#ff8a80'), (1, BERRY)), stroke=OUT, width=2, frames=f),
                rect(t, -21, -17, 42, 2, fill=GOLD, frames=f)]
        return out
    out.append(rect(t, -18, -17, 36, 3, fill='#3d0b0b', frames=f))
    # the gold box inside the red one: shut (3), its lid lifting on its hinge (the panel's 4-6,
    # gold_rise high) or open (7)
    rise = 9 if state >= 7 else gold_rise
    if rise:
        out += _hinged(t, -11, 11, -24, rise, ('#fff59d', GOLD), ('#7b1fa2', '#3c0d57'), f)
    out += [rrect(t, -11, -24, 22, 9, 2, fill=lin(t, 0, -24, 0, -15, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2, frames=f)]
    if not rise:
        out += [rrect(t, -12, -27, 24, 5, 2, fill=lin(t, 0, -27, 0, -22, (0, '#fff59d'), (1, GOLD)), stroke=OUT, width=1.5, frames=f)]
    else:
        out.append(rect(t, -9, -25, 18, 3, fill='#3c0d57', frames=f))
    return out


def match(t):
    return [contact(t, 0, 22, 30, 5),
            path(t, 'M -24 20 L 20 -16', stroke=OUT, width=9), path(t, 'M -24 20 L 20 -16', stroke='#f3d9a4', width=5.5),
            ell(t, 22, -18, 8, 10, fill=rad(t, 19, -22, 12, (0, '#ff7961'), (1, BERRYD)), stroke=OUT, width=2)]


def pump(t):
    return [contact(t, 0, 30, 26, 5),
            rrect(t, -12, -14, 24, 42, 6, fill=lin(t, -12, 0, 12, 0, (0, '#66bb6a'), (0.5, HOLLY), (1, HOLLYD)), stroke=OUT, width=2.5),
            rect(t, -3, -28, 6, 16, fill=SILVER, stroke=OUT, width=2),
            rrect(t, -20, -34, 40, 8, 4, fill=lin(t, 0, -34, 0, -26, (0, '#ffca28'), (1, GOLDD)), stroke=OUT, width=2),
            path(t, 'M 10 20 Q 26 20 26 4 Q 26 -6 32 -8', stroke=OUT, width=6),
            path(t, 'M 10 20 Q 26 20 26 4 Q 26 -6 32 -8', stroke='#37474f', width=3),
            rect(t, -12, 22, 24, 6, fill=HOLLYD, opacity=0.6)]


def star(t):
    """Item 4: the gold star for the tree's top, its little spike under it."""
    return [ell(t, 0, -2, 33, fill=rad(t, 0, -2, 33, (0, GOLDL, 0.5), (1, GOLDL, 0))),
            path(t, 'M 0 24 L 0 32', stroke=OUT, width=5), path(t, 'M 0 24 L 0 32', stroke=GOLDD, width=2.5),
            poly(t, star_pts(0, 1, 29, 12), fill=BLACK, opacity=0.2),
            poly(t, star_pts(0, -2, 29, 12), fill=lin(t, -10, -30, 10, 28, (0, '#fff176'), (1, GOLD)), stroke=OUT, width=2.5),
            poly(t, star_pts(0, -3, 18, 7.5), fill=GOLDL, opacity=0.7)]


def scissors(t):
    return [contact(t, 0, 28, 28, 4),
            poly(t, [-3, -4, 4, -34, 8, -32, 3, -2], fill=lin(t, 0, -34, 0, 0, (0, WHITE), (1, SILVERD)), stroke=OUT, width=2),
            poly(t, [3, -4, -4, -34, -8, -32, -3, -2], fill=lin(t, 0, -34, 0, 0, (0, WHITE), (1, SILVERD)), stroke=OUT, width=2),
            ell(t, -10, 12, 10, 12, stroke=OUT, width=7), ell(t, 10, 12, 10, 12, stroke=OUT, width=7),
            ell(t, -10, 12, 10, 12, stroke=BERRY, width=4), ell(t, 10, 12, 10, 12, stroke=BERRY, width=4),
            ell(t, 0, -3, 3, fill=SILVERD, stroke=OUT, width=1.5)]


def wind_key(t):
    wing = 'M 0 -6 C -10 -30 -30 -26 -26 -12 C -24 -4 -10 -2 0 -6 Z'
    return [contact(t, 0, 30, 22, 4),
            path(t, wing, fill=lin(t, -26, -28, 0, 0, (0, WHITE), (1, SILVERD)), stroke=OUT, width=2.5),
            path(t, 'M 0 -6 C 10 -30 30 -26 26 -12 C 24 -4 10 -2 0 -6 Z', fill=lin(t, 26, -28, 0, 0, (0, WHITE), (1, SILVERD)),
                 stroke=OUT, width=2.5),
            ell(t, -14, -15, 4, fill=TEAL), ell(t, 14, -15, 4, fill=TEAL),
            rect(t, -4, -6, 8, 26, fill=lin(t, -4, 0, 4, 0, (0, SILVER), (1, SILVERD)), stroke=OUT, width=2),
            rect(t, -7, 16, 14, 6, fill=SILVERD, stroke=OUT, width=2)]


def card(t, state, picture=None, frames=None):
    """Item 7: a folded picture card; 2 unfolded on its picture."""
    f = frames
    if state == 1:
        return [contact(t, 0, 24, 32, 5, frames=f),
                poly(t, [-28, -22, 26, -26, 30, 22, -24, 24], fill=lin(t, 0, -26, 0, 24, (0, '#fffaf0'), (1, CREAMD)), stroke=OUT, width=2.5, frames=f),
                path(t, 'M -26 0 L 28 -2', stroke=CREAMD, width=2, frames=f),
                path(t.sub(0, -10), flake_d(9), stroke='#1e6fd9', width=2, frames=f),
                rect(t, -27, 8, 56, 5, fill=BERRY, opacity=0.9, frames=f)]
    out = [contact(t, 0, 26, 36, 5, frames=f),
           rect(t, -34, -26, 68, 52, fill=CREAM, stroke=OUT, width=2.5, frames=f),
           rect(t, -30, -22, 60, 44, fill=NAVY, frames=f)]
    if picture:
        out += picture(t.sub(-30, -22, 60 / 352.0), f)
    out.append(path(t, 'M 0 -26 L 0 26', stroke=CREAMD, width=1.5, opacity=0.6, frames=f))
    return out


BOX_TOP, BOX_OPEN = -6, -18        # the colour box's rim, and the back of its open top


def colour_box(t, state, frames=None):
    """Item 8: a little cream box with a knitted mitten painted on its lid (its lock wants
    mittens); 2 its lid up on its hinge at the back, its open top and the lid's inside to the eye."""
    f = frames
    top, back = BOX_TOP, BOX_OPEN
    mitten_d = 'M -5 5 L -6 -1 Q -9 -2 -8 -5 Q -7 -8 -4 -6 L -4 -7 Q -4 -11 1 -11 Q 6 -11 6 -6 L 5 5 Z'
    out = [contact(t, 0, 22, 34, 5, frames=f)]
    if state == 2:
        out += [poly(t, [-31, back, 31, back, 28, back - 18, -28, back - 18], fill=lin(t, 0, back - 18, 0, back, (0, '#fff3dc'), (1, '#d8b57a')),
                     stroke=OUT, width=2.5, frames=f),
                poly(t, [-27, back - 2, 27, back - 2, 24.5, back - 15.5, -24.5, back - 15.5], fill=lin(t, 0, back - 16, 0, back, (0, '#c9a56c'), (1, '#8d6e45')),
                     frames=f),
                poly(t, [-30, top, 30, top, 30, back, -30, back], fill=lin(t, 0, back, 0, top, (0, '#2e1f15'), (1, '#5d4037')), stroke=OUT, width=2, frames=f)]
    out += [rrect(t, -30, top, 60, 22 - top, 4, fill=lin(t, 0, top, 0, 22, (0, '#f5e6c8'), (1, '#c9a56c')), stroke=OUT, width=2.5, frames=f),
            rect(t, -30, 12, 60, 3, fill=BERRY, opacity=0.8, frames=f)]
    if state == 1:
        out += [poly(t, [-32, top + 1, 32, top + 1, 30, back, -30, back], fill=lin(t, 0, back, 0, top, (0, '#fff3dc'), (1, '#d8b57a')), stroke=OUT, width=2.5, frames=f),
                rect(t, -32, top - 2, 64, 4, fill=lin(t, 0, top - 2, 0, top + 2, (0, '#fff3dc'), (1, '#c9a56c')), stroke=OUT, width=1.2, frames=f),
                path(t.sub(0, (top + back) / 2 + 1, 0.75), mitten_d, fill=SNOW, stroke=OUT, width=1.2, frames=f),
                rect(t, -3, (top + back) / 2 + 2.4, 6, 1.6, fill=BERRY, frames=f)]
    out.append(rrect(t, -4, top, 8, 8, 2, fill=GOLD, stroke=OUT, width=1.2, frames=f))
    return out


def battery(t):
    return [contact(t, 0, 24, 30, 5),
            rrect(t, -30, -12, 54, 26, 5, fill=lin(t, 0, -12, 0, 14, (0, '#ffb74d'), (1, '#e65100')), stroke=OUT, width=2.5),
            rrect(t, -30, -12, 22, 26, 5, fill=lin(t, 0, -12, 0, 14, (0, '#546e7a'), (1, '#263238')), stroke=OUT, width=2.5),
            rect(t, 24, -6, 8, 14, fill=SILVER, stroke=OUT, width=2),
            path(t, 'M 6 1 L 16 1 M 11 -4 L 11 6', stroke=WHITE, width=2.5),
            rect(t, -28, -10, 50, 5, fill=WHITE, opacity=0.3)]


def torch(t):
    return [contact(t, 0, 18, 34, 5),
            rrect(t, -30, -8, 40, 16, 5, fill=lin(t, 0, -8, 0, 8, (0, '#64b5f6'), (1, '#0d47a1')), stroke=OUT, width=2.5),
            path(t, 'M 10 -8 L 26 -14 L 26 14 L 10 8 Z', fill=lin(t, 10, -14, 10, 14, (0, '#90a4ae'), (1, '#455a64')), stroke=OUT, width=2.5),
            ell(t, 27, 0, 4, 14, fill=rad(t, 27, 0, 14, (0, WHITE), (1, '#fff9c4')), stroke=OUT, width=2),
            rrect(t, -12, -12, 10, 5, 2, fill=BERRY, stroke=OUT, width=1.5),
            rect(t, -28, -6, 36, 3, fill=WHITE, opacity=0.35)]


TIN_WINDOWS = [(-23 + 9.2 * k, 5) for k in range(6)]   # the six little windows across its front
TIN_TOP, TIN_OPEN = -10, -18                            # its rim, and the back of its open top


def tin(t, state, frames=None, solved=None):
    """Item 11: a red biscuit tin with six little windows across its front, one for each of its
    reels; its lid hinged at the back. 1 shut, the windows shuttered; 2 its lid open, its gold
    inside to the eye (solved: a function drawing the symbol of window k, for the windows to
    show the symbols the reels were stopped on; else they stay shuttered)."""
    f = frames
    top, back = TIN_TOP, TIN_OPEN
    out = [contact(t, 0, 24, 36, 5, frames=f)]
    if state == 2:
        out += [poly(t, [-32, back, 32, back, 30, back - 13, -30, back - 13], fill=lin(t, 0, back - 13, 0, back, (0, '#ef5350'), (1, BERRYD)),
                     stroke=OUT, width=2.5, frames=f),
                poly(t, [-28, back - 1.8, 28, back - 1.8, 26.5, back - 11, -26.5, back - 11], fill=lin(t, 0, back - 11, 0, back, (0, GOLDL), (1, GOLDD)),
                     stroke=OUT, width=1, frames=f),
                poly(t, [-32, top, 32, top, 32, back, -32, back], fill=lin(t, 0, back, 0, top, (0, '#2a070b'), (1, '#5a1a20')), stroke=OUT, width=2, frames=f)]
    out += [rrect(t, -32, top, 64, 22 - top, 5, fill=lin(t, -32, 0, 32, 0, (0, BERRYD), (0.3, '#ef5350'), (0.7, '#d32f2f'), (1, BERRYD)),
                  stroke=OUT, width=2.5, frames=f),
            rect(t, -32, top + 3, 64, 2.5, fill=GOLD, frames=f), rect(t, -32, 16, 64, 2.5, fill=GOLD, frames=f),
            rrect(t, -28, -2, 56, 14, 3, fill='#3a0d12', stroke=GOLDD, width=1.5, frames=f)]
    for k, (x, y) in enumerate(TIN_WINDOWS):
        out.append(rect(t, x - 3.6, y - 5, 7.2, 10, fill='#fffaf0' if solved else CREAM, stroke=OUT, width=0.8, frames=f))
        if solved:
            out += [dict(sh, frames=f) if f is not None else sh for sh in solved(t.sub(x, y, 0.11), k)]
        else:
            out.append(path(t, f'M {P(x - 3, y - 1.5)} L {P(x + 3, y - 1.5)} M {P(x - 3, y + 1.5)} L {P(x + 3, y + 1.5)}', stroke=CREAMD,
                            width=0.8, frames=f))
    if state == 1:
        out += [poly(t, [-33, top + 1, 33, top + 1, 31, back, -31, back], fill=lin(t, 0, back, 0, top, (0, '#ff8a80'), (1, BERRY)), stroke=OUT, width=2.5, frames=f),
                rect(t, -33, top - 2, 66, 4, fill=lin(t, 0, top - 2, 0, top + 2, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2, frames=f),
                ell(t, 0, (top + back) / 2, 6, 2.5, fill=GOLDL, stroke=OUT, width=1, frames=f)]
    out.append(path(t, 'M -28 20 Q 0 22.5 28 20', stroke=BERRYD, width=1.5, opacity=0.6, frames=f))
    return out


def door_key(t):
    return [contact(t, 0, 26, 34, 5),
            ell(t, -20, -4, 16, fill=lin(t, -36, -20, -4, 12, (0, '#fff176'), (1, GOLDD)), stroke=OUT, width=3),
            ell(t, -20, -4, 7, fill=WOODD, stroke=OUT, width=2),
            rect(t, -6, -8, 40, 8, fill=lin(t, 0, -8, 0, 0, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
            rect(t, 20, 0, 6, 12, fill=GOLDD, stroke=OUT, width=2), rect(t, 28, 0, 6, 16, fill=GOLDD, stroke=OUT, width=2),
            ell(t, -24, -10, 4, 3, fill=WHITE, opacity=0.6)]


def item_frames():
    """Item number -> the number of frames of its symbol."""
    return {1: 7, 7: 2, 8: 2, 11: 2}


def draw_item(n, t, state=1, picture=None, frames=None):
    if n == 1:
        return nested_box(t, state, frames)
    if n == 7:
        return card(t, state, picture, frames)
    if n == 8:
        return colour_box(t, state, frames)
    if n == 11:
        return tin(t, state, frames)
    one = {2: match, 3: pump, 4: star, 5: scissors, 6: wind_key, 9: battery, 10: torch, 12: door_key}[n]
    sh = one(t)
    if frames is not None:
        sh = fr(sh, frames)
    return sh


def build_items(art, picture):
    """The item symbols l3Item1..l3Item12 (a hit box under each, so the whole picture takes a
    press); picture draws the board's picture for the unfolded card."""
    for n in range(1, 13):
        count = item_frames().get(n, 1)
        sh = [hitbox(I, -36, -36, 72, 72)]
        for s in range(1, count + 1):
            pic = draw_item(n, I, s, picture, frames=s if count > 1 else None)
            # a light rim under its outlines, so that a dark item reads on the tray's dark slots
            sh += light_rim([p for p in pic if 'stroke' in p], width=1.6, color='#fff4dc', opacity=0.8) + pic
        art.sym(art.item(n), sh, frames=count, stops='all' if count > 1 else None, note=f'Item {n}.')
