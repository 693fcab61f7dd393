"""The drum, the tree (with its present and its close-up for decorating) and the toy robot: each
drawn about its anchor in room units times its own close-up's zoom, one look per frame."""
from kit import *

from .items import draw_item, frame_of, item_name
from .layout import *

# the zoom each prop is drawn at: the zoom of its own close-up
ZS = {'drum': 2.8, 'tree': 1.45, 'treeclose': 2.1, 'green': 2.6}


def drum_shapes(t, state):
    """The toy drum, its foot at the origin: 1 still, 2-5 the stick beats it, its skin shaking,
    6 the skin sprung open on a tin inside."""
    out = soft_contact(t, 0, 0, 50, 7)
    red, redl, redd = '#d33a2c', '#f26b5b', '#7d1410'
    out += [rect(t, -40, -78, 80, 72, fill=hlin(t, -40, 40, (0, redd), (0.3, redl), (0.7, red), (1, redd)), stroke=OUT, width=2.5),
            ell(t, 0, -6, 40, 8, fill=redd, stroke=OUT, width=2.5)]
    zz = 'M -40 -68 ' + ' '.join(f'L {-40 + 10 * i} {-68 if i % 2 == 0 else -16}' for i in range(1, 9))
    out += [path(t, zz, stroke=GOLDL, width=2.5), rect(t, -42, -74, 84, 8, fill=vlin(t, -74, -66, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, -42, -18, 84, 8, fill=vlin(t, -18, -10, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2)]
    if state < 6:
        sk = [0, 0, 2.5, -1.5, 2, -1][state - 1]
        out += [ell(t, 0, -78, 40, 9 + sk, fill=vlin(t, -87, -69, (0, '#fffaf0'), (1, '#e6d8bd')), stroke=OUT, width=2.5)]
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
        out += [ell(t, 0, -78, 38, 8, fill='#3b120c', stroke=OUT, width=2.5),
                path(t, 'M -40 -78 C -46 -108 10 -126 34 -104 L 40 -78', fill=vlin(t, -124, -78, (0, '#fffaf0'), (1, '#d9c8a8')),
                     stroke=OUT, width=2.5),
                ell(t, 0, -80, 30, 5, fill=BLACK, opacity=0.35)]
    return out


def build_drum(art):
    z = ZS['drum']
    t = TZ(z)
    kids = [child(item_name(2), 0, -84 * z, name='thing2', frames=[6, 6], scale=0.95)]
    art.states('drum', 6, drum_shapes, t, children=kids,
               note='The drum: 1 still; 2-5 the drumstick beats it; 6 its skin sprung open on the tin of hooks.')


# ---------------------------------------------------------------- the tree

SPOTS = [(0, -338), (-34, -262), (30, -222), (-40, -180), (38, -142)]  # s1..s5 about the tub's foot: star on top
SPOT_ITEM = [3, 5, 7, 6, 4]                                             # what goes where (items)
LIGHTS = [(-20, -290), (22, -270), (-46, -210), (8, -190), (50, -168), (-18, -132), (-58, -102), (24, -96), (60, -86)]


def tree_body(t, lit, frames=None):
    """The fir in its tub, about the tub's foot; lit: its lights glow."""
    out = soft_contact(t, 0, 0, 64, 8, frames=frames)
    out += [path(t, 'M -34 0 L -40 -44 L 40 -44 L 34 0 Z', fill=hlin(t, -40, 40, (0, OAKD), (0.35, OAKL), (1, OAKDD)),
                 stroke=OUT, width=2.5, frames=frames),
            rect(t, -42, -50, 84, 8, fill=vlin(t, -50, -42, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2, frames=frames),
            rect(t, -7, -64, 14, 16, fill=WOODD, stroke=OUT, width=2, frames=frames)]
    tiers = [(-64, 80, -150), (-130, 66, -222), (-196, 52, -290), (-262, 36, -350)]
    for base, half, tip in tiers:
        d = f'M {P(-half, base)} Q {P(-half * 0.5, base + 10)} {P(0, base + 4)} Q {P(half * 0.5, base + 10)} {P(half, base)} L {P(0, tip)} Z'
        out.append(path(t, d, fill=lin(t, -half, tip, half, base, (0, '#4caf62'), (0.5, '#2e7d32'), (1, '#14451a')), stroke=OUT,
                        width=2.5, frames=frames))
        out.append(path(t, f'M {P(-half * 0.7, base - 6)} Q {P(0, base - 2)} {P(half * 0.7, base - 6)}', stroke='#66bb6a', width=2,
                        opacity=0.5, frames=frames))
    # a chain of lights across the tiers
    out.append(path(t, 'M -52 -92 Q 0 -74 62 -100 M -44 -160 Q 0 -142 52 -168 M -34 -228 Q 0 -212 40 -236 M -22 -290 Q 0 -280 24 -298',
                    stroke=GOLDD, width=1.5, opacity=0.8, frames=frames))
    for i, (x, y) in enumerate(LIGHTS):
        c = (GOLDL, '#ff8a80', ICE)[i % 3]
        if lit:
            out.append(glow_disc(t, x, y, 14, c, 0.7, frames=frames))
        out.append(ell(t, x, y, 4, fill=c if lit else '#6d6d6d', stroke=OUT, width=1, frames=frames))
    return out


def present_shapes(t, state, frames=None):
    """The green present at the tree's foot, its foot at the origin: 1 wrapped, 2 and 3 open."""
    G, GD, GL = '#2f9e57', '#145a2e', '#5cc47e'
    out = soft_contact(t, 0, 0, 36, 5, frames=frames)
    out.append(body(t, -30, -40, 60, 40, 3, GL, G, GD, frames=frames))
    if state == 1:
        out += [rect(t, -5, -40, 10, 40, fill=BERRY, stroke=OUT, width=1.5, frames=frames),
                body(t, -33, -52, 66, 14, 3, GL, G, GD, frames=frames),
                rect(t, -5, -52, 10, 14, fill=BERRY, stroke=OUT, width=1.5, frames=frames)]
        for sx in (-1, 1):
            out.append(path(t, f'M 0 -52 C {sx * 16} -70 {sx * 24} -56 {sx * 6} -52 Z', fill='#e53935', stroke=OUT, width=2, frames=frames))
    else:
        out += [rect(t, -27, -40, 54, 10, fill='#0b2a16', frames=frames),
                rect(t, -5, -30, 10, 30, fill=BERRY, stroke=OUT, width=1.5, frames=frames),
                path(t, 'M -33 -40 L -40 -78 L 26 -78 L 33 -40', fill=lin(t, -40, -78, 33, -40, (0, GD), (1, G)), stroke=OUT, width=2.5,
                     frames=frames)]
    return out


def build_tree(art):
    z = ZS['tree']
    t = TZ(z)
    px, py = (PRESENT[0] - TREE[0]) * z, (PRESENT[1] - TREE[1]) * z
    sh = []
    for f in (1, 2, 3):
        sh += tree_body(t, lit=f > 1, frames=f)
        sh += present_shapes(t.sub(PRESENT[0] - TREE[0], PRESENT[1] - TREE[1]), 1 if f == 1 else 2, frames=f)
    kids = [child('l2Ornament%d' % k, SPOTS[k - 1][0] * z, SPOTS[k - 1][1] * z, name=f's{k}', scale=z / 2.1) for k in range(1, 6)]
    kids += [child(item_name(8), px - 12 * z, py - 46 * z, name='thing8', frames=[2, 2], scale=0.5 * z, rot=-8),
             child(item_name(9), px + 16 * z, py - 50 * z, name='thing9', frames=[2, 2], scale=0.42 * z, rot=24),
             child('l2HotSpot', px - 36 * z, py - 80 * z, name='rr', frames=[2, 2], sx=0.72 * z, sy=0.8 * z)]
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


def build_present_open(art, t):
    """The open present as its close-up shows it, without the clips that hold its items."""
    return present_shapes(t, 2)


# ---------------------------------------------------------------- the robot

def robot_shapes(t, state):
    """The tin robot standing on the seat, its foot at the origin: 1 its chest shut, 2 open on a
    shelf of five gems. Its base holds four battery places, a lamp (s1..s4) over each."""
    G, GL, GD = '#3aa866', '#7fdc9e', '#1a5c36'
    out = soft_contact(t, 0, 0, 48, 6)
    out += [rrect(t, -44, -40, 88, 40, 6, fill=lin(t, -44, -40, 44, 0, (0, GL), (0.5, G), (1, GD)), stroke=OUT, width=2.5),
            rrect(t, -36, -32, 72, 22, 3, fill='#1d3b2a', stroke=OUT, width=2)]
    for i in range(4):
        out.append(rrect(t, -32 + i * 17, -30, 13, 18, 2, fill='#0f2418', stroke='#5f8f70', width=1))
    for sx in (-1, 1):
        out += [rrect(t, sx * 40 - 8, -100, 16, 46, 7, fill=hlin(t, sx * 40 - 8, sx * 40 + 8, (0, GL), (1, GD)), stroke=OUT, width=2.5),
                ell(t, sx * 40, -52, 9, 6, fill=SILVER, stroke=OUT, width=2)]
    out += [body(t, -34, -112, 68, 72, 6, GL, G, GD)]
    if state == 1:
        out += [rrect(t, -26, -104, 52, 56, 4, fill=lin(t, -26, -104, 26, -48, (0, '#55c07f'), (1, '#24774a')), stroke=OUT, width=2),
                ell(t, 20, -76, 3, fill=GOLD, stroke=OUT, width=1)]
    else:
        out += [rrect(t, -26, -104, 52, 56, 4, fill='#0e2a1a', stroke=OUT, width=2),
                rect(t, -24, -78, 48, 3, fill=GOLDD),
                path(t, 'M -26 -104 L -50 -96 L -50 -56 L -26 -48 Z', fill=lin(t, -50, -104, -26, -48, (0, '#24774a'), (1, '#55c07f')),
                     stroke=OUT, width=2)]
    out += [rrect(t, -10, -122, 20, 12, 3, fill=SILVERD, stroke=OUT, width=2),
            body(t, -26, -160, 52, 40, 8, GL, G, GD),
            rrect(t, -18, -150, 36, 16, 6, fill='#10261a', stroke=OUT, width=2),
            ell(t, -8, -142, 4.5, fill=GOLDL), ell(t, 8, -142, 4.5, fill=GOLDL),
            path(t, 'M 0 -160 L 0 -176', stroke=OUT, width=2.5), ball(t, 0, -178, 5, '#ff8a80', BERRY, BERRYD, width=1.5)]
    return out


def build_robot(art):
    z = ZS['green']
    t = TZ(z)
    art.sym('l2ChestLamp', fr([ell(I, 0, 0, 7, fill='#2b3b30', stroke=OUT, width=2)], 1) +
            fr([glow_disc(I, 0, 0, 16, GOLDL, 0.8), ell(I, 0, 0, 7, fill=rad(I, 0, 0, 7, (0, WHITE), (1, GOLD)), stroke=OUT, width=2)], 2),
            frames=2, stops='all', note='A lamp on the robot: 1 dark, 2 lit by a battery.')
    # a lamp over each battery place of its base
    kids = [child('l2ChestLamp', (-25.5 + 17 * (k - 1)) * z, -35 * z, name=f's{k}', scale=z / 2.6 * 0.6) for k in range(1, 5)]
    gems = [(20, -16, -90), (21, 0, -90), (22, 16, -90), (23, -8, -66), (25, 8, -66)]
    for n, x, y in gems:
        kids.append(child(item_name(n), x * z, y * z, name=f'thing{n}', frames=[2, 2], scale=0.34 * z))
    art.states('green', 2, robot_shapes, t, children=kids,
               note='The tin robot: 1 its chest shut; 2 open, five gems inside. s1..s4 its lamps, lit one a battery.')


def build_floor_props(art):
    build_drum(art)
    build_decorations(art)
    build_tree(art)
    build_treeclose(art)
    build_robot(art)
