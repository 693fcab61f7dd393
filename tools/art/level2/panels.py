"""The inspection panels that open over the room: a frame with its close button and, for six of
them, the item's clip with its own frames and controls; item 11's card (the code of the toy box)
and the five gems together (the order of the dial) are pictures."""
import math

from kit import *

from .dial import ZONE_GEM
from .items import draw_item, frame_of, item_name
from .items_a import present_front, present_step
from .items_b import GEMS, capsule_front, capsule_open, gem_symbol
from .rest import resting
from kit.opened import lid_aside
from .layout import JOY2_CODE, JOY3_CODE
from .props_tall import SYMBOLS, symbol_shapes

PANELS = ('panel2', 'panel8', 'panel10', 'panel11', 'panel12', 'panel14', 'panel15', 'panel22')


def panel_frame():
    return [rrect(I, -334, -318, 668, 486, 26, fill=BLACK, opacity=0.35),
            rrect(I, -334, -324, 668, 486, 26, fill=vlin(I, -324, 162, (0, '#8a4a2a'), (1, '#5b301a')), stroke=OUT, width=3),
            rrect(I, -320, -310, 640, 458, 18, fill=vlin(I, -310, 148, (0, '#fff8e8'), (1, CREAMD)), stroke=OUT, width=2),
            rrect(I, -310, -300, 620, 438, 14, stroke=GOLD, width=2),
            glow_disc(I, 0, -110, 300, WHITE, 0.35),
            hitbox(I, -334, -324, 668, 486)] + holly_sprig(T(-300, -290), 0, 0, 1.4) + holly_sprig(T(300, 126), 0, 0, 1.4)


def close(name):
    return child('l2CloseButton', 286, -278, name=name)


def table_top(y=80):
    """The little cloth the item lies on inside the panel."""
    return [ell(I, 0, y, 230, 26, fill='#c9b58a', opacity=0.5), ell(I, 0, y - 4, 200, 18, fill='#e9d9b4', opacity=0.6)]


def item_frames(n, frames, scale, y=-70):
    """Item n's looks as a clip's frames, drawn large: frame f of the clip shows the item's look
    looks[f - 1]."""
    out = []
    for f, look in enumerate(frames, 1):
        out += fr(frame_of(draw_item(n, T(0, y, scale)), look), f)
    return out


def lying_hook(x, y, k=3.6):
    """A gold tree hook lying on its side on the cloth, with its shadow."""
    t = T(x, y, k)
    return soft_contact(t, 2, 5, 12, 2.5, strength=0.5) + outlined(t, 'M -12 2 L 4 2 Q 10 2 10 -3 Q 10 -8 5 -8', GOLD, 2.2)


def tin_clip():
    """The tin of hooks in its panel: 1 shut; 2-4 the lid turning off; 5 open, the lid set down
    leaning on the tin's side, four hooks standing in it; 6 a hook lifted out and laid on the
    cloth, three left in the tin."""
    tt = T(-40, -30, 3.6)
    sh = table_top(80)
    sh += soft_contact(tt, 0, 28, 34, 6, strength=0.5)
    for f in range(1, 5):
        sh += fr(frame_of(draw_item(2, tt), f), f)
    for f, hooks in ((5, 4), (6, 3)):
        sh += fr(lid_aside(I, 196, 96, 100, lin(I, 96, 40, 296, 100, (0, GOLDL), (1, GOLD)), GOLDD) + tin_open_shapes(tt, hooks), f)
    sh += fr(lying_hook(-230, 72), 6)
    return sh


def tin_open_shapes(t, hooks):
    from .items_a import tin_open
    return tin_open(t, hooks)


