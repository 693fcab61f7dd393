"""Level 4's prop symbols: each piece's states on its frames, drawn at the zoom of its own
close-up (other views show it smaller), with the children the code names: pickups object<N>,
the carousel's places and the snowman's arms, the drawing on the rose board."""
from kit import *
from kit.opened import rest_symbol

from .figure import figure_children, stems, traced_line
from .layout import *
from .pieces_left import BOARD_H, HEARTH_FLARE, door_shapes, board_shapes, hearth_shapes, starball_shapes, BALL_R
from .pieces_right import ARMS, MOUNT_Y, PLACES, RIDER_SCALE, RIDERS, arm_shapes, bluebox_shapes, merry_shapes, place_shapes, snowman_shapes


def item_at(art, n, x, y, z, scale, frames, name=None):
    return child(art.item(n), x * z, y * z, name=name or f'object{n}', frames=frames, scale=scale)


def build_props(art, home):
    art.sym('l4HotSpot', [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
            note='An invisible touch area, 100 by 100 from its origin; placements scale it over what it stands for.')

    # the fire in the fireplace: it flares up at a touch (poke), sparks flying, and settles
    z = Z['hearth']
    art.states('hearth', len(HEARTH_FLARE), hearth_shapes, TZ(z),
               children=[child('l4HotSpot', -56 * z, -104 * z, name='poke', frames=[1, 1], sx=112 * z / 100.0, sy=100 * z / 100.0)],
               note='The fire on the hearth: 1 burning (poke: touched, it flares up); 2-6 flaring, sparks flying up, and back to 1.')

    z = Z['starball']
    art.states('starball', 3, starball_shapes, TZ(z), children=[item_at(art, 2, 0, -16 - BALL_R - 4, z, 1.25, [3, 3])],
               note='The glass star ball: 1 shut, its star keyhole empty; 2 the star key in it; 3 open on the red bauble.')

    # the rose board: the drawing lives on frame 2 (a puzzle) and is a picture on frame 4
    z = Z['rosepuz']
    t = TZ(z)
    fig = (0, 20)              # the drawing's origin on the board, stage units of its close-up
    tf = T(fig[0], fig[1], 1)
    sh = fr(board_shapes(t, 1), 1) + fr(board_shapes(t, 2), 2) + fr(board_shapes(t, 3), 3) + fr(board_shapes(t, 4), 4)
    sh += fr(stems(tf), 4)
    art.sym('rosepuz', sh,
            [child('puzzleddraw', *fig, name='puzzleddraw', frames=[2, 2]),
             item_at(art, 4, 0, BOARD_H / 2 - 29, z, 1.5, [3, 3])] + figure_children('l4', fig[0], fig[1], 1, home, frames=[4, 4]),
            frames=4, stops='all',
            note='The rose board: 1 a blank sheet; 2 the crayon\'s figure, a drawing to trace; 3 swung open on the chocolates; '
                 '4 the same figure as a picture (how the other views show frame 2).')

    z = Z['bluebox']
    art.states('bluebox', 7, bluebox_shapes, TZ(z),
               children=[child(rest_symbol(art, f'l4RiderInChest{RIDERS[p]}', art.item(RIDERS[p]), [contact(I, 0, 22, 24, 4)]),
                               PLACES[p] * 0.94 * z, -63.5 * z - 22, name=f'object{RIDERS[p]}', frames=[7, 7])
                         for p in ('h', 'i', 'aa')],
               note='The blue chest: 1 shut; 2 the little key in; 3 turned; 4, 5 its lid swinging up on its hinge; 6 open; 7 open, '
                    'the three riders standing inside it.')

    # the carousel and its three places, each empty (1) or with its rider on (2)
    z = Z['merry']
    t = TZ(z)
    for p, x in PLACES.items():
        art.sym(f'l4Place_{p}', frames_of(place_shapes, 2, t, p),
                [child(art.item(RIDERS[p]), 0, 0, name='rider', frames=[2, 2], scale=RIDER_SCALE)], frames=2, stops='all',
                note=f'A place of the carousel: 1 its pole empty; 2 with its rider (item {RIDERS[p]}) on.')
    art.states('merry', 2, merry_shapes, t,
               children=[child(f'l4Place_{p}', x * z, MOUNT_Y * z, name=p) for p, x in PLACES.items()]
               + [item_at(art, 14, 0, -2, z, 0.95, [2, 2])],
               note='The carousel: 1 still, three empty places (h, i, aa); 2 turning and lit, a drawer open on the colour box.')

    # the snowman and its arm holes, each empty (1) or with its stick in (2)
    z = Z['toys']
    t = TZ(z)
    for a in ARMS:
        art.sym(f'l4Arm_{a}', frames_of(arm_shapes, 2, t, a), frames=2, stops='all',
                note='An arm of the snowman: 1 the hole; 2 ' + ('the twig in it.' if a == 'stick1' else 'the broom in it.'))
    art.states('toys', 2, snowman_shapes, t,
               children=[child(f'l4Arm_{a}', x * z, y * z, name=a) for a, (x, y) in ARMS.items()]
               + [item_at(art, 13, 0, -134, z, 0.95, [2, 2])],
               note='The snowman: 1 its arm holes empty, its hat on; 2 both arms in, its hat sprung up on the door key.')

    z = Z['escapeway']
    art.states('escapeway', 6, door_shapes, TZ(z),
               note='The front door: 1 shut; 2 the key in; 3 turned; 4, 5 opening; 6 wide open onto the snowy night.')
    zw = VIEWS['s30'][2]
    art.sym('exitWall', fr(door_shapes(TZ(zw), 1), [1, 5]) + fr(door_shapes(TZ(zw), 6), 6), frames=6, stops='all',
            note='The front door in the wall with the way out: shut on 1-5; on 6 wide open, and the level ends.')
