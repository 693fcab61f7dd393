"""The pieces of the room that change their look, and how every view other than their own shows
them: as a clip of the piece's own symbol, which restores its look from the level's flags, so
that all views of a piece agree. A close-up draws the room without the pieces it sees and
places their clips instead (closeup()); what it does not see stays in the drawing of the room.

A piece has one or two symbols, each drawn at k symbol units per room unit (a close-up piece at
its close-up's zoom, a main-view piece at 1) and each placed under an instance name; a view at
zoom z shows the symbol whose k is nearest, scaled z / k, so that outlines keep about the
weight they were drawn with."""
import math

from kit import T, child, clip_to_stage, closeup_bg, shape_box
from kit.perspective import cut_lines

from .layout import *

MIN_SEEN = 4          # room units a piece must show in both directions before a view places it


class Piece:
    """key: what the room's drawing leaves out when the piece is a clip; symbols: (symbol, k,
    instance name) choices; main: whether the main view places it (False where the main view
    shows it some other way)."""

    def __init__(self, key, name, at, symbols, draw=None, states=1, box=None, rot=None, picture=False, main=True,
                 foot=None):
        self.key, self.name, self.at = key, name, at
        self.foot = foot        # (symbol, k, room y): a view that sees nothing above y shows this, the piece's lower part
        self.symbols = [s if len(s) == 3 else (s[0], s[1], name) for s in symbols]
        self.rot, self.picture, self.main = rot, picture, main
        self.box = box or _box_of(draw, at, states)

    def seen(self, view):
        x0, y0, x1, y1 = view
        bx0, by0, bx1, by1 = self.box
        return min(x1, bx1) - max(x0, bx0) >= MIN_SEEN and min(y1, by1) - max(y0, by0) >= MIN_SEEN

    def symbol_for(self, z, view=None):
        if self.foot and view and view[1] >= self.foot[2]:
            return self.foot[0], self.foot[1], self.name
        return min(self.symbols, key=lambda sk: abs(math.log(z / sk[1])))

    def placement(self, t, z, view=None):
        sym, k, name = self.symbol_for(z, view)
        x, y = t.p(*self.at)
        return sym, name, x, y, z / k

    def place(self, t, z, f, view=None, light=None, pickup=False):
        """The piece's clip on frame f; light: its placement's tint (colour, amount), or None;
        pickup: a picture of an item placed as its pickup (thinks{n}), not as its picture."""
        sym, name, x, y, scale = self.placement(t, z, view)
        if pickup:
            name = 'thinks' + self.key[len('sobj'):]
        tint, amount = light if light else (None, 1.0)
        return child(sym, x, y, name=name, frames=[f, f], scale=scale, rot=self.rot, tint=tint, amount=amount)

    def middle(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, (y0 + y1) / 2


def _box_of(draw, at, states):
    x0 = y0 = 1e9
    x1 = y1 = -1e9
    t = T(at[0], at[1], 1)
    for s in range(1, states + 1):
        for sh in draw(t, s):
            if sh.get('opacity', 1) < 0.2 or sh['kind'] == 'text' or sh.get('fill') == '#000000' or _is_light(sh):
                continue                # a shadow, a glow, a faint pool of light or an invisible touch area is not what a view sees of a piece
            a, b, c, d = shape_box(sh)
            x0, y0, x1, y1 = min(x0, a), min(y0, b), max(x1, c), max(y1, d)
    return x0, y0, x1, y1


def _is_light(sh):
    f = sh.get('fill')
    return isinstance(f, dict) and len(f['stops'][-1]) == 3 and f['stops'][-1][2] == 0


def picture(n, at, scale, rot=None, main=True, rests=False):
    """A picture of item n lying in the room at `at`, `scale` times its size in the room; with
    rests, drawn with its shadow where it rests (level1/rest.py names that symbol, which the
    close-up that holds the item makes)."""
    r = 36 * scale
    x, y = at
    base = 'l1_pinned' if rests == 'pinned' else 'l1_rest'
    sym = (base + f'{n}' + (f'_r{int(rot)}' if rot else '')) if rests else f'l1Item{n}'
    return Piece(f'sobj{n}', f'sobj{n}_mc', at, [(sym, 1 / scale)], box=(x - r, y - r, x + r, y + r),
                 rot=None if rests else rot, picture=True, main=main)


_TABLES = {}


def pieces(wall):
    """Wall 'A' ("s1") or 'B' ("s2"): its pieces in the main view's drawing order."""
    if wall not in _TABLES:
        _TABLES[wall] = _wall_a() if wall == 'A' else _wall_b()
    return _TABLES[wall]


def _wall_a():
    from .balloon import floating_balloon_shapes
    from .book import book_shapes
    from .bookcase import cookie_jar_shapes, sugar_pot_shapes, toy_chest_shapes, toy_shop_shapes
    from .dresser import dresser_door_shapes, dresser_lowdrawer_shapes, dresser_numdrawer_shapes, tbox_shapes
    from .lantern import lantern_shapes
    from .wall_a_left import cap_shapes, flower_pot_shapes
    lt = LANT_ROOM
    return [
        Piece('fpot', 'fpot_mc', FPOT, [('fpot_mc', Z_FPOT)], flower_pot_shapes, 4),
        Piece('cap', 'cap_mc', PEGS, [('cap_mc', Z_CAP)], cap_shapes, 2),
        picture(3, KNOB_AT, 0.21, rests=True),
        picture(18, CRYSTAL_AT, 0.24, rests=True),
        picture(5, MEDAL_AT, 0.27, rests='pinned'),
        picture(21, SCROLL_AT, 0.3, rot=-8, rests='pinned'),
        Piece('book', 'book_mc', BOOK, [('book_mc', Z_BOOK)], book_shapes, 2),
        Piece('jar', 'tab_mc', JAR, [('tab_mc', 1), ('panch_mc', Z_JAR)], cookie_jar_shapes, 2),
        Piece('shop', 'ss', SHOP, [('ss', 1), ('shopa_mc', Z_SHOP)], toy_shop_shapes, 2),
        Piece('sugar', 'pot_mc', SUGAR, [('pot_mc', Z_POT)], sugar_pot_shapes, 2),
        picture(14, ENVELOPE_AT, 0.24, rot=78, rests=True),
        Piece('chest', 'big_mc', CHEST, [('big_mc', Z_CHEST)], toy_chest_shapes, 3),
        Piece('lantern', 'lbox2_mc', lt[:2], [('lbox2_mc', 1), ('lbox_mc', Z_LANTERN)],
              lambda t, s: lantern_shapes(t.sub(0, 0, lt[2]), s), 4),
        Piece('balloonUp', 'balloonUp_mc', BALLOON_UP, [('balloonUp_mc', ZB)], floating_balloon_shapes, 1, main=False),
        Piece('doors', 'btab2_mc', DRESSER, [('btab2_mc', 1), ('btab_mc', Z_DRESSER, 'btab3_mc')],
              lambda t, s: dresser_door_shapes(t, s) + dresser_numdrawer_shapes(t, s), 2),
        Piece('lowdrawer', 'draw2_mc', DRESSER, [('draw_mc', Z_DRESSER)], dresser_lowdrawer_shapes, 2),
        Piece('tbox', 'tbox_mc', TBOX, [('tbox_mc', Z_TBOX)], tbox_shapes, 3),
    ] + [far_lock(name) for name in ('gridFar_mc', 'digitsFar_mc', 'bellsFar_mc')]


def _wall_b():
    from .wall_b_left import gif_box_shapes, pgift_body_shapes, pgift_lid_shapes, tree_shapes
    from .wall_b_middle import basket_shapes, firebox_shapes, jack_shapes
    from .wall_b_right import bottle_shapes, cup_door_shapes, star_box_shapes
    return [
        Piece('tree', 'ctree2_mc', TREE, [('ctree_mc', Z_TREE)], tree_shapes, 5, foot=('ctreeFoot_mc', Z_TREE, TREE_FOOT_FROM)),
        Piece('gif', 'gif_mc', GIF, [('gif_mc', Z_GIF)], gif_box_shapes, 2),
        Piece('pgift', 'pgiftRoom_mc', PGIFT, [('pgiftRoom_mc', 1), ('pgift_mc', Z_GIFT)],
              lambda t, s: pgift_body_shapes(t) + pgift_lid_shapes(t, s), 2),
        picture(19, FALLEN_STAR_AT, FALLEN_STAR_K, rot=-20, rests=True),
        Piece('basket', 'bas_mc', BASKET, [('bas_mc', Z_BAS)], basket_shapes, 2),
        Piece('jack', 'yac_mc', JACK, [('yac_mc', Z_JACK)], jack_shapes, 6),
        picture(7, SCISSORS_AT, SCISSORS_K, rot=80, rests=True),
        picture(6, PUMP_AT, PUMP_SCALE),
        picture(1, CAN_AT, CAN_SCALE),
        Piece('fire', 'firebox_mc', FIRE, [('firebox_mc', FIREZ)], firebox_shapes, 9),
        Piece('star', 'star_mc', STARBOX, [('star_mc', Z_STAR)], star_box_shapes, 2),
        picture(17, REDBOX, 0.42, rests=True),
        picture(16, TEDDY, 1.0, main=False),
        Piece('cupdoor', 'pclose2_mc', CUPBOARD, [('pclose_mc', Z_CUP)], cup_door_shapes, 3),
        Piece('bottle', 'gbot_mc', BOTTLE, [('gbotRoom_mc', 1), ('gbot_mc', Z_CUP, 'gbot2_mc')], bottle_shapes, 4),
        far_lock('moonFar_mc'),
    ]


def far_lock(name):
    """The far view of a lock (farlocks.py), a piece of its own over the plate the room paints."""
    from .farlocks import FAR_LOCKS, far_box
    return Piece(name[:-3], name, FAR_LOCKS[name][6], [(name, 1)], box=far_box(name))


# ---------------------------------------------------------------- close-ups

def view_of(fx, fy, z, cy=270):
    """The room box a close-up at zoom z on (fx, fy) shows."""
    return fx - 548 / z, fy - cy / z, fx + 548 / z, fy + (658 - cy) / z


def closeup(art, label, wall, fx, fy, z, cy=270, own=(), extra=(), takes=(), over_own=()):
    """The background of close-up `label` (wall 'A' or 'B', room point (fx, fy) at zoom z) and
    the clips of the pieces it sees besides its own, which art.scene() puts under the
    close-up's own clips. takes: the pictures of items (their keys, 'sobj6') that the view
    shows whole and clear of the controls, placed as the items' pickups there, so that an item
    seen lying in a close-up is taken where it is seen; those of them in over_own lie over the
    close-up's own clips (in front of the light of a fire). Returns the zoom's transform."""
    from .view_s1 import room1_shapes
    from .view_s2 import room2_shapes
    room_fn = room1_shapes if wall == 'A' else room2_shapes
    view = view_of(fx, fy, z, cy)
    seen = [p for p in pieces(wall) if p.key not in own and p.seen(view)]
    from .lighting import view_shade

    def drawn(t, skip, twins):
        return cut_lines(clip_to_stage(room_fn(t, skip=skip, twins=twins)))
    t = closeup_bg(art, label, drawn, fx, fy, z, cy=cy, extra=list(extra) + view_shade(), skip=tuple(own) + tuple(p.key for p in seen))
    art.twins[label] = [(p, t, z, view) for p in seen]
    pictures = {p.key for p in seen if p.picture}
    if set(takes) - pictures:
        raise SystemExit(f'art: level1: {label} takes {sorted(set(takes) - pictures)}, which it does not see as pictures of items')
    if set(over_own) - set(takes):
        raise SystemExit(f'art: level1: {label} lays {sorted(set(over_own) - set(takes))} over its own clips, which it does not take')
    _PICKUPS[label] = set(takes)
    _OVER_OWN[label] = set(over_own)
    return t


_PICKUPS = {}         # close-up -> the keys of the pictures it places as pickups
_OVER_OWN = {}        # close-up -> those of them placed over its own clips


def twin_places(art, label, over=False):
    """The placements of the pieces a close-up sees, for the level clip's frame f: those under its
    own clips, or (over) those over them."""
    takes, above = _PICKUPS.get(label, set()), _OVER_OWN.get(label, set())
    return [lambda a, f, p=p, t=t, z=z, v=v: p.place(t, z, f, v, pickup=p.key in takes)
            for p, t, z, v in art.twins.get(label, []) if (p.key in above) == over]


def scene(art, label, *places):
    """Registers scene `label`: the clips of the pieces it sees, its own clips, then the pickups it
    lays over them."""
    art.scene(label, *twin_places(art, label), *places, *twin_places(art, label, over=True))


def twins_by_symbol(art):
    """Symbol -> the scenes (close-ups) it is a picture in, for the level data to agree with."""
    out = {}
    for label, placed in art.twins.items():
        for p, t, z, view in placed:
            if not p.picture:
                out.setdefault(p.symbol_for(z, view)[0], set()).add(label)
    return out


def main_places(wall, f):
    """The clips of a main view's pieces on the level clip's frame f, each in the light where it
    stands."""
    from .lighting import tint_a, tint_b
    light = tint_a if wall == 'A' else tint_b
    return [p.place(T(), 1, f, light=light(*p.middle())) for p in pieces(wall) if p.main]


def check_pictures(art, level_sheet):
    """Every clip a close-up places as a picture of a piece must be a picture there in the
    level's data too (a prop that is not would take touches or offer its pickups in that view):
    the piece's symbol and every prop symbol under it. Stops the build naming what is missing."""
    props = {p['name']: set(p.get('twinScenes', [])) for p in level_sheet['props']}
    missing = []

    def visit(sym, label, depth=0):
        if sym in props and label not in props[sym]:
            missing.append(f'{sym} in {label}')
        if sym in art and depth < 8:
            for c in art[sym].get('children', []):
                visit(c['symbol'], label, depth + 1)
    for label, placed in art.twins.items():
        for p, t, z, view in placed:
            if not p.picture:
                visit(p.symbol_for(z, view)[0], label)
    if missing:
        raise SystemExit('art: level1: pictures of pieces the level data does not make pictures there '
                         '(game/levels/level1/level1Props.cpp, pictureIn): ' + ', '.join(sorted(set(missing))))
