"""The workshop's walls, floor and the furniture that never changes, in room units drawn through
a transform t: the room view draws it as it is, every close-up through its zoom. The pieces the
code changes (props) and the items lying about are clips of their own, placed over this.

The lamp over the bench lights the room (light.py): the wall and the floor are brightest under
it and fall off into the corners, each piece is lit on the side that faces it and throws its
shadow away from it, and the tops of the pieces below the eye are seen from a little above."""
from kit import *

from .layout import *
from .light import *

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
    return out


def wainscot(t):
    y0, y1 = WAINSCOT_Y, FLOOR_Y
    out = [rect(t, X0, y0, X1 - X0, y1 - y0, fill=vlin(t, y0, y1, (0, OAK), (1, OAKD))),
           rect(t, X0, y0 - 6, X1 - X0, 14, fill=vlin(t, y0 - 6, y0 + 8, (0, OAKL), (1, OAKD)), stroke=OUT, width=2),
           rect(t, X0, y0 + 8, X1 - X0, 6, fill=BLACK, opacity=0.22)]
    for x in range(X0 + 20, X1, 124):
        # sunk panels: in shade under their top rail, catching the light along their foot
        out.append(rrect(t, x, y0 + 22, 104, y1 - y0 - 52, 4, fill=vlin(t, y0 + 22, y1 - 30, (0, OAKDD), (0.3, OAKD), (1, OAK)), opacity=0.6))
        out.append(rrect(t, x + 4, y0 + 26, 96, y1 - y0 - 60, 3, stroke=OAKL, width=1.5, opacity=0.3))
        out += wood_grain(t, x + 8, y0 + 30, 88, y1 - y0 - 68, OAKDD, 500 + x, lines=5, opacity=0.2, vertical=True, knots=False)
    out += [rect(t, X0, y1 - 18, X1 - X0, 18, fill=vlin(t, y1 - 18, y1, (0, OAKL), (1, OAKD)), stroke=OUT, width=2)]
    return out


def ceiling(t):
    return [rect(t, X0, 0, X1 - X0, 16, fill=vlin(t, 0, 16, (0, TRIM), (1, TRIMD)), stroke=OUT, width=2),
            rect(t, X0, 14, X1 - X0, 6, fill=vlin(t, 14, 20, (0, BLACK, 0.3), (1, BLACK, 0)))]


def floor(t):
    """Oak boards running away from the viewer towards the vanishing point, their butt joints
    staggered and closer together the farther off they are; lamplight pooled before the bench,
    moonlight from the window, the corners and the front in shade."""
    y0, y1 = FLOOR_Y, 760
    out = [rect(t, X0, y0, X1 - X0, y1 - y0, fill=vlin(t, y0, y1, (0, FLOORL), (0.35, FLOOR), (1, FLOORD)))]
    step = 58
    xs = list(range(X0 - 400, X1 + 400, step))
    d = ''
    for x in xs:
        d += f'M {P(x, y0)} L {P(toward_vp(x, y0, y1), y1)} '
    out.append(path(t, d.strip(), stroke=FLOORD, width=2.2, opacity=0.75))
    # a lighter edge along each board's left side: the boards' rounded edges catch the lamp
    d = ''
    for x in xs:
        d += f'M {P(x + 2.5, y0)} L {P(toward_vp(x + 2.5, y0, y1), y1)} '
    out.append(path(t, d.strip(), stroke=FLOORL, width=1.2, opacity=0.35))
    # butt joints, staggered from board to board
    depths = [y0 + 14 * j * (1 + 0.28 * j) for j in range(1, 12)]
    d = ''
    for i, x in enumerate(xs):
        for j, y in enumerate(depths):
            if y >= y1 or (i * 7 + j * 3) % 5 not in (0, 3):
                continue
            a, b = toward_vp(x, y0, y), toward_vp(x + step, y0, y)
            d += f'M {P(a, y)} L {P(b, y)} '
    out.append(path(t, d.strip(), stroke=FLOORD, width=1.8, opacity=0.7))
    out += floor_light(t, X0, X1, y1)
    out.append(rect(t, X0, y0, X1 - X0, 10, fill=vlin(t, y0, y0 + 10, (0, BLACK, 0.35), (1, BLACK, 0))))
    return out


