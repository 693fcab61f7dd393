"""Level 4's puzzle symbols: the colour box's lock of five ornament windows (puzzled1) and the
rose board's trace drawing (puzzleddraw). Names, cell prefixes, frame counts, codes, the
drawing's parts and the marker's home come from the sheet."""
from kit import *

from .figure import (BUD_R, HUB, LEAF_R, LEAVES, MAN, THORNS, bramble, bud, checkpoint, leaf, marker, start_mark,
                     stems)
from .glyphs import ORNAMENTS, ornament


def build_puzzles(art, s):
    lock = next(l for l in s['locks'] if l['className'] == 'puzzled1')
    # the lock: five round windows, frame n shows ORNAMENTS[n-1]
    sh = [ell(I, 0, 4, 40, fill=BLACK, opacity=0.3),
          ell(I, 0, 0, 40, fill=lin(I, 0, -40, 0, 40, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
          ell(I, 0, 0, 32, fill=rad(I, -8, -10, 44, (0, '#2a4d8f'), (1, NIGHT)), stroke=OUT, width=1.5)]
    for k, name in enumerate(ORNAMENTS[:lock['frames']], 1):
        sh += ornament(T(0, 1, 1.15), name, frames=k)
    sh.append(path(I, 'M -22 -18 Q -10 -30 8 -28', stroke=WHITE, width=3, opacity=0.3))
    art.sym('l4CellOrnament', sh, frames=lock['frames'], stops='all',
            note='A window of the colour box\'s lock, its ornament of gilded glass: 1 star, 2 heart, 3 bell, 4 tree, 5 moon.')
    n = len(lock['target'])
    pitch = 94
    kids = [child('l4CellOrnament', (k - (n + 1) / 2) * pitch, 0, name=f"{lock['cellPrefix']}{k}") for k in range(1, n + 1)]
    w = n * pitch + 24
    art.sym(lock['className'], [rrect(I, -w / 2, -56, w, 118, 20, fill=BLACK, opacity=0.3),
                                rrect(I, -w / 2, -60, w, 118, 20, fill=lin(I, 0, -60, 0, 58, (0, '#fff3e0'), (1, '#d7b98f')), stroke=OUT, width=3),
                                rrect(I, -w / 2 + 8, -52, w - 16, 102, 15, stroke=OUT, width=1.5, opacity=0.4)],
            kids, note='The colour box\'s lock: five ornament windows, left to right.')

    # the drawing: its parts from the figure, its marker at home, the line's surface, the start mark
    d = s['traces'][0]
    home = d['home']
    art.sym('l4Bud', bud(I), note='The rose bud in the middle of the drawing: where the way starts and comes back.')
    art.sym('l4Leaf', leaf(I), note='A cluster of rose leaves: an end of the way.')
    art.sym('l4Thorns', bramble(I), note='A thorny bramble, 100 by 100 from its origin: touching it undoes the way.')
    art.sym('l4Marker', marker(I), note='The gingerbread man the player drags along the way.')
    art.sym('l4StartMark', start_mark(I), note='A crayon dot where the stroke began: shown from the first press on.')
    art.sym('l4Surface', [], note='The drawing\'s line is drawn on it.')
    art.sym('l4ThornFlash', [ell(I, 0, 0, 54, fill=rad(I, 0, 0, 54, (0, '#ff1744', 0.55), (0.5, '#ff1744', 0.25), (1, '#ff1744', 0))),
                             poly(I, star_pts(0, 0, 40, 14, n=8, rot=-67.5), fill='#ff5252', opacity=0.5),
                             poly(I, star_pts(0, 0, 24, 9, n=8, rot=-90), fill='#ffcdd2', opacity=0.7)],
            note='A red flash about its origin, about 110 across: shown where the line touched a bramble, as the drawing undoes it.')
    cp = d['checkpointPrefix']
    kids = [child('l4Thorns', x, y, name=f"{d['forbiddenPrefix']}{k}", sx=w / 100.0, sy=h / 100.0)
            for k, (x, y, w, h) in sorted(THORNS.items())][:d['forbidden']]
    for k in sorted(set(d['path'])):
        x, y = checkpoint(k)
        kids.append(child('l4Bud' if k == 1 else 'l4Leaf', x, y, name=f'{cp}{k}'))
    kids += [child('l4Surface', 0, 0, name=d['surface']),
             child('l4StartMark', *HUB, name=d['mark']),
             child('l4Marker', home[0], home[1], name=d['marker'])]
    art.sym(d['className'], stems(I), kids,
            note='The rose board\'s drawing: drag the gingerbread man from the bud to the top leaf and back, to the right leaf '
                 'and back, then to the left leaf, never touching a bramble, and let go.')
    return home
