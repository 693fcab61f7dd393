"""The clock's face and the needle dial that the clock hand turns into: eleven sockets round the
rim (five engraved with the gems, six plain), five lamps, the hand as the needle."""
import math

from kit import *

from .items_b import GEMS, gem_symbol

R_FACE = 36               # the face's radius in room units
SLOTS = 11
# which socket (counted clockwise from the top) holds which zone; zones 1-5 take the gems in the
# order the group panel shows them
ZONE_SLOT = {1: 3, 2: 8, 3: 5, 4: 10, 5: 1, 6: 0, 7: 2, 8: 4, 9: 6, 10: 7, 11: 9}
ZONE_GEM = {1: 20, 2: 21, 3: 22, 4: 23, 5: 25}
NEEDLE_OFFSET = 100       # the hand's drawing points 100 degrees anticlockwise of the pointer


SOCKET = 0.18             # a socket's radius, as a share of the face's: about 64 stage pixels across close up


def LAMP_AT(k, r):
    """Where lamp k (0-4) of the dial sits on a face of radius r: a row across its lower middle."""
    return -r * 0.3 + k * r * 0.15, r * 0.3


def slot_angle(slot):
    return -90 + slot * 360.0 / SLOTS


def face_shapes(t, with_hand):
    """The face about its centre, R_FACE units across in t: rim, sockets, lamps' seats; with_hand
    draws the small hand pointing up, as the case shows it."""
    r = R_FACE
    out = [ell(t, 0, 0, r + 5, fill=lin(t, -r, -r, r, r, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=2.5),
           ell(t, 0, 0, r, fill=rad(t, 0, 0, r, (0, '#fffdf4'), (0.8, CREAM), (1, CREAMD), focus=(-r * 0.3, -r * 0.3)), stroke=OUT, width=1.5),
           ell(t, 0, 0, r * 0.55, stroke=GOLDD, width=1, opacity=0.5)]
    for zone, slot in ZONE_SLOT.items():
        x, y = pt_on(0, 0, r * 0.8, slot_angle(slot))
        # a socket sunk in the face: its far rim in shade, its near rim lit
        out += [ell(t, x, y, r * SOCKET, fill=rad(t, x, y, r * SOCKET, (0, '#5a3a1c'), (0.75, '#3a2410'), (1, '#1e1208'),
                                                   focus=(x + r * 0.04, y + r * 0.05)), stroke=GOLDD, width=1.4),
                ell(t, x, y, r * SOCKET, stroke=OUT, width=0.8)]
        if zone in ZONE_GEM:
            shape, base, light, dark = GEMS[ZONE_GEM[zone]]
            out += gem_symbol(t.sub(x, y), shape, base, light, dark, r * 0.125, outline=False)
        else:
            out.append(ell(t, x, y, r * 0.04, fill=GOLD, opacity=0.7))
    for k in range(5):
        out.append(ell(t, *LAMP_AT(k, r), r * 0.07, fill='#2a1a0c', stroke=OUT, width=1))
    out.append(ell(t, 0, 0, r * 0.08, fill=GOLDD, stroke=OUT, width=1))
    if with_hand:
        out += hand_shapes(t, r * 0.8)
    return out


def hand_shapes(t, length, hit=False):
    """The clock hand pointing straight up from the pivot at the origin, length units long; with
    hit, the dial's needle: a grip wide enough for a finger along the whole hand and a knurled
    knob near its tip to take it by."""
    L = length
    out = []
    if hit:
        out.append(poly(t, [-L * 0.24, L * 0.12, L * 0.24, L * 0.12, L * 0.24, -L * 1.02, -L * 0.24, -L * 1.02], fill=BLACK, opacity=0))
    out += outlined(t, f'M 0 {r2(L * 0.12)} L 0 {r2(-L * 0.78)}', GOLD, max(1.5, L * 0.04))
    out += [poly(t, [0, -L, L * 0.1, -L * 0.74, 0, -L * 0.8, -L * 0.1, -L * 0.74], fill=lin(t, -L * 0.1, -L, L * 0.1, -L * 0.74,
                                                                                              (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            path(t, f'M {P(-L * 0.07, -L * 0.4)} Q {P(0, -L * 0.52)} {P(L * 0.07, -L * 0.4)} Q {P(0, -L * 0.32)} {P(-L * 0.07, -L * 0.4)} Z',
                 fill=GOLDL, stroke=OUT, width=1.5),
            ell(t, 0, 0, L * 0.1, fill=GOLD, stroke=OUT, width=2), ell(t, 0, 0, L * 0.04, fill=OUT)]
    if hit:
        ky, kr = -L * 0.6, L * 0.11
        out += [ell(t, 1.5, ky + 3, kr, fill=BLACK, opacity=0.3),
                ell(t, 0, ky, kr, fill=rad(t, 0, ky, kr, (0, '#fff3b0'), (0.6, GOLD), (1, GOLDD), focus=(-kr * 0.35, ky - kr * 0.4)),
                    stroke=OUT, width=2.5)]
        for i in range(12):
            a = i * 30
            x0, y0 = pt_on(0, ky, kr * 0.7, a)
            x1, y1 = pt_on(0, ky, kr * 0.95, a)
            out.append(path(t, f'M {P(x0, y0)} L {P(x1, y1)}', stroke=GOLDD, width=1.5))
        out.append(ell(t, 0, ky, kr * 0.38, fill=GOLDL, stroke=OUT, width=1.2))
    return out


def build_dial(art, z):
    """joy4 at zoom z (the clock's close-up): zones under, lamps, and the needle on top."""
    r = R_FACE * z * 0.8
    art.sym('l2DialZone', [hitbox(I, -34, -34, 68, 68)], note='A zone of the dial, a socket 68 across: what the needle tip is held against.')
    art.sym('l2DialLamp', [ell(I, 0, 0, 11, fill=rad(I, 0, 0, 11, (0, '#ffe9a8'), (0.45, '#e0a030'), (1, '#8a5410'), focus=(-3.5, -4)),
                               stroke=OUT, width=2),
                           ell(I, -3.5, -4, 3, 2, fill=WHITE, opacity=0.7)],
            note='A lamp of the dial, an amber bulb; lit, it glows warm round it.')
    art.sym('l2HandUp', hand_shapes(I, r, hit=True), note='The clock hand drawn pointing up.')
    tip = pt_on(0, 0, r, -NEEDLE_OFFSET)
    art.sym('l2NeedleTip', [ell(I, 0, 0, 13, fill=BLACK, opacity=0)], note="The needle's tip, held against the zones.")
    art.sym('l2Needle', [], [child('l2HandUp', 0, 0, rot=90 - NEEDLE_OFFSET), child('l2NeedleTip', tip[0], tip[1], name='kit1')],
            note='The needle: the hand drawn pointing at -100 degrees, its tip kit1 there, so that turning it by the '
                 "pointer's angle plus 100 points it at the pointer.")
    kids = []
    for zone, slot in ZONE_SLOT.items():
        x, y = pt_on(0, 0, r, slot_angle(slot))
        kids.append(child('l2DialZone', x, y, name=f'hit{zone}'))
    for k in range(1, 6):
        kids.append(child('l2DialLamp', *LAMP_AT(k - 1, R_FACE * z), name=f's{k}', scale=z / 5))
    kids.append(child('l2Needle', 0, 0, name='smallneedle1'))
    art.sym('joy4', [], kids, note='The needle dial: zones hit1..hit11 round the rim, lamps s1..s5, the needle smallneedle1.')
