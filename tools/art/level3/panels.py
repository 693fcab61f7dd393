"""Level 3's four inspection panels: the nested boxes (item 1), the picture card (item 7), the
colour box (item 8) and the tin of reels (item 11). Each keeps its state between openings."""
from kit import *

from common34 import close_button, panel_frame

from .items import card, colour_box, nested_box, tin
from .picture import SIZE, draw_picture

PBOX_Z = 4.4


def pbox_shapes(t, state):
    """The nested boxes large: 1 shut; 2 the outer lid up; 3 the red lid up; 4 the gold lid
    rising; 5, 6 the gold box opening, its light growing; 7 open, the match on its velvet."""
    out = []
    if state >= 5:
        out.append(glow_pool(t, 0, -24, 40 if state == 5 else 56, GOLDL, 0.5))
    out += nested_box(t, {1: 1, 2: 2}.get(state, 3))
    if state >= 4:
        lift = {4: 4, 5: 9, 6: 12, 7: 12}[state]
        out += [rrect(t, -11, -26 - lift, 22, 6, 2, fill=lin(t, 0, -26 - lift, 0, -20 - lift, (0, '#fff59d'), (1, GOLD)), stroke=OUT, width=1.5),
                rect(t, -9, -20, 18, 5, fill='#5d4000')]
    if state >= 6:
        out.append(rect(t, -9, -21, 18, 3, fill='#7b1fa2'))
    return out


def build_panels(art):
    z = PBOX_Z
    t = T(0, 0, z)
    kids = [child('l3HotSpot', -34 * z, -20 * z, name='bbox', frames=[1, 1], sx=68 * z / 100, sy=18 * z / 100),
            child('l3HotSpot', -22 * z, -22 * z, name='bbox1', frames=[2, 2], sx=44 * z / 100, sy=20 * z / 100),
            child('l3HotSpot', -13 * z, -28 * z, name='bbox2', frames=[3, 3], sx=26 * z / 100, sy=16 * z / 100),
            child(art.item(2), 0, -34 * z, name='object2', frames=[7, 7], scale=1.3)]
    art.states('pbox', 7, pbox_shapes, t, children=kids,
               note='The nested boxes: 1 shut (its lid bbox); 2 the red box inside (bbox1); 3 the gold box (bbox2); 4-6 it opens; 7 the match inside.')
    art.sym('panel1_mc', panel_frame(), [child('pbox', 0, -10, name='pbox'), close_button('l3', 'close1')],
            note='Item 1 close up: three lids, one inside another.')
    art.panels['panel1_mc'] = 'panel1_mc'

    # the picture card: folded shut, its flap (cluk) opens it on the board's picture
    cz = 4.2
    folded = card(T(0, -60, cz), 1)
    art.sym('l3CardFlap', [hitbox(T(0, -60, cz), -30, -26, 62, 52)] + folded, note='The folded card: pressed, it opens.')
    s = SIZE * 0.8
    pic = [rrect(I, -s / 2 - 18, -s / 2 - 80, s + 36, s + 36, 10, fill=BLACK, opacity=0.3),
           rrect(I, -s / 2 - 20, -s / 2 - 84, s + 40, s + 40, 10, fill=lin(I, 0, -s / 2 - 84, 0, s / 2 - 44, (0, '#fffaf0'), (1, CREAMD)), stroke=OUT, width=2.5)]
    pic += draw_picture(T(-s / 2, -s / 2 - 64, 0.8))
    pic += [rect(I, -s / 2, -s / 2 - 64, s, s, stroke=OUT, width=2.5)]
    art.sym('panel2_mc', panel_frame() + fr(pic, 2), [child('l3CardFlap', 0, 0, name='cluk', frames=[1, 1]), close_button('l3', 'close2')],
            frames=2, stops='all', note='Item 7 close up: 1 the folded card; 2 open on the picture the board wants.')
    art.panels['panel2_mc'] = 'panel2_mc'

    # the colour box: its lid opens (brox) on the colour lock; solved, the battery inside
    bz = 5.0
    t = T(0, 0, bz)
    sh = fr(colour_box(t, 1), 1) + fr(colour_box(t, 2), [2, 3])
    sh += fr([rect(t, -26, -6, 52, 22, fill='#3e2723')], 2)
    art.sym('clrbox', sh, [child('l3HotSpot', -32 * bz, -20 * bz, name='brox', frames=[1, 1], sx=64 * bz / 100, sy=20 * bz / 100),
                           child('puzzleb3', 0, -8, name='puzzleb3', frames=[2, 2], scale=0.78),
                           child(art.item(9), 0, -2 * bz, name='object9', frames=[3, 3], scale=1.4)],
            frames=3, stops='all', note='The colour box: 1 shut (its lid brox); 2 open on its lock of four mittens; 3 open, the battery inside.')
    art.sym('panel3_mc', panel_frame(), [child('clrbox', 0, 20, name='clrbox'), close_button('l3', 'close3')],
            note='Item 8 close up: the colour box.')
    art.panels['panel3_mc'] = 'panel3_mc'

    # the tin: its lid opens (draabox) on the reels; solved, the door key inside
    tz = 5.6
    t = T(0, 0, tz)
    sh = fr(tin(t, 1), 1) + fr(tin(t, 2), [2, 3])
    sh += fr([rrect(I, -300, -120, 600, 190, 16, fill=lin(I, 0, -120, 0, 70, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=3)], 2)
    art.sym('dragbox', sh, [child('l3HotSpot', -30 * tz, -22 * tz, name='draabox', frames=[1, 1], sx=60 * tz / 100, sy=24 * tz / 100),
                            child('puzzlemov', 0, -25, name='puzzlemov', frames=[2, 2]),
                            child(art.item(12), 0, -6 * tz, name='object12', frames=[3, 3], scale=1.4)],
            frames=3, stops='all', note='The tin: 1 shut (its lid draabox); 2 open on its six reels; 3 open, the door key inside.')
    art.sym('panel4_mc', panel_frame(), [child('dragbox', 0, 0, name='dragbox'), close_button('l3', 'close4')],
            note='Item 11 close up: the tin.')
    art.panels['panel4_mc'] = 'panel4_mc'
