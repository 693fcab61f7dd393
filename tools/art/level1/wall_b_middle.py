"""Wall B, middle: the knitting basket, the jack-in-the-box, the fireplace and the fire."""
import math

from kit import *

from kit.opened import lid_open, mouth

from .items import draw_item


# ---------------------------------------------------------------- knitting basket (room anchor 367, 505)
def basket_shapes(t, state):
    Wk, WkD = '#c8913f', '#9c6b2a'
    out = soft_shadow(t, 0, 0, 46, 4) + [path(t, 'M -34 -44 C -30 -90 30 -90 34 -44', stroke=OUT, width=8), path(t, 'M -34 -44 C -30 -90 30 -90 34 -44', stroke=Wk, width=5),
           path(t, 'M -44 -44 L 44 -44 L 36 0 L -36 0 Z', fill=hshade(t, -44, 44, '#dcaa5c', WkD, Wk), stroke=OUT, width=2.5)]
    for y in (-34, -24, -14, -4):
        out.append(path(t, f'M {P(-42 + (y + 44) * 0.18, y)} L {P(42 - (y + 44) * 0.18, y)}', stroke=WkD, width=1.5))
    for x in range(-36, 40, 9):
        out.append(path(t, f'M {P(x, -44)} L {P(x * 0.82, 0)}', stroke=WkD, width=1))
    out.append(rrect(t, -46, -48, 92, 8, 3, fill=Wk, stroke=OUT, width=2))
    if state == 1:
        cl = 'M -48 -46 Q -30 -64 0 -60 Q 30 -64 48 -46 L 42 -22 Q 30 -34 16 -24 Q 0 -36 -14 -24 Q -30 -34 -42 -22 Z'
        out.append(path(t, cl, fill=fold_fill(t, -48, 48, -46, 4, SNOW, SNOWSH, WHITE), stroke=OUT, width=2))
        for (x, y) in ((-30, -48), (-10, -50), (10, -50), (30, -48), (-20, -36), (0, -38), (20, -36)):
            out.append(rect(t, x - 5, y - 5, 10, 10, fill=BERRY, opacity=0.85))
    else:
        # the cloth folded back over the rim at the right, the basket's inside dark (the yarn in it is
        # its own clip, under the rim's front, basket_lip_shapes)
        out.append(ell(t, 0, -46, 42, 7, fill='#3e2723', stroke=OUT, width=1.5))
        out.append(ell(t, -4, -47, 34, 4.5, fill='#24150f'))
        cl = 'M 24 -50 Q 40 -64 56 -52 L 60 -20 Q 52 -30 44 -22 L 38 -40 Z'
        out.append(path(t, cl, fill=fold_fill(t, 24, 60, -50, 2, SNOW, SNOWSH, WHITE), stroke=OUT, width=2))
        out += [rect(t, 42, -44, 8, 8, fill=BERRY, opacity=0.85), rect(t, 48, -32, 7, 7, fill=BERRY, opacity=0.85)]
    return out


def basket_lip_shapes(t):
    """The front of the basket's rim, drawn over what lies in it."""
    Wk, WkD = '#c8913f', '#9c6b2a'
    return [path(t, 'M -46 -48 Q 0 -36 46 -48 L 46 -42 Q 0 -30 -46 -42 Z', fill=Wk, stroke=OUT, width=2),
            path(t, 'M -40 -44 Q 0 -33 40 -44', stroke=WkD, width=1.2)]


