"""Level 3's prop symbols: each piece's states on its frames, drawn at the zoom of its own
close-up (other views show it smaller), with the children the code names: pickups object<N>,
pictures pic<N>_mc, and the controls a prop wires itself."""
from kit import *

from .layout import *

TORCH_SCALE = 0.33       # the torch the helicopter brings, in room units: 23 px in the room, 60 in its close-up
from .pieces_left import clrcups_shapes, door_shapes, giftbox_shapes, ripbox_shapes, stove_shapes
from .pieces_mid import HELI, cushion_shapes, cupboard_shapes, flight_point, heli_body, heli_shapes, tree_shapes
from .pieces_right import STAR_ON_SHELF, balloon_shapes, sofa_shapes, teddy_shapes


def hot(name, box, z=1.0, frames=None):
    """An invisible touch area over box (x, y, w, h), in a prop's room units at zoom z."""
    x, y, w, h = box
    return child('l3HotSpot', x * z, y * z, name=name, frames=frames, sx=w * z / 100.0, sy=h * z / 100.0)


def item_at(art, n, x, y, z, scale, frames, name=None):
    return child(art.item(n), x * z, y * z, name=name or f'object{n}', frames=frames, scale=scale)


def build_props(art):
    art.sym('l3HotSpot', [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
            note='An invisible touch area, 100 by 100 from its origin; placements scale it over what it stands for.')

    z = Z['pillow']
    t = TZ(z)
    art.sym('l3Cushion', [hitbox(t, -54, -44, 108, 46)] + cushion_shapes(t), note='The floor cushion; pressed, it slides aside.')
    art.sym('pillow', fr(cushion_shapes(t, dx=64, tilt=12), 2),
            [child('l3Cushion', 0, 0, name='pillow', frames=[1, 1]), item_at(art, 1, -18, -14, z, 1.4, [2, 2])],
            frames=2, stops='all', note='The floor cushion: 1 lying flat; 2 pushed aside, the nested boxes where it lay.')

    art.states('wood', 5, stove_shapes, TZ(Z['wood']),
               note='The wood stove: 1 cold; 2 the match at its door; 3, 4 the fire catching; 5 roaring, 6 9 8 7 dark in its windows.')

    z = Z['ripbox']
    art.states('ripbox', 2, ripbox_shapes, TZ(z), children=[item_at(art, 3, 0, -44, z, 1.3, [2, 2])],
               note='The box with the number lock: 1 shut; 2 open, the pump inside.')

    z = Z['balloon']
    art.states('balloon', 5, balloon_shapes, TZ(z),
               children=[item_at(art, 4, STAR_ON_SHELF[0], STAR_ON_SHELF[1], z, 0.6, [5, 5], name='pic4_mc'),
                         hot('stary', (968 - BALLOON[0], 66 - BALLOON[1], 72, 140), z, frames=[5, 5])],
               note='The balloon: 1 limp over the shelf\'s end; 2-4 filling and rising; 5 floating under the ceiling, the star uncovered.')

    z = Z['cupboard']
    art.states('cupboard', 2, cupboard_shapes, TZ(z), children=[item_at(art, 5, 0, -170, z, 0.9, [2, 2])],
               note='The mint cupboard: 1 shut under its symbol lock; 2 open, the scissors on a shelf.')

    z = Z['giftbox']
    art.states('giftbox', 11, giftbox_shapes, TZ(z),
               children=[hot('redd', (-24, -50, 48, 44), z, frames=[10, 10]), item_at(art, 6, 0, -64, z, 1.0, [11, 11])],
               note='The big present: 1 wrapped; 2-9 its ribbon cut, its lid off, its sides falling open; 10 the red box inside; '
                    '11 the red box open on the winding key.')

    z = Z['teddy']
    art.states('teddy', 4, teddy_shapes, TZ(z), children=[item_at(art, 7, 0, -44, z, 0.9, [4, 4])],
               note='The teddy on the shelf: 1 its music box shut; 2, 3 wound up and playing; 4 the lid open on the picture card.')

    z = Z['clrcups']
    art.states('clrcups', 2, clrcups_shapes, TZ(z), children=[item_at(art, 8, 0, -42, z, 1.0, [2, 2])],
               note='The toy chest with its cups: 1 shut, the picture board in front; 2 its front let down, the colour box inside.')

    art.states('startree', 4, tree_shapes, TZ(Z['startree']),
               note='The tree: 1 no star, dark; 2 the star on; 3 the little lights on; 4 all lit, the big bulbs show heart, bell, moon, snowflake.')

    art.states('helicoptor', 5, heli_shapes, TZ(Z['helicoptor']),
               note='The toy helicopter on the cupboard: 1 its battery hatch open; 2 the battery in; 3 its rotor turning; 4, 5 lifting off.')

    # the same helicopter in the main view: its flight, and where it is in other views
    z = Z['heliRoom']
    t = TZ(z)
    lx, ly = LANDING[0] - HELI[0], LANDING[1] - HELI[1]
    sh = fr([contact(t, 0, -1, 30, 4)] + heli_body(t, hatch_open=True), [1, 5])
    for f in range(6, 46):
        x, y, tilt = flight_point(f)
        sh += fr(heli_body(t.sub(x, y), rotor='spin', tilt=tilt), f)
    sh += fr([contact(t, lx, ly - 1, 30, 4)] + heli_body(t.sub(lx, ly)), 46)
    art.sym('helicoptorRoom', sh,
            [item_at(art, 10, lx + 46, ly - 8, z, TORCH_SCALE * z, [46, 46], name='pic10_mc'),
             hot('zoom1', (lx - 46, ly - 52, 116, 60), z, frames=[46, 46])],
            frames=47, stops=[1, 2, 3, 4, 5, 46, 47],
            note='The helicopter as the room shows it: 1 on the cupboard; 6-45 its flight; 46 landed by the stove with the torch; 47 away.')

    art.sym('parcel', [], [child(art.item(10), 0, 0, name='object10')], note='The torch where the helicopter set it down.')

    z = Z['soffa']
    art.states('soffa', 4, sofa_shapes, TZ(z), children=[item_at(art, 11, 52, -78, z, 1.0, [4, 4])],
               note='The sofa: 1 dark underneath; 2 the torch shining under it; 3 the tin in its light; 4 the tin pulled out, on its seat.')

    z = Z['escapeway']
    art.states('escapeway', 6, door_shapes, TZ(z),
               note='The door of the way out: 1 shut; 2 the key in; 3 turned; 4, 5 opening; 6 wide open onto the snow.')
    zw = VIEWS['s30'][2]
    art.sym('exitWall', fr(door_shapes(TZ(zw), 1), [1, 5]) + fr(door_shapes(TZ(zw), 6), 6), frames=6, stops='all',
            note='The door in the wall with the way out: shut on 1-5; on 6 wide open, and the level ends.')
