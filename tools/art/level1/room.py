"""Level 1's own pieces of its room's floor: the rug."""
from kit import *


def rug(t, cx, color, dark):
    """An oval rug on the floor about x = cx: a darker rim, a soft sheen from the light above, a
    gold line and a row of small diamonds round it."""
    out = [ell(t, cx, 600, 420, 44, fill=dark, opacity=0.9),
           ell(t, cx, 598, 400, 38, fill=rad(t, cx, 580, 400, [(0, color), (0.8, color), (1, dark)])),
           ell(t, cx, 598, 372, 30, stroke=GOLDL, width=3)]
    d = ''
    for k in range(24):
        x, y = pt_on(cx, 598, 1, k * 15)
        x = cx + (x - cx) * 350
        y = 598 + (y - 598) * 24
        d += f'M {P(x, y - 3)} L {P(x + 4, y)} L {P(x, y + 3)} L {P(x - 4, y)} Z '
    out.append(path(t, d.strip(), fill=GOLDL, opacity=0.7))
    return out