def garland_top(t):
    """The garland along the top of the wall, in two runs that leave the lamp's cord clear."""
    return garland(t, 150, 640, 24, sag=20) + garland(t, 800, 1000, 24, sag=20)


def wall_picture(t):
    """A small framed picture of a snowy wood between the door and the window."""
    x, y, w, h = 204, 118, 70, 86
    out = wall_shadow(t, f'M {P(x, y)} L {P(x + w, y)} L {P(x + w, y + h)} L {P(x, y + h)} Z', x + w / 2)
    out += [path(t, f'M {P(x + 10, y)} L {P(x + w / 2, y - 22)} L {P(x + w - 10, y)}', stroke=GOLDD, width=1.5),
            ell(t, x + w / 2, y - 22, 2.5, fill=GOLD, stroke=OUT, width=1),
            rect(t, x, y, w, h, fill=lin(t, x, y, x + w, y + h, (0, GOLDL), (0.5, GOLD), (1, GOLDD)), stroke=OUT, width=2),
            rect(t, x + 7, y + 7, w - 14, h - 14, fill=vlin(t, y + 7, y + h - 7, (0, NIGHT), (1, '#2b4680')), stroke=OUT, width=1.2)]
    for (fx, fh) in ((-16, 30), (0, 40), (14, 26)):
        cx = x + w / 2 + fx
        out.append(poly(t, [cx, y + h - 12 - fh, cx + fh * 0.32, y + h - 14, cx - fh * 0.32, y + h - 14], fill=HOLLYD, stroke=OUT, width=1))
    out += [path(t, f'M {P(x + 7, y + h - 16)} Q {P(x + w / 2, y + h - 24)} {P(x + w - 7, y + h - 14)} L {P(x + w - 7, y + h - 7)} L {P(x + 7, y + h - 7)} Z',
                 fill=SNOW),
            ell(t, x + w - 20, y + 20, 5, fill=CREAM)]
    return out


def coat_pegs(t):
    """A rail of pegs on the wall left of the door, a striped scarf and a knitted hat hanging from
    it (the close-ups of the door see it)."""
    x0, x1, y = -250, -40, 150
    out = wall_shadow(t, f'M {P(x0, y)} L {P(x1, y)} L {P(x1, y + 16)} L {P(x0, y + 16)} Z', (x0 + x1) / 2)
    out += [rect(t, x0, y, x1 - x0, 16, fill=vlin(t, y, y + 16, (0, OAKL), (1, OAKD)), stroke=OUT, width=2)]
    pegs = (-220, -150, -80)
    for px in pegs:
        out += [rect(t, px - 4, y + 4, 8, 14, fill=hlin(t, px - 4, px + 4, (0, OAKL), (1, OAKDD)), stroke=OUT, width=1.5),
                ell(t, px, y + 18, 6, 4, fill=OAK, stroke=OUT, width=1.5)]
    # the scarf over the first peg, its ends hanging
    sx = pegs[0]
    d = f'M {P(sx - 14, y + 16)} Q {P(sx, y + 8)} {P(sx + 14, y + 16)} L {P(sx + 22, y + 150)} L {P(sx + 4, y + 154)} L {P(sx, y + 40)} L {P(sx - 6, y + 130)} L {P(sx - 24, y + 128)} Z'
    out += [path(t, d, fill=hlin(t, sx - 24, sx + 22, (0, '#1b5e20'), (0.5, '#2e7d32'), (1, '#1b5e20')), stroke=OUT, width=2)]
    for k in range(3):
        yy = y + 60 + k * 24
        out.append(path(t, f'M {P(sx - 18 + k, yy)} L {P(sx - 4, yy + 1)} M {P(sx + 6, yy + 14)} L {P(sx + 19, yy + 15)}', stroke=BERRY, width=5))
    for fx in (sx - 24, sx - 6, sx + 4, sx + 22):
        out.append(path(t, f'M {P(fx, y + 130 + (20 if fx > sx else 0))} L {P(fx, y + 140 + (20 if fx > sx else 0))}', stroke='#2e7d32', width=2))
    # the hat on the last peg
    hx = pegs[2]
    out += [path(t, f'M {P(hx - 26, y + 64)} Q {P(hx - 28, y + 14)} {P(hx, y + 12)} Q {P(hx + 28, y + 14)} {P(hx + 26, y + 64)} Z',
                 fill=hlin(t, hx - 28, hx + 28, (0, BERRYD), (0.6, BERRY), (1, BERRYD)), stroke=OUT, width=2),
            rrect(t, hx - 30, y + 56, 60, 16, 6, fill=vlin(t, y + 56, y + 72, (0, WHITE), (1, SNOWSH)), stroke=OUT, width=2),
            ball(t, hx, y + 10, 10, WHITE, SNOW, SNOWSH, width=2)]
    # a pair of boots below on the floor
    for bx in (-190, -140):
        d = f'M {P(bx - 14, 452)} L {P(bx + 8, 452)} L {P(bx + 10, 488)} C {P(bx + 24, 488)} {P(bx + 28, 496)} {P(bx + 26, 500)} L {P(bx - 16, 500)} Z'
        out += floor_shadow(t, bx + 4, 500, 22, strength=0.4) + [path(t, d, fill=hlin(t, bx - 16, bx + 28, (0, '#3a2414'), (0.5, '#5b3a22'), (1, '#2a180c')),
                                                                       stroke=OUT, width=2),
                                                                  rect(t, bx - 15, 452, 24, 7, fill='#e9d9b4', stroke=OUT, width=1.2)]
    return out


