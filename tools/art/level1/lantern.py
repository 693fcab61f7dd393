"""Wall A: the tall lantern on the bookcase, its lock and its candle with the lattice of panes."""
from kit import *
from kit.opened import cavity, door_open, resting, rest_symbol

from .items import draw_item


# ---------------------------------------------------------------- the lantern (lantern units; 0.3 room per unit)
def lantern_shapes(t, state):
    """Tall lantern: glass chamber on top, a carved band, a locked cupboard below.
    state 1 shut, 2 key turned, 3 door ajar, 4 door open (the pouch lies inside)."""
    IRN, IRND = '#37474f', '#263238'
    out = soft_shadow(t, 0, 0, 120, 10)
    out += [rrect(t, -112, -22, 224, 22, 6, fill=IRN, stroke=OUT, width=2.5)]
    # lower cupboard
    metal = hshade(t, -100, 100, '#607d8b', IRND, IRN)
    out += [rect(t, -100, -222, 200, 202, fill=metal, stroke=OUT, width=2.5),
            rect(t, -100, -222, 200, 36, fill=IRND, stroke=OUT, width=2)]
    if state <= 2:
        out += [rect(t, -84, -184, 168, 152, fill=hshade(t, -84, 84, '#c94a3d', '#8e2b22', '#b23a2e'), stroke=OUT, width=2.5),
                rect(t, -72, -172, 144, 128, fill=lin(t, -72, -172, 72, -44, [(0, '#a33428'), (1, '#6e1f18')]), stroke=OUT, width=1.5),
                path(t.sub(0, -108, 1.0), flake_d(34), stroke=GOLDL, width=5 if t.k > 1 else 3),
                ell(t, 70, -108, 6, fill=GOLD, stroke=OUT, width=1.5)]
    else:
        # the cupboard's inside, its floor where the pouch rests, and its door swung open on the
        # hinges at its left: ajar (3), or folded back beside the lantern (4)
        out += cavity(t, -84, -184, 84, -32, '#1f1515', depth=24)
        out += door_open(t, -84, -184, -32, 168, 50 if state == 3 else 112, '#b23a2e', '#7e241c', side=-1)
    # the carved band
    out += [path(t, 'M -92 -312 L 92 -312 L 100 -222 L -100 -222 Z', fill=WOOD2, stroke=OUT, width=2.5),
            rect(t, -92, -312, 184, 14, fill=WOODD, opacity=0.6),
            rect(t, -100, -236, 200, 14, fill=WOODD, opacity=0.6)]
    for x in (-56, 0, 56):
        out += holly_sprig(t, x, -268, 2.2 if t.k > 1 else 1.6)
    # glass chamber (the candle and its lattice are the piece cand_mc, drawn over this)
    out += [rect(t, -100, -532, 200, 222, fill=metal, stroke=OUT, width=2.5),
            rect(t, -86, -518, 172, 194, fill=rad(t, 0, -421, 130, [(0, '#1f3357'), (1, '#0e1830')]))]
    out += [rect(t, -100, -532, 14, 222, fill=IRND), rect(t, 86, -532, 14, 222, fill=IRND)]
    # roof and ring
    out += [poly(t, [-116, -530, 116, -530, 60, -580, -60, -580], fill=vshade(t, -580, -530, '#607d8b', IRND), stroke=OUT, width=2.5),
            poly(t, [-60, -580, 60, -580, 0, -604], fill=IRND, stroke=OUT, width=2.5),
            path(t, ring_d(0, -618, 18, 9), fill=IRN, stroke=OUT, width=2),
            path(t, 'M -110 -531 Q 0 -548 110 -531 Q 0 -560 -110 -531 Z', fill=SNOW, opacity=0.9)]
    return out


def lantern_keyplate_shapes(t):
    """The lock on the lantern's top rail (lbox1_mc), lantern units about its centre."""
    return [rrect(t, -26, -16, 52, 32, 5, fill=GOLD, stroke=OUT, width=2),
            rrect(t, -22, -12, 44, 24, 4, fill=GOLDL, opacity=0.6),
            ell(t, 0, -3, 4.5, fill=OUT), poly(t, [-2.5, -1, 2.5, -1, 3.5, 10, -3.5, 10], fill=OUT),
            # its touch area reaches out to the left, clear of the key turned in it
            hitbox(t, -62, -34, 84, 68)]


def candle_piece_shapes(t, state):
    """cand_mc, lantern units about the chamber's centre: 1 empty holder, 2 candle stands in it,
    3 the wick lit, 4 burning, the light showing the lattice pattern (5 rows of 5)."""
    out = [hitbox(t, -86, -97, 172, 194)]
    if state == 4:
        out.append(ell(t, 0, 10, 90, 96, fill=GOLDL, opacity=0.25))
    out += [ell(t, 0, 86, 46, 9, fill=GOLDD, stroke=OUT, width=2),
            path(t, 'M -40 84 L -30 72 L 30 72 L 40 84 Z', fill=GOLD, stroke=OUT, width=2),
            rect(t, -8, 58, 16, 16, fill=GOLDD, stroke=OUT, width=1.5)]
    if state >= 2:
        out += draw_item(26, t.sub(0, 20, 1.9))
    if state == 3:
        out += candle_flame(t, 0, -28, 22)
    # what the holder still waits for shows faintly where it goes: the candle in the empty
    # holder, then a small flame on the wick of the candle standing cold
    if state == 1:
        out += ghost(draw_item(26, t.sub(0, 20, 1.9)), opacity=0.3)
    elif state == 2:
        out += ghost(flame(t, 0, -24, 12, 26), opacity=0.34)
    # the lattice: five rows of five panes over the glass
    pw, ph = 172 / 5.0, 194 / 5.0
    for i in range(5):
        for j in range(5):
            k = i * 5 + j + 1
            x0 = -86 + j * pw
            y0 = -97 + i * ph
            if state == 4:
                lit = GRID_TARGET[k - 1] == 2
                out.append(rect(t, x0 + 2, y0 + 2, pw - 4, ph - 4, fill=GOLDL if lit else '#0e1628', opacity=0.78 if lit else 0.86))
                if lit:
                    out.append(rect(t, x0 + 4, y0 + 4, pw - 8, 5, fill=WHITE, opacity=0.45))
            else:
                out.append(rect(t, x0 + 2, y0 + 2, pw - 4, ph - 4, fill=ICE, opacity=0.12))
    lat = ''
    for j in range(6):
        x = -86 + j * pw
        lat += f'M {P(x, -97)} L {P(x, 97)} '
    for i in range(6):
        y = -97 + i * ph
        lat += f'M {P(-86, y)} L {P(86, y)} '
    out.append(path(t, lat, stroke='#263238', width=5))
    out.append(path(t, lat, stroke=SILVERD, width=2))
    if state == 4:
        # the flame shines through the smoky glass over it
        out += candle_flame(t, 0, -28, 34, halo=0.22)
    return out


GRID_TARGET = [2] * 6 + [1] * 4 + [2] * 5 + [1] * 4 + [2] * 6


def pouch_in_lantern(art):
    """The pouch resting on the floor of the lantern's cupboard with its shadow, as the lantern
    close-up draws it (2.2 stage units a lantern unit): one symbol, so that taking it leaves
    nothing behind."""
    return rest_symbol(art, 'l1_pouch_in_lantern', art.item(25), resting(I, 0, 34, 50, 9, alpha=0.5), scale=1.45)