# ---------------------------------------------------------------- jack-in-the-box (room anchor 465, 505)
def jack_figure(t, h):
    """The clown on its spring; h = how far it has risen."""
    out = []
    d = f'M 0 -60'
    n = 6
    for i in range(n):
        y = -60 - (i + 0.5) * h / n
        d += f' L {P(-10 if i % 2 == 0 else 10, y)}'
    d += f' L {P(0, -60 - h)}'
    out += [path(t, d, stroke=OUT, width=5), path(t, d, stroke=SILVER, width=2.5)]
    hy = -60 - h - 16
    out += [ell(t, 0, hy, 17, fill=CREAM, stroke=OUT, width=2),
            ell(t, -6, hy - 3, 2.2, fill=OUT), ell(t, 6, hy - 3, 2.2, fill=OUT),
            ell(t, 0, hy + 3, 4, fill=BERRY, stroke=OUT, width=1.2),
            path(t, f'M {P(-7, hy + 8)} Q {P(0, hy + 13)} {P(7, hy + 8)}', stroke=OUT, width=1.5),
            poly(t, [-15, hy - 10, 15, hy - 10, 0, hy - 40], fill='#1e88e5', stroke=OUT, width=2),
            ell(t, 0, hy - 41, 5, fill=GOLDL, stroke=OUT, width=1.5)]
    out += [path(t, f'M {P(-16, hy + 14)} Q {P(0, hy + 22)} {P(16, hy + 14)} L {P(12, hy + 20)} Q {P(0, hy + 27)} {P(-12, hy + 20)} Z', fill=GOLDL, stroke=OUT, width=1.5)]
    return out


def jack_shapes(t, state):
    R, Bl = BERRY, '#1e88e5'
    out = soft_shadow(t, 0, 0, 40, 4)
    if state >= 5:
        # the lid flies open on its hinge at the back, the clown springs up out of the box
        out += lid_open(t, -32, 32, -62, 9, 75 if state == 5 else 112, Bl, '#1565c0', thick=8)
        out += mouth(t, -32, 32, -62, 9, '#3a1010')
        out += jack_figure(t, 30 if state == 5 else 70)
    shake = 2 if state == 4 else 0
    bx = shake
    out += [rect(t, -32 + bx, -62, 64, 62, fill=hshade(t, -32 + bx, 32 + bx, GOLDL, GOLDD, GOLD), stroke=OUT, width=2.5),
            rect(t, -28 + bx, -58, 56, 54, fill=lin(t, -28 + bx, -58, 28 + bx, -4, [(0, '#e53935'), (0.6, R), (1, BERRYD)]), stroke=OUT, width=1.5),
            poly(t, star_pts(bx, -31, 16, 7), fill=GOLDL, stroke=OUT, width=1.5),
            rect(t, -30 + bx, -12, 60, 8, fill=BLACK, opacity=0.15)]
    if state < 5:
        lift = 4 if state == 4 else 0
        out += [rect(t, -35 + bx, -70 - lift, 70, 10, fill=Bl, stroke=OUT, width=2.5)]
    if state == 4:
        out += [path(t, 'M -44 -50 L -52 -54 M -44 -30 L -54 -30 M 44 -50 L 52 -54', stroke=OUT, width=2)]
    # the crank's socket on the right side: a brass boss standing out of the box with a square
    # hole in it, the shape of the crank's shaft
    sx = 36 + bx
    out += [rect(t, sx - 4, -42, 8, 16, fill=hshade(t, sx - 4, sx + 4, GOLDL, GOLDD), stroke=OUT, width=1.5),
            ell(t, sx + 4, -34, 5, 9, fill=GOLD, stroke=OUT, width=1.8),
            ell(t, sx + 3.4, -35, 2.5, 5, fill=GOLDL, opacity=0.6)]
    if state == 1:
        out.append(rect(t, sx + 2.2, -36.6, 3.6, 5.2, fill='#2b1a10', stroke=OUT, width=0.8))
    if state >= 2:
        # the crank in its socket: the shaft, the flat arm turning with each state, the grip
        ang = {2: 0, 3: 180, 4: 90, 5: 270, 6: 0}[state]
        ct = t.sub(sx + 12, -34, 1.0)
        a = math.radians(ang)
        ex, ey = 20 * math.sin(a), -20 * math.cos(a)
        out += [rect(ct, -9, -2.6, 10, 5.2, fill=GOLD, stroke=OUT, width=1.5),
                path(ct, f'M 0 0 L {P(ex, ey)}', stroke=OUT, width=8.5), path(ct, f'M 0 0 L {P(ex, ey)}', stroke=GOLD, width=5.5),
                ell(ct, 0, 0, 2, fill=GOLDD), ell(ct, ex, ey, 2, fill=GOLDD),
                ell(ct, ex, ey, 4.5, 4.5, fill='#8e24aa', stroke=OUT, width=1.5),
                ell(ct, ex - 1.2, ey - 1.2, 1.6, fill='#ce93d8', opacity=0.8)]
    return out


