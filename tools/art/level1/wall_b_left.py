"""Wall B, left: the tree, the green and the blue presents, the window."""
from kit import *

from .layout import TREE, TREE_FOOT_FROM, TRIM, WINDOW
from .glyphs import glyph_shapes
from kit.opened import lid_open, mouth

from .items import draw_item


# ---------------------------------------------------------------- the tree (room anchor 207, 505: the foot of its stand)
STAND = 35            # the height of the trunk and stand under the lowest boughs
TREE_TIERS = tuple((w, top - STAND, bot - STAND) for (w, top, bot) in
                   ((100, -420, -300), (140, -345, -215), (175, -265, -125), (205, -180, -35)))
CLUE_BAUBLES = [(-48, -200 - STAND, 'A1'), (0, -196 - STAND, 'A2'), (48, -200 - STAND, 'A3')]


def tree_stand(t):
    """The trunk in its red stand on the floor, under the lowest boughs."""
    return soft_shadow(t, 0, 0, 70, 6) + [
        rect(t, -13, -80, 26, 60, fill=lin(t, -13, 0, 13, 0, [(0, WOODD), (0.4, WOOD), (1, WOODD)]), stroke=OUT, width=2.5),
        path(t, 'M -30 -30 L 30 -30 L 24 0 L -24 0 Z', fill=lin(t, 0, -30, 0, 0, [(0, BERRY), (1, BERRYD)]), stroke=OUT, width=2.5),
        rrect(t, -34, -36, 68, 10, 3, fill=BERRY, stroke=OUT, width=2.5),
        path(t, 'M -18 -22 L 18 -22', stroke=GOLDL, width=2, opacity=0.8)]


def tree_shapes(t, state):
    out = tree_stand(t)
    for (w, top, bot) in TREE_TIERS:
        out.append(path(t, f'M 0 {top} L {w / 2} {bot} Q {w / 4} {bot + 12} 0 {bot + 7} Q {-w / 4} {bot + 12} {-w / 2} {bot} Z',
                        fill=lin(t, -w / 2, top, w / 2, bot, [(0, '#43a047'), (0.5, HOLLY), (1, HOLLYD)]), stroke=OUT, width=2.5))
        out.append(path(t, f'M 0 {top + 8} L {w / 2 - 12} {bot - 4} Q {w / 4} {bot + 4} 0 {bot + 1} Z', fill=HOLLYD, opacity=0.75))
    # strings of lights, one per tier, lit tier by tier
    lit_rows = {1: 0, 2: 0, 3: 1, 4: 2, 5: 4}[state]
    cols = ['#e53935', GOLDL, '#42a5f5', '#ab47bc', '#66bb6a']
    for ti, (w, top, bot) in enumerate(reversed(TREE_TIERS)):
        y0 = bot - 12
        d = f'M {P(-w * 0.42, y0)} Q 0 {y0 + 22} {P(w * 0.42, y0 - 6)}'
        out.append(path(t, d, stroke='#37474f', width=1.5))
        on = ti < lit_rows
        for j in range(7):
            u = (j + 0.5) / 7
            x = -w * 0.42 + u * w * 0.84
            y = (1 - u) ** 2 * y0 + 2 * u * (1 - u) * (y0 + 22) + u * u * (y0 - 6)
            c = cols[(j + ti) % 5]
            if on:
                out.append(ell(t, x, y + 3, 8, fill=c, opacity=0.3))
            out.append(ell(t, x, y + 3, 3.5, 4.5, fill=c if on else '#78909c', stroke=OUT, width=1.2))
    # plain baubles
    for (x, y, c) in ((-20, -370, BERRY), (22, -300, '#1e88e5'), (-40, -280, GOLD), (60, -150, BERRY), (-70, -110, '#1e88e5'),
                      (20, -80, GOLD), (-20, -140, '#ab47bc'), (80, -60, '#ab47bc'), (-88, -52, GOLD)):
        y -= STAND
        out += [ell(t, x, y, 8, fill=c, stroke=OUT, width=1.5), ell(t, x - 3, y - 3, 2.2, fill=WHITE, opacity=0.6)]
    # the three big glass baubles: dark until the lights are all on, then each shows its picture
    for (x, y, g) in CLUE_BAUBLES:
        out.append(rect(t, x - 4, y - 22, 8, 5, fill=GOLD, stroke=OUT, width=1.2))
        if state == 5:
            out.append(ell(t, x, y, 26, fill=GOLDL, opacity=0.35))
            out.append(ell(t, x, y, 18, fill='#fff8e1', stroke=GOLDD, width=2.5))
            out += glyph_shapes(t.sub(x, y, 0.42), g)
        else:
            out.append(ell(t, x, y, 18, fill='#263238', stroke=OUT, width=2.5))
            out.append(ell(t, x - 6, y - 6, 4, 3, fill=WHITE, opacity=0.35))
    # the tip: a bare socket, or the star
    tip = -440 - STAND
    if state == 1:
        out += [rect(t, -4, tip + 4, 8, 18, fill=HOLLYD, stroke=OUT, width=1.5)]
    else:
        out += [glow(t, 0, tip + 2, 44, GOLDL, 0.5)] + draw_item(19, t.sub(0, tip, 0.6))
    return out