def paper_flakes(t):
    """Paper snowflakes hanging on threads from the ceiling by the wall shelf."""
    out = []
    for (x, y, r) in ((984, 96, 13), (1112, 70, 15), (1150, 128, 11)):
        out += [path(t, f'M {P(x, 18)} L {P(x, y - r)}', stroke=CREAMD, width=1, opacity=0.8),
                path(t.sub(x + 1.5, y + 2.5), flake_d(r), stroke=BLACK, width=3.2, opacity=0.25),
                path(t.sub(x, y), flake_d(r), stroke=WHITE, width=3.2)]
    return out


def door_frame(t):
    x, y = DOOR
    side = lit_side(x)
    return (floor_shadow(t, x + 60, y, 30, strength=0.3) +
            [rect(t, x - 84, y - 414, 168, 414, fill=hlin(t, x - 84, x + 84, (0, TRIMD), (0.55, TRIM), (1, '#fffaf0')), stroke=OUT, width=2.5),
             rect(t, x - 72, y - 404, 144, 404, fill='#24110a'),
             rect(t, x - 84, y - 414, 168, 10, fill=TRIMD),
             rect(t, x + 72, y - 404, 5, 404, fill=BLACK, opacity=0.25)])


def side_table(t):
    x, y = TABLE
    top = y - 124
    out = floor_shadow(t, x, y, 50, strength=0.4)
    for lx in (x - 40, x + 36):
        out += banded(t, lx, top + 10, 8, 114, OAKL, '#c48a55', OAKDD, r=1, width=2)
    out += [rect(t, x - 40, y - 34, 84, 6, fill=OAKD, stroke=OUT, width=1.5),
            top_plane(t, x - 48, x + 48, top, 9, vlin(t, top - 9, top, (0, '#a5703f'), (1, '#c48a55'))),
            rect(t, x - 48, top, 96, 14, fill=hlin(t, x - 48, x + 48, (0, OAKD), (0.3, OAK), (0.85, OAKL), (1, '#c48a55')), stroke=OUT, width=2.5),
            rect(t, x - 44, top + 14, 88, 8, fill=vlin(t, top + 14, top + 22, (0, BLACK, 0.35), (1, BLACK, 0)))]
    return out


