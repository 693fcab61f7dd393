"""The main view "s1", wall A: the room with its pieces and hot spots."""
from kit import *
from kit.perspective import cut_lines

from .balloon import limp_balloon
from .bookcase import bookcase_shapes, cookie_jar_shapes, sugar_pot_shapes, toy_shop_shapes
from .dresser import (armchair_shapes, cushion_shapes, dresser_body_shapes, dresser_door_shapes,
                      dresser_lowdrawer_shapes, dresser_numdrawer_shapes, tbox_shapes, vase_shapes)
from .lantern import candle_piece_shapes, lantern_keyplate_shapes, lantern_shapes, pouch_in_lantern
from .layout import *
from .lighting import cast_shadows_a, lamp_shapes, light_a, room_shell, tint_a
from .pieces import main_places
from .wall_a_left import cap_shapes, door_shapes, flower_pot_shapes, notice_board_shapes, peg_shelf_shapes


HITS_S1 = {1: (738, 200, 74, 98), 2: (584, 228, 96, 68), 3: (100, 92, 150, 413), 4: (562, 300, 272, 120),
           5: (562, 422, 272, 80), 6: (366, 195, 114, 77), 7: (260, 388, 92, 117), 8: (256, 204, 96, 102),
           9: (366, 282, 100, 75), 10: (484, 195, 66, 77), 11: (470, 282, 80, 75), 12: (366, 362, 184, 138),
           13: (410, 104, 70, 66), 14: (258, 94, 88, 96)}


def hot(name, box, frames):
    x, y, w, h = box
    return child('l1HotSpot', x, y, name=name, frames=frames, sx=w / 100.0, sy=h / 100.0)


def room1_shapes(t, skip=(), twins=False):
    """Everything static on wall A, in room units; with twins, also the resting look of the pieces
    that are clips of their own in the views (for the surroundings of a close-up). The wall goes
    on beyond the main view's edges, for the close-ups that see past them."""
    out = room_shell(t, 11, (BERRY, BERRYD), 560) + cast_shadows_a(t)
    out += garland(t, 20, 1076, 22)
    out += lamp_shapes(t)            # a floor lamp in the corner by the door
    if 'door' not in skip:
        out += door_shapes(t.sub(*DOOR), 1)
    out += peg_shelf_shapes(t.sub(*PEGS), with_crystal=False)
    out += notice_board_shapes(t.sub(*BOARD))
    rest = twins and 'fpot' not in skip
    if rest:
        out += flower_pot_shapes(t.sub(*FPOT), 1)
    out += bookcase_shapes(t.sub(*BOOKCASE), chest=twins and 'chest' not in skip, book=twins and 'book' not in skip,
                           jar=False, shop=False, tray=True)
    out += picture_frame(t, 690, 160, 44, 56)
    out += dresser_body_shapes(t.sub(*DRESSER))
    if twins and 'tbox' not in skip:
        out += tbox_shapes(t.sub(*TBOX), 1)
    out += vase_shapes(t.sub(*VASE))
    out += armchair_shapes(t.sub(*ARMCHAIR, ARMCHAIR_K))
    if twins:
        if 'cap' not in skip:
            out += cap_shapes(t.sub(*PEGS), 1)
        if 'jar' not in skip:
            out += cookie_jar_shapes(t.sub(*JAR), 1)
        if 'shop' not in skip:
            out += toy_shop_shapes(t.sub(*SHOP), 1)
        if 'sugar' not in skip:
            out += sugar_pot_shapes(t.sub(*SUGAR), 1)
        if 'lantern' not in skip:
            lt = t.sub(LANT_ROOM[0], LANT_ROOM[1], LANT_ROOM[2])
            out += lantern_shapes(lt, 1) + lantern_keyplate_shapes(lt.sub(0, -203)) + candle_piece_shapes(lt.sub(0, -421), 1)[1:]
        if 'doors' not in skip:
            dt = t.sub(*DRESSER)
            out += dresser_door_shapes(dt, 1) + dresser_numdrawer_shapes(dt, 1)
        if 'lowdrawer' not in skip:
            out += dresser_lowdrawer_shapes(t.sub(*DRESSER), 1)
        if 'cushion' not in skip:
            out += cushion_shapes(t.sub(*CUSHION, ARMCHAIR_K))
        if 'balloon' not in skip:
            out += limp_balloon(t.sub(*VASE))
    return out + light_a(t)