def open_card_box(x0, y0, w, h):
    """The card box open, seen from above: its wooden rim, its dark inside, and its lid swung up on
    the back edge, a sliver of its inside showing behind."""
    return [path(I, f'M {P(x0 + 10, y0)} L {P(x0 + 24, y0 - 30)} L {P(x0 + w - 24, y0 - 30)} L {P(x0 + w - 10, y0)} Z',
                 fill=vlin(I, y0 - 30, y0, (0, '#c48a55'), (1, '#6b4220')), stroke=OUT, width=2.5),
            path(I, f'M {P(x0 + 30, y0 - 24)} L {P(x0 + w - 30, y0 - 24)}', stroke=CREAM, width=3, opacity=0.6),
            rrect(I, x0 + 6, y0 + 14, w, h, 20, fill=BLACK, opacity=0.3),
            body(I, x0, y0, w, h, 20, '#c48a55', WOOD2, WOODD),
            rrect(I, x0 + 14, y0 + 14, w - 28, h - 28, 12, fill=vlin(I, y0 + 14, y0 + h - 14, (0, '#1e0e06'), (1, '#3b1f10'))),
            rect(I, x0 + 14, y0 + 14, w - 28, 14, fill=BLACK, opacity=0.35)]


def envelope_pocket():
    """The front of the open envelope, over the lower part of the card in it."""
    t = T(0, -40, 5.2)
    return [path(t, 'M -32 -12 L -32 22 L 32 22 L 32 -12 L 0 6 Z', fill=vlin(t, -12, 22, (0, '#fffaf0'), (1, CREAMD)), stroke=OUT, width=2.5),
            path(t, 'M -32 22 L 0 2 L 32 22', stroke=CREAMD, width=2)]


def build_panel_clips(art):
    hs = lambda x, y, w, h, name, frames=None: child('l2HotSpot', x, y, name=name, sx=w / 100, sy=h / 100, frames=frames)
    # the tin of hooks
    art.sym('obj2', tin_clip(), [hs(-200, -140, 280, 120, 'pp', [1, 1]), hs(-160, -130, 240, 110, 'yy', [5, 5])], frames=6, stops='all',
            note='The tin of hooks: 1 shut (pp turns its lid); 2-4 the lid coming off; 5 open, the lid set down against it (yy lifts '
                 'a hook); 6 a hook lifted out onto the cloth, one hook fewer in the tin.')
    # the card box: 1 shut (bb lifts its lid); 2 open on the memory match; 3 the cards as it ended, the envelope beside it
    big = T(0, -60, 5.2)
    sh = fr(table_top(110) + soft_contact(big, 0, 26, 36, 5, strength=0.5) + frame_of(draw_item(8, big), 1), 1)
    sh += fr(table_top(160) + open_card_box(-196, -276, 392, 426), 2)
    sh += fr(table_top(120) + open_card_box(-262, -240, 324, 344), 3)
    kids = [hs(-170, -170, 340, 130, 'bb', [1, 1]), child('joy1', 0, -70, name='joy1', frames=[2, 2])]
    for k in range(1, 17):
        i, j = (k - 1) // 4, (k - 1) % 4
        kids.append(child('l2Card', -219 + 79 * j, -188 + 78 * i, name=f's{k}', frames=[3, 3], scale=0.74))
    envelope = resting(art, 'l2EnvelopeOut', 10, 1.5, rot=-8, shadow=(36, 60))
    kids.append(child(envelope, 196, 18, name='thing10', frames=[3, 3]))
    art.sym('obj8', sh, kids, frames=3, stops='all',
            note='The card box: 1 shut (bb opens it); 2 open, the memory match joy1 in it; 3 the cards s1..s16 lying in it as the '
                 'match ended, the envelope thing10 beside it on the cloth.')
    # the envelope: 1 sealed (ll breaks the seal); 2 open, the card standing in it
    sh = table_top(110) + soft_contact(T(0, -40, 5.2), 0, 23, 34, 4, strength=0.5) + item_frames(10, [1, 2], 5.2, -40)
    art.sym('l2EnvelopePocket', envelope_pocket(), note="The open envelope's front, over the card in it.")
    art.sym('obj10', sh, [hs(-60, -110, 120, 110, 'll', [1, 1]),
                          child(item_name(11), 0, -132, name='thing11', frames=[2, 2], scale=2.6),
                          child('l2EnvelopePocket', 0, 0, frames=[2, 2])], frames=2, stops='all',
            note='The envelope: 1 sealed (ll opens it); 2 open, the card thing11 standing in it.')
    # the present: 1 wrapped (bel pulls the ribbon); 2-5 the lid comes up on its back edge; 6 open, the coin standing in it
    pt = T(0, -40, 5.2)
    sh = table_top(110) + soft_contact(pt, 2, 30, 34, 5, strength=0.5)
    for f in range(1, 7):
        sh += fr(present_step(pt, f, coin=False, frames=None), f)
    art.sym('l2PresentWall', present_front(pt), note="The open present's near wall, over the coin in it.")
    art.sym('obj12', sh, [hs(-90, -230, 180, 120, 'bel', [1, 1]),
                          child(item_name(13), 0, -116, name='thing13', frames=[6, 6], scale=1.8),
                          child('l2PresentWall', 0, 0, frames=[6, 6])], frames=6, stops='all',
            note='The present: 1 wrapped (bel pulls its ribbon); 2-5 its lid coming up on its back edge; 6 open, the coin thing13 '
                 'standing in it.')
    # the capsule: 1 shut (kl twists it open); 2 open on its hinge, the folded star and a battery in its cup
    ct = T(0, -50, 5.0)
    sh = table_top(110) + soft_contact(ct, 0, 32, 30, 5, strength=0.5) + fr(frame_of(draw_item(14, ct), 1), 1) + fr(capsule_open(ct), 2)
    art.sym('l2CapsuleWall', capsule_front(ct), note="The open capsule's near wall, over what lies in it.")
    art.sym('obj14', sh, [hs(-130, -200, 260, 280, 'kl', [1, 1]),
                          child(item_name(15), -46, -12, name='thing15', frames=[2, 2], scale=1.5, rot=-10),
                          child(item_name(16), 56, -10, name='thingss16', frames=[2, 2], scale=1.3, rot=14),
                          child('l2CapsuleWall', 0, 0, frames=[2, 2])], frames=2, stops='all',
            note='The capsule: 1 shut (kl opens it); 2 open on its hinge, the folded star thing15 and the battery thingss16 in its cup.')
    # the folded star: 1 folded (kop opens it); 2 flat, four symbols in a row: the green box's tiles
    sh = table_top(110) + fr(soft_contact(T(0, -70, 5.0), 0, 30, 30, 4, strength=0.4) + frame_of(draw_item(15, T(0, -70, 5.0)), 1), 1)
    flat = [rrect(I, -244, -222, 500, 300, 10, fill=BLACK, opacity=0.18),
            rrect(I, -250, -230, 500, 300, 10, fill=vlin(I, -230, 70, (0, WHITE), (1, '#e3e9f0')), stroke=OUT, width=3),
            path(I, 'M -250 -80 L 250 -80 M 0 -230 L 0 70 M -250 -230 L 250 70 M 250 -230 L -250 70', stroke='#c3cfdc', width=1.5)]
    for i, f in enumerate(JOY3_CODE):
        x = -165 + i * 110
        flat += [rrect(I, x - 44, -124, 88, 88, 12, fill='#fffdf4', stroke=OUT, width=2.5)] + symbol_shapes(T(x, -80), SYMBOLS[f], 30)
    sh += fr(flat, 2)
    art.sym('obj15', sh, [hs(-120, -190, 240, 240, 'kop', [1, 1])], frames=2, stops='all',
            note='The folded star: 1 folded (kop opens it); 2 flat, showing the green box lock\'s tiles in order.')


