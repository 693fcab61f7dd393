"""The workshop's walls, floor and the furniture that never changes, in room units drawn through
a transform t: the room view draws it as it is, every close-up through its zoom. The pieces the
code changes (props) and the items lying about are clips of their own, placed over this."""
from kit import *

from .layout import *

X0, X1 = -760, 1860    # the wall runs on past both sides, for the close-ups near them


def wall(t):
    out = [rect(t, X0, 0, X1 - X0, WAINSCOT_Y, fill=vlin(t, 0, WAINSCOT_Y, (0, WALLD), (0.35, WALL), (1, '#6a1f2b')))]
    # a damask of small lilies, alternate rows offset
    for row, y in enumerate(range(46, WAINSCOT_Y - 20, 64)):
        for x in range(X0 + (0 if row % 2 else 34), X1, 68):
            d = (f'M {P(x, y - 12)} C {P(x + 7, y - 6)} {P(x + 6, y + 4)} {P(x, y + 10)} '
                 f'C {P(x - 6, y + 4)} {P(x - 7, y - 6)} {P(x, y - 12)} Z')
            out.append(path(t, d, fill=DAMASK, opacity=0.32))
            out.append(path(t, f'M {P(x - 9, y + 2)} Q {P(x, y + 16)} {P(x + 9, y + 2)}', stroke=DAMASK, width=1.6, opacity=0.32))
    # lamplight over the bench and moonlight by the window
    out.append(glow_disc(t, 721, 70, 560, LAMP, 0.34))
    out.append(glow_disc(t, 385, 170, 240, MOON, 0.16))
    return out


def wainscot(t):
    y0, y1 = WAINSCOT_Y, FLOOR_Y
    out = [rect(t, X0, y0, X1 - X0, y1 - y0, fill=vlin(t, y0, y1, (0, OAK), (1, OAKD))),
           rect(t, X0, y0 - 6, X1 - X0, 14, fill=vlin(t, y0 - 6, y0 + 8, (0, OAKL), (1, OAKD)), stroke=OUT, width=2)]
    for x in range(X0 + 20, X1, 124):
        out.append(rrect(t, x, y0 + 22, 104, y1 - y0 - 52, 4, fill=vlin(t, y0 + 22, y1 - 30, (0, OAKD), (1, OAKDD)), opacity=0.55))
        out.append(rrect(t, x + 4, y0 + 26, 96, y1 - y0 - 60, 3, stroke=OAKL, width=1.5, opacity=0.35))
    out += [rect(t, X0, y1 - 18, X1 - X0, 18, fill=vlin(t, y1 - 18, y1, (0, OAKL), (1, OAKD)), stroke=OUT, width=2)]
    out.append(glow_disc(t, 721, 300, 420, LAMP, 0.18))
    return out


