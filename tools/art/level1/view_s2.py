"""The main view "s2", wall B: the room with its pieces and hot spots."""
from kit import *
from kit.perspective import cut_lines

from .layout import *
from .lighting import cast_shadows_b, light_b, room_shell, tint_b
from .pieces import main_places
from .view_s1 import hot
from .wall_b_left import (PG_ORDER, PG_SLOTS, gif_box_shapes, gif_ribbon_shapes, pgift_body_shapes, pgift_lid_shapes,
                          pgift_slot_shapes, tree_shapes, window_shapes)
from .wall_b_middle import basket_shapes, fireplace_shapes, firebox_shapes, jack_shapes
from .wall_b_right import bottle_shapes, cup_door_shapes, cupboard_shapes, star_box_shapes, wall_shelf_shapes


HITS_S2 = {15: (325, 55, 180, 240), 16: (526, 420, 100, 85), 17: (308, 398, 94, 107), 18: (433, 380, 92, 125),
           19: (830, 238, 160, 267), 20: (210, 418, 95, 87), 21: (628, 322, 144, 183), 22: (872, 130, 80, 98),
           23: (688, 72, 114, 124), 24: (112, 48, 192, 368), 25: (60, 428, 146, 77)}


def room2_shapes(t, skip=(), twins=False):
    """Everything static on wall B, in room units; with twins, also the resting look of the pieces
    that are clips of their own in the main view (for the surroundings of a close-up)."""
    out = room_shell(t, 12, (HOLLY, HOLLYD), 540) + cast_shadows_b(t)
    out += garland(t, 20, 1076, 22)
    out += window_shapes(t)
    out += fireplace_shapes(t.sub(*FIRE))
    out += wall_shelf_shapes(t.sub(*SHELF))
    if twins and 'star' not in skip:
        out += star_box_shapes(t.sub(*STARBOX), 1)
    out += [rrect(t, STARBOX[0] - 38, SHELF[1] + 16, 76, 25, 4, fill=GOLDD, stroke=OUT, width=1.5),
            path(t, f'M {P(STARBOX[0] - 30, SHELF[1] + 5)} L {P(STARBOX[0] - 30, SHELF[1] + 16)} M {P(STARBOX[0] + 30, SHELF[1] + 5)} L {P(STARBOX[0] + 30, SHELF[1] + 16)}', stroke=OUT, width=1.2)]
    for k in range(3):
        out.append(rrect(t, STARBOX[0] - 33 + k * 24, SHELF[1] + 19, 18, 19, 2, fill='#bfe3fb', stroke=OUT, width=0.8))
    out += cupboard_shapes(t.sub(*CUPBOARD))
    out += picture_frame(t, 560, 90, 40, 50)
    if twins:
        if 'tree' not in skip:
            out += tree_shapes(t.sub(*TREE), 1)
        if 'gif' not in skip:
            out += gif_box_shapes(t.sub(*GIF), 1) + gif_ribbon_shapes(t.sub(*GIF))
        if 'pgift' not in skip:
            gt = t.sub(*PGIFT)
            out += pgift_body_shapes(gt) + pgift_lid_shapes(gt, 1)
            for nm in (n for n in PG_ORDER if n != 'lid'):
                out += pgift_slot_shapes(gt.sub(*PG_SLOTS[nm]), nm, 1)[1:]
        if 'basket' not in skip:
            out += basket_shapes(t.sub(*BASKET), 1)
        if 'jack' not in skip:
            out += jack_shapes(t.sub(*JACK), 1)
        if 'fire' not in skip:
            out += firebox_shapes(t.sub(*FIRE), 1)[1:]
        if 'cupdoor' not in skip:
            out += cup_door_shapes(t.sub(*CUPBOARD), 1)
        if 'bottle' not in skip:
            out += bottle_shapes(t.sub(*BOTTLE), 1)
    return out + light_b(t)


def build_s2(art):
    art.sym('l1BgS2', cut_lines(clip_to_stage(cull(room2_shapes(I)))))
    gd = []
    for nm in PG_ORDER:
        if nm == 'lid':
            gd.append(child('pgift2_mc', 0, 0, name='pgift2_mc', scale=1 / Z_GIFT))
            continue
        k = nm[1]
        art.states(f'l1_gd{k}_room', 2, pgift_slot_shapes, I, nm)
        gd.append(child(f'l1_gd{k}_room', *PG_SLOTS[nm], name=f'gd{k}'))
    art.sym('pgiftRoom_mc', pgift_body_shapes(I), gd,
            note='The blue present as the main view shows it; its three places follow the close-up, its lid is the close-up lid.')
    art.sym('gbotRoom_mc', fr(bottle_shapes(I, 1), 1) + fr(bottle_shapes(I, 4), 2),
            [child('l1Item23', -30, -30, name='sobj23_mc', frames=[2, 2], scale=0.32)], frames=2, stops='all',
            note='The bottle on the cupboard: 1 corked, 2 laid down and emptied.')
    # the fire itself: one piece for the main view and the close-up
    ft = T(0, 0, FIREZ)
    art.states('firebox_mc', 9, firebox_shapes, ft,
               note='Inside the hearth: 1 empty, 2 logs, 3 pine cone, 4-6 the logs lean into a tent, 7 match, 8 flames, '
                    '9 the fire roars and the fireback shows 5 2 6 1.')
    art.scenes['s2'] = ('l1BgS2', children_s2)


def children_s2(f):
    fs = [f, f]
    kids = main_places('B', f)
    for n in range(15, 26):
        kids.append(hot(f'hit{n}', HITS_S2[n], fs))
    lit = tint_b(*TEDDY)
    kids.append(child('l1Item16', *TEDDY, name='thinks16', frames=fs, tint=lit[0], amount=lit[1]))
    return kids
