"""Level 4's scenes: the main view "bg1" and the close-ups, put together by the shared views of
levels 3 and 4 from the pieces below, where they stand and what each scene touches. The two
items lying loose in the room (the star key by the boots, the sheet in the window) are pickups
in their own close-ups and pictures in every other view that sees where they lie."""
from kit import *

from common34 import Piece, RoomViews

from .layout import *
from .pieces_left import LOCK
from .pieces_right import ARMS, MOUNT_Y, PLACES
from .room import HITS, room_static

# the pieces, back to front, with the room boxes they may cover in any state
PIECES = [
    Piece('hearth', 'hearth', FIRE, Z['hearth'], [(600, 296, 720, 441)]),
    Piece('escapeway', 'escapeway', DOOR, Z['escapeway'], [(38, 60, 206, 441)]),
    Piece('rosepuz', 'rosepuz', ROSE, Z['rosepuz'], [(238, 170, 352, 270)]),
    Piece('starball', 'starball', STARBALL, Z['starball'], [(336, 276, 408, 354)]),
    Piece('merry', 'merry', MERRY, Z['merry'], [(430, 248, 542, 392)]),
    Piece('bluebox', 'bluebox', BLUEBOX, Z['bluebox'], [(834, 314, 950, 446)]),
    Piece('toys', 'toys', TOYS, Z['toys'], [(968, 250, 1064, 446)]),
]
# each close-up's own piece, and its symbol there when it is not the piece's usual one
HOME = {'s3': 'starball', 's5': 'rosepuz', 's18': 'bluebox', 's19': 'merry', 's26': 'toys', 's30': 'escapeway', 's31': 'escapeway'}
OWN = {'s30': ('exitWall', VIEWS['s30'][2])}

# the controls of each close-up, in room units: (instance, x, y, w, h)
CONTROLS = {
    's3': [('hitobj1', STARBALL[0] - 16, STARBALL[1] - 66, 32, 34)],
    's5': [('hitobj9', ROSE[0] - 46, ROSE[1] - 42, 92, 84)],
    's18': [('hitobj2', BLUEBOX[0] - 14, BLUEBOX[1] - 62, 28, 32)],
    's19': [(f'hitobj{m}', MERRY[0] + PLACES[p] - 14, MERRY[1] + MOUNT_Y - 18, 28, 36) for m, p in ((6, 'h'), (7, 'i'), (8, 'aa'))],
    's26': [(f'hitobj{m}', TOYS[0] + ARMS[a][0] - 14, TOYS[1] + ARMS[a][1] - 16, 28, 32) for m, a in ((3, 'stick1'), (4, 'stick2'))],
    's30': [('hita', DOOR[0] - 63, DOOR[1] - 296, 126, 296)],
    's31': [('hitobj5', DOOR[0] + LOCK[0] - 17, DOOR[1] + LOCK[1] - 26, 34, 52)],
}

# the items lying loose: where (room units), how large (an item's 72 units to this many room
# units) and turned, and the close-up where each is taken
LOOSE = {1: ((298, 452), 46, -8, 's1'), 6: (SHEET, 34, 8, 's8')}


def loose_items(art, label, view=None):
    """extra(t) for a view: the loose items it sees, pickups in their own close-up, pictures elsewhere."""
    def extra(t):
        out = []
        for n, ((x, y), size, rot, home) in LOOSE.items():
            box = (x - size, y - size, x + size, y + size)
            if view is not None and not meets(view, box):
                continue
            name = f'object{n}' if label == home else f'pic{n}_mc'
            out.append(place(art.item(n), *t.p(x, y), name=name, scale=size / 72.0 * t.k, rot=rot))
        return out
    return extra


def build_scenes(art):
    v = RoomViews(art, room_static, PIECES, 'l4HotSpot')
    # the window's two zones: the whole window leads to its ornaments (hit7), the sheet in its
    # lower corner to the sheet (hit4), over the other
    order = [1, 2, 3, 5, 6, 7, 8, 9, 4]
    v.main_view('bg1', {f'hit{n}': HITS[n] for n in order}, extra=loose_items(art, 'bg1'))
    for label in ('s1', 's3', 's5', 's8', 's18', 's19', 's22', 's26', 's30', 's31'):
        fx, fy, z = VIEWS[label]
        v.closeup(label, VIEWS[label], HOME.get(label), OWN.get(label), CONTROLS.get(label, []),
                  extra=loose_items(art, label, view_box(fx, fy, z)))