def tree_foot_shapes(t, state):
    """The tree's shapes that reach below its lowest two tiers' tops (the rest lies above every
    view by the floor), in the tree's own units."""
    limit = TREE[1] - TREE_FOOT_FROM + 20
    return [s for s in tree_shapes(t, state) if shape_box(s)[3] > t.oy - limit * t.k]


# ---------------------------------------------------------------- the green gift (room anchor 161, 505)
GIF_G, GIF_GD = '#43a047', '#2e7d32'


def gif_box_shapes(t, state):
    """The green present: 1 shut under its lid (the gold ribbon is its own piece); 2 its lid
    standing open on its back edge, the box's inside dark (what stands in it is its own clip)."""
    G, GD = GIF_G, GIF_GD
    out = soft_shadow(t, 0, 0, 44, 4)
    body = [rect(t, -38, -56, 76, 56, fill=hshade(t, -38, 38, '#5cb860', GD, G), stroke=OUT, width=2.5),
            rect(t, -36, -24, 72, 22, fill=GD, opacity=0.5)]
    stars = [poly(t, star_pts(x, y, 5, 2.2), fill=SNOW, opacity=0.8) for (x, y) in ((-24, -40), (0, -30), (22, -44), (-14, -12), (20, -12))]
    if state == 1:
        out += body + stars + [rect(t, -42, -66, 84, 14, fill=vshade(t, -66, -52, '#66bb6a', G), stroke=OUT, width=2.5)]
        out += gif_ribbon_shapes(t)
    else:
        out += lid_open(t, -42, 42, -56, 8, 104, G, '#1f5e22', thick=12)
        out += mouth(t, -38, 38, -56, 8, '#10270f')
        out += body + stars
    return out


def gif_lip_shapes(t):
    """The top of the green present's front, drawn over what stands in it."""
    return [rect(t, -38, -56, 76, 6, fill=vshade(t, -56, -50, '#66bb6a', GIF_G), stroke=OUT, width=2.5)]


def gif_ribbon_shapes(t):
    return [rect(t, -7, -56, 14, 56, fill=GOLDL, stroke=OUT, width=2),
            rect(t, -7, -66, 14, 14, fill=GOLDL, stroke=OUT, width=2),
            path(t, 'M 0 -66 C -12 -90 -36 -88 -26 -72 C -20 -64 -8 -66 0 -66 Z', fill=GOLDL, stroke=OUT, width=2),
            path(t, 'M 0 -66 C 12 -90 36 -88 26 -72 C 20 -64 8 -66 0 -66 Z', fill=GOLDL, stroke=OUT, width=2),
            ell(t, 0, -66, 6, fill=GOLD, stroke=OUT, width=2),
            rect(t, -42, -62, 84, 6, fill=GOLDL, stroke=OUT, width=1.5)]


