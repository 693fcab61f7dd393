"""The inspection panels that open over the room for items 14, 16, 17, 21 and 25."""
from kit import *
from kit.opened import lid_open, mouth

from .items import draw_item, ghost_of
from .rest import rest
from .wall_b_left import PG_ORDER, PG_SLOTS, pgift_body_shapes, pgift_lid_shapes, pgift_slot_shapes


RB_SOCKETS = [(-20, 8), (0, 8), (20, 8)]


def rbox_shapes(t, state):
    R, RD = BERRY, BERRYD
    out = soft_shadow(t, 0, 28, 40, 4) + [rrect(t, -34, -12, 68, 40, 5, fill=R, stroke=OUT, width=2.5),
           rect(t, -32, 14, 64, 12, fill=RD, opacity=0.5), rect(t, -34, -12, 68, 3, fill=GOLD)]
    if state == 1:
        out += [rrect(t, -37, -24, 74, 14, 4, fill=R, stroke=OUT, width=2.5), rect(t, -35, -14, 70, 3, fill=GOLD),
                rrect(t, -5, -14, 10, 8, 2, fill=GOLD, stroke=OUT, width=1.5)]
    else:
        # the lid standing open on its hinges at the back, the box's inside lined in navy
        out = lid_open(t, -37, 37, -12, 6, 106, R, RD, thick=8) + mouth(t, -34, 34, -12, 6, '#10183a') + out
    return out


def rbox_lip_shapes(t):
    """The top of the red box's front, drawn over what stands in it."""
    return [rect(t, -34, -12, 68, 5, fill=BERRY, stroke=OUT, width=2), rect(t, -34, -12, 68, 2, fill=GOLD)]


def bear_shapes(t, state):
    out = soft_shadow(t, 0, 37, 26, 3)
    out += [s for s in draw_item(16, t) if s.get('opacity', 1) != 0]
    return [s for s in out if s.get('frames') in (None, state)]


# ---------------------------------------------------------------- inspection panels
def panel_frame():
    return [rrect(I, -334, -318, 668, 486, 26, fill=BLACK, opacity=0.35),
            rrect(I, -334, -324, 668, 486, 26, fill=WOOD, stroke=OUT, width=3),
            rrect(I, -320, -310, 640, 458, 18, fill=CREAM, stroke=OUT, width=2),
            rrect(I, -310, -300, 620, 438, 14, stroke=GOLD, width=2),
            hitbox(I, -334, -324, 668, 486)] + holly_sprig(T(-300, -290), 0, 0, 1.4) + holly_sprig(T(300, 126), 0, 0, 1.4)


def close(name):
    return child('l1CloseButton', 286, -278, name=name)


