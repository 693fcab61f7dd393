"""Level 2's items: item N is the symbol itemN (l2_itemN once prefixed), about 70 px across,
origin at its centre. The same symbol is the pickup thingN, the strip icon stobjN and every
picture of the item in the room."""
from kit import *

from . import items_a as a
from . import items_b as b

ITEMS = {1: a.drumstick, 2: a.hook_tin, 3: a.gold_star, 4: a.angel, 5: a.bauble, 6: a.bell, 7: a.candy_cane,
         8: a.card_box, 9: a.clock_hand, 10: a.envelope, 11: a.number_card, 12: a.present, 13: a.coin,
         14: b.capsule, 15: b.paper_star, 16: b.battery, 17: b.battery, 18: b.battery, 19: b.battery,
         20: b.gem(20), 21: b.gem(21), 22: b.gem(22), 23: b.gem(23), 24: b.door_key, 25: b.gem(25)}
# frames: 2 open (5) and one hook out (6), 8 the cards shown (2), 10 open (2), 12 open (6), 14 open (3), 15 unfolded (2)
ITEM_FRAMES = {2: 6, 8: 2, 10: 2, 12: 6, 14: 3, 15: 2}


def item_name(n):
    return f'item{n}'


def draw_item(n, t=I):
    """Shapes of item n drawn in t (all its looks, each on its frame)."""
    return ITEMS[n](t)


def frame_of(shapes, f):
    """The shapes of one look (frame f) of a drawing, as shapes without frames."""
    out = []
    for s in shapes:
        fr_ = s.get('frames')
        if fr_ is None or fr_ == f or (isinstance(fr_, list) and fr_[0] <= f <= fr_[1]):
            s = dict(s)
            s.pop('frames', None)
            out.append(s)
    return out


def item_hit():
    return rrect(I, -37, -37, 74, 74, 14, fill=BLACK, opacity=0)


def build_items(art):
    # item 8 open: sixteen little cards mirroring the match as it ended
    from .cards import card_shapes
    art.sym('l2MiniCard', [s for f in range(1, 10) for s in fr(card_shapes(T(0, 0, 0.16), f), f)], frames=9, stops='all')
    for n in range(1, 26):
        frames = ITEM_FRAMES.get(n, 1)
        kids = []
        if n == 8:
            kids = [child('l2MiniCard', -24 + 16 * ((k - 1) % 4), -15 + 12.5 * ((k - 1) // 4), name=f's{k}', frames=[2, 2])
                    for k in range(1, 17)]
        if n == 14:
            kids = [child(item_name(15), -6, 2, name='pic15', frames=[2, 3], scale=0.42, rot=-12),
                    child(item_name(16), 10, 4, name='pic16', frames=[2, 3], scale=0.36, rot=18)]
        if n == 16:
            kids = [child('l2CountText', 0, 3, name='battery_txt')]
        shapes = draw_item(n)
        art.sym(item_name(n), [item_hit()] + light_rim(shapes, 2.6, '#fff4d8', 0.8) + shapes, kids, frames=frames,
                stops='all' if frames > 1 else None)
