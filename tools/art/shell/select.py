"""The level select's room: a panelled wall with a night window, a fireplace with stockings, a
rug, the tree and presents; and the plain screen the levels are played on."""
from kit import *

DARK_GRAIN = '#553318'
BRICK, BRICK2, HEARTH = '#8894ab', '#93a0b8', '#7d8aa3'


def wall(w=1096, h=480, plank=80):
    """Upright planks, every third one darker, each with a knot somewhere along it."""
    out = [rect(I, 0, 0, w, h, fill=WOOD2)]
    for i in range((w + plank - 1) // plank):
        x = plank * i
        out.append(rect(I, x, 0, plank, h, fill=WOOD, opacity=0.6) if i % 3 == 1 else rect(I, x, 0, plank, h, fill=WOOD2))
        out += [rawpath(f'M {x} 0 L {x} {h}', stroke=WOODD, width=3),
                rawpath(f'M {x + 30} {40 + (67 * i) % 300} q 6 12 0 24', stroke=WOODD, width=2, opacity=0.6)]
    return out


def window():
    """The night window over the mantel, with its curtains."""
    return [rrect(I, 430, 30, 236, 168, 10, fill=WOODD, stroke=OUT, width=3),
            rect(I, 446, 44, 204, 138, fill=NIGHT),
            rect(I, 446, 124, 204, 58, fill='#2d4580'),
            rawpath('M 446 150 Q 500 130 560 148 Q 610 162 650 140 L 650 182 L 446 182 Z', fill='#cad8ee'),
            poly(I, [480, 150, 496, 118, 512, 150], fill='#3f5f8a'),
            poly(I, [600, 152, 620, 110, 640, 152], fill='#3f5f8a'),
            ell(I, 610, 74, 14, fill=CREAM)] + \
        scatter(44, 16, (450, 48, 196, 130), (1.5, 1.5), (0.5, 0.45)) + \
        [rawpath('M 548 44 L 548 182 M 446 112 L 650 112', stroke=WOODD, width=7),
         rawpath('M 420 192 L 676 192 L 684 206 L 412 206 Z', fill=WOODD, stroke=OUT, width=2.5),
         rawpath('M 414 196 Q 440 182 480 190 Q 530 180 570 190 Q 620 180 682 196 Z', fill=SNOW, stroke=OUT, width=2),
         rawpath('M 410 26 L 456 26 Q 446 110 470 200 L 410 200 Z', fill=BERRY, stroke=OUT, width=2.5),
         rawpath('M 686 26 L 640 26 Q 650 110 626 200 L 686 200 Z', fill=BERRY, stroke=OUT, width=2.5),
         rawpath('M 424 30 Q 420 110 438 196 M 672 30 Q 676 110 658 196', stroke=BERRYD, width=3),
         rect(I, 400, 18, 296, 12, fill=WOODD, stroke=OUT, width=2.5)]


def floor():
    out = [rect(I, 0, 470, 1096, 188, fill=WOODD), rect(I, 0, 466, 1096, 14, fill=WOODD, stroke=OUT, width=2.5)]
    out += [rawpath(f'M 0 {y} L 1096 {y}', stroke=DARK_GRAIN, width=2) for y in range(500, 658, 30)]
    return out + [ell(I, 548, 560, 330, 56, fill=BERRYD, stroke=OUT, width=2.5),
                  ell(I, 548, 560, 296, 44, stroke=GOLD, width=4, opacity=0.8),
                  ell(I, 548, 560, 250, 32, fill=BERRY, opacity=0.6)]


def fireplace():
    """A stone fireplace in the corner, bricks laid in courses, a fire in it, stockings on its mantel."""
    out = [ell(I, 120, 600, 120, 12, fill=BLACK, opacity=0.25), rect(I, 12, 400, 216, 200, fill=HEARTH, stroke=OUT, width=3)]
    for row in range(6):
        y = 402 + 34 * row
        if row % 2 == 0:
            bricks = [(14 + 54 * k, 50) for k in range(4)]
        else:
            bricks = [(14, 23)] + [(41 + 54 * k, 50) for k in range(3)] + [(203, 23)]
        out += [rect(I, x, y, w, 30, fill=BRICK if k % 2 == 0 else BRICK2) for k, (x, w) in enumerate(bricks)]
    out += [rawpath('M 52 600 L 52 500 Q 52 458 120 458 Q 188 458 188 500 L 188 600 Z', fill='#1a1420', stroke=OUT, width=3),
            rawpath('M 52 600 L 52 500 Q 52 458 120 458 Q 188 458 188 500 L 188 600 Z',
                    fill=rad(I, 120, 570, 90, [(0, '#6d2e14'), (1, '#1a1420')])),
            rect(I, 70, 572, 100, 14, fill=vshade(I, 572, 586, WOOD2, WOODD), stroke=OUT, width=2)] + \
        fire(I, 120, 574, 92, 96, seed=3, tongues=5) + [
            rect(I, 0, 384, 240, 20, fill=WOODD, stroke=OUT, width=3),
            rect(I, 0, 384, 240, 6, fill=WOOD2)]
    for x, c in ((40, BERRY), (110, HOLLY), (180, BERRY)):
        out += [rawpath(f'M {x} 404 L {x + 20} 404 L {x + 20} 440 Q {x + 20} 456 {x + 4} 456 L {x - 8} 456 Q {x - 16} 456 {x - 16} 448 '
                        f'Q {x - 16} 440 {x} 440 Z', fill=c, stroke=OUT, width=2),
                rect(I, x - 3, 400, 26, 11, fill=SNOW, stroke=OUT, width=2)]
    return out


def light():
    """The room's light: dimmer toward the ceiling, the fire's warm glow over the floor and the
    wall about the hearth, the window's cold light about it."""
    return [rect(I, 0, 0, 1096, 470, fill=lin(I, 0, 0, 0, 300, [(0, NIGHT, 0.35), (1, NIGHT, 0)])),
            light_rect(I, 0, 0, 1096, 470, 548, 110, 300, '#bcd7ff', 0.2),
            light_rect(I, 0, 0, 700, 658, 120, 560, 460, '#ffb74d', 0.3),
            shade_rect(I, 0, 0, 1096, 658, 400, 400, 900, NIGHT, 0.25)]


def build_select(art):
    art.sym('shellSelectScreen', wall() + window() + floor() + fireplace() + light(),
            [child('shellGarland', 0, 0, sx=1.34, sy=0.8), child('shellGarland', 700, 0, sx=1.32, sy=0.8),
             child('shellFestiveTree', 985, 598, scale=0.66),
             child('shellPresent', 880, 606, scale=0.8, tint='#1e88e5', amount=0.8),
             child('shellPresent', 1064, 614, scale=0.7),
             child('shellPresent', 930, 624, scale=0.6, tint='#8e24aa', amount=0.75)])
    art.sym('shellHostScreen', [rect(I, 0, 0, 1096, 658, fill=NIGHT)])
