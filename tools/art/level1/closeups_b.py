"""The close-ups of wall B: each a background (the room seen through a zoom, without the pieces
the close-up shows as clips of their own) and those clips."""
from kit import *

from .items import draw_item
from .layout import *
from .pieces import closeup, scene
from .rest import held_at_rest, placed_at_rest, rest
from .wall_b_left import (PG_ORDER, PG_SLOTS, gif_box_shapes, gif_lip_shapes, gif_ribbon_shapes, pgift_body_shapes, pgift_lid_shapes,
                          pgift_lip_shapes, pgift_slot_shapes, tree_foot_shapes, tree_shapes)
from .wall_b_middle import basket_lip_shapes, basket_shapes, jack_shapes
from .wall_b_right import bottle_shapes, cup_door_shapes, star_box_shapes

SLOT_NOTES = {'g1': 'The ribbon place: 1 empty outline, 2 the green ribbon on.',
              'g2': 'The tag place: 1 empty outline, 2 the tag hung on.',
              'g3': 'The bow place: 1 empty outline, 2 the pink bow on.'}


def build_closeups_b(art):
    # s6: the cupboard door and the bottle
    t = closeup(art, 's6', 'B', 910, 262, Z_CUP, own=('cupdoor', 'bottle'), takes=('sobj16',))
    cz = TZ(Z_CUP)
    art.sym('knob_mc', draw_item(3, T(0, 0, 0.5)), note='The porcelain knob on the cupboard door.')
    art.states('pclose_mc', 3, cup_door_shapes, cz, before=[hitbox(cz, -72, -256, 144, 116)],
               children=[child('l1HotSpot', 40 * 2, -214 * 2, name='khit_mc', sx=0.64, sy=0.64),
                         child('knob_mc', 56 * 2, -198 * 2, name='knob_mc', frames=[2, 2])],
               note='The cupboard door: 1 a bare screw where its knob belongs, 2 the knob on, 3 swung open.')
    art.states('gbot_mc', 4, bottle_shapes, cz, before=fr([hitbox(cz, -16, -100, 32, 100)], [1, 3]) + fr([hitbox(cz, -44, -34, 96, 34)], 4),
               children=[child(rest(art, 23), -56 * 2, -22 * 2, name='thinks23', frames=[4, 4], scale=1.25)],
               note='The bottle: 1 corked with a scarf inside, 2 the corkscrew in, 3 the cork out, 4 laid down, the scarf beside it.')
    scene(art, 's6', place('pclose_mc', *t.p(*CUPBOARD)), place('gbot_mc', *t.p(*BOTTLE)))

    # s9: the green present
    t = closeup(art, 's9', 'B', 161, 460, Z_GIF, own=('gif', 'sobj19'))
    gz = TZ(Z_GIF)
    art.sym('l1_gif_lip', gif_lip_shapes(gz), note='The top of the green present\'s front, over the nutcracker in it.')
    art.states('gif_mc', 2, gif_box_shapes, gz, before=[hitbox(gz, -42, -66, 84, 66)],
               children=[child(art.item(13), 0, -62 * Z_GIF, name='thinks13', frames=[2, 2], scale=1.35),
                         child('l1_gif_lip', 0, 0, frames=[2, 2])],
               note='The green present: 1 shut, 2 its lid standing open, the nutcracker standing in it.')
    art.sym('gg_mc', [hitbox(gz, -44, -90, 88, 92)] + gif_ribbon_shapes(gz), note='The gold ribbon round the green present.')
    X, Y = t.p(*GIF)
    scene(art, 's9', place('gif_mc', X, Y), place('gg_mc', X, Y), held_at_rest(art, 19, *t.p(*FALLEN_STAR_AT), FALLEN_STAR_K * Z_GIF, -20))

    # s10: the tree
    t = closeup(art, 's10', 'B', 207, 165, Z_TREE, own=('tree',), takes=('sobj7',))
    tz = TZ(Z_TREE)
    art.states('ctreeFoot_mc', 5, tree_foot_shapes, tz,
               note='The lower boughs of the tree and its stand, for the views by the floor: frames as ctree_mc.')
    art.states('ctree_mc', 5, tree_shapes, tz, before=[hitbox(tz, -100, -485, 200, 485)],
               note='The tree: 1 dark, no star; 2 the star on; 3-4 the lights come on; 5 all lit, its three big baubles '
                    'show a bell, a candy cane and a gingerbread man.')
    scene(art, 's10', place('ctree_mc', *t.p(*TREE)))

    # s14: the window, its frost pictures; the scissors on the sill
    t = closeup(art, 's14', 'B', 415, 215, 2.6, own=('sobj7',), takes=('sobj16',))
    scene(art, 's14', held_at_rest(art, 7, *t.p(*SCISSORS_AT), SCISSORS_K * 2.6, 80))

    # s15: the corner by the fireplace, the pump
    z = 3.4
    t = closeup(art, 's15', 'B', 570, 440, z, own=('sobj6', 'sobj1'))
    scene(art, 's15', place(art.item(6), *t.p(*PUMP_AT), name='thinks6', scale=PUMP_SCALE * z),
          held(1, *t.p(*CAN_AT), CAN_SCALE * z))

    # s16: the jack-in-the-box; the knitting basket beside it is seen whole, and its cloth lifts
    # here as in its own close-up; the pump and the watering can are taken here too
    t = closeup(art, 's16', 'B', 478, 420.4, Z_JACK, own=('jack', 'basket'), takes=('sobj6', 'sobj1'))
    jz = TZ(Z_JACK)
    art.states('yac_mc', 6, jack_shapes, jz, before=[hitbox(jz, -36, -72, 94, 72)] + fr([hitbox(jz, -36, -190, 94, 190)], [5, 6]),
               children=[child(rest(art, 22), -56 * Z_JACK, -13.5 * Z_JACK, name='thinks22', frames=[6, 6], scale=1.3)],
               note='The jack-in-the-box: 1 no crank, 2 the crank on, 3-4 winding (the box shakes), 5 the lid pops, '
                    '6 the jack is out and the ribbon spool lies beside the box.')
    scene(art, 's16', place('bas_mc', *t.p(*BASKET), scale=Z_JACK / Z_BAS), place('yac_mc', *t.p(*JACK)))

    # s17: the knitting basket
    t = closeup(art, 's17', 'B', 355, 452, Z_BAS, own=('basket',))
    kz = TZ(Z_BAS)
    art.sym('l1_basket_lip', basket_lip_shapes(kz), note='The front of the basket\'s rim, over the yarn in it.')
    art.states('bas_mc', 2, basket_shapes, kz, before=[hitbox(kz, -48, -66, 96, 66)],
               children=[child(art.item(15), -6 * Z_BAS, -50 * Z_BAS, name='thinks15', frames=[2, 2], scale=1.35),
                         child('l1_basket_lip', 0, 0, frames=[2, 2])],
               note='The knitting basket: 1 its cloth over it, 2 the cloth folded back, the yarn inside.')
    scene(art, 's17', place('bas_mc', *t.p(*BASKET)))

    # s19: the wall shelf: the red box, the star box and its picture lock; framed so that the
    # mantel's candles below stand clear of the strip
    zs = 3.2
    t = closeup(art, 's19', 'B', 745, 150, zs, own=('star', 'sobj17', 'cupdoor', 'moonFar'), takes=('sobj16',))
    sz = TZ(Z_STAR)
    crank = rest(art, 8, rot=-10, foot=24, rx=30)
    art.states('star_mc', 2, star_box_shapes, sz, before=[hitbox(sz, -34, -34, 68, 68)],
               children=[child(crank, 3 * Z_STAR, 6 * Z_STAR, name='thinks8', frames=[2, 2], scale=1.3)],
               note='The star box: 1 shut, 2 its star door swung open on its hinges, the crank lying inside.')
    scene(art, 's19', place('star_mc', *t.p(*STARBOX), scale=zs / Z_STAR),
          placed_at_rest(art, 17, *t.p(*REDBOX), 0.42 * zs),
          place('puzzle2', *t.p(STARBOX[0], SHELF[1] + 28.5), scale=zs / Z_STAR))

    # s20: the blue present
    t = closeup(art, 's20', 'B', 257, 460, Z_GIFT, own=('pgift',))
    pz = TZ(Z_GIFT)
    art.sym('l1_pgift_lip', pgift_lip_shapes(pz), note='The top of the blue present\'s front, over what stands in it.')
    art.states('pgift2_mc', 2, pgift_lid_shapes, pz,
               children=[child(rest(art, 27, foot=10, rx=30), 0, -63 * Z_GIFT, name='thinks27', frames=[2, 2], scale=1.15),
                         child('l1_pgift_lip', 0, 0, frames=[2, 2])],
               note='The lid of the blue present: 1 shut, 2 standing open on its back edge, the matchbox in the box.')
    kids = []
    for nm in PG_ORDER:
        if nm == 'lid':
            kids.append(child('pgift2_mc', 0, 0, name='pgift2_mc'))
            continue
        art.states(f'l1_{nm}', 2, pgift_slot_shapes, pz, nm, note=SLOT_NOTES[nm])
        kids.append(child(f'l1_{nm}', PG_SLOTS[nm][0] * Z_GIFT, PG_SLOTS[nm][1] * Z_GIFT, name=nm))
    art.sym('pgift_mc', pgift_body_shapes(pz), kids, note='The blue present with its three places and its lid.')
    scene(art, 's20', place('pgift_mc', *t.p(*PGIFT)))

    # s22: the hearth
    t = closeup(art, 's22', 'B', 700, 415, FIREZ, own=('fire',), takes=('sobj6', 'sobj1'), over_own=('sobj6', 'sobj1'))
    scene(art, 's22', place('firebox_mc', *t.p(*FIRE)))
