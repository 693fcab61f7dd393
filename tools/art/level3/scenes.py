"""Level 3's scenes: the main view "bg1" and the close-ups. A close-up is the room seen through a
zoom: its fixed parts as the background, the pieces in view as clips showing their state (the
scene's own piece to work on, the others as pictures of themselves), then its controls."""
from kit import *

from common34 import contact, vignette_edges

from .items import draw_item
from .layout import *
from .pieces_left import clrcups_shapes, ripbox_shapes
from .pieces_mid import PLATE, cupboard_shapes, heli_body
from .props import TORCH_SCALE
from .pieces_right import STAR_ON_SHELF
from .room import HITS, room_static

# instance -> (symbol, anchor, the zoom it is drawn at, room boxes it may cover), back to front
PIECES = [
    ('escapeway', 'escapeway', DOOR, Z['escapeway'], [(38, 94, 172, 441)]),
    ('wood', 'wood', STOVE, Z['wood'], [(190, 16, 302, 441)]),
    ('ripbox', 'ripbox', RIPBOX, Z['ripbox'], [(352, 150, 440, 237)]),
    ('cupboard', 'cupboard', CUPBOARD, Z['cupboard'], [(732, 180, 880, 441)]),
    ('startree', 'startree', TREE, Z['startree'], [(520, 100, 656, 441)]),
    ('teddy', 'teddy', TEDDY, Z['teddy'], [(886, 150, 972, 241)]),
    ('balloon', 'balloon', BALLOON, Z['balloon'], [(930, 60, 1050, 290)]),
    ('soffa', 'soffa', SOFA_AT, Z['soffa'], [(844, 316, 1090, 441)]),
    ('clrcups', 'clrcups', CLRCUPS, Z['clrcups'], [(412, 284, 512, 455)]),
    ('giftbox', 'giftbox', GIFTBOX, Z['giftbox'], [(262, 320, 462, 441)]),
    ('pillow', 'pillow', PILLOW, Z['pillow'], [(636, 414, 760, 461)]),
    ('helicoptor', 'helicoptorRoom', HELI, Z['heliRoom'], [(760, 138, 852, 192), (196, 440, 330, 502)]),
]
# the scene's own piece, drawn as the clip it works through (the exit wall for "s30")
HOME = {'s1': 'pillow', 's3': 'wood', 's4': 'ripbox', 's8': 'balloon', 's15': 'cupboard', 's19': 'giftbox', 's20': 'teddy',
        's21': 'clrcups', 's25': 'startree', 's26': 'helicoptor', 's27': 'soffa', 's30': 'escapeway', 's31': 'escapeway'}
OWN_SYMBOL = {'s26': 'helicoptor', 's30': 'exitWall'}

# the controls of each close-up, in room units: (instance, x, y, w, h)
CONTROLS = {
    's3': [('hitobj1', STOVE[0] - 34, STOVE[1] - 84, 68, 52)],
    's4': [('bokk', RIPBOX[0] - 24, RIPBOX[1] - 32, 48, 24)],
    's8': [('hitobj2', BALLOON[0] - 44, BALLOON[1] - 24, 56, 72)],
    's15': [('hita', CUPBOARD[0] + PLATE[0], CUPBOARD[1] + PLATE[1], PLATE[2], PLATE[3])],
    's19': [('hitobj3', GIFTBOX[0] - 44, GIFTBOX[1] - 104, 88, 60)],
    's20': [('hitobj4', TEDDY[0] - 20, TEDDY[1] - 34, 40, 30)],
    's21': [('hita1', CLRCUPS[0] - 34, CLRCUPS[1] - 74, 68, 64)],
    's25': [('hitobj5', TREE[0] - 30, TREE[1] - 358, 60, 60)],
    's26': [('hitobj6', HELI[0] - 12, HELI[1] - 32, 30, 26)],
    's27': [('hitobj7', SOFA_AT[0] - 90, SOFA_AT[1] - 40, 180, 40)],
    's30': [('hita3', DOOR[0] - 60, DOOR[1] - 340, 120, 330)],
    's31': [('hitobj8', DOOR[0] + 20, DOOR[1] - 196, 34, 72)],
}


