"""Level 3's four inspection panels: the nested boxes (item 1), the picture card (item 7), the
colour box (item 8) and the tin of reels (item 11). Each keeps its state between openings."""
from kit import *

from common34 import close_button, panel_frame

from .glyphs import REELS, reel_symbol
from .items import BOX_OPEN, BOX_TOP, TIN_OPEN, TIN_TOP, card, colour_box, nested_box, tin
from .picture import SIZE, draw_picture
from .room import REEL_TARGET

PBOX_Z = 4.4


def pbox_shapes(t, state):
    """The nested boxes large: 1 shut; 2 the outer lid up; 3 the red lid up; 4-6 the gold box's
    lid rising on its hinge, light growing from inside; 7 open, the match on its velvet."""
    out = []
    if state >= 5:
        out.append(glow_pool(t, 0, -24, 40 if state == 5 else 56, GOLDL, 0.5))
    if state <= 3:
        return out + nested_box(t, state)
    out += nested_box(t, 7 if state == 7 else 3, gold_rise={4: 3, 5: 6, 6: 8}.get(state))
    if 4 <= state <= 6:
        out.append(glow_pool(t, 0, -25, 9 + 3 * (state - 4), GOLDL, 0.6, ry=3))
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

    # the colour box: its lid opens (brox) on the mitten lock across its front; solved, the
    # battery lies in its open top
    bz = 5.0
    t = T(0, 0, bz)
    sh = fr(colour_box(t, 1), 1) + fr(colour_box(t, 2), [2, 3])
    art.sym('clrbox', sh, [child('l3HotSpot', -32 * bz, (BOX_OPEN - 4) * bz, name='brox', frames=[1, 1], sx=64 * bz / 100,
                                 sy=(BOX_TOP - BOX_OPEN + 8) * bz / 100),
                           child('puzzleb3', 0, 7 * bz, name='puzzleb3', frames=[2, 2], scale=0.74),
                           child(art.item(9), 0, (BOX_TOP + BOX_OPEN) / 2 * bz, name='object9', frames=[3, 3], scale=1.3)],
            frames=3, stops='all', note='The colour box: 1 shut (its lid brox); 2 its lid up, its lock of four mittens across its '
                                        'front; 3 open, the battery lying in it.')
    art.sym('panel3_mc', panel_frame(), [child('clrbox', 0, -10, name='clrbox'), close_button('l3', 'close3')],
            note='Item 8 close up: the colour box.')
    art.panels['panel3_mc'] = 'panel3_mc'

    # the tin: pressed (draabox), the shutters of its six windows slide away on its reels; solved,
    # its lid opens on the door key, the windows showing the symbols the reels stopped on
    tz = 7.8
    t = T(0, 0, tz)
    reels = REEL_TARGET

    def solved(tt, k):
        return reel_symbol(tt, REELS[reels[k] - 1])
    sh = fr(tin(t, 1), [1, 2]) + fr(tin(t, 2, solved=solved), 3)
    art.sym('dragbox', sh, [child('l3HotSpot', -33 * tz, (TIN_OPEN - 2) * tz, name='draabox', frames=[1, 1], sx=66 * tz / 100, sy=(24 - TIN_OPEN + 2) * tz / 100),
                            child('puzzlemov', 0, 5 * tz, name='puzzlemov', frames=[2, 2], scale=0.82),
                            child(art.item(12), 0, (TIN_TOP + TIN_OPEN) / 2 * tz, name='object12', frames=[3, 3], scale=1.3)],
            frames=3, stops='all', note='The tin: 1 shut (draabox); 2 its six reels in its windows; 3 its lid open, the door key '
                                        'lying in it, the windows showing the six symbols.')
    art.sym('panel4_mc', panel_frame(), [child('dragbox', 0, -40, name='dragbox'), close_button('l3', 'close4')],
            note='Item 11 close up: the tin.')
    art.panels['panel4_mc'] = 'panel4_mc'
