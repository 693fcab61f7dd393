"""The tall clock and its face, the front door and its lock, the toy box, the green box and the
capsule machine with its coin slot: each about its anchor in room units times its own close-up's
zoom, one look per frame; and the two locks' cells."""
import math

from kit import *

from .dial import R_FACE, build_dial, face_shapes
from .items import draw_item, item_name
from .layout import *
from .light import banded, floor_shadow, lit_side, top_plane
from .rest import resting
from kit.opened import cavity, door_open, door_points, lid_open, mouth

ZS = {'ripp': 2.1, 'clock': 5.0, 'door1': 1.34, 'door': 5.0, 'box': 4.0, 'gbox': 3.2, 'ggg': 1.8, 'pink': 3.0}
MAHOG, MAHOGL, MAHOGD = '#6b2c1c', '#9a4a30', '#3e160c'


# ---------------------------------------------------------------- the clock
def clock_case(t, state):
    """The tall clock, its foot at the origin, its face (a clip of its own) at (0, -330):
    1 its case door shut, 2 swung open on its left hinge, the key hanging inside on a hook."""
    out = floor_shadow(t, 0, 0, 52, strength=0.55, room_x=CLOCK[0])
    out += banded(t, -44, -70, 88, 70, MAHOGL, MAHOG, MAHOGD, r=4)
    out += [rect(t, -48, -74, 96, 8, fill=hlin(t, -48, 48, (0, GOLDD), (0.7, GOLDL), (1, GOLD)), stroke=OUT, width=2)]
    out += banded(t, -34, -262, 68, 190, '#b85a3c', MAHOG, MAHOGD, r=1)
    out += wood_grain(t, -30, -258, 60, 182, MAHOGD, 41, lines=6, opacity=0.3, vertical=True, knots=False)
    out += banded(t, -46, -392, 92, 132, MAHOGL, MAHOG, MAHOGD, r=6)
    out += [path(t, 'M -50 -392 Q 0 -420 50 -392 Z', fill=hlin(t, -50, 50, (0, MAHOGD), (0.6, MAHOGL), (1, MAHOG)), stroke=OUT, width=2.5),
            ell(t, 0, -412, 6, fill=GOLD, stroke=OUT, width=1.5),
            ell(t, 0, -330, R_FACE + 8, fill='#2a0f08', stroke=OUT, width=2)]
    # the pendulum's window in the case door
    if state == 1:
        out += [rrect(t, -24, -240, 48, 150, 6, fill=hlin(t, -24, 24, (0, MAHOGD), (0.5, MAHOG), (0.85, MAHOGL), (1, MAHOG)), stroke=OUT, width=2.5),
                rrect(t, -16, -226, 32, 100, 12, fill='#1b0b05', stroke=GOLDD, width=2),
                path(t, 'M 0 -226 L 0 -150', stroke=GOLD, width=2), ball(t, 0, -146, 12, GOLDL, GOLD, GOLDD, width=2),
                rrect(t, -16, -226, 32, 100, 12, fill=lin(t, -16, -226, 16, -126, (0, WHITE, 0.2), (1, WHITE, 0))),
                ell(t, 18, -164, 3, fill=GOLD, stroke=OUT, width=1)]
    else:
        out += cavity(t, -24, -240, 24, -90, '#2a120a')
        out += [path(t, 'M 0 -226 L 0 -150', stroke=GOLD, width=2), ball(t, 0, -146, 12, GOLDL, GOLD, GOLDD, width=2),
                # the hook the key hangs on
                path(t, 'M 12 -230 L 12 -220 Q 12 -214 8 -214', stroke=GOLD, width=2.5), ell(t, 12, -231, 2.2, fill=GOLDD, stroke=OUT, width=0.8)]
        # the door, swung out on its left hinge, its inside towards us
        out += door_open(t, -24, -240, -90, 48, 118, MAHOG, '#4a1c10', side=-1)
    return out


def build_clock(art):
    z = ZS['ripp']
    t = TZ(z)
    art.states('clockface', 2, lambda tt, s: face_shapes(tt, s == 2), t,
               note='The clock face as the case shows it: 1 without its hand, 2 the hand fitted.')
    kids = [child('clockface', 0, -330 * z, name='clock1'),
            child(item_name(24), 12 * z, -204 * z, name='thing24', frames=[2, 2], scale=0.42 * z, rot=90)]
    art.states('ripp', 2, clock_case, t, children=kids,
               note='The tall clock: 1 its case door shut; 2 open, the front-door key hanging inside. clock1 is its face.')
    zc = ZS['clock']
    build_dial(art, zc)
    tc = TZ(zc)
    art.sym('clock', fr(face_shapes(tc, False), [1, 2]), [child('joy4', 0, 0, name='joy4', frames=[2, 2])], frames=2, stops='all',
            note='The clock face close up: 1 without its hand; 2 the hand fitted, turning as the needle dial joy4.')


