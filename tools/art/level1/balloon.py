"""The balloon: one piece for the main view "s1" and its close-up "s21"."""
from kit import *

from .layout import KKK, VASE, ZB, ZHIT
from .items import draw_item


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
            path(t, 'M -12 -4 C -10 -10 -14 -18 -19 -21', stroke=OUT, width=1.5)]


def floating_balloon_shapes(t, state=2):
    """The balloon once it floats under the ceiling beside the lantern, about its middle."""
    return balloon_body(t, 0, 0, 24, 3) + [path(t, 'M 0 28 C 8 50 -8 70 2 96', stroke=OUT, width=1.5)]


def build_balloon(art):
    t = T(0, 0, ZB)
    w = 3
    hx, hy = -19, -21      # the vase handle where the string is tied (room units from the vase foot)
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
    frames.append([path(t, f'M {hx} {hy} Q {hx - 4} {hy + 8} {hx - 1} {hy + 14}', stroke=OUT, width=1.5)])
    shapes = []
    for i, f in enumerate(frames):
        shapes += fr(f, i + 1)
    zx, zy, zw, zh = ZHIT
    kx, ky, kw, kh = KKK
    kids = [child('l1HotSpot', (kx - VASE[0]) * ZB, (ky - VASE[1]) * ZB, name='kkk', frames=[6, 6], sx=kw * ZB / 100, sy=kh * ZB / 100),
            child('l1HotSpot', (zx - VASE[0]) * ZB, (zy - VASE[1]) * ZB, name='zhit2', frames=[6, 6], sx=zw * ZB / 100, sy=zh * ZB / 100)]
    art.sym('balloonUp_mc', fr(floating_balloon_shapes(T(0, 0, ZB)), 2), frames=2, stops='all',
            note='The balloon as the close-ups beside the lantern see it: 1 not there yet, 2 floating under the ceiling.')
    art.sym('balon_mc', shapes, kids, frames=7, stops='all',
            note='The balloon on the dresser. 1 limp; 2-4 the pump fills it; 5 it rises; 6 it floats under the ceiling '
                 'by the lantern (main view, with its hot spots); 7 gone, only the string is left.')
