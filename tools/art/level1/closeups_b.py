"""The close-ups of wall B: each a background (the room seen through a zoom, without the pieces
the close-up shows as clips of their own) and those clips."""
from kit import *

from .items import draw_item
from .layout import *
from .view_s2 import room2_shapes
from .wall_b_left import (PG_SLOTS, gif_box_shapes, gif_ribbon_shapes, pgift_body_shapes, pgift_lid_shapes,
                          pgift_slot_shapes, tree_shapes)
from .wall_b_middle import basket_shapes, jack_shapes
from .wall_b_right import bottle_shapes, cup_door_shapes, star_box_shapes

SLOT_NOTES = {'g1': 'The ribbon place: 1 empty outline, 2 the green ribbon on.',
              'g2': 'The tag place: 1 empty outline, 2 the tag hung on.',
              'g3': 'The bow place: 1 empty outline, 2 the pink bow on.'}


def build_closeups_b(art):
    # s6: the cupboard door and the bottle
    t = closeup_bg(art, 's6', room2_shapes, 910, 262, 2, skip=('cupdoor', 'bottle'))
    cz = TZ(Z_CUP)
    art.sym('knob_mc', draw_item(3, T(0, 0, 0.5)), note='The porcelain knob on the cupboard door.')
    art.states('pclose_mc', 3, cup_door_shapes, cz, before=[hitbox(cz, -72, -256, 144, 116)],
               children=[child('l1HotSpot', 40 * 2, -214 * 2, name='khit_mc', sx=0.64, sy=0.64),
                         child('knob_mc', 56 * 2, -198 * 2, name='knob_mc', frames=[2, 2]),
                         child('knob_mc', -96 * 2, -198 * 2, name='knob_mc', frames=[3, 3])],
               note='The cupboard door: 1 a bare screw where its knob belongs, 2 the knob on, 3 swung open.')
    art.states('gbot_mc', 4, bottle_shapes, cz, before=[hitbox(cz, -16, -100, 32, 100)],
               children=[child(art.item(23), -52 * 2, -22 * 2, name='thinks23', frames=[4, 4], scale=1.25)],
               note='The bottle: 1 corked with a scarf inside, 2 the corkscrew in, 3 the cork out, 4 laid down, the scarf beside it.')
    art.scene('s6', place('pclose_mc', *t.p(*CUPBOARD)), place('gbot_mc', *t.p(*BOTTLE)))

    # s9: the green present
    t = closeup_bg(art, 's9', room2_shapes, 161, 470, 4.6, skip=('gif',))
    gz = TZ(Z_GIF)
    art.states('gif_mc', 2, gif_box_shapes, gz, before=[hitbox(gz, -42, -66, 84, 66)],
               children=[child(art.item(13), 0, -76 * 4.6, name='thinks13', frames=[2, 2], scale=1.35)],
               note='The green present: 1 shut, 2 open with the nutcracker standing in it.')
    art.sym('gg_mc', [hitbox(gz, -44, -90, 88, 92)] + gif_ribbon_shapes(gz), note='The gold ribbon round the green present.')
    X, Y = t.p(*GIF)
    art.scene('s9', place('gif_mc', X, Y), place('gg_mc', X, Y), held(19, *t.p(GIF[0] - 68, GIF[1] - 14), 1.3, -20))

    # s10: the tree
    t = closeup_bg(art, 's10', room2_shapes, 207, 165, 1.6, skip=('tree',))
    tz = TZ(Z_TREE)
    art.states('ctree_mc', 5, tree_shapes, tz, before=[hitbox(tz, -100, -450, 200, 450)],
               note='The tree: 1 dark, no star; 2 the star on; 3-4 the lights come on; 5 all lit, its three big baubles '
                    'show a bell, a candy cane and a gingerbread man.')
    art.scene('s10', place('ctree_mc', *t.p(*TREE)))

    # s14: the window, its frost pictures; the scissors on the sill
    t = closeup_bg(art, 's14', room2_shapes, 415, 215, 2.6)
    X, Y = t.p(468, 283)
    art.scene('s14', held(7, X, Y - 24, 1.25, 80))

    # s15: the corner by the fireplace, the pump
    t = closeup_bg(art, 's15', room2_shapes, 552, 450, 4.2)
    X, Y = t.p(*PUMP_AT)
    WX, WY = t.p(PUMP_AT[0] + 24, PUMP_AT[1] + 6)
    art.scene('s15', place(art.item(6), X, Y - 36, name='thinks6', scale=1.6), held(1, WX, WY - 30, 1.4))

    # s16: the jack-in-the-box
    t = closeup_bg(art, 's16', room2_shapes, 465, 420.4, 2.6, skip=('jack',))
    jz = TZ(Z_JACK)
    art.states('yac_mc', 6, jack_shapes, jz, before=[hitbox(jz, -36, -72, 94, 72)],
               children=[child(art.item(22), -66 * 2.6, -24 * 2.6, name='thinks22', frames=[6, 6], scale=1.3)],
               note='The jack-in-the-box: 1 no crank, 2 the crank on, 3-4 winding (the box shakes), 5 the lid pops, '
                    '6 the jack is out and the ribbon spool lies beside the box.')
    art.scene('s16', place('yac_mc', *t.p(*JACK)))

    # s17: the knitting basket
    t = closeup_bg(art, 's17', room2_shapes, 367, 452, 4, skip=('basket',))
    kz = TZ(Z_BAS)
    art.states('bas_mc', 2, basket_shapes, kz, before=[hitbox(kz, -48, -66, 96, 66)],
               children=[child(art.item(15), -4 * 4, -54 * 4, name='thinks15', frames=[2, 2], scale=1.35)],
               note='The knitting basket: 1 its cloth over it, 2 the cloth folded back, the yarn inside.')
    art.scene('s17', place('bas_mc', *t.p(*BASKET)))

    # s19: the wall shelf: the red box, the star box and its picture lock
    t = closeup_bg(art, 's19', room2_shapes, 745, 140, 4, skip=('starbox',))
    sz = T(0, 0, 4)
    art.states('star_mc', 2, star_box_shapes, sz, before=[hitbox(sz, -34, -34, 68, 68)],
               children=[child(art.item(8), 0, 4 * 4, name='thinks8', frames=[2, 2], scale=1.3)],
               note='The star box: 1 shut, 2 its lid up with the crank handle inside.')
    RX, RY = t.p(*REDBOX)
    art.scene('s19', place('star_mc', *t.p(*STARBOX)),
              place(art.item(17), RX, RY - 12, name='thinks17', scale=1.5),
              place('puzzle2', *t.p(STARBOX[0], SHELF[1] + 28.5)))

    # s20: the blue present
    t = closeup_bg(art, 's20', room2_shapes, 257, 460, 4.8, skip=('pgift',))
    pz = TZ(Z_GIFT)
    kids = []
    for nm in ('g1', 'g3', 'g2'):
        art.states(f'l1_{nm}', 2, pgift_slot_shapes, pz, nm, note=SLOT_NOTES[nm])
        kids.append(child(f'l1_{nm}', PG_SLOTS[nm][0] * 4.8, PG_SLOTS[nm][1] * 4.8, name=nm))
    art.states('pgift2_mc', 2, pgift_lid_shapes, pz,
               children=[child(art.item(27), 0, -66 * 4.8, name='thinks27', frames=[2, 2], scale=1.2)],
               note='The lid of the blue present: 1 shut, 2 lifted, the matchbox inside.')
    kids.append(child('pgift2_mc', 0, 0, name='pgift2_mc'))
    art.sym('pgift_mc', pgift_body_shapes(pz), kids, note='The blue present with its three places and its lid.')
    art.scene('s20', place('pgift_mc', *t.p(*PGIFT)))

    # s22: the hearth
    t = closeup_bg(art, 's22', room2_shapes, 700, 415, FIREZ, skip=('fire',))
    art.scene('s22', place('firebox_mc', *t.p(*FIRE)))
