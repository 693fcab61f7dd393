"""The pieces on the right of level 3's room, each drawn about its anchor in room units through
t, one state at a time: the sofa, the teddy with its music box on the high shelf, and the
balloon lying limp over the shelf's end."""
from kit import *

from .layout import *


# ---------------------------------------------------------------- the sofa (soffa)
def sofa_shapes(t, state):
    """1 the sofa, dark underneath; 2 the torch shining under it; 3 the tin in its light; 4 the
    tin pulled out in front (the pickup)."""
    out = [contact(t, 0, -1, 124, 12),
           rect(t, -100, -16, 200, 12, fill='#0d0a12')]
    if state in (2, 3):
        # the torch on the floor at the sofa's end, its beam under the sofa
        beam = 0.35 if state == 2 else 0.55
        out += [path(t, 'M -112 -9 L -60 -17 L 96 -18 L 96 -3 L -60 -3 Z', fill=lin(t, -112, 0, 96, 0, (0, '#fff9c4', beam), (1, '#fff9c4', 0.04))),
                contact(t, -130, 0, 18, 2.5),
                rrect(t, -146, -14, 24, 10, 3, fill=lin(t, 0, -14, 0, -4, (0, '#64b5f6'), (1, '#0d47a1')), stroke=OUT, width=1.5),
                path(t, 'M -122 -15 L -114 -17 L -114 -1 L -122 -3 Z', fill=SILVERD, stroke=OUT, width=1.2),
                ell(t, -113.5, -9, 1.6, 7, fill='#fffde7', stroke=OUT, width=1)]
        if state == 3:
            # the tin glinting in the beam, far under the sofa
            out += [rrect(t, 18, -15, 30, 11, 2, fill=lin(t, 18, 0, 48, 0, (0, '#ef5350'), (1, BERRYD)), stroke=OUT, width=1.2),
                    rect(t, 18, -8, 30, 2, fill=GOLD),
                    glow(t, 30, -10, 14, '#fff9c4', 0.5)]
    out += [rrect(t, -104, -122, 208, 70, 16, fill=lin(t, 0, -122, 0, -52, (0, SOFAL), (1, SOFA)), stroke=OUT, width=2.5)]
    for x in (-70, 0, 70):
        out += [rrect(t, x - 34, -112, 68, 54, 12, fill=lin(t, 0, -112, 0, -58, (0, SOFAL), (1, SOFA)), stroke=SOFAD, width=1.5)]
    out += [rrect(t, -100, -64, 200, 30, 10, fill=lin(t, 0, -64, 0, -34, (0, SOFAL), (1, SOFAD)), stroke=OUT, width=2.5),
            path(t, 'M -32 -62 L -32 -36 M 32 -62 L 32 -36', stroke=SOFAD, width=1.5),
            rect(t, -100, -38, 200, 22, fill=lin(t, 0, -38, 0, -16, (0, SOFA), (1, SOFAD)), stroke=OUT, width=2.5)]
    for sx in (-1, 1):
        out += [rrect(t, sx * 106 - 16, -84, 32, 70, 12, fill=lin(t, sx * 106 - 16, 0, sx * 106 + 16, 0, (0, SOFAL), (1, SOFAD)), stroke=OUT, width=2.5),
                ell(t, sx * 106, -84, 16, 8, fill=SOFAL, stroke=OUT, width=2),
                rect(t, sx * 94 - 4, -16, 8, 14, fill=WOODD, stroke=OUT, width=1.5)]
    # a knitted throw over the left arm
    out += [path(t, 'M -118 -90 Q -96 -96 -80 -86 L -84 -30 Q -100 -24 -116 -32 Z', fill=lin(t, 0, -96, 0, -24, (0, '#f48fb1'), (1, '#c2185b')), stroke=OUT, width=2)]
    for y in (-76, -62, -48):
        out.append(path(t, f'M {P(-114, y)} Q {P(-100, y - 4)} {P(-83, y + 2)}', stroke=CREAM, width=1.5, opacity=0.7))
    return out


# ---------------------------------------------------------------- the teddy and its music box (teddy)
BEAR, BEARD, BEARL = '#b27a45', '#7d5230', '#d39b63'