# ---------------------------------------------------------------- the front door
G_DOOR, GL_DOOR, GD_DOOR = '#2f6b45', '#4f9a6a', '#173a25'
SWING = [0, 18, 38, 58, 78, 100, 118]     # how far the leaf has swung in, by frame, in degrees
def door_leaf(t, state):
    """The front door's leaf, its foot's middle at the origin, 136 wide and 402 tall: 1 shut, lit
    from the lamp on its right edge; 2-6 swinging in on its left hinge; 7 swung wide open against
    the wall, the snowy night in the doorway and its cold light on the boards."""
    out = night_view(t, -68, -402, 68, 0, seed=3)
    out += [ell(t, 30, -330, 14, fill=rad(t, 30, -330, 14, (0, WHITE), (1, '#dbe8ff'))), glow_disc(t, 30, -330, 50, MOON, 0.3)]
    a = SWING[state - 1]
    if state == 1:
        out += [rect(t, -68, -402, 136, 402, fill=hlin(t, -68, 68, (0, GD_DOOR), (0.5, G_DOOR), (0.88, G_DOOR), (1, GL_DOOR)), stroke=OUT, width=2.5),
                rect(t, -68, -402, 136, 402, fill=hlin(t, -68, 68, (0, BLACK, 0.42), (1, BLACK, 0.12)))]
        for (y0, h) in ((-374, 130), (-220, 90), (-112, 96)):
            out += [rrect(t, -50, y0, 100, h, 4, fill=vlin(t, y0, y0 + h, (0, '#0f2a1a'), (0.3, GD_DOOR), (1, G_DOOR)), stroke=OUT, width=1.5),
                    rrect(t, -46, y0 + 4, 92, h - 8, 3, stroke=GL_DOOR, width=1, opacity=0.5),
                    rect(t, 46, y0 + 4, 3, h - 8, fill=GL_DOOR, opacity=0.6)]
        out += [ell(t, 0, -310, 28, fill='#132238', stroke=OUT, width=2.5),
                ell(t, 0, -310, 22, fill=rad(t, -6, -318, 26, (0, '#6fa8ff'), (1, NIGHT))),
                path(t, 'M 0 -338 L 0 -282 M -28 -310 L 28 -310', stroke=TRIM, width=3),
                ell(t, 0, -310, 28, stroke=GOLD, width=2)]
        # the brass lock plate, the handle beside it
        lx, ly = LOCK[0] - DOOR[0], LOCK[1] - DOOR[1]
        out += [rrect(t, lx - 9, ly - 22, 18, 44, 4, fill=lin(t, lx - 9, ly - 22, lx + 9, ly + 22, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                ell(t, lx, ly - 6, 3.5, fill=OUT), poly(t, [lx - 1.5, ly - 6, lx + 1.5, ly - 6, lx + 2.5, ly + 6, lx - 2.5, ly + 6], fill=OUT),
                ell(t, lx, ly + 34, 7, fill=GOLD, stroke=OUT, width=2),
                rect(t, 64, ly - 3, 4, 6, fill=SILVER, stroke=OUT, width=1)]
        out += holly_sprig(t, 0, -244, 1.1)
        return out
    # the night's cold light comes in over the threshold as the door opens
    open_ = min(1.0, a / 90)
    out += [path(t, f'M -68 0 L 68 0 L {P(96 + 40 * open_, 60)} L {P(-60 - 20 * open_, 60)} Z', fill=MOON, opacity=0.12 + 0.14 * open_),
            path(t, 'M -68 0 L 68 0 L 60 -8 L -60 -8 Z', fill=SNOW, opacity=0.6 * open_)]
    # the leaf, swung in on its left hinge: past square to the wall it folds back beside the
    # doorway, its inside face towards us
    out += door_open(t, -68, -402, 0, 136, a, hlin(t, -68, 68, (0, GD_DOOR), (0.6, G_DOOR), (1, GL_DOOR)),
                     hlin(t, -140, -68, (0, GL_DOOR), (1, G_DOOR)), side=-1, thick=7)
    if a > 90:  # its knob on the free edge, the brass of its lock plate beside it
        (fx, ft), (_, fb) = door_points(-68, -402, 0, 136, a, side=-1)[1:3]
        ky = ft + (fb - ft) * ((LOCK[1] - DOOR[1] + 402) / 402)
        kx = fx + 10
        out += [rrect(t, kx - 4, ky - 20, 8, 40, 3, fill=lin(t, kx - 4, ky - 20, kx + 4, ky + 20, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5),
                ell(t, kx, ky + 32, 5, 7, fill=GOLD, stroke=OUT, width=1.5)]
    return out


def build_door(art):
    z = ZS['door1']
    art.states('door1', 7, door_leaf, TZ(z), note='The front door: 1 shut; 2-6 swinging in on its hinge; 7 swung wide open on the snowy night.')
    zl = ZS['door']
    tl = TZ(zl)

    def lock(tt, s):
        """The lock about its keyhole: the plate on the door's face, the strike plate on the jamb,
        and the bolt that crosses from the door's edge into it (drawn back on frame 5)."""
        edge = DOOR[0] + 68 - LOCK[0]          # the leaf's free edge, from the keyhole
        jamb = DOOR[0] + 72 - LOCK[0]          # where the frame's trim begins
        out = [rrect(tt, jamb + 1, -16, 10, 32, 2, fill=lin(tt, jamb, -16, jamb + 10, 16, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.5),
               rrect(tt, jamb + 3, -5, 6, 10, 1, fill='#2a1a0a'),
               ell(tt, jamb + 6, -12, 1, fill=GOLDD), ell(tt, jamb + 6, 12, 1, fill=GOLDD)]
        if s < 5:
            out += [rect(tt, edge - 1, -4, jamb + 8 - edge, 8, fill=vlin(tt, -4, 4, (0, '#eef3f6'), (0.5, SILVER), (1, SILVERD)), stroke=OUT, width=1.2),
                    rect(tt, edge - 1, 2, jamb + 8 - edge, 2, fill=BLACK, opacity=0.25)]
        else:
            out += [rect(tt, edge - 1.5, -4.5, 2, 9, fill='#1a0d05', stroke=OUT, width=0.8)]
        out += [rrect(tt, -9, -22, 18, 44, 4, fill=lin(tt, -9, -22, 9, 22, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                ell(tt, -7, -18, 1.3, fill=GOLDD), ell(tt, 7, 18, 1.3, fill=GOLDD)]
        if s == 1:
            out += [ell(tt, 0, -6, 3.5, fill=OUT), poly(tt, [-1.5, -6, 1.5, -6, 2.5, 6, -2.5, 6], fill=OUT)]
        else:
            a = [0, 0, 45, 90, 90][s - 1]
            kt = tt.sub(0, -2)
            key = draw_item(24, T(kt.ox, kt.oy, kt.k * 0.34))
            out += [ell(tt, 0, -4, 4, fill=OUT)]
            out += [dict(sh) for sh in key] if a == 0 else []
            if a:
                out += [ell(tt, 0, -2, 6, fill=GOLD, stroke=OUT, width=1.5),
                        path(tt, f'M 0 -2 L {P(*pt_on(0, -2, 10, 180 - a))}', stroke=GOLDD, width=3)]
        return out
    art.states('door', 5, lock, tl, note='The lock of the front door: 1 its keyhole, the bolt across into the jamb; 2 the key in; '
                                        '3-4 turning; 5 the bolt drawn back into the door\'s edge.')


# ---------------------------------------------------------------- the boxes and their locks
TB, TBL, TBD = '#b3262d', '#e0524f', '#6a1016'
WHEELS = [(-26 + i * 10.6 + 4.5, -23) for i in range(5)]     # the toy box's number windows, their middles
TILES = [(-19 + i * 10 + 4, -22) for i in range(4)]         # the green box's tiles, their middles


def box_wheel(t, f):
    """One number window on the toy box's front, as a far view of its wheel: it shows the number f."""
    return [rrect(t, -4.5, -6.5, 9, 13, 1.5, fill=vlin(t, -6.5, 6.5, (0, '#33466e'), (0.5, '#1c2f5a'), (1, '#0e1a36')), stroke=OUT, width=0.9),
            text(t, 0, 2.6, str(f), 6.4, GOLDL)]


def toy_box(t, state):
    """The toy box on the bench, its foot at the origin, 88 wide: 1 shut, the five number windows
    of its lock on its front (clips of their own, showing its wheels); 2 its lid swung up on its
    back edge, its inside in shade, the purple present standing in it, the windows on the code."""
    out = soft_contact(t, 3, 0, 52, 6, strength=0.55)
    if state == 2:
        out += lid_open(t, -44, 44, -48, 12, 104, hlin(t, -44, 44, (0, TBD), (0.6, TB), (1, TBL)), '#7a141a', thick=5)
        out += mouth(t, -44, 44, -48, 12, '#4a0c10', lip=TBL)
    out += banded(t, -44, -48, 88, 48, TBL, TB, TBD, r=4)
    out += [rect(t, -44, -10, 88, 5, fill=hlin(t, -44, 44, (0, GOLDD), (0.7, GOLDL), (1, GOLD)), stroke=OUT, width=1.5)]
    for sx in (-1, 1):
        out += [poly(t, star_pts(sx * 36, -20, 5, 2.2), fill=GOLDL, stroke=OUT, width=0.8)]
    out += [rrect(t, -29, -32, 58, 18, 3, fill=lin(t, -29, -32, 29, -14, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
    if state == 1:
        out += [rrect(t, -47, -66, 94, 20, 4, fill=hlin(t, -47, 47, (0, TBD), (0.2, TB), (0.7, TB), (0.9, TBL), (1, TBL)), stroke=OUT, width=2.5),
                rect(t, -47, -52, 94, 4, fill=GOLD, stroke=OUT, width=1.2),
                rect(t, -44, -46, 88, 5, fill=BLACK, opacity=0.3)]
    else:
        for (x, y), n in zip(WHEELS, JOY2_CODE):
            out += box_wheel(t.sub(x, y), n)
    return out


def toy_box_rim(t):
    """The open toy box's near wall at its top, over what stands in it."""
    return [rect(t, -44, -48, 88, 9, fill=hlin(t, -44, 44, (0, TBD), (0.14, TB), (0.72, TB), (0.9, TBL), (1, TBL))),
            path(t, 'M -44 -39 L -44 -48 L 44 -48 L 44 -39', stroke=OUT, width=2.5)]


GB, GBL, GBD = '#2f8f57', '#63c487', '#135030'


def box_tile(t, f):
    """One tile on the green box's front, as a far view of its lock: it shows symbol f."""
    return [rrect(t, -4, -5.5, 8, 11, 1.5, fill=vlin(t, -5.5, 5.5, (0, '#fffdf4'), (1, CREAMD)), stroke=OUT, width=0.8)] + \
        symbol_shapes(t, SYMBOLS[f], 2.8)


def green_box(t, state):
    """The green box on the wall shelf, its foot at the origin, 64 wide: 1 shut, the four tiles of
    its lock on its front (clips of their own); 2 its lid swung up on its back edge, a battery
    standing inside, the tiles on the code."""
    out = soft_contact(t, 0, 0, 34, 4, strength=0.55)
    if state == 2:
        out += lid_open(t, -32, 32, -40, 10, 104, hlin(t, -32, 32, (0, GBD), (0.6, GB), (1, GBL)), '#1c6b40', thick=4)
        out += mouth(t, -32, 32, -40, 10, '#0b3a20', lip=GBL)
    out += banded(t, -32, -40, 64, 40, GBL, GB, GBD, r=4)
    out += [rrect(t, -22, -30, 44, 16, 3, fill=lin(t, -22, -30, 22, -14, (0, SILVER), (1, SILVERD)), stroke=OUT, width=1.8)]
    if state == 1:
        out += [rrect(t, -34, -52, 68, 14, 3, fill=hlin(t, -34, 34, (0, GBD), (0.25, GB), (0.75, GB), (1, GBL)), stroke=OUT, width=2.2),
                ell(t, 0, -45, 5, 2, fill=GOLD, stroke=OUT, width=1),
                rect(t, -31, -38, 62, 4, fill=BLACK, opacity=0.3)]
    else:
        for (x, y), f in zip(TILES, JOY3_CODE):
            out += box_tile(t.sub(x, y), f)
    return out


def green_box_rim(t):
    return [rect(t, -32, -40, 64, 8, fill=hlin(t, -32, 32, (0, GBD), (0.14, GB), (0.72, GB), (0.9, GBL), (1, GBL))),
            path(t, 'M -32 -32 L -32 -40 L 32 -40 L 32 -32', stroke=OUT, width=2.5)]


def build_boxes(art):
    z = ZS['box']
    t = TZ(z)
    art.sym('l2BoxWheel', [s for f in range(1, 27) for s in fr(box_wheel(t, f), f)], frames=26, stops='all',
            note="A number window of the toy box, as the room sees its lock's wheel: frame n shows n.")
    art.sym('l2ToyBoxRim', toy_box_rim(t), note="The open toy box's near wall, over the present in it.")
    present = resting(art, 'l2PresentInBox', 12, 0.5 * z, shadow=(10 * z, 15 * z))
    kids = [child('l2BoxWheel', x * z, y * z, name=f's{k}', frames=[1, 1]) for k, (x, y) in enumerate(WHEELS, 1)]
    kids += [child(present, 0, -56 * z, name='thing12', frames=[2, 2]), child('l2ToyBoxRim', 0, 0, frames=[2, 2])]
    art.states('box', 2, toy_box, t, children=kids,
               note='The toy box: 1 shut by its five-cell lock, s1..s5 its windows (frame n shows n); 2 open, the purple '
                    'present standing in it.')
    zg = ZS['gbox']
    tg = TZ(zg)
    art.sym('l2BoxTile', [s for f in range(1, 5) for s in fr(box_tile(tg, f), f)], frames=4, stops='all',
            note="A tile of the green box, as the room sees its lock: 1 berries, 2 snowflake, 3 holly, 4 star.")
    art.sym('l2GreenBoxRim', green_box_rim(tg), note="The open green box's near wall, over the battery in it.")
    battery = resting(art, 'l2BatteryInBox', 16, 0.36 * zg, rot=10, shadow=(9 * zg, 9 * zg))
    kids = [child('l2BoxTile', x * zg, y * zg, name=f's{k}', frames=[1, 1]) for k, (x, y) in enumerate(TILES, 1)]
    kids += [child(battery, 0, -47 * zg, name='thingss17', frames=[2, 2]), child('l2GreenBoxRim', 0, 0, frames=[2, 2])]
    art.states('gbox', 2, green_box, tg, children=kids,
               note='The green box: 1 shut by its four-cell lock, s1..s4 its tiles (frame n shows symbol n); 2 open, a battery '
                    'standing in it.')


def number_cell(f, w=64, h=108):
    """A number wheel of the five-cell lock, a drum turned edge-on to us: frame f shows the number f
    in its middle; a small arrow in its upper third points up, one in its lower third down (a
    touch on the upper part counts on, on the lower part counts back)."""
    out = [rrect(I, -w / 2, -h / 2 + 4, w, h, 12, fill=BLACK, opacity=0.3),
           rrect(I, -w / 2, -h / 2, w, h, 12, fill=lin(I, 0, -h / 2, 0, h / 2, (0, '#0e1a36'), (0.3, '#2c4270'), (0.5, '#3a5488'),
                                                         (0.7, '#2c4270'), (1, '#0e1a36')), stroke=OUT, width=2.5),
           rect(I, -w / 2 + 3, -h / 6, w - 6, 2, fill=WHITE, opacity=0.12),
           rect(I, -w / 2 + 3, h / 6, w - 6, 2, fill=BLACK, opacity=0.3),
           poly(I, [-9, -h / 2 + 22, 9, -h / 2 + 22, 0, -h / 2 + 12], fill=GOLDL, opacity=0.55),
           poly(I, [-9, h / 2 - 22, 9, h / 2 - 22, 0, h / 2 - 12], fill=GOLDL, opacity=0.55),
           text(I, 0, 15, str(f), 40, GOLDL)]
    return out


SYMBOLS = {1: 'berry', 2: 'flake', 3: 'holly', 4: 'star'}


def symbol_shapes(t, name, s):
    if name == 'berry':
        return [ball(t, -s * 0.3, s * 0.15, s * 0.42, '#ff7b7b', BERRY, BERRYD, width=2), ball(t, s * 0.32, s * 0.2, s * 0.42, '#ff7b7b', BERRY, BERRYD, width=2),
                ball(t, 0, -s * 0.35, s * 0.42, '#ff7b7b', BERRY, BERRYD, width=2)]
    if name == 'flake':
        return [path(t, flake_d(s), stroke='#123f80', width=6), path(t, flake_d(s), stroke='#4f9bf0', width=3.2)]
    if name == 'holly':
        return [path(t, leaf_d(0, s * 0.1, s * 1.1, 200), fill=HOLLY, stroke=OUT, width=2), path(t, leaf_d(0, s * 0.1, s * 1.1, -20), fill=HOLLY, stroke=OUT, width=2)]
    return [poly(t, star_pts(0, 0, s, s * 0.44), fill=lin(t, -s, -s, s, s, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]


def symbol_cell(f, w=66, h=66):
    return [rrect(I, -w / 2, -h / 2 + 3, w, h, 10, fill=BLACK, opacity=0.3),
            rrect(I, -w / 2, -h / 2, w, h, 10, fill=vlin(I, -h / 2, h / 2, (0, '#fffdf4'), (1, CREAMD)), stroke=OUT, width=2.5)] + \
        symbol_shapes(I, SYMBOLS[f], 22)


def build_locks(art):
    sh = []
    for f in range(1, 27):
        sh += fr(number_cell(f), f)
    art.sym('l2NumberCell', sh, frames=26, stops='all', note='A wheel of the toy box lock: frame n shows the number n; its lower third is marked to count back.')
    sh = []
    for f in range(1, 5):
        sh += fr(symbol_cell(f), f)
    art.sym('l2SymbolCell', sh, frames=4, stops='all', note='A tile of the green box lock: 1 berries, 2 snowflake, 3 holly, 4 star.')
    plate = [rrect(I, -200, -72, 400, 150, 18, fill=BLACK, opacity=0.3),
             rrect(I, -200, -78, 400, 150, 18, fill=lin(I, -200, -78, 200, 72, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=3),
             rrect(I, -190, -68, 380, 130, 12, fill='#3b1f10')]
    art.sym('joy2', plate, [child('l2NumberCell', (k - 3) * 74, -4, name=f's{k}') for k in range(1, 6)], stops='all',
            note='The toy box lock: five number wheels s1..s5.')
    plate = [rrect(I, -168, -56, 336, 112, 16, fill=BLACK, opacity=0.3),
             rrect(I, -168, -60, 336, 112, 16, fill=lin(I, -168, -60, 168, 52, (0, SILVER), (1, SILVERD)), stroke=OUT, width=3),
             rrect(I, -158, -50, 316, 92, 10, fill='#1d3b2a')]
    art.sym('joy3', plate, [child('l2SymbolCell', (k - 2.5) * 76, -4, name=f's{k}') for k in range(1, 5)], stops='all',
            note='The green box lock: four symbol tiles s1..s4.')


# ---------------------------------------------------------------- the capsule machine
SLOT = (0, -104)   # the coin slot, from the machine's foot
TRAY = (0, -52)


MR, MRL, MRD = '#c62f3a', '#ef6b72', '#6e1119'


def machine_shapes(t, state):
    """The capsule machine, standing out from the wall, its foot at the origin: 1-3 still; 4 the
    crank turned and a capsule dropping; 5 lower; 6 the capsule in the tray. Lit from the lamp on
    its left, its far side in shade."""
    out = floor_shadow(t, 0, 0, 42, strength=0.6, room_x=MACHINE[0])
    out += banded(t, -34, -30, 68, 30, '#78909c', '#37474f', '#1c262b', r=4, side=-1)
    out += banded(t, -38, -140, 76, 112, MRL, MR, MRD, r=8, side=-1)
    out += [rrect(t, -38, -140, 76, 112, 8, fill=hlin(t, -38, 38, (0, BLACK, 0), (0.5, BLACK, 0.05), (1, BLACK, 0.3))),
            rect(t, -36, -34, 72, 6, fill=BLACK, opacity=0.3)]
    sx, sy = SLOT
    out += [rrect(t, sx - 14, sy - 14, 28, 28, 4, fill=lin(t, sx - 14, sy - 14, sx + 14, sy + 14, (0, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=2),
            rrect(t, sx - 2, sy - 9, 4, 18, 1.5, fill=OUT)]
    ca = 0 if state < 4 else (60 if state == 4 else 120)
    cx, cy = sx + 26, sy
    out += [ell(t, cx, cy, 7, fill=SILVER, stroke=OUT, width=1.5),
            path(t, f'M {P(cx, cy)} L {P(*pt_on(cx, cy, 12, -90 + ca))}', stroke=OUT, width=4),
            ball(t, *pt_on(cx, cy, 12, -90 + ca), 3.5, '#fff8e1', GOLD, GOLDD, width=1)]
    tx, ty = TRAY
    out += [rrect(t, tx - 21, ty - 16, 42, 32, 6, fill=vlin(t, ty - 16, ty + 16, (0, '#050202'), (1, '#2a0f12')), stroke=OUT, width=2)]
    if state in (4, 5):
        y = ty - (8 if state == 4 else 0)
        out += [ell(t, tx, y, 9, fill=lin(t, tx - 9, y - 9, tx + 9, y + 9, (0, '#d6ecff'), (0.5, '#4a90d9'), (1, BERRY)), stroke=OUT, width=1.5)]
    # the globe of capsules on top
    gx, gy = 0, -182
    out += [rect(t, -20, -148, 40, 10, fill=hlin(t, -20, 20, (0, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=2)]
    caps = [(-22, -160), (-6, -158), (10, -160), (24, -164), (-16, -176), (2, -174), (18, -180), (-8, -192), (10, -196), (-22, -194)]
    cols = ['#4a90d9', '#ffb300', '#e53950', '#7cc47f', '#b085f5']
    for i, (x, y) in enumerate(caps):
        out.append(ball(t, x, y, 8, WHITE, cols[i % 5], OUT, width=1.2))
    out += [ell(t, gx, gy, 42, fill=rad(t, gx - 14, gy - 16, 48, (0, WHITE, 0.55), (0.6, '#cfe8ff', 0.18), (1, '#9cc2e0', 0.35)), stroke=OUT, width=2.5),
            ell(t, gx, gy, 42, fill=hlin(t, gx - 42, gx + 42, (0, BLACK, 0), (0.6, BLACK, 0), (1, BLACK, 0.25))),
            path(t, f'M {P(gx - 30, gy - 10)} Q {P(gx - 24, gy - 32)} {P(gx - 4, gy - 36)}', stroke=WHITE, width=3, opacity=0.8),
            ell(t, gx - 20, gy - 22, 5, 3, fill=WHITE, opacity=0.7),
            rrect(t, -12, -230, 24, 8, 3, fill=hlin(t, -12, 12, (0, MRL), (1, MRD)), stroke=OUT, width=2)]
    return out


def tray_lip(t):
    """The lip of the machine's tray, over what lies in it."""
    tx, ty = TRAY
    return [path(t, f'M {P(tx - 22, ty + 8)} L {P(tx + 22, ty + 8)} L {P(tx + 22, ty + 14)} Q {P(tx, ty + 24)} {P(tx - 22, ty + 14)} Z',
                 fill=vlin(t, ty + 8, ty + 22, (0, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=1.5)]


def coin_slot(t, state):
    """The coin slot close up, its middle at the origin: 1 empty; 2 the coin going in; 3 gone."""
    out = [rrect(t, -14, -14, 28, 28, 4, fill=lin(t, -14, -14, 14, 14, (0, SILVER), (1, SILVERD)), stroke=OUT, width=2),
           rrect(t, -2, -9, 4, 18, 1.5, fill=OUT)]
    if state == 2:
        out += draw_item(13, T(t.ox, t.oy - 6 * t.k, t.k * 0.22))
        out += [rect(t, -3, -2, 6, 12, fill=lin(t, -14, -14, 14, 14, (0, SILVER), (1, SILVERD)))]
    if state == 3:
        out += [poly(t, star_pts(0, -14, 4, 1.5), fill=GOLDL, opacity=0.9)]
    return out


def build_machine(art):
    z = ZS['ggg']
    art.sym('l2TrayLip', tray_lip(TZ(z)), note="The lip of the capsule machine's tray.")
    capsule = resting(art, 'l2CapsuleInTray', 14, 0.46 * z, shadow=(10 * z, 11 * z))
    art.states('ggg', 6, machine_shapes, TZ(z),
               children=[child(capsule, TRAY[0] * z, (TRAY[1] - 1) * z, name='thing14', frames=[6, 6]), child('l2TrayLip', 0, 0)],
               note='The capsule machine: 1-3 still; 4 the crank turned, a capsule dropping; 5 lower; 6 in the tray.')
    art.states('pink', 3, coin_slot, TZ(ZS['pink']), note='The coin slot close up: 1 empty; 2 the coin going in; 3 gone in.')


def build_tall_props(art):
    build_clock(art)
    build_door(art)
    build_boxes(art)
    build_locks(art)
    build_machine(art)