# ---------------------------------------------------------------- the blue gift with three places (room anchor 257, 505)
# the ribbon band down the front, the bow at its top under the lid, the tag hanging at the right:
# each place has its own area, clear of the others (the bow's below the lid, the ribbon's below
# the bow), and the lid (whose inside holds item 27) over them all
PG_SLOTS = {'g1': (0, -18), 'g2': (30, -20), 'g3': (0, -47)}
PG_ORDER = ('g1', 'g3', 'g2', 'lid')       # drawn bottom first
PG_BLUE, PG_BLUED, PG_BLUEL = '#1e88e5', '#1565c0', '#42a5f5'


def pgift_body_shapes(t):
    B, BD = PG_BLUE, PG_BLUED
    out = soft_shadow(t, 0, 0, 48, 4) + [rect(t, -42, -58, 84, 58, fill=hshade(t, -42, 42, PG_BLUEL, BD, B), stroke=OUT, width=2.5),
           rect(t, -40, -24, 80, 22, fill=BD, opacity=0.5)]
    for (x, y) in ((-28, -44), (26, -46), (-26, -12), (24, -6), (-16, -30), (16, -34)):
        out.append(path(t.sub(x, y), flake_d(5, twigs=False), stroke=SNOW, width=1.5, opacity=0.8))
    return out


def pgift_lid_shapes(t, state):
    """The present's lid: 1 on; 2 lifted and standing open on the back edge of the box, its
    inside showing, the box's inside dark below it."""
    if state == 1:
        return [rect(t, -46, -70, 92, 14, fill=vshade(t, -70, -56, '#64b5f6', PG_BLUE), stroke=OUT, width=2.5),
                rect(t, -44, -60, 88, 3, fill=PG_BLUED)]
    return lid_open(t, -46, 46, -58, 8, 106, PG_BLUE, '#0f4f96', thick=10) + mouth(t, -42, 42, -58, 8, '#0b2240')


def pgift_lip_shapes(t):
    """The top of the box's front, drawn over what stands inside so that it stands in the box."""
    return [rect(t, -42, -58, 84, 7, fill=vshade(t, -58, -51, '#5eb3f5', PG_BLUE), stroke=OUT, width=2.5),
            path(t.sub(-28, -53), flake_d(3, twigs=False), stroke=SNOW, width=1.2, opacity=0.7)]


def pgift_slot_shapes(t, slot, state):
    """g1 the ribbon band, g2 the tag, g3 the bow: 1 an empty ghost outline, 2 the piece in place."""
    ghost = dict(fill=WHITE, opacity=0.22)
    if slot == 'g1':
        if state == 1:
            return [hitbox(t, -9, -18, 18, 36), rect(t, -7, -18, 14, 36, **ghost), rect(t, -7, -18, 14, 36, stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -9, -18, 18, 36), rect(t, -7, -22, 14, 40, fill='#43a047', stroke=OUT, width=2),
                rect(t, 2, -22, 3, 40, fill='#a5d6a7', opacity=0.6)]
    if slot == 'g2':
        shp = [-7, -8, 12, -8, 12, 8, -7, 8, -12, 0]
        if state == 1:
            return [hitbox(t, -12, -11, 24, 22), poly(t, shp, **ghost), poly(t, shp, stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -12, -11, 24, 22), path(t, 'M -10 0 Q -14 -6 -11 -10', stroke=BERRY, width=1.5),
                poly(t, shp, fill=CREAM, stroke=OUT, width=1.8), ell(t, -8, 0, 1.5, fill=OUT)] + holly_sprig(t, 3, 0, 0.35)
    if slot == 'g3':
        bow = 'M 0 0 C -8 -14 -18 -8 -15 0 C -13 6 -6 4 0 0 Z M 0 0 C 8 -14 18 -8 15 0 C 13 6 6 4 0 0 Z'
        if state == 1:
            return [hitbox(t, -18, -10, 36, 20), path(t, bow, **ghost), path(t, bow, stroke=SNOW, width=1.5, opacity=0.7)]
        return [hitbox(t, -18, -10, 36, 20)] + draw_item(20, t.sub(0, 1, 0.42))