def card11():
    """Item 11's card close up: five number wheels' numbers, the toy box lock's code."""
    out = [rrect(I, -260, -230, 520, 320, 14, fill=BLACK, opacity=0.2),
           rrect(I, -264, -236, 520, 320, 14, fill=vlin(I, -236, 84, (0, '#fffdf5'), (1, CREAMD)), stroke=OUT, width=3),
           rrect(I, -250, -222, 492, 292, 10, stroke=GOLD, width=2)]
    out += holly_sprig(T(200, -190), 0, 0, 1.5) + holly_sprig(T(-220, 40), 0, 0, 1.2)
    for i, n in enumerate(JOY2_CODE):
        x = -200 + i * 96
        out += [rrect(I, x - 40, -134, 80, 100, 12, fill=lin(I, 0, -134, 0, -34, (0, '#33466e'), (1, '#0e1a36')), stroke=OUT, width=2.5),
                text(I, x, -64, str(n), 52, GOLDL)]
    return out


def gems_together():
    """The five gems of the robot laid in the sockets of a little clock face, each where the clock's
    dial has its socket, numbered in the order the dial wants them, a dotted line from each to the
    next and the hand pointing at the first."""
    from .dial import SLOTS, ZONE_SLOT, slot_angle
    cx, cy, R = 0, -90, 160
    out = [rrect(I, -300, -292, 600, 418, 18, fill=vlin(I, -292, 126, (0, '#2a1438'), (1, '#140a1c')), stroke=OUT, width=3),
           glow_disc(I, cx, cy, 260, '#ffe6a0', 0.18),
           ell(I, cx + 4, cy + 8, R + 10, fill=BLACK, opacity=0.35),
           ell(I, cx, cy, R + 10, fill=lin(I, cx - R, cy - R, cx + R, cy + R, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=3),
           ell(I, cx, cy, R, fill=rad(I, cx, cy, R, (0, '#fffdf4'), (0.8, CREAM), (1, CREAMD), focus=(cx - R * 0.3, cy - R * 0.3)), stroke=OUT, width=2)]
    rs = R * 0.8
    at = {z: pt_on(cx, cy, rs, slot_angle(slot)) for z, slot in ZONE_SLOT.items()}
    for z, (x, y) in at.items():
        out.append(ell(I, x, y, 26, fill='#3a2410', stroke=GOLDD, width=1.5))
        if z not in ZONE_GEM:
            out.append(ell(I, x, y, 5, fill=GOLD, opacity=0.7))
    # the way from one gem to the next
    for k in range(1, 5):
        (x0, y0), (x1, y1) = at[k], at[k + 1]
        n = int(math.hypot(x1 - x0, y1 - y0) / 16)
        for i in range(2, n - 1):
            u = i / n
            out.append(ell(I, x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, 3.2, fill=GOLDD, opacity=0.85))
    # the hand, pointing at the first gem
    ax, ay = at[1]
    ang = math.degrees(math.atan2(ay - cy, ax - cx))
    tip = pt_on(cx, cy, rs - 34, ang)
    out += outlined(I, f'M {P(cx, cy)} L {P(*tip)}', GOLD, 6)
    out += [poly(I, [*pt_on(cx, cy, rs - 22, ang), *pt_on(*tip, 12, ang + 90), *pt_on(*tip, 12, ang - 90)], fill=GOLDL, stroke=OUT, width=2),
            ell(I, cx, cy, 12, fill=GOLD, stroke=OUT, width=2)]
    for k in range(1, 6):
        x, y = at[k]
        shape, base, light, dark = GEMS[ZONE_GEM[k]]
        out += [glow_disc(I, x, y, 46, light, 0.35), ell(I, x, y, 28, fill=lin(I, x - 28, y - 28, x + 28, y + 28, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
                ell(I, x, y, 22, fill='#3a2410')]
        out += gem_symbol(T(x, y), shape, base, light, dark, 17)
        bx, by = pt_on(cx, cy, R + 34, math.degrees(math.atan2(y - cy, x - cx)))
        out += [ell(I, bx, by, 19, fill=CREAM, stroke=OUT, width=2.5), text(I, bx, by + 10, str(k), 28, OUT)]
    return out


def build_panels(art):
    build_panel_clips(art)
    contents = {'panel2': [child('obj2', 0, 0, name='obj2')], 'panel8': [child('obj8', 0, 0, name='obj8')],
                'panel10': [child('obj10', 0, 0, name='obj10')], 'panel12': [child('obj12', 0, 0, name='obj12')],
                'panel14': [child('obj14', 0, 0, name='obj14')], 'panel15': [child('obj15', 0, 0, name='obj15')]}
    pictures = {'panel11': card11(), 'panel22': gems_together()}
    notes = {'panel2': 'The tin of hooks (item 2).', 'panel8': 'The card box (item 8) and its memory match.',
             'panel10': 'The envelope (item 10).', 'panel11': "Item 11's card: the numbers of the toy box lock.",
             'panel12': 'The present (item 12).', 'panel14': 'The capsule (item 14).', 'panel15': 'The folded star (item 15).',
             'panel22': 'The five gems together (items 20, 21, 22, 23, 25), numbered in the order the dial wants them.'}
    for p in PANELS:
        n = p[5:]
        art.sym(p, panel_frame() + pictures.get(p, []), contents.get(p, []) + [close(f'close{n}')], note=notes[p])
