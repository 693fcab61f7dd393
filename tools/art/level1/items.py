"""Level 1's thirty items. Item N is the symbol l1ItemN: about 70 px across, origin at its centre.
The same symbol is the pickup thinksN, the strip icon objN and every picture of the item in the
room (sobjN_mc)."""
from kit import *
from kit.rim import light_rim

from . import items_a as a
from . import items_b as b

ITEMS = {1: a.watering_can, 2: a.gift_tag, 3: a.cupboard_knob, 4: a.corkscrew, 5: a.sun_medallion,
         6: a.hand_pump, 7: a.scissors, 8: a.crank_handle, 9: a.small_key, 10: a.toy_car,
         11: a.wooden_button, 12: a.heart_token, 13: a.nutcracker, 14: a.envelope, 15: a.yarn_ball,
         16: b.polar_bear, 17: b.lacquer_box, 18: b.ice_crystal, 19: b.gold_star, 20: b.pink_bow,
         21: b.scroll, 22: b.ribbon_spool, 23: b.scarf, 24: b.top_hat, 25: b.pouch,
         26: b.candle, 27: b.matchbox, 28: b.logs, 29: b.pine_cone, 30: b.big_key}
ITEM_FRAMES = {14: 2, 16: 2, 17: 2, 21: 2, 25: 3}
PANEL_ITEMS = (14, 16, 17, 21, 25)      # a tap on their icon opens them in a panel


def icon_symbol(n):
    """The symbol of item n's icon in the strip: the item's own, or, for an item that opens in a
    panel, the item with a magnifying glass on its corner, which says that a tap looks into it."""
    return f'l1Icon{n}' if n in PANEL_ITEMS else f'l1Item{n}'


def magnifier(t):
    """A small magnifying glass on a cream disc, its lens up and left, its handle down to the right."""
    return [ell(t, 0, 1.5, 13, fill=BLACK, opacity=0.3), ell(t, 0, 0, 13, fill=CREAM, stroke=OUT, width=2),
            path(t, 'M 3 3 L 9 9', stroke=OUT, width=6), path(t, 'M 3.5 3.5 L 8.5 8.5', stroke=WOOD, width=3),
            ell(t, -2.5, -2.5, 6.5, fill=ICE, stroke=OUT, width=2.5), ell(t, -4.5, -4.5, 2, fill=WHITE, opacity=0.8)]


def draw_item(n, t=I):
    """Shapes of item n drawn in t (all its looks, each on its frame)."""
    return ITEMS[n](t)


def ghost_of(n, t, strokes=False):
    """A faint outline of item n, showing the shape a place wants (strokes: see kit.ghost)."""
    return ghost(draw_item(n, t), strokes=strokes)


def item_hit():
    return rrect(I, -37, -37, 74, 74, 14, fill=BLACK, opacity=0)


def build_items(art):
    # small children of the icons that show progress
    art.sym('l1Item16Nose', [ell(I, 0, 0, 4, fill=SNOWSH, stroke='#b0bec5', width=1, frames=1),
                             ell(I, 0, 0, 5, 4, fill=WOODD, stroke=OUT, width=1.5, frames=2),
                             ell(I, -1.5, -1.5, 1.5, fill=WOODL, frames=2)], frames=2, stops='all')
    art.sym('l1Item16Scarf', [path(I, 'M -17 -2 Q 0 5 17 -2 L 17 4 Q 0 11 -17 4 Z', fill='#283593', stroke=OUT, width=1.5, frames=2),
                              path(I, 'M 6 4 L 12 18 L 6 19 L 2 6 Z', fill='#283593', stroke=OUT, width=1.5, frames=2),
                              rect(I, -8, -0.5, 4, 6, fill=SNOW, frames=2), rect(I, 4, 0, 4, 6, fill=SNOW, frames=2)],
            frames=2, stops='all')
    art.sym('l1Item16Hat', [ell(I, 0, 8, 14, 3.5, fill='#263238', stroke=OUT, width=1.5, frames=2),
                            rect(I, -8, -8, 16, 16, fill='#263238', stroke=OUT, width=1.5, frames=2),
                            rect(I, -8, 2, 16, 4, fill=BERRY, frames=2)], frames=2, stops='all')
    minis = {1: '#e53935', 2: '#283593', 3: '#8e24aa'}
    for k, c in minis.items():
        art.sym(f'l1Item17Socket{k}', [ell(I, 0, 0, 7.5, fill='#4a0d0d', stroke=GOLD, width=1.5),
                                       ell(I, 0, 0, 5.5, fill=c, stroke=OUT, width=1, frames=2),
                                       ell(I, -2, -2, 1.8, fill=WHITE, opacity=0.7, frames=2)], frames=2, stops='all')
    for n in range(1, 31):
        frames = ITEM_FRAMES.get(n, 1)
        kids = []
        if n == 16:
            kids = [child('l1Item16Nose', 0, -10, name='e1'), child('l1Item16Scarf', 0, 2, name='e2'),
                    child('l1Item16Hat', 4, -36, name='e3')]
        if n == 17:
            kids = [child(f'l1Item17Socket{k}', -20 + (k - 1) * 20, 8, name=f'jj{k}') for k in (1, 2, 3)]
        # a light rim under each drawing, so that a dark item reads on the strip's dark slot and
        # on a shadowy floor
        shapes = [item_hit()] + light_rim(draw_item(n), 2.2, color='#fff4de', opacity=0.6) + draw_item(n)
        art.sym(art.item(n), shapes, kids, frames=frames, stops='all' if frames > 1 else None)
        if n in PANEL_ITEMS:
            art.sym(icon_symbol(n), shapes + magnifier(I.sub(24, 24, 1)), kids, frames=frames, stops='all' if frames > 1 else None,
                    note=f'Item {n} in the strip: a tap opens it in its panel, as the magnifying glass on its corner says.')
