"""Level 3's prop symbols: each piece's states on its frames, drawn at the zoom of its own
close-up (other views show it smaller), with the children the code names: pickups object<N>,
pictures pic<N>_mc, and the controls a prop wires itself."""
from kit import *

from .layout import *

STAR_SCALE = 1.0         # the star on the shelf, of its item's size in the balloon's own units (26 room units)
TORCH_SCALE = 0.33       # the torch the helicopter brings, in room units: 23 px in the room, 60 in its close-up
from .pieces_left import RIP_CELLS, RIP_RIM, RED_D, RED_FOOT, RED_H, clrcups_shapes, door_shapes, giftbox_shapes, ripbox_rim, ripbox_shapes, stove_shapes
from .pieces_mid import HELI, LOCK_CELLS, PLATE_HIT, SHELVES, cushion_shapes, cupboard_shapes, flight_point, heli_body, heli_shapes, tree_shapes
from .pieces_right import BALLOON_UP, STAR_ON_SHELF, balloon_shapes, sofa_shapes, teddy_shapes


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
    t = TZ(z)
    art.sym('l3RipboxRim', ripbox_rim(t), note="The box's front rim, over the pump standing in it.")
    wheels = [child('l3CellDigit', x * z, y * z, name=f'cell{k}', frames=[1, 1], scale=8 * z / 72.0) for k, (x, y) in enumerate(RIP_CELLS, 1)]
    pump_y = RIP_RIM - 30 * 1.7 / z + 5
    art.states('ripbox', 2, ripbox_shapes, t,
               children=wheels + [item_at(art, 3, 0, pump_y, z, 1.7, [2, 2]), child('l3RipboxRim', 0, 0, frames=[2, 2])],
               note='The box with the number lock: 1 shut (its wheels cell1..cell4 show the lock\'s cells, a picture of them in '
                    'the far views); 2 its lid open on its hinge, the pump standing inside.')

    z = Z['balloon']
    bx, by, brx, bry = BALLOON_UP
    art.states('balloon', 5, balloon_shapes, TZ(z),
               children=[hot('body', (-48, -24, 62, 30), z, frames=[1, 1]),
                         item_at(art, 4, STAR_ON_SHELF[0], STAR_ON_SHELF[1], z, STAR_SCALE, [5, 5], name='pic4_mc'),
                         hot('stary', (bx - brx - 6, by - bry - 6, 2 * brx + 22, bry - by + 6), z, frames=[5, 5])],
               note='The balloon: 1 limp over the shelf\'s end (body: its touch area, for its pictures); 2-4 filling and rising; '
                    '5 floating over the shelf on its string, the star uncovered where it lay (stary leads to it).')
    art.sym('l3BalloonUp', balloon_shapes(TZ(z), 5), note='The balloon floating on its string: its look once the star is found.')

    z = Z['cupboard']
    cells = [child('l3CellSymbol', x * z, y * z, name=f'cell{k}', frames=[1, 1], scale=10 * z / 82.0)
             for k, (x, y) in enumerate(LOCK_CELLS, 1)]
    art.states('cupboard', 2, cupboard_shapes, TZ(z),
               children=cells + [hot('plate', PLATE_HIT, z, frames=[1, 1]),
                                 item_at(art, 5, -4, SHELVES[1] - 28 * 0.9 / z, z, 0.9, [2, 2])],
               note='The mint cupboard: 1 shut under its symbol lock (its windows cell1..cell4 show the lock\'s cells, a '
                    'picture of them in the far views; plate is the lock\'s touch area there); 2 open, the scissors on a shelf.')

    z = Z['giftbox']
    art.states('giftbox', 11, giftbox_shapes, TZ(z),
               children=[hot('redd', (-30, RED_FOOT - RED_H - RED_D - 4, 60, RED_H + RED_D + 8), z, frames=[10, 10]),
                         child(art.item(6), 0, (RED_FOOT - RED_H - RED_D / 2) * z, name='object6', frames=[11, 11], scale=1.0, rot=-24)],
               note='The big present: 1 wrapped; 2-9 its ribbon cut, its lid off, its sides falling open; 10 the red box inside; '
                    '11 the red box open on the winding key.')

    z = Z['teddy']
    art.states('teddy', 4, teddy_shapes, TZ(z), children=[hot('musicbox', (-19, -34, 38, 30), z, frames=[1, 1]),
                                                           item_at(art, 7, 0, -26 - 24 * 0.95 / z, z, 0.95, [4, 4])],
               note='The teddy on the shelf: 1 its music box shut (musicbox: its touch area, for its pictures); 2, 3 wound up and '
                    'playing; 4 the lid open on its hinge, the picture card standing in the box.')

    z = Z['clrcups']
    art.states('clrcups', 2, clrcups_shapes, TZ(z), children=[item_at(art, 8, 0, -10 - 24 / z, z, 1.0, [2, 2])],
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
    art.sym('l3HeliLanded', [contact(t, 0, -1, 30, 4)] + heli_body(t), note='The helicopter where it landed, by the stove.')

    z = Z['soffa']
    art.states('soffa', 4, sofa_shapes, TZ(z), children=[item_at(art, 11, 36, 18 - 24 * 1.25 / z, z, 1.25, [4, 4])],
               note='The sofa: 1 dark underneath; 2 the torch shining under it; 3 the tin in its light; 4 the tin pulled out, on '
                    'the floor in front of it.')

    z = Z['escapeway']
    art.states('escapeway', 6, door_shapes, TZ(z),
               note='The door of the way out: 1 shut; 2 the key in; 3 turned; 4, 5 opening; 6 wide open onto the snow.')
    zw = VIEWS['s30'][2]
    art.sym('exitWall', fr(door_shapes(TZ(zw), 1), [1, 5]) + fr(door_shapes(TZ(zw), 6), 6), frames=6, stops='all',
            note='The door in the wall with the way out: shut on 1-5; on 6 wide open, and the level ends.')