def view_box(fx, fy, z):
    return fx - 548 / z, fy - 270 / z, fx + 548 / z, fy + 388 / z


def meets(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def hot(name, x, y, w, h, t):
    X, Y = t.p(x, y)
    return place('l3HotSpot', X, Y, name=name, sx=w * t.k / 100.0, sy=h * t.k / 100.0)


def pieces_in(label, t, view, leave=()):
    """The clips of the pieces a view shows, back to front, but those in `leave`."""
    out = []
    home = HOME.get(label)
    for name, symbol, anchor, z, boxes in PIECES:
        if name in leave:
            continue
        if name == home:
            symbol = OWN_SYMBOL.get(label, symbol)
            if label == 's26':
                z = Z['helicoptor']
            elif label == 's30':
                z = t.k
        elif view is not None and not any(meets(view, b) for b in boxes):
            continue
        out.append(place(symbol, *t.p(*anchor), name=name, scale=t.k / z))
    return out


def closeup(art, label, extra=(), leave=(), background=lambda t: []):
    fx, fy, z = VIEWS[label]
    t = zoomT(fx, fy, z)
    art.sym(f'l3Bg_{label}', cull(room_static(t) + background(t)) + vignette_edges(alpha=0.3))
    places = pieces_in(label, t, view_box(fx, fy, z), leave)
    places += [hot(n, x, y, w, h, t) for (n, x, y, w, h) in CONTROLS.get(label, [])]
    art.scene(label, *(places + list(extra(t) if callable(extra) else extra)))
    return t


def deep(art, label, anchor, z, piece, puzzle, at, scale=1.0):
    """A close-up of one part of a piece (its lock, its board): the piece drawn large as the
    background, shut (its close-up leads here only while it is), and the puzzle over it."""
    fx, fy = anchor
    t = zoomT(fx, fy, z)
    art.sym(f'l3Bg_{label}', cull(room_static(t) + piece(t)) + vignette_edges(alpha=0.35))
    art.scene(label, place(puzzle, *at, scale=scale))


def build_scenes(art):
    # the main view: every piece, then the hit zones over them
    art.sym('l3Bg_bg1', room_static(I) + vignette_edges(alpha=0.22))
    art.scene('bg1', *(pieces_in('bg1', I, None) + [hot(f'hit{n}', *HITS[n], I) for n in range(1, 15)]))

    for label in ('s1', 's3', 's4', 's8', 's15', 's19', 's20', 's21', 's25', 's26', 's27', 's30', 's31', 's33', 's35'):
        closeup(art, label)
    # where the star lies once the balloon is up: the pickup itself
    sx, sy = BALLOON[0] + STAR_ON_SHELF[0], BALLOON[1] + STAR_ON_SHELF[1]
    closeup(art, 's32', extra=lambda t: [place(art.item(4), *t.p(sx, sy), name='object4', scale=0.6 * t.k / Z['balloon'])])
    # where the helicopter set the torch down: seen only once it has, so the landed helicopter is
    # part of the view, and the torch its pickup
    closeup(art, 's34', leave=('helicoptor',),
            background=lambda t: [contact(t, *LANDING, 30, 4)] + heli_body(t.sub(*LANDING)),
            extra=lambda t: [place('parcel', *t.p(LANDING[0] + 46, LANDING[1] - 8), name='parcel', scale=TORCH_SCALE * t.k)])

    deep(art, 's5', (RIPBOX[0], RIPBOX[1] - 20), 9.0, lambda t: ripbox_shapes(t.sub(*RIPBOX), 1), 'puzzleb1', (548, 270))
    deep(art, 's18', (CUPBOARD[0], CUPBOARD[1] + PLATE[1] + PLATE[3] / 2), 7.6, lambda t: cupboard_shapes(t.sub(*CUPBOARD), 1),
         'puzzleb2', (548, 270), 0.93)
    deep(art, 's22', (CLRCUPS[0], CLRCUPS[1] - 42), 6.0, lambda t: clrcups_shapes(t.sub(*CLRCUPS), 1), 'puzzlerswap', (490, 262))
