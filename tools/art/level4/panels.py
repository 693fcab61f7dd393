"""Level 4's five inspection panels: the red bauble (item 2), the box of chocolates (item 4), the
folded sheet with the drawing's way (item 6), the colour box with its lock (item 14) and the sack
with the two sticks (item 10). Each keeps its state between openings."""
from kit import *

from common34 import close_button, panel_frame

from .figure import LEAVES, figure_children
from .items import BOX_BACK, BOX_RIM, bauble, chocolates, colour_box, colour_box_rim, sack, sheet

P4 = 'l4'


def hot(name, x, y, w, h, frames=None):
    return child('l4HotSpot', x, y, name=name, frames=frames, sx=w / 100.0, sy=h / 100.0)


def build_panels(art, home):
    # ---- item 2: the bauble, pressed, opens in five steps on the crayon
    z = 4.6
    t = T(0, 0, z)
    sh = []
    for s in range(1, 8):
        if s >= 5:
            sh += fr([glow_pool(t, 0, -4, 30, GOLDL, 0.25 + 0.1 * (s - 5))], s)
        sh += bauble(t, s, frames=s)
    art.sym('bauble', sh, [hot('balls', -30 * z, -40 * z, 60 * z, 70 * z, frames=[1, 1]),
                           child(art.item(3), 0, -8 * z, name='object3', frames=[7, 7], scale=1.9)],
            frames=7, stops='all',
            note='The red bauble: 1 whole (balls); 2 its cap turning; 3 the cap off; 4-6 its halves parting; 7 open on the crayon.')
    art.sym('panel1_mc', panel_frame(), [child('bauble', -40, -10, name='pbauble'), close_button(P4, 'close1')],
            note='Item 2 close up: the red bauble.')
    art.panels['panel1_mc'] = 'panel1_mc'

    # ---- item 4: the chocolates, pressed, open in two steps on the little key
    z = 5.6
    t = T(0, 0, z)
    sh = []
    for s in range(1, 5):
        sh += chocolates(t, s, frames=s)
    art.sym('chocbox', sh, [hot('chocolate', -30 * z, -32 * z, 60 * z, 62 * z, frames=[1, 1]),
                            child(art.item(5), 20 * z, 4 * z, name='object5', frames=[4, 4], scale=1.6)],
            frames=4, stops='all',
            note='The box of chocolates: 1 tied (chocolate); 2 the ribbon off; 3 the lid lifting; 4 open, the little key among them.')
    art.sym('panel2_mc', panel_frame(), [child('chocbox', 0, -30, name='pchoc'), close_button(P4, 'close2')],
            note='Item 4 close up: the box of chocolates.')
    art.panels['panel2_mc'] = 'panel2_mc'

    # ---- item 6: the folded sheet; pressed open (clues) it shows the way round the rose board
    z = 5.0
    folded = sheet(T(0, -70, z), 1)
    art.sym('l4SheetFolded', [hitbox(T(0, -70, z), -32, -30, 64, 60)] + folded, note='The folded sheet: pressed, it opens.')
    k = 0.9
    ox, oy = 0, -58          # where the drawing's origin lies on the open sheet
    open_sheet = [rect(I, -262, -276, 524, 414, fill=BLACK, opacity=0.25),
                  rect(I, -266, -282, 532, 414, fill=lin(I, 0, -282, 0, 132, (0, '#fffdf6'), (1, '#efe3c8')), stroke=OUT, width=2.5),
                  path(I, 'M 0 -282 L 0 132 M -266 -75 L 266 -75', stroke=CREAMD, width=1.5, opacity=0.8)]
    # the way, leaf by leaf: out from the bud along its stem and back, numbered in turn
    order = [k2 for k2 in dict.fromkeys(q for q in art.trace_path if q != 1)]
    for n, leafk in enumerate(order, 1):
        lx, ly = LEAVES[leafk]
        ax, ay = ox + lx * k, oy + ly * k
        bx, by = ox, oy - 22 * k
        dx, dy = ax - bx, ay - by
        ln = (dx * dx + dy * dy) ** 0.5
        px, py = -dy / ln * 9, dx / ln * 9
        for (sx, sy, ex, ey) in ((bx + px, by + py, ax + px, ay + py), (ax - px, ay - py, bx - px, by - py)):
            ux, uy = (ex - sx) / ln, (ey - sy) / ln
            hx, hy = ex - ux * 30, ey - uy * 30
            open_sheet += [path(I, f'M {P(sx + ux * 30, sy + uy * 30)} L {P(hx, hy)}', stroke='#e53935', width=4),
                           poly(I, [hx + uy * 9, hy - ux * 9, hx + ux * 16, hy + uy * 16, hx - uy * 9, hy + ux * 9], fill='#e53935', stroke=OUT, width=1)]
        nx, ny = ox + lx * k * 1.32, oy + ly * k * 1.18 - 4
        open_sheet += [ell(I, nx, ny - 10, 17, fill=GOLDL, stroke=OUT, width=2), text(I, nx, ny, str(n), 26, OUT)]
    art.sym('panel3_mc', panel_frame() + fr(open_sheet, 2),
            [child('l4SheetFolded', 0, 0, name='clues', frames=[1, 1])] + figure_children('l4', ox, oy, k, home, frames=[2, 2])
            + [close_button(P4, 'close3')],
            frames=2, stops='all',
            note='Item 6 close up: 1 folded (clues); 2 open on the way round the rose board: from the bud to leaf 1 and back, to '
                 'leaf 2 and back, then to leaf 3, never through a bramble.')
    art.panels['panel3_mc'] = 'panel3_mc'

    # ---- item 14: the colour box; its lid (clrbox) opens on its hinge, the lock on the lid's
    # inside; solved, the sack stands in the box
    z = 6.6
    oy = -30                   # the box's origin in the panel
    t = T(0, oy, z)
    art.sym('l4BoxRim', colour_box_rim(t), note="The colour box's front rim, over the sack standing in it.")
    sh = fr(colour_box(t, 1), 1) + fr(colour_box(t, 2), [2, 3])
    lid_mid = oy + (BOX_BACK - 9.5) * z
    art.sym('colorbox', sh, [hot('clrbox', -33 * z, oy + (BOX_BACK - 4) * z, 66 * z, (24 - BOX_BACK + 4) * z, frames=[1, 1]),
                             child('puzzled1', 0, lid_mid, name='puzzled1', frames=[2, 2], scale=0.76),
                             child(art.item(10), 0, oy + BOX_RIM * z - 28, name='object10', frames=[3, 3], scale=1.4),
                             child('l4BoxRim', 0, 0, frames=[3, 3])],
            frames=3, stops='all',
            note='The colour box: 1 shut (its lid clrbox); 2 its lid up on its hinge, the lock of five ornaments on its inside; '
                 '3 open, the sack standing in it.')
    art.sym('panel4_mc', panel_frame(), [child('colorbox', 0, 0, name='colorbox'), close_button(P4, 'close4')],
            note='Item 14 close up: the colour box.')
    art.panels['panel4_mc'] = 'panel4_mc'

    # ---- item 10: the sack laid open, the twig and the broom lying on either side of it
    z = 3.4
    t = T(0, -10, z)
    sh = [contact(t, 0, 30, 36, 5),
          path(t, 'M -30 10 Q -36 30 0 32 Q 36 30 30 10 Q 20 -2 0 -2 Q -20 -2 -30 10 Z',
               fill=rad(t, -6, 14, 40, (0, '#ef5350'), (0.7, '#d83b3b'), (1, BERRYD)), stroke=OUT, width=3),
          path(t, 'M -22 8 Q 0 -6 22 8 Q 0 16 -22 8 Z', fill='#5d1010'),
          path(t, 'M 24 10 Q 40 4 44 16', stroke=GOLD, width=3)]
    art.sym('panel5_mc', panel_frame() + sh,
            [child(art.item(11), -196, 36, name='object11', scale=2.0), child(art.item(12), 196, 36, name='object12', scale=2.0),
             close_button(P4, 'close5')],
            note='Item 10 close up: the sack open, the twig and the broom lying on either side of it, each taken on its own.')
    art.panels['panel5_mc'] = 'panel5_mc'
