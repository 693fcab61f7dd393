"""Level 3's scenes: the main view "bg1" and the close-ups, put together by the shared views of
levels 3 and 4 from the pieces below, where they stand and what each scene touches."""
from kit import *

from common34 import Piece, RoomViews

from .layout import *
from .pieces_left import clrcups_shapes, ripbox_shapes
from .pieces_mid import PLATE, cupboard_shapes, heli_body
from .pieces_right import STAR_ON_SHELF
from .props import TORCH_SCALE
from .room import HITS, room_static

# the pieces, back to front, with the room boxes they may cover in any state
PIECES = [
    Piece('escapeway', 'escapeway', DOOR, Z['escapeway'], [(38, 94, 172, 441)]),
    Piece('wood', 'wood', STOVE, Z['wood'], [(190, 16, 302, 441)]),
    Piece('ripbox', 'ripbox', RIPBOX, Z['ripbox'], [(352, 150, 440, 237)]),
    Piece('cupboard', 'cupboard', CUPBOARD, Z['cupboard'], [(732, 180, 880, 441)]),
    Piece('startree', 'startree', TREE, Z['startree'], [(520, 100, 656, 441)]),
    Piece('teddy', 'teddy', TEDDY, Z['teddy'], [(886, 150, 972, 241)]),
    Piece('balloon', 'balloon', BALLOON, Z['balloon'], [(930, 60, 1050, 290)]),
    Piece('soffa', 'soffa', SOFA_AT, Z['soffa'], [(844, 316, 1090, 441)]),
    Piece('clrcups', 'clrcups', CLRCUPS, Z['clrcups'], [(412, 284, 512, 455)]),
    Piece('giftbox', 'giftbox', GIFTBOX, Z['giftbox'], [(262, 320, 462, 441)]),
    Piece('pillow', 'pillow', PILLOW, Z['pillow'], [(636, 414, 760, 461)]),
    Piece('helicoptor', 'helicoptorRoom', HELI, Z['heliRoom'], [(760, 138, 852, 192), (196, 440, 330, 502)]),
]
# each close-up's own piece, and its symbol there when it is not the piece's usual one
HOME = {'s1': 'pillow', 's3': 'wood', 's4': 'ripbox', 's8': 'balloon', 's15': 'cupboard', 's19': 'giftbox', 's20': 'teddy',
        's21': 'clrcups', 's25': 'startree', 's26': 'helicoptor', 's27': 'soffa', 's30': 'escapeway', 's31': 'escapeway'}
OWN = {'s26': ('helicoptor', Z['helicoptor']), 's30': ('exitWall', VIEWS['s30'][2])}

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


def build_scenes(art):
    v = RoomViews(art, room_static, PIECES, 'l3HotSpot')
    v.main_view('bg1', {f'hit{n}': HITS[n] for n in range(1, 15)})
    for label in ('s1', 's3', 's4', 's8', 's15', 's19', 's20', 's21', 's25', 's26', 's27', 's30', 's31', 's33', 's35'):
        v.closeup(label, VIEWS[label], HOME.get(label), OWN.get(label), CONTROLS.get(label, []))
    # where the star lies once the balloon is up: the pickup itself
    sx, sy = BALLOON[0] + STAR_ON_SHELF[0], BALLOON[1] + STAR_ON_SHELF[1]
    v.closeup('s32', VIEWS['s32'], extra=lambda t: [place(art.item(4), *t.p(sx, sy), name='object4', scale=0.6 * t.k / Z['balloon'])])
    # where the helicopter set the torch down: seen only once it has, so the landed helicopter is
    # part of the view, and the torch its pickup
    v.closeup('s34', VIEWS['s34'], leave=('helicoptor',),
              background=lambda t: [contact(t, *LANDING, 30, 4)] + heli_body(t.sub(*LANDING)),
              extra=lambda t: [place('parcel', *t.p(LANDING[0] + 46, LANDING[1] - 8), name='parcel', scale=TORCH_SCALE * t.k)])
    # the lock, lock and board close-ups, each over its piece shut
    v.deep('s5', (RIPBOX[0], RIPBOX[1] - 20), 9.0, lambda t: ripbox_shapes(t.sub(*RIPBOX), 1), 'puzzleb1', (548, 270))
    v.deep('s18', (CUPBOARD[0], CUPBOARD[1] + PLATE[1] + PLATE[3] / 2), 7.6, lambda t: cupboard_shapes(t.sub(*CUPBOARD), 1),
           'puzzleb2', (548, 270), 0.93)
    v.deep('s22', (CLRCUPS[0], CLRCUPS[1] - 42), 6.0, lambda t: clrcups_shapes(t.sub(*CLRCUPS), 1), 'puzzlerswap', (490, 262))
