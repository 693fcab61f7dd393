"""The memory match's cards: frame 1 the back, frames 2-9 eight winter pictures, each on a cream
card 72 by 92 about its centre."""
from kit import *

CARD_W, CARD_H = 72, 92
FACES = {2: 'snowman', 3: 'fir tree', 4: 'candle', 5: 'mitten', 6: 'gingerbread man', 7: 'stocking', 8: 'snowflake', 9: 'bell'}


def _snowman(t):
    return [ball(t, 0, 16, 17, WHITE, SNOW, SNOWSH, width=2), ball(t, 0, -10, 12, WHITE, SNOW, SNOWSH, width=2),
            poly(t, [2, -10, 14, -7, 2, -6], fill=FLAME, stroke=OUT, width=1), ell(t, -4, -13, 1.6, fill=OUT),
            ell(t, 4, -13, 1.6, fill=OUT), rect(t, -10, -28, 20, 6, fill=OUT), rect(t, -6, -40, 12, 13, fill=OUT),
            path(t, 'M -10 -2 Q 0 4 10 -2', stroke=BERRY, width=4)]


def _fir(t):
    return [rect(t, -4, 22, 8, 12, fill=WOOD, stroke=OUT, width=1.5),
            poly(t, [0, -34, 22, 4, 10, 4, 26, 24, -26, 24, -10, 4, -22, 4], fill=lin(t, -20, -30, 20, 24, (0, '#4caf50'), (1, HOLLYD)),
                 stroke=OUT, width=2), poly(t, star_pts(0, -34, 7, 3), fill=GOLD, stroke=OUT, width=1)]


def _candle(t):
    return [rrect(t, -9, -10, 18, 42, 3, fill=lin(t, -9, 0, 9, 0, (0, '#ff8a80'), (1, BERRYD)), stroke=OUT, width=2),
            path(t, 'M 0 -12 C -9 -20 -4 -30 0 -38 C 4 -30 9 -20 0 -12 Z', fill=rad(t, 0, -20, 14, (0, '#fff59d'), (1, FLAME)),
                 stroke=OUT, width=1.5), ell(t, 0, 32, 16, 4, fill=GOLDD, stroke=OUT, width=1.5)]


def _mitten(t):
    return [path(t, 'M -14 26 L -16 -6 C -18 -26 10 -32 14 -12 L 16 -2 C 24 -8 30 0 22 8 L 16 16 L 16 26 Z',
                 fill=lin(t, -16, -30, 22, 26, (0, '#64b5f6'), (1, '#1e5aa8')), stroke=OUT, width=2),
            rect(t, -16, 20, 34, 10, fill=SNOW, stroke=OUT, width=1.5),
            path(t, 'M -8 -8 L 6 -8 M -8 2 L 6 2', stroke=SNOW, width=2.5)]


def _gingerbread(t):
    d = ('M 0 -34 C 10 -34 12 -22 6 -18 L 22 -12 C 28 -10 26 -2 20 -3 L 10 -4 L 16 26 C 17 32 9 34 6 28 L 0 16 '
         'L -6 28 C -9 34 -17 32 -16 26 L -10 -4 L -20 -3 C -26 -2 -28 -10 -22 -12 L -6 -18 C -12 -22 -10 -34 0 -34 Z')
    return [path(t, d, fill='#c17a3a', stroke=OUT, width=2), path(t, 'M -4 -26 L -4 -26.5 M 4 -26 L 4 -26.5', stroke=OUT, width=3),
            path(t, 'M -4 -21 Q 0 -18 4 -21', stroke=WHITE, width=1.5), ell(t, 0, -6, 2.4, fill=BERRY), ell(t, 0, 2, 2.4, fill=BERRY),
            path(t, 'M -18 -8 L -14 -8 M 14 -8 L 18 -8', stroke=WHITE, width=2)]


def _stocking(t):
    return [path(t, 'M -10 -30 L 10 -30 L 10 8 C 10 10 22 14 22 24 C 22 32 12 34 4 30 L -10 20 Z',
                 fill=lin(t, -10, -30, 22, 32, (0, '#e53935'), (1, BERRYD)),
                 stroke=OUT, width=2), rect(t, -13, -38, 26, 10, fill=SNOW, stroke=OUT, width=1.5),
            path(t, 'M -8 -12 L 8 -12 M -8 0 L 8 0', stroke=SNOW, width=2)]


def _flake(t):
    return [path(t, flake_d(30), stroke='#1e5aa8', width=6), path(t, flake_d(30), stroke=ICE, width=3)]


def _bell(t):
    return [path(t, 'M -20 18 C -20 -2 -14 -22 0 -22 C 14 -22 20 -2 20 18 Z', fill=lin(t, -20, 0, 20, 0, (0, GOLDD), (0.4, GOLDL), (1, GOLDD)),
                 stroke=OUT, width=2), rect(t, -23, 16, 46, 6, fill=GOLD, stroke=OUT, width=1.5),
            ell(t, 0, 26, 5, fill=GOLDD, stroke=OUT, width=1.5),
            path(t, 'M -8 -26 C -14 -34 -2 -36 0 -24 C 2 -36 14 -34 8 -26', stroke=HOLLY, width=3)]


PICTURES = {2: _snowman, 3: _fir, 4: _candle, 5: _mitten, 6: _gingerbread, 7: _stocking, 8: _flake, 9: _bell}


def card_shapes(t, f):
    """Card look f: 1 the back, 2-9 a face."""
    w, h = CARD_W, CARD_H
    out = [rrect(t, -w / 2 + 2, -h / 2 + 4, w, h, 8, fill=BLACK, opacity=0.28)]
    if f == 1:
        out += [rrect(t, -w / 2, -h / 2, w, h, 8, fill=lin(t, 0, -h / 2, 0, h / 2, (0, '#b3263a'), (1, '#6d1020')), stroke=OUT, width=2.5),
                rrect(t, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 5, stroke=GOLD, width=2)]
        for (x, y) in ((0, 0), (-16, -24), (16, -24), (-16, 24), (16, 24)):
            out.append(path(t.sub(x, y), flake_d(9 if (x, y) != (0, 0) else 15, twigs=False), stroke=GOLDL, width=1.8))
        return out
    out += [rrect(t, -w / 2, -h / 2, w, h, 8, fill=vlin(t, -h / 2, h / 2, (0, '#fffdf6'), (1, CREAMD)), stroke=OUT, width=2.5),
            rrect(t, -w / 2 + 5, -h / 2 + 5, w - 10, h - 10, 5, stroke=GOLD, width=1.2)]
    out += PICTURES[f](t.sub(0, 2, 0.95))
    return out


def build_cards(art):
    art.sym('l2Card', [s for f in range(1, 10) for s in fr(card_shapes(I, f), f)], frames=9, stops='all',
            note='A card of the memory match: 1 its back; 2 snowman, 3 fir tree, 4 candle, 5 mitten, 6 gingerbread man, '
                 '7 stocking, 8 snowflake, 9 bell.')
    kids = []
    for k in range(1, 17):
        i, j = (k - 1) // 4, (k - 1) % 4
        kids.append(child('l2Card', (j - 1.5) * 84, (i - 1.5) * 100, name=f's{k}'))
    art.sym('joy1', [rrect(I, -178, -210, 356, 420, 16, fill='#2c1a10', opacity=0.55)], kids,
            note='The memory match: sixteen cards in four rows of four, dealt by the code.')
