"""Items lying, standing or hanging in the room, each with what holds it there: the contact
shadow where it touches the shelf, the floor or the box it rests in, or the string it hangs by.
An item and its shadow are one symbol (kit.opened.rest_symbol), which is both its pickup and its
pictures in the other views, so that taking it leaves nothing behind."""
from kit import *
from kit.opened import rest_symbol, resting

# item -> (where its foot is below its middle, how wide its shadow, in item units), for an item
# drawn upright; an item laid on its side (rot) takes the shadow of its turned outline
REST = {1: (27, 32), 3: (34, 12), 6: (33, 28), 14: (22, 34), 16: (38, 26), 17: (26, 36),
        18: (31, 16), 19: (36, 12), 22: (27, 30), 23: (30, 34), 26: (33, 28), 27: (18, 34), 29: (30, 18),
        30: (16, 38), 13: (35, 16), 15: (30, 30), 10: (26, 36), 20: (36, 26), 11: (28, 28), 9: (14, 34),
        24: (27, 34), 28: (16, 40), 2: (17, 34), 8: (24, 34), 4: (36, 12), 7: (32, 16), 12: (30, 28)}


def rest(art, n, rot=None, foot=None, rx=None, alpha=0.42, extra=()):
    """The symbol of item n resting where it lies: its shadow (at its foot, `foot` below its
    middle on the stage of the symbol, rx wide; by default from REST) under the item turned by
    rot; extra shapes (a string it hangs by) drawn under it too. Made once for each look."""
    fy, frx = REST[n]
    if rot:
        # the foot of the turned item: the lowest reach of its outline
        import math
        a = math.radians(rot)
        fy, frx = abs(fy * math.cos(a)) + abs(frx * math.sin(a)) * 0.9, max(frx, abs(fy * math.sin(a)))
    fy = foot if foot is not None else fy
    frx = rx if rx is not None else frx
    name = f'l1_rest{n}' + (f'_r{int(rot)}' if rot else '') + (f'_f{int(fy)}' if foot is not None else '') + \
        ('_x' if extra else '')
    return rest_symbol(art, name, art.item(n), list(extra) + resting(I, 0, fy, frx, frx * 0.26, alpha=alpha), rot=rot,
                       note=f'Item {n} where it lies, with its shadow (and what holds it): all of it goes when it is taken.')


def held_at_rest(art, n, x, y, scale, rot=None, **kw):
    """A clip of a scene holding the pickup of item n resting there (its holder hold{n}_mc, its
    pickup thinks{n} the item with its shadow), at (x, y), scale times its size."""
    nm = f'hold{n}_mc'
    if nm not in art:
        art.sym(nm, [], [child(rest(art, n, rot, **kw), 0, 0, name=f'thinks{n}', scale=scale)],
                note=f'Holds the pickup of item {n}, resting with its shadow.')
    return lambda a, f: child(nm, x, y, name=nm, frames=[f, f])


def placed_at_rest(art, n, x, y, scale, rot=None, name=None, **kw):
    """A clip of a scene: item n resting at (x, y) with its shadow, named thinks{n} (its pickup)
    or `name` (a picture, sobj{n}_mc)."""
    sym = rest(art, n, rot, **kw)
    return lambda a, f: child(sym, x, y, name=name or f'thinks{n}', frames=[f, f], scale=scale)


def pinned(art, n, rot=None):
    """Item n pinned flat on the notice board: a red pin through its top and, to its lower right,
    the shadow it throws on the cork in the lamp's light; one symbol with the item, so that
    taking it leaves nothing behind. Its name is returned (made once)."""
    name = f'l1_pinned{n}' + (f'_r{int(rot)}' if rot else '')
    if name not in art:
        from .items import draw_item
        t = T(0, 0, 1)
        first = [d for d in draw_item(n, t.sub(5, 6)) if d.get('frames') in (None, 1, [1, 1], [1, 2])]
        shade = [{k: v for k, v in dict(g, fill=BLACK, opacity=0.22).items() if k != 'frames'} for g in ghost(first)]
        art.sym(name, shade, [child(art.item(n), 0, 0, rot=rot), child(_pin(art), 0, -26)],
                note=f'Item {n} pinned on the notice board with its shadow and its pin: all of it goes when it is taken.')
    return name


def _pin(art):
    if 'l1_pin' not in art:
        art.sym('l1_pin', [ell(I, 2, 3, 6, 4, fill=BLACK, opacity=0.25), ell(I, 0, 0, 7, fill=BERRY, stroke=OUT, width=2),
                           ell(I, -2.5, -2.5, 2.4, fill=WHITE, opacity=0.7)], note='A drawing pin.')
    return 'l1_pin'