# ---------------------------------------------------------------- fireplace (room anchor 700, 505)
def fireplace_shapes(t):
    S_, SD = '#d7ccc8', '#a1887f'
    out = [rect(t, -108, -268, 216, 268, fill=vshade(t, -268, 0, '#e2d8d4', '#bcaea8', S_), stroke=OUT, width=2.5)]
    for row in range(9):
        y = -268 + row * 30
        off = 0 if row % 2 else 18
        for k, x in enumerate(range(-108 + off, 108, 36)):
            w = min(36, 108 - x)
            tone = (row * 7 + k * 3) % 4
            if tone:
                out.append(rect(t, x + 1, y + 1, w - 2, 28, fill=('#efe6e2', '#c8bab4', '#d9cdc8')[tone - 1], opacity=0.55))
            out.append(rect(t, x, y, w, 30, stroke=SD, width=1.5))
    # soot over the mouth of the hearth
    out.append(rect(t, -108, -268, 216, 268, fill=rad(t, 0, -170, 110, [(0, '#3e2723', 0.5), (0.6, '#3e2723', 0.18), (1, '#3e2723', 0)])))
    out += [path(t, 'M -74 0 L -74 -150 Q -74 -186 0 -186 Q 74 -186 74 -150 L 74 0 Z', fill=vshade(t, -186, 0, '#b39c92', '#8d776d', SD),
                 stroke=OUT, width=2.5),
            path(t, 'M -66 0 L -66 -148 Q -66 -178 0 -178 Q 66 -178 66 -148 L 66 0 Z', fill='#1b1210')]
    out += [rect(t, -120, -284, 240, 18, fill=vshade(t, -284, -266, WOODL, WOOD2), stroke=OUT, width=2.5),
            rect(t, -120, -270, 240, 4, fill=WOODD)] + wood_grain(t, -118, -283, 236, 12, WOODD, 83, lines=2, opacity=0.4)
    out += [rect(t, -124, -10, 248, 12, fill=vshade(t, -10, 2, '#c2ada4', '#8d776d'), stroke=OUT, width=2)]
    # stockings
    for (x, c) in ((-72, BERRY), (0, HOLLY), (72, BERRY)):
        out += [path(t, f'M {P(x - 9, -266)} L {P(x + 9, -266)} L {P(x + 9, -226)} Q {P(x + 10, -212)} {P(x - 2, -210)} L {P(x - 16, -210)} Q {P(x - 24, -214)} {P(x - 16, -222)} L {P(x - 9, -228)} Z',
                     fill=c, stroke=OUT, width=2),
                rect(t, x - 11, -268, 22, 9, fill=SNOW, stroke=OUT, width=1.5)]
    # mantel candles, lit
    for x in (-20, 20):
        out += [rect(t, x - 4, -308, 8, 24, fill=hshade(t, x - 4, x + 4, WHITE, SNOWSH), stroke=OUT, width=1.5),
                ell(t, x, -284, 8, 2.5, fill=GOLD, stroke=OUT, width=1.2)] + candle_flame(t, x, -308, 10, halo=0.35)
    return out


