"""Level 3's twelve items, each one symbol (about 70 units across) for its pickup, its icon in
the tray and its pictures elsewhere, each with its own silhouette and colour. A few have more
than one frame: the look their icon takes after work in their panel."""
from kit import *

from .layout import TEAL, TEALD


def nested_box(t, state, frames=None):
    """Item 1: a lacquered box holding a smaller one, and that one a smaller still. state 1
    shut; 2 its lid up on the red box; 3 the red box open on the gold one; 7 all open, empty."""
    f = frames
    out = [contact(t, 0, 24, 34, 6, frames=f),
           rrect(t, -30, -8, 60, 32, 5, fill=lin(t, 0, -8, 0, 24, (0, '#2aa7c0'), (1, TEALD)), stroke=OUT, width=2.5, frames=f),
           rect(t, -30, 6, 60, 4, fill=GOLD, frames=f)]
    if state == 1:
        out += [rrect(t, -33, -18, 66, 14, 4, fill=lin(t, 0, -18, 0, -4, (0, '#4cc3d9'), (1, TEAL)), stroke=OUT, width=2.5, frames=f),
                rect(t, -33, -10, 66, 3, fill=GOLD, frames=f),
                rrect(t, -5, -10, 10, 10, 2, fill=GOLDL, stroke=OUT, width=1.5, frames=f)]
        return out
    # the first lid stands open behind
    out.insert(1, poly(t, [-30, -8, 30, -8, 24, -34, -24, -34], fill=lin(t, 0, -34, 0, -8, (0, '#4cc3d9'), (1, TEALD)),
                       stroke=OUT, width=2.5, frames=f))
    out.append(rect(t, -28, -10, 56, 5, fill='#0d3a44', frames=f))
    if state == 2:
        out += [rrect(t, -20, -20, 40, 16, 3, fill=lin(t, 0, -20, 0, -4, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2, frames=f),
                rect(t, -20, -14, 40, 2.5, fill=GOLD, frames=f)]
    elif state in (3, 4, 5, 6):
        out += [rrect(t, -20, -16, 40, 12, 3, fill=BERRY, stroke=OUT, width=2, frames=f),
                rrect(t, -11, -26, 22, 12, 2, fill=lin(t, 0, -26, 0, -14, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2, frames=f)]
    else:
        out += [rrect(t, -20, -16, 40, 12, 3, fill=BERRY, stroke=OUT, width=2, frames=f),
                rrect(t, -11, -22, 22, 8, 2, fill=GOLDD, stroke=OUT, width=2, frames=f),
                rect(t, -9, -22, 18, 3, fill='#5d4000', frames=f)]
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
    return [ell(t, 0, 0, 34, fill=rad(t, 0, 0, 34, (0, GOLDL, 0.5), (1, GOLDL, 0))),
            poly(t, star_pts(0, 3, 31, 13), fill=BLACK, opacity=0.2),
            poly(t, star_pts(0, 0, 31, 13), fill=lin(t, -10, -30, 10, 30, (0, '#fff176'), (1, GOLD)), stroke=OUT, width=2.5),
            poly(t, star_pts(0, -1, 19, 8), fill=GOLDL, opacity=0.7),
            path(t, 'M 0 29 L 0 38', stroke=OUT, width=5), path(t, 'M 0 29 L 0 38', stroke=GOLDD, width=2.5)]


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


def colour_box(t, state, frames=None):
    """Item 8: a little box with a mitten on its lid (mittens tell its colours); 2 its lid up."""
    f = frames
    out = [contact(t, 0, 22, 34, 5, frames=f),
           rrect(t, -30, -6, 60, 28, 4, fill=lin(t, 0, -6, 0, 22, (0, '#f5e6c8'), (1, '#c9a56c')), stroke=OUT, width=2.5, frames=f)]
    mitten_d = 'M -5 5 L -6 -1 Q -9 -2 -8 -5 Q -7 -8 -4 -6 L -4 -7 Q -4 -11 1 -11 Q 6 -11 6 -6 L 5 5 Z'
    if state == 1:
        out += [rrect(t, -32, -18, 64, 14, 3, fill=lin(t, 0, -18, 0, -4, (0, '#fff3dc'), (1, '#d8b57a')), stroke=OUT, width=2.5, frames=f),
                path(t.sub(0, -11, 0.9), mitten_d, fill=SNOW, stroke=OUT, width=1.2, frames=f)]
    else:
        out.append(poly(t, [-30, -6, 30, -6, 26, -30, -26, -30], fill=lin(t, 0, -30, 0, -6, (0, '#fff3dc'), (1, '#d8b57a')),
                        stroke=OUT, width=2.5, frames=f))
        out += [path(t.sub(0, -18, 1.1), mitten_d, fill=SNOW, stroke=OUT, width=1.2, frames=f),
                rect(t, -28, -8, 56, 5, fill='#5d4037', frames=f)]
    out.append(rrect(t, -4, -6, 8, 8, 2, fill=GOLD, stroke=OUT, width=1.2, frames=f))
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


def tin(t, state, frames=None):
    """Item 11: a round red tin with a little window of reels; 2 its lid open, empty."""
    f = frames
    out = [contact(t, 0, 24, 34, 5, frames=f),
           rrect(t, -30, -14, 60, 38, 8, fill=lin(t, -30, 0, 30, 0, (0, BERRYD), (0.35, '#e53935'), (1, BERRYD)), stroke=OUT, width=2.5, frames=f)]
    if state == 1:
        out += [ell(t, 0, -14, 30, 7, fill=lin(t, 0, -21, 0, -7, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5, frames=f),
                rrect(t, -20, -4, 40, 14, 3, fill='#1a1226', stroke=GOLD, width=2, frames=f)]
        for k in range(3):
            out.append(rect(t, -17 + 12 * k, -2, 10, 10, fill=CREAM, frames=f))
        out.append(rect(t, -30, 14, 60, 4, fill=GOLD, frames=f))
    else:
        # the lid stands open on its hinge at the back
        out.insert(1, ell(t, 0, -26, 31, 10, fill=lin(t, 0, -36, 0, -16, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=2.5, frames=f))
        out += [ell(t, 0, -14, 30, 7, fill='#4a0d0d', stroke=OUT, width=2.5, frames=f),
                rect(t, -30, 14, 60, 4, fill=GOLD, frames=f)]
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
            sh += draw_item(n, I, s, picture, frames=s if count > 1 else None)
        art.sym(art.item(n), sh, frames=count, stops='all' if count > 1 else None, note=f'Item {n}.')