def build_s1(art):
    art.sym('l1HotSpot', [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
            note='An invisible touch area, 100 by 100 from its origin; placements scale it over the object.')
    art.sym('l1BgS1', cut_lines(clip_to_stage(cull(room1_shapes(I)))))
    art.sym('l1BgS1Rest', rest_layer(cut_lines(clip_to_stage(cull(room1_shapes(I, (), True)))), art['l1BgS1']['shapes']),
            note='What frame 1 shows besides the bare room: the resting look of the main view\'s own pieces.')
    # twins of the close-up props: the same drawings at room size, showing the same states
    art.states('tab_mc', 2, cookie_jar_shapes, I,
               note='The cookie jar as the main view shows it: 1 lid on, 2 lid off.')
    art.states('ss', 2, toy_shop_shapes, I,
               children=[child('l1_rest10', 0, -14, name='sobj10_mc', frames=[2, 2], scale=1.4 / Z_SHOP)],
               note='The toy shop as the main view shows it: 1 shutter down, 2 shutter up.')
    art.sym('s_mc', fr([ell(I, 0, 20, 30, 8, fill=BLACK, opacity=0.12)], 1) + fr([ell(I, 0, 26, 34, 9, fill=BLACK, opacity=0.15)], 2),
            [child('l1Item12', 0, 4, name='thinks12', frames=[2, 2], scale=0.9)], frames=2, stops='all',
            note='What lies under the cushion: 2 shows the heart.')
    art.sym('s1_mc', cushion_shapes(I), note='The cushion on the armchair; a tap lifts it away.')
    # the lantern on the bookcase, twin of the close-up lantern
    lt = T(0, 0, LANT_ROOM[2])
    sh = []
    for s in (1, 2, 3, 4):
        sh += fr(lantern_shapes(lt, s), s)
        sh += fr(lantern_keyplate_shapes(lt.sub(0, -203)), s)
    art.sym('lbox2_mc', sh, [child('cand_mc', 0, -421 * LANT_ROOM[2], name='cand2_mc', scale=LANT_ROOM[2] / 2.2),
                             child(pouch_in_lantern(art), 0, -64 * LANT_ROOM[2], name='sobj25_mc', frames=[4, 4],
                                   scale=LANT_ROOM[2] / 2.2)],
            frames=4, stops='all', note='The lantern as the main view shows it: 1 shut, 2 key turned, 3 ajar, 4 open; '
                                        'its candle cand2_mc is the candle of the close-up, showing the same.')
    art.sym('btab2_mc', [], [child('dor_mc', 0, 0, name='dor_mc', scale=1 / Z_DRESSER), child('num_mc', 0, 0, name='num_mc', scale=1 / Z_DRESSER)],
            note='The dresser as the main view shows it; its door and drawer are the close-up pieces.')
    art.scenes['s1'] = ('l1BgS1', children_s1)


def children_s1(f):
    fs = [f, f]
    lit = tint_a(*CUSHION)
    kids = main_places('A', f) + [child('s_mc', *CUSHION, name='s_mc', frames=fs, scale=ARMCHAIR_K, tint=lit[0], amount=lit[1])]
    for n in range(2, 15):
        kids.append(hot(f'hit{n}', HITS_S1[n], fs))
    kids.append(hot('zhit', ZHIT, fs))
    bl = tint_a(VASE[0], VASE[1] - 20)
    kids.append(child('balon_mc', *VASE, name='balon_mc', frames=fs, scale=1.0 / ZB, tint=bl[0], amount=bl[1]))
    kids.append(hot('hit1', HITS_S1[1], fs))
    kids.append(child('s1_mc', *CUSHION, name='s1_mc', frames=fs, scale=ARMCHAIR_K, tint=lit[0], amount=lit[1]))
    return kids
