"""The story book seen in "s4"."""
from kit import *

from .glyphs import glyph_shapes
from .items import draw_item
from .layout import S4_ZOOM, Z_BOOK

# the shapes the book shows on its cover and at the head of every spread: the toy chest's lock
# wants them in this order (cells on frames 2, 3, 4)
CLUE_SHAPES = ('B2', 'B3', 'B4')


def clue_row(t, x, y, size, color, edge=OUT, gap=1.5):
    """The three shapes in a row about (x, y), each `size` across."""
    out = []
    for i, g in enumerate(CLUE_SHAPES):
        out += glyph_shapes(t.sub(x + (i - 1) * size * gap, y, size / 64.0), g, color=color, edge=edge)
    return out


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


BOOK_FOOT = 126        # how far below the book's middle (s4 stage units) its foot stands on the shelf
COVER_DROP = 28        # the shut book is lower than it is wide open: its cover drawn this much lower


def cover_shapes(bt, clue=True):
    """The shut book standing on the shelf, its cover towards us (s4 stage units about the book's
    middle); clue: the row of shapes on it (s4 only: elsewhere the book shows its star alone)."""
    c = bt.sub(0, COVER_DROP)
    out = [rrect(c, -140, -84, 304, 206, 14, fill=BLACK, opacity=0.22), rrect(c, -148, -92, 312, 210, 16, fill=BLACK, opacity=0.1),
           rect(c, -146, -96, 300, 204, fill=CREAMD, stroke=OUT, width=2.5),
           rrect(c, -156, -108, 300, 206, 10, fill=BERRY, stroke=OUT, width=3),
           rrect(c, -142, -94, 272, 178, 8, stroke=GOLDL, width=3),
           rect(c, -156, -108, 26, 206, fill=BERRYD, stroke=OUT, width=2),
           poly(c, star_pts(0, -34, 38, 16), fill=GOLD, stroke=OUT, width=2.5), poly(c, star_pts(0, -36, 24, 10), fill=GOLDL)]
    if clue:
        out += [rrect(c, -96, 14, 192, 58, 10, fill=BERRYD, stroke=GOLD, width=3)] + clue_row(c, 0, 43, 40, GOLDL)
    for (x, y) in ((-100, -70), (100, -70)):
        out.append(path(c.sub(x, y), flake_d(12, twigs=False), stroke=SNOW, width=3))
    return out


def spread_shapes(bt, k, clue=True):
    """The book standing open at spread k (2..8) on the shelf; clue: the shapes at the head of its
    right page (s4 only)."""
    sp = [rrect(bt, -286, -104, 596, 244, 14, fill=BLACK, opacity=0.22), rrect(bt, -294, -112, 604, 250, 16, fill=BLACK, opacity=0.1),
          rect(bt, -296, -118, 592, 244, fill=BERRYD, stroke=OUT, width=2.5),
          path(bt, 'M -286 -110 Q -140 -128 0 -108 L 0 116 Q -140 100 -286 116 Z', fill=hshade(bt, -286, 0, CREAM, '#e6d8b8', CREAM), stroke=OUT, width=2),
          path(bt, 'M 0 -108 Q 140 -128 286 -110 L 286 116 Q 140 100 0 116 Z', fill=hshade(bt, 0, 286, '#e6d8b8', CREAM, CREAM), stroke=OUT, width=2),
          path(bt, 'M -4 -108 L -4 116 M 4 -108 L 4 116', stroke=CREAMD, width=3),
          rect(bt, -276, -96, 262, 200, stroke=GOLD, width=1.5, opacity=0.6),
          rect(bt, 14, -96, 262, 200, stroke=GOLD, width=1.5, opacity=0.6)]
    sp += book_picture(bt.sub(-145, 0), k)
    if clue:
        sp += clue_row(bt, 145, -70, 30, NAVY)
    if k < 8:
        for j in range(k - 1):
            sp.append(poly(bt, star_pts(60 + j * 34, 80, 11, 5), fill=GOLD, stroke=OUT, width=1.5))
        sp += [path(bt, 'M 286 116 L 236 116 Q 250 96 286 70 Z', fill=CREAMD, stroke=OUT, width=1.5),
               path(bt, 'M 254 104 L 272 88', stroke=GOLDD, width=3)]
    else:
        sp += holly_sprig(bt, 145, 80, 1.6)
    return sp


def book_shapes(t, state):
    """The story book standing on its shelf in the room (room units about the middle of its foot,
    a sixth of its size in "s4"): 1 shut, its cover towards us; 2 open at its last spread, read
    to its end. Neither shows the shapes that "s4" shows."""
    bt = t.sub(0, -BOOK_FOOT / S4_ZOOM, 1 / S4_ZOOM)
    return cover_shapes(bt, clue=False) if state == 1 else spread_shapes(bt, 8, clue=False)


def build_book(art):
    bt = I
    sh = fr(cover_shapes(bt), 1)
    for k in range(2, 9):
        sh += fr(spread_shapes(bt, k), k)
    kids = [child('l1_bcover', 0, COVER_DROP, name='b1_mc', frames=[1, 1])]
    for k in range(2, 8):
        kids.append(child('l1_bpage', 0, 0, name=f'b{k}_mc', frames=[k, k]))
    kids.append(child('l1Item2', 150, -10, name='thinks2', frames=[8, 8], scale=1.25, rot=-10))
    art.sym('l1_bcover', [hitbox(bt, -156, -108, 310, 216)], note='The book cover: press to open.')
    art.sym('l1_bpage', [hitbox(bt, 8, -118, 288, 244)], note='The right page: press to turn it.')
    art.sym('bok_mc', sh, kids, frames=8, stops='all',
            note='The story book standing on its shelf: 1 shut; 2-7 its pages (a snowman, a sled, a house, skates, a penguin, '
                 'the blue present); 8 the last spread, the gift tag on it.')
    art.sym('shape', [], [child('bok_mc', 0, 0, name='bok_mc')], note='Holds the story book.')
    art.states('book_mc', 2, book_shapes, TZ(Z_BOOK),
               note='The story book on its shelf, as the views other than "s4" see it: 1 shut, 2 open, read to its end.')