def boot(t):
    """The red felt boot, set down in front of the table; the angel peeps out of it."""
    x, y = BOOT
    d = (f'M {P(x - 22, y - 66)} L {P(x + 12, y - 66)} L {P(x + 15, y - 22)} C {P(x + 36, y - 20)} {P(x + 42, y - 5)} {P(x + 37, y)} '
         f'L {P(x - 24, y)} Z')
    return floor_shadow(t, x + 6, y, 36, strength=0.5) + [
        ell(t, x - 5, y - 66, 17, 5, fill='#3a0a0a'),
        path(t, d, fill=hlin(t, x - 24, x + 40, (0, BERRYD), (0.45, '#d23a3a'), (0.8, '#ee6060'), (1, BERRY)), stroke=OUT, width=2.5),
        rrect(t, x - 27, y - 76, 44, 16, 7, fill=vlin(t, y - 76, y - 60, (0, WHITE), (1, SNOWSH)), stroke=OUT, width=2),
        path(t, f'M {P(x - 15, y - 42)} L {P(x + 8, y - 42)} M {P(x - 15, y - 30)} L {P(x + 8, y - 30)}', stroke=SNOW, width=2.2, opacity=0.7),
        path(t, f'M {P(x - 24, y)} L {P(x + 37, y)}', stroke=BLACK, width=3, opacity=0.25)]


def boot_front(t):
    """The boot's snowy cuff, drawn over the angel so that she stands in the boot."""
    x, y = BOOT
    return [path(t, f'M {P(x - 27, y - 68)} Q {P(x - 5, y - 64)} {P(x + 17, y - 68)} L {P(x + 17, y - 62)} Q {P(x + 17, y - 60)} {P(x + 10, y - 60)} '
                    f'L {P(x - 20, y - 60)} Q {P(x - 27, y - 60)} {P(x - 27, y - 64)} Z',
                 fill=vlin(t, y - 68, y - 60, (0, WHITE), (1, SNOWSH)), stroke=OUT, width=2)]