def firebox_shapes(t, state):
    """Inside the hearth, room units about the middle of its floor.
    1 empty grate; 2 logs laid; 3 pine cone tucked in; 4-6 the logs lean into a tent;
    7 a match lit at the cone; 8 flames catch; 9 the fire roars and the fireback shows its numbers."""
    out = [hitbox(t, -66, -178, 132, 178)]
    if state >= 8:
        # the fire lights the room: a warm wash over the wall and the furniture about the hearth,
        # the stones and the mantel brightest, a pool of firelight on the floor before it
        s = 1.0 if state == 9 else 0.55
        out += [glow(t, 0, -110, 470, '#ff9d3b', 0.34 * s), glow(t, 0, -120, 210, FLAME, 0.36 * s)]
        out += soft_ellipse(t, 0, 42, 290, 50, '#ffb74d', 0.55 * s, rings=8)
    back = ('#1b1210', '#1b1210') if state < 7 else ('#5d2a14', '#1b1210')
    out.append(path(t, 'M -66 0 L -66 -148 Q -66 -178 0 -178 Q 66 -178 66 -148 L 66 0 Z',
                    fill=rad(t, 0, -30, 120, [(0, back[0]), (1, back[1])])))
    # firebricks lining the hearth, laid in courses and cut to its sides, under the curve of the arch
    for row in range(6):
        y = -146 + row * 24
        edges = [-66] + list(range(-66 + (12 if row % 2 else 24), 66, 24)) + [66]
        for x0, x1 in zip(edges, edges[1:]):
            out.append(rect(t, x0, y, x1 - x0, min(24, -y), stroke='#3e2a24', width=1.2))
    # the iron fireback with its numbers
    roaring = state == 9
    out += [rrect(t, -54, -170, 108, 50, 6, fill='#4e342e' if roaring else '#2b201d', stroke=OUT, width=2)]
    if roaring:
        out.append(rrect(t, -50, -166, 100, 42, 5, fill=FLAME, opacity=0.35))
        for k, dgt in enumerate(FIRE_DIGITS):
            out.append(text(t, -37 + k * 24.6, -131, str(dgt), 34, GOLDL))

    # grate
    out += [rect(t, -46, -22, 92, 6, fill=IRON, stroke=OUT, width=1.5),
            rect(t, -44, -16, 6, 16, fill=IRON, stroke=OUT, width=1.2), rect(t, 38, -16, 6, 16, fill=IRON, stroke=OUT, width=1.2),
            ell(t, 0, -4, 44, 4, fill='#6d6d6d', opacity=0.6)]
    def log(cx, cy, L, ang, c='#8b5a2b'):
        a = math.radians(ang)
        dx, dy = math.cos(a) * L / 2, math.sin(a) * L / 2
        nx, ny = -math.sin(a) * 8, math.cos(a) * 8
        pts = [cx - dx - nx, cy - dy - ny, cx + dx - nx, cy + dy - ny, cx + dx + nx, cy + dy + ny, cx - dx + nx, cy - dy + ny]
        return [poly(t, pts, fill=c, stroke=OUT, width=1.8),
                ell(t, cx + dx, cy + dy, 5, 8, fill='#d7a86e', stroke=OUT, width=1.5)]
    if state >= 4:
        out += draw_item(29, t.sub(0, -38, 0.42))
    if state == 2 or state == 3:
        out += log(-4, -30, 76, 0) + log(4, -46, 70, 0)
    if state == 3:
        out += draw_item(29, t.sub(0, -20, 0.42))
    elif state == 4:
        out += log(-4, -30, 76, 0) + log(-20, -52, 62, -40)
    elif state == 5:
        out += log(-4, -30, 76, 0) + log(-20, -52, 62, -40) + log(20, -52, 62, 40)
    elif state >= 6:
        out += log(-20, -52, 62, -40) + log(20, -52, 62, 40) + log(0, -26, 80, 0)
        for (x0, x1) in ((-30, -12), (10, 30), (-6, 8)):
            out.append(path(t, f'M {P(x0, -20)} L {P(x1, -44)}', stroke='#e0c48f', width=1.5))
    if state == 7:
        out += [path(t, 'M 30 -80 L 6 -44', stroke=OUT, width=4), path(t, 'M 30 -80 L 6 -44', stroke=WOODL, width=2),
                ell(t, 6, -44, 3, fill=BERRY)] + candle_flame(t, 5, -46, 16, halo=0.4)
    if state == 8:
        out += fire(t, 0, -22, 70, 52, seed=8, tongues=4)
    if state == 9:
        out += fire(t, 0, -22, 104, 100, seed=9, tongues=6)
    # what the grate still waits for shows faintly where it goes: the logs on the bare grate, the
    # pine cone tucked in front of the logs, a lit match at the cone once the logs stand as a tent
    if state == 1:
        out += ghost(draw_item(28, t.sub(0, -36, 0.95)), opacity=0.3)
    elif state == 2:
        out += ghost(draw_item(29, t.sub(0, -22, 0.42)), opacity=0.34)
    elif state == 6:
        out += ghost([path(t, 'M 30 -80 L 6 -44', stroke=OUT, width=4)] + flame(t, 5, -46, 6.7, 16), opacity=0.3, strokes=True)
    return out


FIRE_DIGITS = [5, 2, 6, 1]      # puzzle4 wants frames 6, 3, 7, 2: frame n shows n-1
