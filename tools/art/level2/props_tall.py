"""The tall clock and its face, the front door and its lock, the toy box, the green box and the
capsule machine with its coin slot: each about its anchor in room units times its own close-up's
zoom, one look per frame; and the two locks' cells."""
from kit import *

from .dial import R_FACE, build_dial, face_shapes
from .items import draw_item, item_name
from .layout import *

ZS = {'ripp': 2.1, 'clock': 5.0, 'door1': 1.34, 'door': 5.0, 'box': 4.0, 'gbox': 4.5, 'ggg': 2.0, 'pink': 5.0}
MAHOG, MAHOGL, MAHOGD = '#6b2c1c', '#9a4a30', '#3e160c'


# ---------------------------------------------------------------- the clock
def clock_case(t, state):
    """The tall clock, its foot at the origin, its face (a clip of its own) at (0, -330):
    1 its case door shut, 2 open, the key hanging inside."""
    out = soft_contact(t, 0, 0, 56, 7)
    out += [body(t, -44, -70, 88, 70, 4, MAHOGL, MAHOG, MAHOGD),
            rect(t, -48, -74, 96, 8, fill=vlin(t, -74, -66, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, -34, -262, 68, 190, fill=hlin(t, -34, 34, (0, MAHOGD), (0.3, MAHOGL), (0.7, MAHOG), (1, MAHOGD)), stroke=OUT, width=2.5),
            body(t, -46, -392, 92, 132, 6, MAHOGL, MAHOG, MAHOGD),
            path(t, 'M -50 -392 Q 0 -420 50 -392 Z', fill=MAHOG, stroke=OUT, width=2.5),
            ell(t, 0, -412, 6, fill=GOLD, stroke=OUT, width=1.5),
            ell(t, 0, -330, R_FACE + 8, fill='#2a0f08', stroke=OUT, width=2)]
    # the pendulum's window in the case door
    if state == 1:
        out += [rrect(t, -24, -240, 48, 150, 6, fill=hlin(t, -24, 24, (0, MAHOG), (0.4, MAHOGL), (1, MAHOGD)), stroke=OUT, width=2.5),
                rrect(t, -16, -226, 32, 100, 12, fill='#1b0b05', stroke=GOLDD, width=2),
                path(t, 'M 0 -226 L 0 -150', stroke=GOLD, width=2), ball(t, 0, -146, 12, GOLDL, GOLD, GOLDD, width=2),
                rrect(t, -16, -226, 32, 100, 12, fill=lin(t, -16, -226, 16, -126, (0, WHITE, 0.2), (1, WHITE, 0))),
                ell(t, 18, -164, 3, fill=GOLD, stroke=OUT, width=1)]
    else:
        out += [rrect(t, -24, -240, 48, 150, 6, fill='#1b0b05', stroke=OUT, width=2.5),
                path(t, 'M 0 -226 L 0 -150', stroke=GOLD, width=2), ball(t, 0, -146, 12, GOLDL, GOLD, GOLDD, width=2),
                path(t, 'M -24 -240 L -46 -232 L -46 -98 L -24 -90 Z', fill=lin(t, -46, -240, -24, -90, (0, MAHOGD), (1, MAHOGL)),
                     stroke=OUT, width=2.5),
                path(t, 'M 12 -226 L 12 -218 Q 12 -214 8 -214', stroke=GOLD, width=2.5)]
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
def door_leaf(t, state):
    """The front door's leaf, its foot's middle at the origin, 136 wide and 402 tall: 1 shut,
    2-6 swinging in, 7 open on the snowy night."""
    out = night_view(t, -68, -402, 68, 0, seed=3)
    out += [ell(t, 30, -330, 14, fill=rad(t, 30, -330, 14, (0, WHITE), (1, '#dbe8ff'))), glow_disc(t, 30, -330, 50, MOON, 0.3)]
    if state == 7:
        out += [path(t, 'M -68 0 L -40 -120 L 40 -120 L 68 0 Z', fill=SNOW, opacity=0.5),
                glow_disc(t, 0, -60, 110, '#ffe9b0', 0.25)]
        return out
    w = 136 * [1, 0.84, 0.66, 0.48, 0.3, 0.16][state - 1]
    x0 = -68
    G, GL, GD = '#2f6b45', '#4f9a6a', '#173a25'
    out += [rect(t, x0, -402, w, 402, fill=hlin(t, x0, x0 + w, (0, GL), (0.5, G), (1, GD)), stroke=OUT, width=2.5)]
    if state == 1:
        for (y0, h) in ((-374, 130), (-220, 90), (-112, 96)):
            out += [rrect(t, -50, y0, 100, h, 4, fill=vlin(t, y0, y0 + h, (0, GD), (1, G)), stroke=OUT, width=1.5),
                    rrect(t, -46, y0 + 4, 92, h - 8, 3, stroke=GL, width=1, opacity=0.6)]
        out += [ell(t, 0, -310, 28, fill='#132238', stroke=OUT, width=2.5),
                ell(t, 0, -310, 22, fill=rad(t, -6, -318, 26, (0, '#6fa8ff'), (1, NIGHT))),
                path(t, 'M 0 -338 L 0 -282 M -28 -310 L 28 -310', stroke=TRIM, width=3),
                ell(t, 0, -310, 28, stroke=GOLD, width=2)]
        # the brass lock plate, the handle beside it
        lx, ly = LOCK[0] - DOOR[0], LOCK[1] - DOOR[1]
        out += [rrect(t, lx - 9, ly - 22, 18, 44, 4, fill=lin(t, lx - 9, ly - 22, lx + 9, ly + 22, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
                ell(t, lx, ly - 6, 3.5, fill=OUT), poly(t, [lx - 1.5, ly - 6, lx + 1.5, ly - 6, lx + 2.5, ly + 6, lx - 2.5, ly + 6], fill=OUT),
                ell(t, lx, ly + 34, 7, fill=GOLD, stroke=OUT, width=2)]
        out += holly_sprig(t, 0, -244, 1.1)
    else:
        out.append(rect(t, x0 + w - 6, -402, 6, 402, fill=BLACK, opacity=0.3))
    return out


def build_door(art):
    z = ZS['door1']
    art.states('door1', 7, door_leaf, TZ(z), note='The front door: 1 shut; 2-6 swinging in; 7 open on the snowy night.')
    zl = ZS['door']
    tl = TZ(zl)

    def lock(tt, s):
        out = [rrect(tt, -9, -22, 18, 44, 4, fill=lin(tt, -9, -22, 9, 22, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
               ell(tt, -7, -18, 1.3, fill=GOLDD), ell(tt, 7, 18, 1.3, fill=GOLDD)]
        bolt = 0 if s < 5 else -10
        out += [rect(tt, -24 + bolt, -14, 12, 5, fill=hlin(tt, -24, -12, (0, SILVERD), (1, SILVER)), stroke=OUT, width=1)]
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
    art.states('door', 5, lock, tl, note='The lock of the front door: 1 its keyhole; 2 the key in; 3-4 turning; 5 the bolt drawn back.')


# ---------------------------------------------------------------- the boxes and their locks
def toy_box(t, state):
    """The toy box on the bench, its foot at the origin, 88 wide: 1 shut, five number windows of its
    lock on its front; 2 its lid up, the purple present inside."""
    R, RL, RD = '#b3262d', '#e0524f', '#6a1016'
    out = soft_contact(t, 0, 0, 50, 5) + [body(t, -44, -48, 88, 48, 4, RL, R, RD)]
    out += [rect(t, -44, -10, 88, 5, fill=GOLD, stroke=OUT, width=1.5)]
    for sx in (-1, 1):
        out += [poly(t, star_pts(sx * 36, -20, 5, 2.2), fill=GOLDL, stroke=OUT, width=0.8)]
    out += [rrect(t, -29, -32, 58, 18, 3, fill=lin(t, -29, -32, 29, -14, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
    for i in range(5):
        out.append(rrect(t, -26 + i * 10.6, -29.5, 9, 13, 1.5, fill='#1c2f5a', stroke=OUT, width=0.8))
    if state == 1:
        out += [body(t, -47, -66, 94, 20, 4, RL, R, RD), rect(t, -47, -52, 94, 4, fill=GOLD, stroke=OUT, width=1.2)]
    else:
        out += [rect(t, -42, -48, 84, 8, fill='#2b0708'),
                path(t, 'M -47 -48 L -40 -92 L 40 -92 L 47 -48', fill=lin(t, -40, -92, 47, -48, (0, RD), (1, R)), stroke=OUT, width=2.5),
                rect(t, -40, -88, 80, 3, fill=GOLD)]
    return out


def green_box(t, state):
    """The green box on the wall shelf, its foot at the origin, 64 wide: 1 shut, four tiles of its
    lock on its front; 2 its lid up, a battery inside."""
    G, GL, GD = '#2f8f57', '#63c487', '#135030'
    out = soft_contact(t, 0, 0, 34, 4) + [body(t, -32, -40, 64, 40, 4, GL, G, GD)]
    out += [rrect(t, -22, -30, 44, 16, 3, fill=lin(t, -22, -30, 22, -14, (0, SILVER), (1, SILVERD)), stroke=OUT, width=1.8)]
    for i in range(4):
        out.append(rrect(t, -19 + i * 10, -27.5, 8, 11, 1.5, fill=CREAM, stroke=OUT, width=0.8))
    if state == 1:
        out += [body(t, -34, -52, 68, 14, 3, GL, G, GD), ell(t, 0, -45, 5, 2, fill=GOLD, stroke=OUT, width=1)]
    else:
        out += [rect(t, -30, -40, 60, 6, fill='#0a2415'),
                path(t, 'M -34 -40 L -28 -72 L 28 -72 L 34 -40', fill=lin(t, -28, -72, 34, -40, (0, GD), (1, G)), stroke=OUT, width=2.2)]
    return out


def build_boxes(art):
    z = ZS['box']
    art.states('box', 2, toy_box, TZ(z), children=[child(item_name(12), 0, -56 * z, name='thing12', frames=[2, 2], scale=0.5 * z)],
               note='The toy box: 1 shut by its five-cell lock; 2 open, the purple present inside.')
    zg = ZS['gbox']
    art.states('gbox', 2, green_box, TZ(zg), children=[child(item_name(16), 0, -46 * zg, name='thingss17', frames=[2, 2], scale=0.34 * zg, rot=-70)],
               note='The green box: 1 shut by its four-cell lock; 2 open, a battery inside.')


def number_cell(f, w=62, h=84):
    """A number wheel of the five-cell lock: frame f shows the number f."""
    return [rrect(I, -w / 2, -h / 2 + 3, w, h, 10, fill=BLACK, opacity=0.3),
            rrect(I, -w / 2, -h / 2, w, h, 10, fill=lin(I, 0, -h / 2, 0, h / 2, (0, '#33466e'), (0.5, '#1c2f5a'), (1, '#0e1a36')), stroke=OUT, width=2.5),
            rect(I, -w / 2 + 4, -4, w - 8, 2, fill=WHITE, opacity=0.12),
            text(I, 0, 17, str(f), 44, GOLDL)]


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
    art.sym('l2NumberCell', sh, frames=26, stops='all', note='A wheel of the toy box lock: frame n shows the number n.')
    sh = []
    for f in range(1, 5):
        sh += fr(symbol_cell(f), f)
    art.sym('l2SymbolCell', sh, frames=4, stops='all', note='A tile of the green box lock: 1 berries, 2 snowflake, 3 holly, 4 star.')
    plate = [rrect(I, -200, -64, 400, 128, 18, fill=BLACK, opacity=0.3),
             rrect(I, -200, -68, 400, 128, 18, fill=lin(I, -200, -68, 200, 60, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=3),
             rrect(I, -190, -58, 380, 108, 12, fill='#3b1f10')]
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


def machine_shapes(t, state):
    """The capsule machine, its foot at the origin: 1-3 still; 4 the crank turned and a capsule
    dropping; 5 lower; 6 the capsule in the tray."""
    R, RL, RD = '#c62f3a', '#ef6b72', '#6e1119'
    out = soft_contact(t, 0, 0, 44, 6)
    out += [body(t, -34, -30, 68, 30, 4, IRON, '#37474f', '#1c262b'),
            body(t, -38, -140, 76, 112, 8, RL, R, RD)]
    sx, sy = SLOT
    out += [rrect(t, sx - 14, sy - 14, 28, 28, 4, fill=lin(t, sx - 14, sy - 14, sx + 14, sy + 14, (0, SILVER), (1, SILVERD)), stroke=OUT, width=2),
            rrect(t, sx - 2, sy - 9, 4, 18, 1.5, fill=OUT)]
    ca = 0 if state < 4 else (60 if state == 4 else 120)
    cx, cy = sx + 26, sy
    out += [ell(t, cx, cy, 7, fill=SILVER, stroke=OUT, width=1.5),
            path(t, f'M {P(cx, cy)} L {P(*pt_on(cx, cy, 12, -90 + ca))}', stroke=OUT, width=4),
            ball(t, *pt_on(cx, cy, 12, -90 + ca), 3.5, '#fff8e1', GOLD, GOLDD, width=1)]
    tx, ty = TRAY
    out += [rrect(t, tx - 21, ty - 16, 42, 32, 6, fill='#1c0a0c', stroke=OUT, width=2),
            path(t, f'M {P(tx - 21, ty + 16)} Q {P(tx, ty + 24)} {P(tx + 21, ty + 16)}', fill=SILVERD, stroke=OUT, width=1.5)]
    if state in (4, 5):
        y = ty - (8 if state == 4 else 0)
        out += [ell(t, tx, y, 9, fill=lin(t, tx - 9, y - 9, tx + 9, y + 9, (0, '#d6ecff'), (0.5, '#4a90d9'), (1, BERRY)), stroke=OUT, width=1.5)]
    # the globe of capsules on top
    gx, gy = 0, -182
    out += [rect(t, -20, -148, 40, 10, fill=SILVERD, stroke=OUT, width=2)]
    caps = [(-22, -160), (-6, -158), (10, -160), (24, -164), (-16, -176), (2, -174), (18, -180), (-8, -192), (10, -196), (-22, -194)]
    cols = ['#4a90d9', '#ffb300', '#e53950', '#7cc47f', '#b085f5']
    for i, (x, y) in enumerate(caps):
        out.append(ball(t, x, y, 8, WHITE, cols[i % 5], OUT, width=1.2))
    out += [ell(t, gx, gy, 42, fill=rad(t, gx - 14, gy - 16, 48, (0, WHITE, 0.55), (0.6, '#cfe8ff', 0.18), (1, '#9cc2e0', 0.35)), stroke=OUT, width=2.5),
            path(t, f'M {P(gx - 30, gy - 10)} Q {P(gx - 24, gy - 32)} {P(gx - 4, gy - 36)}', stroke=WHITE, width=3, opacity=0.7),
            rrect(t, -12, -230, 24, 8, 3, fill=R, stroke=OUT, width=2)]
    return out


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
    art.states('ggg', 6, machine_shapes, TZ(z),
               children=[child(item_name(14), TRAY[0] * z, (TRAY[1] + 1) * z, name='thing14', frames=[6, 6], scale=0.46 * z)],
               note='The capsule machine: 1-3 still; 4 the crank turned, a capsule dropping; 5 lower; 6 in the tray.')
    art.states('pink', 3, coin_slot, TZ(ZS['pink']), note='The coin slot close up: 1 empty; 2 the coin going in; 3 gone in.')


def build_tall_props(art):
    build_clock(art)
    build_door(art)
    build_boxes(art)
    build_locks(art)
    build_machine(art)