def teddy_shapes(t, state):
    """1 the teddy holding its music box, shut; 2 wound up, notes rising; 3 the lid lifting;
    4 the lid open on the picture card (the pickup)."""
    sway = {2: -3, 3: 3}.get(state, 0)
    out = [contact(t, 0, -1, 38, 5)]
    b = t.sub(sway, 0)
    out += [ell(b, -22, -8, 12, 8, fill=BEARD, stroke=OUT, width=2), ell(b, 22, -8, 12, 8, fill=BEARD, stroke=OUT, width=2),
            ell(b, 0, -30, 26, 26, fill=rad(b, -8, -40, 34, (0, BEARL), (0.6, BEAR), (1, BEARD)), stroke=OUT, width=2.5),
            ell(b, 0, -26, 14, 14, fill=BEARL, opacity=0.6),
            ell(b, -16, -80, 8, fill=BEAR, stroke=OUT, width=2), ell(b, 16, -80, 8, fill=BEAR, stroke=OUT, width=2),
            ell(b, -16, -80, 4, fill=BEARD), ell(b, 16, -80, 4, fill=BEARD),
            ell(b, 0, -64, 20, 18, fill=rad(b, -6, -70, 24, (0, BEARL), (0.6, BEAR), (1, BEARD)), stroke=OUT, width=2.5),
            ell(b, 0, -58, 9, 7, fill=BEARL, stroke=OUT, width=1.2), ell(b, 0, -61, 3.5, 2.5, fill=OUT),
            ell(b, -7, -68, 2.4, fill=OUT), ell(b, 7, -68, 2.4, fill=OUT),
            path(b, 'M -10 -46 L 0 -42 L 10 -46 L 10 -38 L 0 -42 L -10 -38 Z', fill=BERRY, stroke=OUT, width=1.2)]
    # the music box on its lap; its lid hinged at the back, a little mirror inside it
    if state >= 3:
        lift = 10 if state == 3 else 24
        out += [poly(t, [-16, -26, 16, -26, 15, -26 - lift, -15, -26 - lift], fill=lin(t, 0, -26 - lift, 0, -26, (0, '#e1bee7'), (1, '#8e24aa')),
                     stroke=OUT, width=2),
                poly(t, [-12, -28, 12, -28, 11.5, -24 - lift, -11.5, -24 - lift], fill=lin(t, -12, -26 - lift, 12, -28, (0, '#eceff1'), (0.5, '#b0bec5'), (1, '#78909c')),
                     stroke=OUT, width=1)]
    out += [rrect(t, -16, -26, 32, 20, 3, fill=lin(t, 0, -26, 0, -6, (0, '#ce93d8'), (1, '#7b1fa2')), stroke=OUT, width=2),
            rect(t, -16, -14, 32, 3, fill=GOLD)]
    if state <= 2:
        out.append(rrect(t, -18, -32, 36, 8, 2, fill=lin(t, 0, -32, 0, -24, (0, '#e1bee7'), (1, '#8e24aa')), stroke=OUT, width=2))
    else:
        out += [rect(t, -15, -28, 30, 3, fill='#2a0d33', stroke=OUT, width=0.8)]
    # paws over the box
    out += [ell(b, -18, -20, 8, 7, fill=BEAR, stroke=OUT, width=2), ell(b, 18, -20, 8, 7, fill=BEAR, stroke=OUT, width=2)]
    if state >= 2:
        out += [rect(t, 16, -20, 8, 3, fill=SILVERD, stroke=OUT, width=0.8),
                path(t, 'M 24 -26 C 20 -32 30 -34 28 -24 C 32 -30 38 -26 30 -20 Z', fill=SILVER, stroke=OUT, width=1)]
        for k, (x, y) in enumerate(((28, -50), (38, -70), (-34, -62))[:state]):
            out += [ell(t, x, y, 3.5, 2.8, fill=OUT), path(t, f'M {P(x + 3, y)} L {P(x + 3, y - 12)} L {P(x + 8, y - 10)}', stroke=OUT, width=1.5)]
    return out


# ---------------------------------------------------------------- the balloon (balloon)
STAR_ON_SHELF = (-20, -13)        # where the star lies, from the balloon's anchor
BALLOON_UP = (-24, -92, 26, 30)   # the balloon afloat: its middle and radii, from its anchor


def balloon_shapes(t, state):
    """1 limp, draped over the shelf's end; 2-4 filling up and rising; 5 floating up under the
    ceiling, tied to the shelf, the star uncovered where it lay."""
    out = []
    if state == 1:
        # a deflated balloon lying along the shelf, its neck and knot over the edge, its ribbon
        # curling down
        body = 'M -46 -1 Q -50 -14 -36 -17 Q -24 -22 -10 -14 Q 2 -10 6 -2 Q 8 1 4 2 Q -20 4 -46 -1 Z'
        out += [contact(t, -20, 1, 30, 3),
                path(t, body, fill=lin(t, -46, -20, 6, 2, (0, PINKL), (0.45, PINK), (1, PINKD)), stroke=OUT, width=2.5),
                path(t, 'M -38 -8 Q -30 -12 -22 -8 M -18 -12 Q -12 -9 -6 -8 M -30 -3 Q -24 -6 -16 -3', stroke=PINKD, width=1.5, opacity=0.8),
                path(t, 'M -40 -11 Q -34 -16 -26 -15', stroke=WHITE, width=2.5, opacity=0.6),
                path(t, 'M 4 0 Q 10 2 11 10 L 7 11 Q 6 5 2 3 Z', fill=PINK, stroke=OUT, width=1.8),
                ell(t, 9, 13, 3.5, 2.5, fill=PINKD, stroke=OUT, width=1.5),
                path(t, 'M 9 15 C 16 22 2 26 9 33 C 16 40 2 44 9 52 C 13 57 8 62 10 66', stroke=GOLD, width=2),
                path(t, 'M 9 15 C 16 22 2 26 9 33 C 16 40 2 44 9 52 C 13 57 8 62 10 66', stroke=OUT, width=0.6)]
        return out
    # filling and floating: centre and size per step; the string runs to the bracket
    cx, cy, rx, ry = {2: (-2, -16, 16, 18), 3: (-10, -44, 22, 26), 4: (-20, -72, 25, 29), 5: BALLOON_UP}[state]
    out += [path(t, f'M {P(cx, cy + ry + 4)} Q {P((cx + 10) / 2, (cy + ry) / 2 + 20)} 10 12', stroke=OUT, width=1.5)]
    if state == 2:
        out.append(path(t, 'M 10 12 L 18 22 L 30 20', stroke='#37474f', width=3))
    out += [ell(t, cx, cy, rx, ry, fill=rad(t, cx - rx * 0.35, cy - ry * 0.4, ry * 1.3, (0, '#ffd1e6'), (0.35, PINKL), (0.75, PINK), (1, PINKD)),
                stroke=OUT, width=2.5),
            path(t, f'M {P(cx - 4, cy + ry)} L {P(cx + 4, cy + ry)} L {P(cx, cy + ry + 5)} Z', fill=PINKD, stroke=OUT, width=1.2),
            ell(t, cx - rx * 0.4, cy - ry * 0.45, rx * 0.22, ry * 0.16, fill=WHITE, opacity=0.7)]
    return out