def window(t):
    x, y = WINDOW
    x0, x1, y0 = x - 78, x + 78, y - 212
    out = [rect(t, x0 - 12, y0 - 10, x1 - x0 + 24, y - y0 + 10, fill=hlin(t, x0 - 12, x1 + 12, (0, TRIMD), (0.6, TRIM), (1, '#fffaf0')),
                stroke=OUT, width=2.5)]
    out += night_view(t, x0, y0, x1, y, seed=11)
    out += [ell(t, x0 + 40, y0 + 42, 16, fill=rad(t, x0 + 40, y0 + 42, 16, (0, WHITE), (1, '#dbe8ff'))),
            ell(t, x0 + 47, y0 + 37, 14, fill=NIGHT, opacity=0.9),
            glow_disc(t, x0 + 40, y0 + 42, 60, MOON, 0.25),
            rect(t, x - 4, y0, 8, y - y0, fill=TRIM, stroke=OUT, width=1.5),
            rect(t, x0, y0 + 96, x1 - x0, 7, fill=TRIM, stroke=OUT, width=1.5),
            rect(t, x0, y0, x1 - x0, y - y0, stroke=OUT, width=2),
            rect(t, x0, y0, x1 - x0, y - y0, fill=lin(t, x0, y0, x1, y, (0, WHITE, 0.14), (0.5, WHITE, 0), (1, WHITE, 0.06)))]
    # frost in the panes' corners
    for (cx, cy, sx, sy) in ((x0, y - 1, 1, -1), (x1, y - 1, -1, -1), (x0, y0 + 103, 1, -1), (x1, y0 + 103, -1, -1)):
        out.append(path(t, f'M {P(cx, cy)} L {P(cx + 22 * sx, cy)} Q {P(cx + 6 * sx, cy + 6 * sy)} {P(cx, cy + 22 * sy)} Z', fill=WHITE, opacity=0.35))
    for sx, cx in ((-1, x0 - 6), (1, x1 + 6)):
        d = (f'M {P(cx - 26 * sx, y0 - 22)} L {P(cx + 18 * sx, y0 - 22)} C {P(cx + 4 * sx, y0 + 70)} {P(cx + 22 * sx, y0 + 150)} '
             f'{P(cx + 10 * sx, y + 14)} L {P(cx - 26 * sx, y + 14)} Z')
        out += wall_shadow(t, d, cx, strength=0.25)
        out += fabric_folds(t, d, cx - 26 * sx, cx + 20 * sx, y0, 3, PLUM, PLUMD, '#8a4585')
        out.append(path(t, d, stroke=OUT, width=2.5))
    out += [rect(t, x0 - 36, y0 - 26, x1 - x0 + 72, 8, fill=vlin(t, y0 - 26, y0 - 18, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            top_plane(t, x0 - 18, x1 + 18, y - 2, 4, vlin(t, y - 9, y - 2, (0, TRIMD), (1, '#fffaf0'))),
            body(t, x0 - 18, y - 2, x1 - x0 + 36, 12, 2, TRIM, TRIMD, '#a8946a'),
            rect(t, x0 - 14, y + 10, x1 - x0 + 28, 6, fill=vlin(t, y + 10, y + 16, (0, BLACK, 0.35), (1, BLACK, 0)))]
    return out


def jar_back(t):
    """The open jar on the sill, behind what stands in it: its inside."""
    x, y = JAR
    return soft_contact(t, x, y, 24, 4) + [
        rrect(t, x - 20, y - 46, 40, 46, 8, fill=hlin(t, x - 20, x + 20, (0, '#d8ecff', 0.55), (0.3, '#ffffff', 0.35), (1, '#7fa6c6', 0.55)),
              stroke=OUT, width=2),
        ell(t, x, y - 46, 20, 4.5, fill='#5c7f9c', opacity=0.6, stroke=OUT, width=1.5)]


def jar_front(t):
    """The jar's rim and the light on its glass, over what stands in it (lines only, so a touch
    on what stands in it reaches it)."""
    x, y = JAR
    return [ell(t, x, y - 46, 20, 4.5, stroke=OUT, width=2),
            path(t, f'M {P(x - 14, y - 36)} L {P(x - 14, y - 9)}', stroke=WHITE, width=3, opacity=0.7),
            path(t, f'M {P(x + 14, y - 32)} L {P(x + 14, y - 18)}', stroke=WHITE, width=1.8, opacity=0.5)]


def window_seat(t):
    x, y = SEAT
    out = floor_shadow(t, x, y, 92, strength=0.45)
    out += banded(t, x - 88, y - 62, 176, 62, OAKL, OAK, OAKDD, r=4)
    out += [rrect(t, x - 80, y - 52, 72, 40, 3, fill=vlin(t, y - 52, y - 12, (0, OAKDD), (1, OAKD)), opacity=0.55),
            rrect(t, x + 8, y - 52, 72, 40, 3, fill=vlin(t, y - 52, y - 12, (0, OAKDD), (1, OAKD)), opacity=0.55),
            rrect(t, x - 92, y - 80, 184, 20, 10, fill=vlin(t, y - 80, y - 60, (0, '#d86a98'), (0.5, '#b34c7c'), (1, '#6a2249')), stroke=OUT, width=2.5),
            path(t, f'M {P(x - 80, y - 72)} Q {P(x, y - 66)} {P(x + 80, y - 72)}', stroke='#f0a0c0', width=1.5, opacity=0.6),
            rect(t, x - 86, y - 60, 172, 7, fill=vlin(t, y - 60, y - 53, (0, BLACK, 0.4), (1, BLACK, 0)))]
    return out


def pegboard(t):
    x, y = PEG
    x0, x1, y1 = x - 108, x + 108, y + 144
    out = wall_shadow(t, f'M {P(x0, y)} L {P(x1, y)} L {P(x1, y1)} L {P(x0, y1)} Z', x, strength=0.35)
    out += [rect(t, x0, y, x1 - x0, y1 - y, fill=vlin(t, y, y1, (0, '#e2b677'), (0.5, '#d6a86a'), (1, '#b1824a')), stroke=OUT, width=2.5),
            rect(t, x0 + 5, y + 5, x1 - x0 - 10, y1 - y - 10, stroke=OAKD, width=1.5, opacity=0.5)]
    out += [ell(t, xx, yy, 1.7, fill='#6b4a26', opacity=0.7) for yy in range(y + 14, y1 - 6, 16) for xx in range(x0 + 12, x1 - 6, 16)]
    # tools that stay: a saw, a hammer, pliers, a spanner, each with its shadow on the board
    sx, sy = x - 4, y + 22
    saw = f'M {P(sx, sy)} L {P(sx + 50, sy + 6)} L {P(sx + 50, sy + 26)} L {P(sx, sy + 32)} Z'
    out += [path(t.sub(2, 4), saw, fill=BLACK, opacity=0.2),
            path(t, saw, fill=hlin(t, sx, sx + 50, (0, '#eef3f6'), (1, SILVERD)), stroke=OUT, width=2),
            path(t, ' '.join(f'M {P(sx + 4 + i * 6, sy + 32 - i * 0.1)} L {P(sx + 7 + i * 6, sy + 28)}' for i in range(8)), stroke=OUT, width=1),
            rrect(t, sx - 16, sy + 4, 18, 24, 6, fill=BERRY, stroke=OUT, width=2)]
    hx, hy = x + 56, y + 16
    out += [rect(t, hx - 1, hy + 12, 6, 46, fill=BLACK, opacity=0.2),
            rect(t, hx - 3, hy + 8, 6, 46, fill=WOODL, stroke=OUT, width=1.5),
            rrect(t, hx - 14, hy, 28, 11, 2, fill=hlin(t, hx - 14, hx + 14, (0, SILVERD), (0.5, '#eef3f6'), (1, IRON)), stroke=OUT, width=2)]
    px, py = x + 20, y + 84
    pl = f'M {P(px - 6, py)} L {P(px - 2, py + 40)} M {P(px + 6, py)} L {P(px + 2, py + 40)}'
    out += [path(t.sub(2, 4), pl, stroke=BLACK, width=6, opacity=0.2),
            path(t, pl, stroke=OUT, width=6), path(t, pl, stroke='#1e88e5', width=3.5),
            ell(t, px, py - 2, 5, fill=SILVER, stroke=OUT, width=1.5)]
    wx, wy = x - 20, y + 78
    out += [path(t.sub(2, 4), f'M {P(wx, wy)} L {P(wx, wy + 48)}', stroke=BLACK, width=7, opacity=0.2),
            path(t, f'M {P(wx, wy)} L {P(wx, wy + 48)}', stroke=OUT, width=7), path(t, f'M {P(wx, wy)} L {P(wx, wy + 48)}', stroke=SILVER, width=4),
            ell(t, wx, wy, 7, stroke=OUT, width=6), ell(t, wx, wy, 7, stroke=SILVER, width=3)]
    # the two pegs the drumstick hangs on
    for (kx, ky) in ((STICK[0] - 10, STICK[1] - 8), (STICK[0] + 10, STICK[1] + 10)):
        out.append(ell(t, kx, ky, 2.6, fill=SILVERD, stroke=OUT, width=1))
    # the little shelf where a battery rests
    tx, ty = TIN_SHELF
    out += [rect(t, tx - 32, ty, 64, 7, fill=hlin(t, tx - 32, tx + 32, (0, OAKL), (0.6, OAK), (1, OAKD)), stroke=OUT, width=2),
            poly(t, [tx - 24, ty + 7, tx - 24, ty + 20, tx - 12, ty + 7], fill=OAKD, stroke=OUT, width=1.5),
            poly(t, [tx + 24, ty + 7, tx + 24, ty + 20, tx + 12, ty + 7], fill=OAKD, stroke=OUT, width=1.5),
            rect(t, tx - 30, ty + 7, 60, 5, fill=BLACK, opacity=0.25)]
    return out


def workbench(t):
    x, y = BENCH
    top = 320
    out = floor_shadow(t, x, y, 124, strength=0.5)
    # under the bench top, the wall and the floor lie in its shade
    out.append(rect(t, x - 108, top + 54, 216, y - top - 54, fill=vlin(t, top + 54, y, (0, BLACK, 0.42), (1, BLACK, 0.12))))
    for lx in (x - 108, x + 94):
        out += banded(t, lx, top + 18, 14, y - top - 18, OAKL, OAK, OAKDD, r=1)
    out += [rect(t, x - 100, y - 36, 200, 9, fill=hlin(t, x - 100, x + 100, (0, OAKD), (0.5, OAK), (1, OAKD)), stroke=OUT, width=2),
            rect(t, x - 104, top + 16, 208, 38, fill=hlin(t, x - 104, x + 104, (0, OAKD), (0.35, OAK), (0.6, OAKL), (1, OAKD)), stroke=OUT, width=2.5)]
    for dx in (-52, 52):
        out += [rrect(t, x + dx - 40, top + 22, 80, 26, 3, fill=vlin(t, top + 22, top + 48, (0, OAKL), (1, OAK)), stroke=OUT, width=2),
                rect(t, x + dx - 38, top + 24, 76, 3, fill=WHITE, opacity=0.15),
                rrect(t, x + dx - 10, top + 32, 20, 6, 3, fill=GOLD, stroke=OUT, width=1.5)]
    out += [top_plane(t, x - 116, x + 116, top, 12, vlin(t, top - 12, top, (0, '#9a683c'), (0.6, '#c8925a'), (1, '#d9a468'))),
            rect(t, x - 116, top, 232, 18, fill=vlin(t, top, top + 18, (0, '#c8925a'), (0.5, OAK), (1, OAKD)), stroke=OUT, width=2.5),
            path(t, f'M {P(x - 110, top + 5)} Q {P(x - 20, top + 2)} {P(x + 110, top + 6)}', stroke=OAKL, width=1.5, opacity=0.6),
            rect(t, x - 112, top + 18, 224, 8, fill=vlin(t, top + 18, top + 26, (0, BLACK, 0.4), (1, BLACK, 0)))]
    out += wood_grain(t, x - 112, top - 10, 224, 9, '#8a5a30', 77, lines=2, opacity=0.35, knots=False)
    return out


def bowl(t):
    x, y = BOWL
    return soft_contact(t, x + 4, y, 38, 5, strength=0.5) + [
        path(t, f'M {P(x - 34, y - 22)} L {P(x + 34, y - 22)} C {P(x + 32, y - 4)} {P(x + 19, y)} {P(x, y)} C {P(x - 19, y)} {P(x - 32, y - 4)} {P(x - 34, y - 22)} Z',
             fill=hlin(t, x - 34, x + 34, (0, '#5f9a6c'), (0.3, '#7cbf8a'), (0.55, '#3d6e4a'), (1, '#1f3a27')), stroke=OUT, width=2.5),
        ell(t, x, y - 22, 34, 6, fill=vlin(t, y - 28, y - 16, (0, '#0f2416'), (1, '#2c5238')), stroke=OUT, width=2)]


def bowl_front(t):
    """The bowl's near rim over the bauble lying in it (a line only, so a touch reaches it)."""
    x, y = BOWL
    return [path(t, f'M {P(x - 34, y - 22)} Q {P(x, y - 12)} {P(x + 34, y - 22)}', stroke=OUT, width=2),
            path(t, f'M {P(x - 30, y - 19)} Q {P(x, y - 10)} {P(x + 30, y - 19)}', stroke='#9fd9ab', width=1.5, opacity=0.6)]


def wall_shelf(t):
    x, y = SHELF
    return wall_shadow(t, f'M {P(x - 40, y)} L {P(x + 40, y)} L {P(x + 30, y + 30)} L {P(x - 30, y + 30)} Z', x) + [
        rect(t, x - 40, y, 80, 9, fill=hlin(t, x - 40, x + 40, (0, '#c48a55'), (0.4, OAK), (1, OAKD)), stroke=OUT, width=2),
        rect(t, x - 38, y + 9, 76, 5, fill=BLACK, opacity=0.3),
        poly(t, [x - 30, y + 9, x - 30, y + 30, x - 14, y + 9], fill=OAKD, stroke=OUT, width=1.5),
        poly(t, [x + 30, y + 9, x + 30, y + 30, x + 14, y + 9], fill=OAKD, stroke=OUT, width=1.5)]


def far_shadows(t):
    """What the tall pieces in front of the wall throw on it: the clock, the robot, the tree and
    the capsule machine (they are clips of their own, drawn over this)."""
    cx = CLOCK[0]
    out = wall_shadow(t, f'M {P(cx - 46, 500)} L {P(cx - 46, 108)} Q {P(cx, 80)} {P(cx + 46, 108)} L {P(cx + 46, 500)} Z', cx, strength=0.4)
    rx, ry = ROBOT
    out += wall_shadow(t, f'M {P(rx - 44, ry)} L {P(rx - 44, ry - 112)} L {P(rx - 26, ry - 160)} L {P(rx + 26, ry - 160)} L {P(rx + 44, ry - 112)} '
                          f'L {P(rx + 44, ry)} Z', rx, strength=0.3)
    tx, ty = TREE
    out += wall_shadow(t, f'M {P(tx - 40, ty)} L {P(tx - 80, ty - 70)} L {P(tx, ty - 350)} L {P(tx + 80, ty - 70)} L {P(tx + 40, ty)} Z', tx, strength=0.35)
    mx = MACHINE[0]
    out += wall_shadow(t, f'M {P(mx - 38, 500)} L {P(mx - 38, 370)} Q {P(mx - 40, 290)} {P(mx, 284)} Q {P(mx + 40, 290)} {P(mx + 38, 370)} '
                          f'L {P(mx + 38, 500)} Z', mx + 30, strength=0.35)
    return out


def lamplight(t):
    """The lamp's cone of warm light falling on the pegboard and the bench."""
    x = LAMP_AT[0]
    return [path(t, f'M {P(x - 30, 66)} L {P(x + 30, 66)} L {P(x + 170, 330)} L {P(x - 170, 330)} Z',
                 fill=vlin(t, 66, 330, (0, '#fff2c0', 0.34), (0.6, LAMP, 0.12), (1, LAMP, 0)))]


def lamp(t):
    x = LAMP_AT[0]
    return [path(t, f'M {P(x, 0)} L {P(x, 34)}', stroke=OUT, width=2),
            rect(t, x - 5, 28, 10, 8, fill=SILVERD, stroke=OUT, width=1.5),
            path(t, f'M {P(x - 34, 64)} L {P(x - 14, 34)} L {P(x + 14, 34)} L {P(x + 34, 64)} Z',
                 fill=hlin(t, x - 34, x + 34, (0, HOLLYD), (0.4, '#4caf50'), (0.7, '#2e7d32'), (1, HOLLYD)), stroke=OUT, width=2.5),
            path(t, f'M {P(x - 30, 60)} L {P(x - 14, 37)}', stroke='#9be7a0', width=2, opacity=0.5),
            ell(t, x, 64, 34, 6, fill=vlin(t, 58, 70, (0, '#fffbe8'), (1, LAMP)), stroke=OUT, width=1.5),
            ell(t, x, 66, 12, 5, fill=WHITE),
            glow_disc(t, x, 72, 70, '#fff2c0', 0.6)]


def room_shapes(t, skip=(), twins=False):
    """Everything static in the workshop, back to front."""
    out = wall(t) + wainscot(t) + ceiling(t) + room_light(t, X0, X1) + floor(t)
    out += wall_picture(t) + coat_pegs(t) + paper_flakes(t) + far_shadows(t)
    out += door_frame(t) + window(t) + window_seat(t) + jar_back(t)
    out += pegboard(t) + workbench(t) + bowl(t) + wall_shelf(t)
    out += side_table(t) + boot(t)
    out += garland_top(t) + lamplight(t) + lamp(t)
    return out
