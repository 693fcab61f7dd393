"""The drum, the tree (with its present and its close-up for decorating) and the toy robot: each
drawn about its anchor in room units times its own close-up's zoom, one look per frame, lit from
the lamp over the bench and throwing its shadow away from it."""
from kit import *

from .items import draw_item, item_name
from .layout import *
from .light import banded, floor_shadow, lit_side
from .rest import resting
from kit.opened import cavity, door_open, lid_open, mouth

# the zoom each prop is drawn at: the zoom of its own close-up
ZS = {'drum': 2.8, 'tree': 1.25, 'treeclose': 2.1, 'green': 2.6}

RED, REDL, REDD = '#d33a2c', '#f26b5b', '#7d1410'


def drum_shell(t, room_x):
    """The drum's shell and its hoops, its foot at the origin, lit on the side facing the lamp."""
    side = lit_side(room_x)
    stops = [(0, REDD), (0.2, RED), (0.62, REDL), (0.8, RED), (1, REDD)] if side > 0 else \
        [(0, REDD), (0.2, RED), (0.38, REDL), (0.8, RED), (1, REDD)]
    out = [rect(t, -40, -78, 80, 72, fill=hlin(t, -40, 40, stops), stroke=OUT, width=2.5),
           ell(t, 0, -6, 40, 8, fill=REDD, stroke=OUT, width=2.5)]
    zz = 'M -40 -68 ' + ' '.join(f'L {-40 + 10 * i} {-68 if i % 2 == 0 else -16}' for i in range(1, 9))
    out += [path(t, zz, stroke=GOLDL, width=2.5),
            rect(t, -42, -18, 84, 8, fill=hlin(t, -42, 42, (0, GOLDD), (0.6, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, -40, -60, 80, 50, fill=vlin(t, -60, -10, (0, BLACK, 0), (1, BLACK, 0.18)))]
    return out


def drum_front(t):
    """The drum's near rim and top hoop, drawn over what sits in the open drum."""
    d = 'M -40 -78 Q 0 -60 40 -78 L 40 -60 L -40 -60 Z'
    return [path(t, d, fill=hlin(t, -40, 40, (0, REDD), (0.2, RED), (0.62, REDL), (0.8, RED), (1, REDD)), stroke=OUT, width=2.5),
            path(t, 'M -42 -79 Q 0 -61 42 -79 L 42 -71 Q 0 -53 -42 -71 Z', fill=hlin(t, -42, 42, (0, GOLDD), (0.6, GOLDL), (1, GOLDD)),
                 stroke=OUT, width=2)]


def drum_shapes(t, state):
    """The toy drum, its foot at the origin: 1 still, 2-5 the stick beats it, its skin shaking,
    6 the skin sprung open, hinged at the back of the rim, on a tin inside."""
    out = floor_shadow(t, 0, 0, 48, strength=0.55, room_x=DRUM[0])
    out += drum_shell(t, DRUM[0])
    if state < 6:
        sk = [0, 0, 2.5, -1.5, 2, -1][state - 1]
        out += [ell(t, 0, -78, 40, 9 + sk, fill=rad(t, 8, -80, 44, (0, '#fffdf6'), (0.7, '#f1e6cf'), (1, '#d9c8a8')), stroke=OUT, width=2.5),
                rect(t, -42, -74, 84, 8, fill=hlin(t, -42, 42, (0, GOLDD), (0.6, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
        if state > 1:
            a = [0, 0, -30, -8, -34, -12][state - 1]
            st = t.sub(14, -86)
            out += [path(st, f'M 0 0 L {P(*pt_on(0, 0, 44, a - 150))}', stroke=OUT, width=6),
                    path(st, f'M 0 0 L {P(*pt_on(0, 0, 44, a - 150))}', stroke=WOODL, width=3.5),
                    ball(t.sub(14, -86), 0, 0, 6, '#ff6b6b', BERRY, BERRYD, width=1.5)]
            for i in range(3):
                out.append(path(t, f'M {P(-30 + i * 22, -98 - i % 2 * 4)} Q {P(-26 + i * 22, -104)} {P(-22 + i * 22, -98 - i % 2 * 4)}',
                                stroke=GOLDL, width=2, opacity=0.8))
    else:
        # the skin stands up behind the rim, its underside in shade; the drum's inside is dark
        out += [path(t, 'M -38 -84 C -42 -104 -30 -124 0 -126 C 30 -124 42 -104 38 -84 Z',
                     fill=vlin(t, -126, -84, (0, '#efe2c6'), (0.6, '#d6c4a0'), (1, '#a8946a')), stroke=OUT, width=2.5),
                path(t, 'M -34 -88 C -36 -104 -26 -118 0 -120 C 26 -118 36 -104 34 -88', stroke=GOLDD, width=2.5, opacity=0.8),
                ell(t, 0, -78, 40, 9, fill=vlin(t, -87, -69, (0, '#1c0604'), (1, '#4a130d')), stroke=OUT, width=2.5)]
    return out


def build_drum(art):
    z = ZS['drum']
    t = TZ(z)
    art.sym('l2DrumRim', drum_front(t), note="The open drum's near rim, over the tin inside it.")
    tin = resting(art, 'l2TinInDrum', 2, 1.5, shadow=(20 * z, 26 * z))
    kids = [child(tin, 0, -80 * z, name='thing2', frames=[6, 6]), child('l2DrumRim', 0, 0, frames=[6, 6])]
    art.states('drum', 6, drum_shapes, t, children=kids,
               note='The drum: 1 still; 2-5 the drumstick beats it; 6 its skin sprung open on the tin of hooks, which sits in it.')


# ---------------------------------------------------------------- the tree

SPOTS = [(0, -338), (-34, -262), (30, -222), (-40, -180), (38, -142)]  # s1..s5 about the tub's foot: star on top
SPOT_ITEM = [3, 5, 7, 6, 4]                                             # what goes where (items)
LIGHTS = [(-20, -290), (22, -270), (-46, -210), (8, -190), (50, -168), (-18, -132), (-58, -102), (24, -96), (60, -86)]


def tree_body(t, lit, frames=None):
    """The fir in its tub, about the tub's foot; lit: its lights glow."""
    out = floor_shadow(t, 0, 0, 60, strength=0.5, room_x=TREE[0], frames=frames)
    out += [path(t, 'M -34 0 L -40 -44 L 40 -44 L 34 0 Z', fill=hlin(t, -40, 40, (0, OAKL), (0.3, '#b07a48'), (0.7, OAKD), (1, OAKDD)),
                 stroke=OUT, width=2.5, frames=frames),
            path(t, 'M -36 -20 L 36 -20 M -35 -8 L 35 -8', stroke=OAKDD, width=1.5, opacity=0.5, frames=frames),
            rect(t, -42, -50, 84, 8, fill=hlin(t, -42, 42, (0, GOLDL), (0.4, GOLD), (1, GOLDD)), stroke=OUT, width=2, frames=frames),
            ell(t, 0, -50, 40, 4, fill='#3b2414', stroke=OUT, width=1.5, frames=frames),
            rect(t, -7, -64, 14, 16, fill=hlin(t, -7, 7, (0, WOODL), (1, WOODD)), stroke=OUT, width=2, frames=frames)]
    tiers = [(-64, 80, -150), (-130, 66, -222), (-196, 52, -290), (-262, 36, -350)]
    for base, half, tip in tiers:
        d = f'M {P(-half, base)} Q {P(-half * 0.5, base + 10)} {P(0, base + 4)} Q {P(half * 0.5, base + 10)} {P(half, base)} L {P(0, tip)} Z'
        out.append(path(t, d, fill=lin(t, -half, tip, half, base, (0, '#5cc070'), (0.45, '#2e7d32'), (1, '#103a15')), stroke=OUT,
                        width=2.5, frames=frames))
        out.append(path(t, f'M {P(-half * 0.7, base - 6)} Q {P(-half * 0.2, base - 2)} {P(0, base - 4)}', stroke='#7ccf80', width=2,
                        opacity=0.55, frames=frames))
        # the shaded underside of the tier above
        out.append(path(t, f'M {P(-half * 0.55, base - (base - tip) * 0.28)} Q {P(0, base - (base - tip) * 0.2)} {P(half * 0.6, base - (base - tip) * 0.3)}',
                        stroke='#0c2e10', width=3, opacity=0.35, frames=frames))
    # a chain of lights across the tiers
    out.append(path(t, 'M -52 -92 Q 0 -74 62 -100 M -44 -160 Q 0 -142 52 -168 M -34 -228 Q 0 -212 40 -236 M -22 -290 Q 0 -280 24 -298',
                    stroke=GOLDD, width=1.5, opacity=0.8, frames=frames))
    for i, (x, y) in enumerate(LIGHTS):
        c = (GOLDL, '#ff8a80', ICE)[i % 3]
        if lit:
            out.append(glow_disc(t, x, y, 16, c, 0.75, frames=frames))
        out.append(ell(t, x, y, 4, fill=c if lit else '#6d6d6d', stroke=OUT, width=1, frames=frames))
    if lit:
        out.append(glow_disc(t, 0, -200, 150, GOLDL, 0.16, frames=frames))
    return out


PRESENT_AT = (PRESENT[0] - TREE[0], PRESENT[1] - TREE[1])   # the present about the tree's foot
PG, PGD, PGL = '#2f9e57', '#145a2e', '#5cc47e'


def present_shapes(t, state, frames=None):
    """The green present in front of the tree, its foot at the origin: 1 wrapped; 2 and 3 open,
    its lid hinged at the back and standing up, its inside in shade."""
    out = floor_shadow(t, 0, 0, 36, strength=0.55, room_x=PRESENT[0], frames=frames)
    if state == 1:
        out += banded(t, -30, -40, 60, 40, PGL, PG, PGD, r=3, side=-1, frames=frames)
        out += [rect(t, -5, -40, 10, 40, fill=hlin(t, -5, 5, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=1.5, frames=frames),
                rrect(t, -33, -52, 66, 14, 3, fill=hlin(t, -33, 33, (0, PGL), (0.3, PG), (1, PGD)), stroke=OUT, width=2.5, frames=frames),
                rect(t, -31, -38, 62, 4, fill=BLACK, opacity=0.3, frames=frames),
                rect(t, -5, -52, 10, 14, fill=hlin(t, -5, 5, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=1.5, frames=frames)]
        for sx in (-1, 1):
            out.append(path(t, f'M 0 -52 C {sx * 16} -70 {sx * 24} -56 {sx * 6} -52 Z', fill='#e53935', stroke=OUT, width=2, frames=frames))
        return out
    # the lid, swung up on its back edge: its plain inside faces us, in shade; the open top
    out += lid_open(t, -30, 30, -40, 10, 104, hlin(t, -30, 30, (0, PGD), (0.6, PG), (1, PGL)), '#1d6b3a', thick=5, frames=frames)
    out += mouth(t, -30, 30, -40, 10, '#0b2a16', lip=PGL, frames=frames)
    out += banded(t, -30, -40, 60, 40, PGL, PG, PGD, r=3, side=-1, frames=frames)
    out += [rect(t, -5, -40, 10, 40, fill=hlin(t, -5, 5, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=1.5, frames=frames)]
    # the bow, untied, lies against the box
    out += [path(t, 'M 30 -2 C 42 -10 46 2 36 4 Z', fill='#e53935', stroke=OUT, width=1.8, frames=frames),
            path(t, 'M 30 -2 C 24 -12 14 -6 22 0 Z', fill='#c62828', stroke=OUT, width=1.8, frames=frames)]
    return out


def present_front(t):
    """The open present's near wall, over what stands in it."""
    return [rect(t, -30, -40, 60, 9, fill=hlin(t, -30, 30, (0, PGL), (0.1, PGL), (0.28, PG), (0.86, PG), (1, PGD))),
            rect(t, -5, -40, 10, 9, fill=hlin(t, -5, 5, (0, '#ef5350'), (1, BERRYD))),
            path(t, 'M -30 -31 L -30 -40 L 30 -40 L 30 -31 M -5 -40 L -5 -31 M 5 -40 L 5 -31', stroke=OUT, width=2.5)]


# where items 8 and 9 stand in the open present, about its foot
CARDBOX_IN = (-11, -47, 0.5, -6)
HAND_IN = (15, -52, 0.42, 22)


def present_contents(art, t, z):
    """The clips of the open present: items 8 and 9 in it and its near wall over them, placed in
    the units of t (a drawing at zoom z)."""
    box = resting(art, 'l2CardBoxIn', 8, CARDBOX_IN[2] * z, CARDBOX_IN[3], shadow=(10 * z, 14 * z))
    hand = resting(art, 'l2HandIn', 9, HAND_IN[2] * z, HAND_IN[3], shadow=(14 * z, 7 * z))
    return [(box, t.p(CARDBOX_IN[0], CARDBOX_IN[1]), 'thing8'), (hand, t.p(HAND_IN[0], HAND_IN[1]), 'thing9')]


def build_tree(art):
    z = ZS['tree']
    t = TZ(z)
    tp = t.sub(*PRESENT_AT)
    art.sym('l2PresentRim', present_front(TZ(z)), note="The open present's near wall, over what stands in it.")
    sh = []
    for f in (1, 2, 3):
        sh += tree_body(t, lit=f > 1, frames=f)
        sh += present_shapes(tp, 1 if f == 1 else 2, frames=f)
    kids = [child('l2Ornament%d' % k, SPOTS[k - 1][0] * z, SPOTS[k - 1][1] * z, name=f's{k}', scale=z / 2.1) for k in range(1, 6)]
    for sym, (x, y), name in present_contents(art, tp, z):
        kids.append(child(sym, x, y, name=name, frames=[2, 2]))
    px, py = tp.p(0, 0)
    kids += [child('l2PresentRim', px, py, frames=[2, 3]),
             child('l2HotSpot', px - 32 * z, py - 84 * z, name='rr', frames=[2, 2], sx=0.64 * z, sy=0.84 * z)]
    art.sym('tree', sh, kids, frames=3, stops='all',
            note='The tree: 1 dark, its present wrapped; 2 finished and lit, the present open with the card box and the '
                 'clock hand (rr leads to its close-up); 3 the present emptied. s1..s5 its decorations.')


def build_decorations(art):
    """One spot of the tree for each decoration: 1 a bare hook where it goes, its shape a faint ghost;
    2 the decoration on. Drawn at the decorating close-up's zoom."""
    z = ZS['treeclose']
    for k, n in enumerate(SPOT_ITEM, 1):
        s = 0.5 if n == 3 else 0.42
        item = draw_item(n, T(0, 0, s * z))
        art.sym(f'l2Deco{k}', fr([path(I, 'M 0 -34 Q 6 -34 6 -28', stroke=GOLD, width=2, opacity=0.8)] + ghost(item, 0.28), 1) +
                fr(item, 2), frames=2, stops='all', note=f'A spot on the tree close up: 1 empty, the faint shape of item {n}; 2 item {n} hung there.')
        art.sym(f'l2Ornament{k}', fr(item, 2), frames=2, stops='all', note=f'A decoration of the tree: 1 not there, 2 item {n} hung.')


def build_treeclose(art):
    z = ZS['treeclose']
    t = TZ(z)
    kids = []
    for k in range(1, 6):
        x, y = SPOTS[k - 1][0] * z, SPOTS[k - 1][1] * z
        kids.append(child(f'l2Deco{k}', x, y, name=f's{k}'))
        kids.append(child('l2HotSpot', x - 40, y - 40, name=f'hitstobj{k + 1}', sx=0.8, sy=0.8))
    art.sym('treeclose', tree_body(t, lit=False), kids,
            note='The tree close up for decorating: five spots s1..s5, each with its target hitstobj2..hitstobj6.')


# ---------------------------------------------------------------- the robot
RG, RGL, RGD = '#3aa866', '#7fdc9e', '#1a5c36'
GEM_SHELF = [(20, -16, -89), (21, 0, -89), (22, 16, -89), (23, -8, -59), (25, 8, -59)]   # item, x, y in the open chest


def robot_shapes(t, state):
    """The tin robot standing on the seat, its foot at the origin: 1 its chest shut, 2 its chest
    door swung open on its hinge, two shelves inside, the five gems on them. Its base holds four
    battery places, a lamp over each (s1..s4, clips of their own)."""
    out = soft_contact(t, 4, 0, 50, 7, strength=0.55)
    out += banded(t, -44, -40, 88, 40, RGL, RG, RGD, r=6, side=1)
    out += [rrect(t, -36, -32, 72, 22, 3, fill='#1d3b2a', stroke=OUT, width=2)]
    for i in range(4):
        out.append(rrect(t, -32 + i * 17, -30, 13, 18, 2, fill='#0f2418', stroke='#5f8f70', width=1))
    for sx in (-1, 1):
        out += [rrect(t, sx * 40 - 8, -100, 16, 46, 7, fill=hlin(t, sx * 40 - 8, sx * 40 + 8, (0, RGD), (0.6, RG), (1, RGL) if sx > 0 else (1, RG)),
                      stroke=OUT, width=2.5),
                ell(t, sx * 40, -52, 9, 6, fill=hlin(t, sx * 40 - 9, sx * 40 + 9, (0, SILVERD), (1, '#eef3f6')), stroke=OUT, width=2)]
    out += banded(t, -34, -112, 68, 72, RGL, RG, RGD, r=6, side=1)
    if state == 1:
        out += [rrect(t, -26, -104, 52, 56, 4, fill=lin(t, -26, -104, 26, -48, (0, '#3f9e66'), (0.7, '#55c07f'), (1, '#24774a')), stroke=OUT, width=2),
                ell(t, 20, -76, 3, fill=GOLD, stroke=OUT, width=1),
                path(t, 'M -26 -96 L -30 -96 M -26 -58 L -30 -58', stroke=SILVERD, width=3)]
    else:
        out += cavity(t, -26, -104, 26, -48, '#12331f', depth=6)
        out += [# two shelves, their edges lit
                rect(t, -24, -80, 48, 3, fill=hlin(t, -24, 24, (0, GOLDD), (0.7, GOLDL), (1, GOLD)), stroke=OUT, width=0.8),
                rect(t, -24, -77, 48, 3, fill=BLACK, opacity=0.35),
                rect(t, -24, -51, 48, 3, fill=hlin(t, -24, 24, (0, GOLDD), (0.7, GOLDL), (1, GOLD)), stroke=OUT, width=0.8)]
        # the door, swung out on its left hinge, its inside towards us
        out += door_open(t, -26, -104, -48, 52, 118, '#55c07f', '#1c5c38', side=-1, thick=3)
    out += [rrect(t, -10, -122, 20, 12, 3, fill=hlin(t, -10, 10, (0, SILVERD), (1, '#eef3f6')), stroke=OUT, width=2)]
    out += banded(t, -26, -160, 52, 40, RGL, RG, RGD, r=8, side=1)
    out += [rrect(t, -18, -150, 36, 16, 6, fill='#10261a', stroke=OUT, width=2),
            glow_disc(t, -8, -142, 9, GOLDL, 0.5), glow_disc(t, 8, -142, 9, GOLDL, 0.5),
            ell(t, -8, -142, 4.5, fill=GOLDL), ell(t, 8, -142, 4.5, fill=GOLDL),
            path(t, 'M 0 -160 L 0 -176', stroke=OUT, width=2.5), ball(t, 0, -178, 5, '#ff8a80', BERRY, BERRYD, width=1.5)]
    return out


def battery_in_slot(t, frames=None):
    """A battery standing in one of the robot's battery places, its middle at the origin."""
    return [rrect(t, -5.5, -7.5, 11, 15, 2, fill=hlin(t, -5.5, 5.5, (0, '#2e9e4f'), (0.3, '#7bd88f'), (0.6, '#2e9e4f'), (1, '#165c2c')),
                  stroke=OUT, width=2, frames=frames),
            rect(t, -2, -8.8, 4, 1.6, fill=SILVER, stroke=OUT, width=1, frames=frames),
            rect(t, -5.5, 3, 11, 4.5, fill=OUT, opacity=0.35, frames=frames),
            path(t, 'M -2 -3 L 2 -3 M 0 -5 L 0 -1', stroke=WHITE, width=1.2, frames=frames)]


def build_robot(art):
    z = ZS['green']
    t = TZ(z)
    # a lamp over each battery place: 1 dark, the place empty; 2 lit, a battery in its place
    lamp_off = [ell(t, 0, 0, 2.7, fill='#2b3b30', stroke=OUT, width=1.5)]
    lamp_on = [glow_disc(t, 0, 0, 7, GOLDL, 0.85), ell(t, 0, 0, 2.7, fill=rad(t, 0, 0, 2.7, (0, WHITE), (1, GOLD)), stroke=OUT, width=1.5)]
    art.sym('l2ChestLamp', fr(lamp_off, 1) + fr(lamp_on + battery_in_slot(t.sub(0, 14)), 2), frames=2, stops='all',
            note='A lamp on the robot and the battery place under it: 1 dark and empty; 2 lit, a battery in the place.')
    kids = [child('l2ChestLamp', (-25.5 + 17 * (k - 1)) * z, -35 * z, name=f's{k}') for k in range(1, 5)]
    for n, x, y in GEM_SHELF:
        gem = resting(art, f'l2GemIn{n}', n, 0.34 * z, shadow=(9 * z, 8 * z))
        kids.append(child(gem, x * z, y * z, name=f'thing{n}', frames=[2, 2]))
    art.states('green', 2, robot_shapes, t, children=kids,
               note='The tin robot: 1 its chest shut; 2 open, five gems on its shelves. s1..s4 its lamps, lit (and a battery '
                    'in the place under it) for each battery put in.')


def build_floor_props(art):
    build_drum(art)
    build_decorations(art)
    build_tree(art)
    build_treeclose(art)
    build_robot(art)