def ceiling(t):
    return [rect(t, X0, 0, X1 - X0, 16, fill=vlin(t, 0, 16, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            rect(t, X0, 14, X1 - X0, 4, fill=OUT, opacity=0.25)]


def floor(t):
    y0, y1 = FLOOR_Y, 760
    out = [rect(t, X0, y0, X1 - X0, y1 - y0, fill=vlin(t, y0, y1, (0, FLOORL), (0.4, FLOOR), (1, FLOORD)))]
    y, i = y0 + 18, 0
    while y < y1:
        out.append(rect(t, X0, y, X1 - X0, 2.5, fill=FLOORD, opacity=0.8))
        x = X0 + (i * 149) % 210
        while x < X1:
            out.append(rect(t, x, y - 18 + 2.5, 2, 15.5, fill=FLOORD, opacity=0.6))
            x += 210
        y += 20 + i * 2
        i += 1
    out.append(rect(t, X0, y0, X1 - X0, 8, fill=BLACK, opacity=0.22))
    out += soft_ellipse(t, 721, 520, 360, 40, LAMP, 0.22)
    return out


def garland_top(t):
    return garland(t, 190, 990, 24, sag=20)


def door_frame(t):
    x, y = DOOR
    return [rect(t, x - 84, y - 414, 168, 414, fill=TRIM, stroke=OUT, width=2.5),
            rect(t, x - 72, y - 404, 144, 404, fill='#24110a'),
            rect(t, x - 84, y - 414, 168, 10, fill=TRIMD)] + soft_contact(t, x, y + 2, 90, 8)


def side_table(t):
    x, y = TABLE
    top = y - 124
    out = soft_contact(t, x, y + 1, 56, 7)
    for lx in (x - 40, x + 36):
        out.append(rect(t, lx, top + 10, 8, 114, fill=hlin(t, lx, lx + 8, (0, OAKL), (1, OAKD)), stroke=OUT, width=2))
    out += [rect(t, x - 40, y - 34, 84, 6, fill=OAKD, stroke=OUT, width=1.5),
            body(t, x - 48, top, 96, 14, 3, OAKL, OAK, OAKD),
            rect(t, x - 44, top + 14, 88, 6, fill=BLACK, opacity=0.25)]
    return out


def boot(t):
    x, y = BOOT
    d = f'M {P(x - 18, y - 58)} L {P(x + 10, y - 58)} L {P(x + 12, y - 18)} C {P(x + 30, y - 16)} {P(x + 34, y - 4)} {P(x + 30, y)} L {P(x - 20, y)} Z'
    return soft_contact(t, x + 4, y, 34, 5) + [
        path(t, d, fill=lin(t, x - 20, y - 58, x + 30, y, (0, '#e04848'), (1, BERRYD)), stroke=OUT, width=2.5),
        rrect(t, x - 22, y - 66, 36, 14, 6, fill=vlin(t, y - 66, y - 52, (0, WHITE), (1, SNOWSH)), stroke=OUT, width=2),
        path(t, f'M {P(x - 12, y - 34)} L {P(x + 6, y - 34)} M {P(x - 12, y - 24)} L {P(x + 6, y - 24)}', stroke=SNOW, width=2, opacity=0.7)]


def window(t):
    x, y = WINDOW
    x0, x1, y0 = x - 78, x + 78, y - 212
    out = [rect(t, x0 - 12, y0 - 10, x1 - x0 + 24, y - y0 + 10, fill=TRIM, stroke=OUT, width=2.5)]
    out += night_view(t, x0, y0, x1, y, seed=11)
    out += [ell(t, x0 + 40, y0 + 42, 16, fill=rad(t, x0 + 40, y0 + 42, 16, (0, WHITE), (1, '#dbe8ff'))),
            ell(t, x0 + 47, y0 + 37, 14, fill=NIGHT, opacity=0.9),
            rect(t, x - 4, y0, 8, y - y0, fill=TRIM, stroke=OUT, width=1.5),
            rect(t, x0, y0 + 96, x1 - x0, 7, fill=TRIM, stroke=OUT, width=1.5),
            rect(t, x0, y0, x1 - x0, y - y0, stroke=OUT, width=2),
            rect(t, x0, y0, x1 - x0, y - y0, fill=lin(t, x0, y0, x1, y, (0, WHITE, 0.14), (0.5, WHITE, 0), (1, WHITE, 0.06)))]
    for sx, cx in ((-1, x0 - 6), (1, x1 + 6)):
        d = (f'M {P(cx - 26 * sx, y0 - 22)} L {P(cx + 18 * sx, y0 - 22)} C {P(cx + 4 * sx, y0 + 70)} {P(cx + 22 * sx, y0 + 150)} '
             f'{P(cx + 10 * sx, y + 14)} L {P(cx - 26 * sx, y + 14)} Z')
        out.append(path(t, d, fill=hlin(t, cx - 26 * sx, cx + 20 * sx, (0, PLUMD), (0.55, PLUM), (1, '#7d3a78')), stroke=OUT, width=2.5))
        out.append(path(t, f'M {P(cx - 12 * sx, y0 - 16)} C {P(cx - 6 * sx, y0 + 60)} {P(cx - 14 * sx, y0 + 140)} {P(cx - 8 * sx, y + 10)}',
                        stroke=PLUMD, width=2, opacity=0.7))
    out += [rect(t, x0 - 36, y0 - 26, x1 - x0 + 72, 8, fill=GOLDD, stroke=OUT, width=2),
            body(t, x0 - 18, y - 2, x1 - x0 + 36, 12, 2, TRIM, TRIMD, '#a8946a'),
            rect(t, x0 - 14, y + 10, x1 - x0 + 28, 4, fill=BLACK, opacity=0.25)]
    return out


def jar_back(t):
    """The open jar on the sill, behind what stands in it: its inside."""
    x, y = JAR
    return soft_contact(t, x, y, 18, 3) + [
        rrect(t, x - 15, y - 34, 30, 34, 6, fill=hlin(t, x - 15, x + 15, (0, '#d8ecff', 0.55), (0.3, '#ffffff', 0.35), (1, '#7fa6c6', 0.55)),
              stroke=OUT, width=2),
        ell(t, x, y - 34, 15, 3.5, fill='#5c7f9c', opacity=0.6, stroke=OUT, width=1.5)]


def jar_front(t):
    """The jar's rim and the light on its glass, over what stands in it (lines only, so a touch
    on what stands in it reaches it)."""
    x, y = JAR
    return [ell(t, x, y - 34, 15, 3.5, stroke=OUT, width=2),
            path(t, f'M {P(x - 11, y - 26)} L {P(x - 11, y - 7)}', stroke=WHITE, width=2.5, opacity=0.7),
            path(t, f'M {P(x + 11, y - 24)} L {P(x + 11, y - 14)}', stroke=WHITE, width=1.5, opacity=0.5)]


def window_seat(t):
    x, y = SEAT
    out = soft_contact(t, x, y + 1, 96, 7)
    out += [body(t, x - 88, y - 62, 176, 62, 4, OAKL, OAK, OAKD),
            rrect(t, x - 80, y - 52, 72, 40, 3, fill=OAKD, opacity=0.5),
            rrect(t, x + 8, y - 52, 72, 40, 3, fill=OAKD, opacity=0.5),
            rrect(t, x - 92, y - 80, 184, 20, 10, fill=vlin(t, y - 80, y - 60, (0, '#c95a8a'), (1, '#7a2d57')), stroke=OUT, width=2.5),
            path(t, f'M {P(x - 80, y - 70)} Q {P(x, y - 64)} {P(x + 80, y - 70)}', stroke='#e58ab0', width=1.5, opacity=0.6)]
    return out


def pegboard(t):
    x, y = PEG
    x0, x1, y1 = x - 108, x + 108, y + 144
    out = [rect(t, x0 - 4, y + 4, x1 - x0 + 8, y1 - y, fill=BLACK, opacity=0.25),
           rect(t, x0, y, x1 - x0, y1 - y, fill=vlin(t, y, y1, (0, '#d6a86a'), (1, '#b9894e')), stroke=OUT, width=2.5),
           rect(t, x0 + 5, y + 5, x1 - x0 - 10, y1 - y - 10, stroke=OAKD, width=1.5, opacity=0.5)]
    for yy in range(y + 14, y1 - 6, 16):
        for xx in range(x0 + 12, x1 - 6, 16):
            out.append(ell(t, xx, yy, 1.7, fill='#6b4a26', opacity=0.7))
    # tools that stay: a saw, a hammer, pliers, a spanner
    sx, sy = x - 4, y + 22
    out += [path(t, f'M {P(sx, sy)} L {P(sx + 50, sy + 6)} L {P(sx + 50, sy + 26)} L {P(sx, sy + 32)} Z',
                 fill=hlin(t, sx, sx + 50, (0, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=2),
            path(t, ' '.join(f'M {P(sx + 4 + i * 6, sy + 32 - i * 0.1)} L {P(sx + 7 + i * 6, sy + 28)}' for i in range(8)), stroke=OUT, width=1),
            rrect(t, sx - 16, sy + 4, 18, 24, 6, fill=BERRY, stroke=OUT, width=2)]
    hx, hy = x + 56, y + 16
    out += [rect(t, hx - 3, hy + 8, 6, 46, fill=WOODL, stroke=OUT, width=1.5),
            rrect(t, hx - 14, hy, 28, 11, 2, fill=hlin(t, hx - 14, hx + 14, (0, SILVERD), (0.5, '#eef3f6'), (1, IRON)), stroke=OUT, width=2)]
    px, py = x + 20, y + 84
    out += [path(t, f'M {P(px - 6, py)} L {P(px - 2, py + 40)} M {P(px + 6, py)} L {P(px + 2, py + 40)}', stroke=OUT, width=6),
            path(t, f'M {P(px - 6, py)} L {P(px - 2, py + 40)} M {P(px + 6, py)} L {P(px + 2, py + 40)}', stroke='#1e88e5', width=3.5),
            ell(t, px, py - 2, 5, fill=SILVER, stroke=OUT, width=1.5)]
    wx, wy = x - 20, y + 78
    out += [path(t, f'M {P(wx, wy)} L {P(wx, wy + 48)}', stroke=OUT, width=7), path(t, f'M {P(wx, wy)} L {P(wx, wy + 48)}', stroke=SILVER, width=4),
            ell(t, wx, wy, 7, stroke=OUT, width=6), ell(t, wx, wy, 7, stroke=SILVER, width=3)]
    # the little shelf where a battery rests
    tx, ty = TIN_SHELF
    out += [rect(t, tx - 30, ty, 60, 7, fill=vlin(t, ty, ty + 7, (0, OAKL), (1, OAKD)), stroke=OUT, width=2),
            poly(t, [tx - 24, ty + 7, tx - 24, ty + 20, tx - 12, ty + 7], fill=OAKD, stroke=OUT, width=1.5),
            poly(t, [tx + 24, ty + 7, tx + 24, ty + 20, tx + 12, ty + 7], fill=OAKD, stroke=OUT, width=1.5)]
    return out


def workbench(t):
    x, y = BENCH
    top = 320
    out = soft_contact(t, x, y + 2, 130, 9)
    for lx in (x - 108, x + 96):
        out.append(rect(t, lx, top + 18, 14, y - top - 18, fill=hlin(t, lx, lx + 14, (0, OAKL), (1, OAKDD)), stroke=OUT, width=2.5))
    out += [rect(t, x - 100, y - 36, 200, 9, fill=OAKD, stroke=OUT, width=2),
            rect(t, x - 104, top + 16, 208, 38, fill=vlin(t, top + 16, top + 54, (0, OAK), (1, OAKD)), stroke=OUT, width=2.5)]
    for dx in (-52, 52):
        out += [rrect(t, x + dx - 40, top + 22, 80, 26, 3, fill=vlin(t, top + 22, top + 48, (0, OAKL), (1, OAK)), stroke=OUT, width=2),
                rrect(t, x + dx - 10, top + 32, 20, 6, 3, fill=GOLD, stroke=OUT, width=1.5)]
    out += [body(t, x - 116, top, 232, 18, 3, '#b88250', OAK, OAKD),
            path(t, f'M {P(x - 110, top + 5)} Q {P(x - 20, top + 2)} {P(x + 110, top + 6)}', stroke=OAKL, width=1.5, opacity=0.6),
            rect(t, x - 112, top + 18, 224, 5, fill=BLACK, opacity=0.3)]
    return out


def bowl(t):
    x, y = BOWL
    return soft_contact(t, x, y, 34, 4) + [
        path(t, f'M {P(x - 32, y - 20)} L {P(x + 32, y - 20)} C {P(x + 30, y - 4)} {P(x + 18, y)} {P(x, y)} C {P(x - 18, y)} {P(x - 30, y - 4)} {P(x - 32, y - 20)} Z',
             fill=hlin(t, x - 32, x + 32, (0, '#3d6e4a'), (0.35, '#5f9a6c'), (1, '#244430')), stroke=OUT, width=2.5),
        ell(t, x, y - 20, 32, 5, fill='#1f3a27', stroke=OUT, width=2)]


def wall_shelf(t):
    x, y = SHELF
    return [rect(t, x - 40, y, 80, 9, fill=vlin(t, y, y + 9, (0, OAKL), (1, OAKD)), stroke=OUT, width=2),
            rect(t, x - 38, y + 9, 76, 4, fill=BLACK, opacity=0.3),
            poly(t, [x - 30, y + 9, x - 30, y + 30, x - 14, y + 9], fill=OAKD, stroke=OUT, width=1.5),
            poly(t, [x + 30, y + 9, x + 30, y + 30, x + 14, y + 9], fill=OAKD, stroke=OUT, width=1.5)]


def lamplight(t):
    """The lamp's cone of warm light falling on the pegboard and the bench."""
    x = PEG[0]
    return [path(t, f'M {P(x - 30, 66)} L {P(x + 30, 66)} L {P(x + 150, 330)} L {P(x - 150, 330)} Z',
                 fill=vlin(t, 66, 330, (0, '#fff2c0', 0.3), (0.6, LAMP, 0.1), (1, LAMP, 0)))]


def lamp(t):
    x = PEG[0]
    return [path(t, f'M {P(x, 0)} L {P(x, 34)}', stroke=OUT, width=2),
            path(t, f'M {P(x - 34, 64)} L {P(x - 14, 34)} L {P(x + 14, 34)} L {P(x + 34, 64)} Z',
                 fill=hlin(t, x - 34, x + 34, (0, HOLLYD), (0.4, '#4caf50'), (1, HOLLYD)), stroke=OUT, width=2.5),
            ell(t, x, 64, 34, 6, fill=vlin(t, 58, 70, (0, '#fff6d6'), (1, LAMP)), stroke=OUT, width=1.5),
            glow_disc(t, x, 72, 60, '#fff2c0', 0.5)]


def room_shapes(t, skip=(), twins=False):
    """Everything static in the workshop, back to front."""
    out = wall(t) + wainscot(t) + ceiling(t) + floor(t)
    out += door_frame(t) + window(t) + window_seat(t) + jar_back(t)
    out += pegboard(t) + workbench(t) + bowl(t) + wall_shelf(t)
    out += side_table(t) + boot(t)
    out += garland_top(t) + lamplight(t) + lamp(t)
    return out