# ---------------------------------------------------------------- window (wall B)
FROST = [(364, 238, 'C1'), (415, 238, 'C2'), (466, 238, 'C3')]
FROST_LEGIBLE = 2.2   # the zoom from which the frost pictures show: the window's close-up, none other


def window_shapes(t):
    x0, y0, x1, y1 = WINDOW
    out = [rect(t, x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, fill=BLACK, opacity=0.15),
           rect(t, x0, y0, x1 - x0, y1 - y0, fill=TRIM, stroke=OUT, width=2.5)]
    out += night_view(t, 338, 68, 492, 272, seed=21)
    for (x, h) in ((360, 40), (392, 60), (470, 48), (446, 30)):
        out.append(poly(t, [x, 230 - h, x + 14, 232, x - 14, 232], fill=HOLLYD, stroke=OUT, width=1.2))
        out.append(poly(t, [x, 230 - h - 6, x + 8, 230 - h * 0.4, x - 8, 230 - h * 0.4], fill=SNOW, opacity=0.8))
    # frost on the bottom row of panes: seen close (the window's own close-up) it shows the
    # pictures a finger drew in it; from across the room it is only frost
    for (x, y, g) in FROST:
        out.append(ell(t, x, y, 24, 30, fill=rad(t, x, y, 30, [(0, SNOW, 0.3), (0.7, SNOW, 0.18), (1, SNOW, 0)])))
        if t.k >= FROST_LEGIBLE:
            out += glyph_shapes(t.sub(x, y, 0.62), g, color=SNOW, edge='#5c8fb8')
        else:
            out.append(ell(t, x - 4, y + 4, 14, 16, fill=SNOW, opacity=0.12))
    out.append(path(t, 'M 338 150 L 400 68 L 430 68 L 338 190 Z', fill=lin(t, 338, 68, 430, 190, [(0, WHITE, 0.14), (1, WHITE, 0.02)])))
    out.append(path(t, 'M 420 272 L 492 176 L 492 196 L 436 272 Z', fill=WHITE, opacity=0.06))
    for x in (389, 441):
        out.append(rect(t, x - 3, 68, 6, 204, fill=TRIM, stroke=OUT, width=1.2))
    for y in (136, 204):
        out.append(rect(t, 338, y - 3, 154, 6, fill=TRIM, stroke=OUT, width=1.2))
    out.append(rect(t, 338, 68, 154, 204, stroke=OUT, width=2))
    out += [rect(t, x0 - 12, y1 - 10, x1 - x0 + 24, 14, fill=TRIM, stroke=OUT, width=2.5),
            rect(t, x0 - 12, y1 + 1, x1 - x0 + 24, 3, fill=CREAMD)]
    # curtains
    for (cx, s) in ((x0 - 4, -1), (x1 + 4, 1)):
        d = f'M {P(cx - 16 * s, y0 - 14)} L {P(cx + 14 * s, y0 - 14)} Q {P(cx + 4 * s, y0 + 110)} {P(cx + 12 * s, y0 + 250)} L {P(cx - 16 * s, y0 + 250)} Z'
        out.append(path(t, d, fill=fold_fill(t, cx - 16, cx + 16, y0, 3, BERRY, BERRYD, '#e35b5b'), stroke=OUT, width=2))
        out.append(path(t, d, fill=lin(t, 0, y0, 0, y0 + 250, [(0, BLACK, 0.25), (0.4, BLACK, 0), (1, BLACK, 0.15)])))
        out.append(path(t, f'M {P(cx - 6 * s, y0 - 10)} Q {P(cx - 2 * s, y0 + 120)} {P(cx - 4 * s, y0 + 246)}', stroke=BERRYD, width=2))
    out.append(rect(t, x0 - 30, y0 - 18, x1 - x0 + 60, 8, fill=WOODD, stroke=OUT, width=1.5))
    return out
