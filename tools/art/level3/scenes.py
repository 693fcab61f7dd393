"""Level 3's scenes: the main view "bg1" and the close-ups, put together by the shared views of
levels 3 and 4 from the pieces below, where they stand and what each scene touches."""
from kit import *

from common34 import Piece, RoomViews

from .layout import *
from .pieces_left import FRONT, RIP_PLATE, clrcups_shapes, ripbox_shapes
from .pieces_mid import PLATE, PLATE_HIT, cupboard_shapes
from .pieces_right import STAR_ON_SHELF
from .props import STAR_SCALE, TORCH_SCALE
from .room import HITS, room_static

# the pieces, back to front, with the room boxes they may cover in any state. The stove and the
# tree come first: the light they cast (the fire's, the lit tree's) falls under every other piece
# rather than over it.
PIECES = [
    Piece('wood', 'wood', STOVE, Z['wood'], [(190, 16, 302, 441)]),
    Piece('startree', 'startree', TREE, Z['startree'], [(520, 86, 656, 441)]),
    Piece('escapeway', 'escapeway', DOOR, Z['escapeway'], [(38, 94, 172, 441)]),
    Piece('ripbox', 'ripbox', RIPBOX, Z['ripbox'], [(352, 150, 440, 237)]),
    Piece('cupboard', 'cupboard', CUPBOARD, Z['cupboard'], [(720, 180, 892, 441)]),
    Piece('teddy', 'teddy', TEDDY, Z['teddy'], [(886, 150, 972, 241)]),
    Piece('balloon', 'balloon', BALLOON, Z['balloon'], [(960, 100, 1050, 310)]),
    Piece('soffa', 'soffa', SOFA_AT, Z['soffa'], [(844, 316, 1090, 470)]),
    Piece('clrcups', 'clrcups', CLRCUPS, Z['clrcups'], [(412, 284, 512, 455)]),
    Piece('giftbox', 'giftbox', GIFTBOX, Z['giftbox'], [(262, 320, 462, 441)]),
    Piece('pillow', 'pillow', PILLOW, Z['pillow'], [(636, 414, 760, 461)]),
    Piece('helicoptor', 'helicoptorRoom', HELI, Z['heliRoom'], [(760, 100, 852, 192), (290, 440, 425, 502)]),
]
# each close-up's own piece, and its symbol there when it is not the piece's usual one
HOME = {'s1': 'pillow', 's3': 'wood', 's4': 'ripbox', 's8': 'balloon', 's15': 'cupboard', 's19': 'giftbox', 's20': 'teddy',
        's21': 'clrcups', 's25': 'startree', 's26': 'helicoptor', 's27': 'soffa', 's30': 'escapeway', 's31': 'escapeway'}
OWN = {'s26': ('helicoptor', Z['helicoptor']), 's30': ('exitWall', VIEWS['s30'][2])}

# the controls of each close-up, in room units: (instance, x, y, w, h)
CONTROLS = {
    's3': [('hitobj1', STOVE[0] - 34, STOVE[1] - 84, 68, 52)],
    's4': [('bokk', RIPBOX[0] + RIP_PLATE[0] - 4, RIPBOX[1] + RIP_PLATE[1] - 4, RIP_PLATE[2] + 8, RIP_PLATE[3] + 8)],
    's8': [('hitobj2', BALLOON[0] - 44, BALLOON[1] - 24, 56, 72)],
    's15': [('hita', CUPBOARD[0] + PLATE_HIT[0], CUPBOARD[1] + PLATE_HIT[1], PLATE_HIT[2], PLATE_HIT[3])],
    's19': [('hitobj3', GIFTBOX[0] - 44, GIFTBOX[1] - 104, 88, 60)],
    's20': [('hitobj4', TEDDY[0] - 20, TEDDY[1] - 34, 40, 30)],
    's21': [('hita1', CLRCUPS[0] + FRONT[0] - 2, CLRCUPS[1] + FRONT[1] - 2, FRONT[2] + 4, FRONT[3] + 4)],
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
    # where the star lies once the balloon is up: the pickup itself, under the balloon floating on
    # its string (a picture of the balloon without the star, so that nothing stays once it is taken)
    sx, sy = BALLOON[0] + STAR_ON_SHELF[0], BALLOON[1] + STAR_ON_SHELF[1]
    v.closeup('s32', VIEWS['s32'], leave=('balloon',),
              extra=lambda t: [place('l3BalloonUp', *t.p(*BALLOON), name='balloonUp', scale=t.k / Z['balloon']),
                               place(art.item(4), *t.p(sx, sy), name='object4', scale=STAR_SCALE * t.k / Z['balloon'])])
    # where the helicopter set the torch down: seen only once it has, so the landed helicopter is
    # part of the view (drawn over the stove's light, not under it), and the torch its pickup
    v.closeup('s34', VIEWS['s34'], leave=('helicoptor',),
              extra=lambda t: [place('l3HeliLanded', *t.p(*LANDING), name='landed', scale=t.k / Z['heliRoom']),
                               place('parcel', *t.p(LANDING[0] + 46, LANDING[1] - 8), name='parcel', scale=TORCH_SCALE * t.k)])
    # the lock, lock and board close-ups, each over its piece shut, the puzzle lying exactly over
    # the plate or the board it stands for
    ax, ay = RIPBOX[0] + RIP_PLATE[0] + RIP_PLATE[2] / 2, RIPBOX[1] + RIP_PLATE[1] + RIP_PLATE[3] / 2
    v.deep('s5', (ax, ay), 360 / RIP_PLATE[2], lambda t: ripbox_shapes(t.sub(*RIPBOX), 1, bare_plate=True), 'puzzleb1', (548, 270))
    ax, ay = CUPBOARD[0] + PLATE[0] + PLATE[2] / 2, CUPBOARD[1] + PLATE[1] + PLATE[3] / 2
    v.deep('s18', (ax, ay), 392 * 0.93 / PLATE[2], lambda t: cupboard_shapes(t.sub(*CUPBOARD), 1, bare_plate=True),
           'puzzleb2', (548, 270), 0.93)
    ax, ay = CLRCUPS[0] + FRONT[0] + FRONT[2] / 2, CLRCUPS[1] + FRONT[1] + FRONT[3] / 2
    v.deep('s22', (ax, ay), 368 / FRONT[2], lambda t: clrcups_shapes(t.sub(*CLRCUPS), 1, bare=True), 'puzzlerswap', (548, 270))