def build_panels(art):
    # item 14: the card in the envelope shows the blue present finished
    pz = T(0, 40, 3.2)
    pic = [rrect(I, -200, -250, 400, 380, 12, fill='#bfe3fb', stroke=OUT, width=2.5)]
    pic += [ell(I, 0, 40, 150, 14, fill=BLACK, opacity=0.2)]
    pic += pgift_body_shapes(pz) + pgift_lid_shapes(pz, 1)
    for nm in PG_ORDER:
        if nm != 'lid':
            pic += pgift_slot_shapes(pz.sub(*PG_SLOTS[nm]), nm, 2)[1:]
    for (x, y) in ((-150, -200), (150, -200), (-160, 80), (160, 80)):
        pic.append(poly(I, star_pts(x, y, 16, 7), fill=GOLD, stroke=OUT, width=2))
    art.sym('pan_mc', panel_frame() + pic, [close('close_mc')], note='The card from the envelope: the blue present with its ribbon, tag and bow.')
    art.panels['pan_mc'] = 'pan_mc'

    # item 21: the scroll shows the red box filled
    rz = T(0, -70, 4.2)
    pic = [rrect(I, -230, -250, 460, 360, 12, fill='#f1dfb4', stroke=OUT, width=2.5)]
    pic += rbox_shapes(rz, 1)
    for k, n in enumerate((10, 13, 15)):
        x, y = RB_SOCKETS[k]
        pic += [ell(rz, x, y, 9, fill='#4a0d0d', stroke=GOLD, width=2)] + draw_item(n, rz.sub(x, y, 0.2))
    art.sym('pan3_mc', panel_frame() + pic, [close('close3_mc')], note='The scroll: the red box with the car, the nutcracker and the yarn in their places.')
    art.panels['pan3_mc'] = 'pan3_mc'

    # item 17: the red box itself
    rz = T(0, 0, 4.6)
    for k, n in enumerate((10, 13, 15)):
        art.sym(f'l1_jj{k + 1}', [hitbox(rz, -10, -10, 20, 20)] +
                fr([ell(rz, 0, 0, 10, fill='#4a0d0d', stroke=GOLD, width=2)] + ghost_of(n, rz.sub(0, 0, 0.2)), 1) +
                fr([ell(rz, 0, 0, 10, fill='#4a0d0d', stroke=GOLD, width=2)] + draw_item(n, rz.sub(0, 0, 0.22)), 2), frames=2, stops='all',
                note=f'A place in the red box: 1 empty, the shape it wants; 2 item {n} in it.')
    kids = [child(f'l1_jj{k + 1}', RB_SOCKETS[k][0] * 4.6, RB_SOCKETS[k][1] * 4.6, name=f'jj{k + 1}') for k in range(3)]
    kids.append(child('l1Item20', 0, -18 * 4.6, name='thinks20', frames=[2, 2], scale=1.3))
    art.sym('l1_rbox_lip', rbox_lip_shapes(rz), note='The top of the red box\'s front, over the bow in it.')
    kids.append(child('l1_rbox_lip', 0, 0, frames=[2, 2]))
    art.states('rbox_mc', 2, rbox_shapes, rz, children=kids,
        note='The red box: 1 shut, its three places in front; 2 the lid up, the pink bow inside.')
    art.sym('pan1_mc', panel_frame(), [child('rbox_mc', 0, -16, name='rbox_mc'), close('close1_mc')], note='The red box close up.')
    art.panels['pan1_mc'] = 'pan1_mc'

    # item 16: the polar bear
    ez = T(0, 0, 4.4)
    art.states('tbear_mc', 2, bear_shapes, ez,
               children=[child('l1_e1', 0, -10 * 4.4, name='e1'), child('l1_e2', 0, 2 * 4.4, name='e2'),
                         child('l1_e3', 4 * 4.4, -36 * 4.4, name='e3'),
                         child(rest(art, 26), 44 * 4.4, 22 * 4.4, name='thinks26', frames=[2, 2], scale=1.1)],
               note='The polar bear: 1 whole, 2 its belly pocket open, the candle it held standing beside it.')
    art.sym('l1_e1', [hitbox(ez, -8, -7, 16, 14)] + fr([ell(ez, 0, 0, 5, 4, fill=WHITE, stroke='#b0bec5', width=2)], 1) +
            fr(draw_item(11, ez.sub(0, 0, 0.16)), 2), frames=2, stops='all', note='Where the nose goes: 1 bare, 2 the button nose on.')
    art.sym('l1_e2', [hitbox(ez, -18, -4, 36, 20)] + fr([path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill=WHITE, opacity=0.3),
                                                         path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', stroke='#b0bec5', width=2)], 1) +
            fr([path(ez, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill='#283593', stroke=OUT, width=2),
                path(ez, 'M 6 4 L 12 18 L 6 19 L 2 6 Z', fill='#283593', stroke=OUT, width=2),
                rect(ez, -8, -0.5, 4, 6, fill=SNOW), rect(ez, 4, 0, 4, 6, fill=SNOW), rect(ez, 7, 11, 4, 2.5, fill=SNOW)], 2),
            frames=2, stops='all', note='Where the scarf goes: 1 bare, 2 the scarf on.')
    art.sym('l1_e3', [hitbox(ez, -12, -10, 24, 22)] + fr([path(ez, 'M -13 8 Q 0 13 13 8 Q 0 4 -13 8 Z M -6 6 L -6 -10 Q 0 -12 6 -10 L 6 6', stroke='#b0bec5', width=2)], 1) +
            fr(draw_item(24, ez.sub(0, 0, 0.36)), 2), frames=2, stops='all', note='Where the hat goes: 1 bare, 2 the top hat on.')
    art.sym('pan2_mc', panel_frame(), [child('tbear_mc', 0, -44, name='tbear_mc'), close('close2_mc')], note='The polar bear close up.')
    art.panels['pan2_mc'] = 'pan2_mc'

    # item 25: the pouch
    uz = T(0, 0, 4.4)
    art.sym('sack_mc', [hitbox(uz, -34, -36, 68, 70)] + draw_item(25, uz),
            [child('l1Item28', 0, -20 * 4.4, name='thinks28', frames=[3, 3], scale=1.4)], frames=3, stops='all',
            note='The pouch: 1 tied with its string, 2 the string cut, 3 open with the logs in it.')
    art.sym('pan4_mc', panel_frame(), [child('sack_mc', 0, -20, name='sack_mc'), close('close4_mc')], note='The pouch close up.')
    art.panels['pan4_mc'] = 'pan4_mc'
