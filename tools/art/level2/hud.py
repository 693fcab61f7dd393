"""Level 2's controls and overlays, in the places every level keeps them: the blockers, the strip
(storagedevice), the back button, a panel's close button, the count on the battery pack, the
invisible hot spot and the level-complete banner."""
from kit import *

from .layout import PLUM, PLUMD, WALL, WALLD

SLOT_X = [380 + 86 * i for i in range(5)]
SLOT_Y = 560
PREV_X, NEXT_X = 303, 797
BACK = (60, 558)


def disc(t, r, base, light):
    return [ell(t, 0, 5, r, r * 0.96, fill=BLACK, opacity=0.25),
            ell(t, 0, 0, r, fill=rad(t, 0, 0, r, (0, light), (0.7, base), (1, '#8a5a00'), focus=(-r * 0.3, -r * 0.35)), stroke=OUT, width=3),
            path(t, f'M {P(-(r - 14), -r * 0.3)} Q {P(0, -r * 0.95)} {P(r - 14, -r * 0.3)} Q {P(0, -r * 0.55)} {P(-(r - 14), -r * 0.3)} Z',
                 fill=WHITE, opacity=0.22)]


def build_hud(art):
    art.sym('l2Blocker', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0)],
            note='Takes every touch on the room while it is shown; draws nothing.')
    art.sym('l2HotSpot', [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
            note='An invisible touch area, 100 by 100 from its origin; placements scale it over what it stands for.')
    art.sym('l2CountText', [text(I, 0, 10, '', 26, OUT, field_width=0)], note='The number of batteries in hand.')
    # the strip: a plum-stained tray with five recesses
    art.sym('l2SlotMarker', [rrect(I, -40, -40, 80, 80, 14, fill=vlin(I, -40, 40, (0, '#4a2146'), (1, '#2a0f28')), stroke=OUT, width=2.5),
                             rrect(I, -35, -35, 70, 70, 11, fill=vlin(I, -35, 35, (0, '#24091f'), (1, '#3c1838'))),
                             rrect(I, -35, -35, 70, 70, 11, stroke=CREAM, width=1.5, opacity=0.3)])
    art.sym('l2InvNext', disc(I, 33, GOLDD, GOLDL) + [poly(I, [-10, -16, 14, 0, -10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    art.sym('l2InvPrev', disc(I, 33, GOLDD, GOLDL) + [poly(I, [10, -16, -14, 0, 10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    art.sym('l2InvCover', [ell(I, 0, 0, 35, fill=NAVY, opacity=0.45)], note='Lies over a disabled paging arrow and takes its press.')
    tray = [rrect(I, 258, 515, 584, 90, 22, fill=BLACK, opacity=0.28),
            rrect(I, 262, 513, 576, 87, 20, fill=vlin(I, 513, 600, (0, '#8a4a82'), (0.5, PLUM), (1, PLUMD)), stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, stroke=GOLD, width=1.5, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=GOLD, stroke=OUT, width=1.5))
    kids = []
    for i in range(1, 31):
        x = SLOT_X[i - 1] if i <= 5 else 1250 + 86 * (i - 6)
        kids.append(child('l2SlotMarker', x, SLOT_Y, name=f'pos{i}'))
    for n in range(1, 26):
        kids.append(child(f'item{n}', 40 + 40 * (n - 1), -300, name=f'stobj{n}'))
    kids += [child('l2InvNext', NEXT_X, SLOT_Y, name='next_inv', alpha=0.58), child('l2InvPrev', PREV_X, SLOT_Y, name='prev_inv', alpha=0.58),
             child('l2InvCover', NEXT_X, SLOT_Y, name='nhit'), child('l2InvCover', PREV_X, SLOT_Y, name='phit')]
    art.sym('l2Strip', tray, kids,
            note='The storage tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')
    back = disc(I, 40, GOLDD, GOLDL)
    d = 'M 16 14 L 16 -2 C 16 -18 -8 -18 -8 -2 L -8 4'
    back += [path(I, d, stroke=OUT, width=15), poly(I, [-22, 0, 6, 0, -8, 20], fill=OUT, stroke=OUT, width=5),
             path(I, d, stroke=SNOW, width=9), poly(I, [-20, 2, 4, 2, -8, 17], fill=SNOW)]
    art.sym('l2BackButton', back)
    art.sym('l2CloseButton', [ell(I, 0, 4, 34, fill=BLACK, opacity=0.25),
                              ell(I, 0, 0, 34, fill=rad(I, 0, 0, 34, (0, '#ef5350'), (1, BERRYD), focus=(-10, -12)), stroke=OUT, width=3),
                              path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=OUT, width=11),
                              path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=SNOW, width=6)])
    # the banner: an open door on a snowy night, a toy robot waving, stars; no words
    b = [rrect(I, -300, -150, 600, 300, 40, fill=BLACK, opacity=0.3),
         rrect(I, -296, -156, 592, 300, 38, fill=vlin(I, -156, 144, (0, '#8d2c3a'), (1, WALLD)), stroke=OUT, width=4),
         rrect(I, -280, -140, 560, 268, 30, stroke=GOLD, width=5),
         glow_disc(I, 0, 10, 240, '#ffe6a0', 0.35)]
    for i in range(9):
        a = -90 + (i - 4) * 18
        x1, y1 = pt_on(0, 40, 260, a)
        b.append(path(I, f'M 0 40 L {P(x1 - 14, y1)} L {P(x1 + 14, y1)} Z', fill=GOLDL, opacity=0.16))
    b += [rrect(I, -62, -70, 124, 170, 10, fill='#2f6b45', stroke=OUT, width=4)]
    b += night_view(I, -50, -58, 50, 100, seed=9)
    b += [poly(I, [-50, -58, -86, -74, -86, 116, -50, 100], fill=lin(I, -86, 0, -50, 0, (0, '#173a25'), (1, '#4f9a6a')), stroke=OUT, width=4),
          ell(I, -76, 24, 5, fill=GOLD, stroke=OUT, width=2),
          path(I, 'M -50 100 L 50 100 L 70 128 L -70 128 Z', fill=SNOW, opacity=0.9)]
    for (x, y, R) in ((-170, -40, 40), (170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        b.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        b.append(poly(I, star_pts(x, y, R, R * 0.42), fill=lin(I, x - R, y - R, x + R, y + R, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=3))
    for (x, y) in ((-220, 70), (220, 70), (-150, 90), (150, 90)):
        b.append(path(T(x, y), flake_d(14, twigs=False), stroke=SNOW, width=3))
    b += holly_sprig(T(-240, -110), 0, 0, 1.6) + holly_sprig(T(240, -110), 0, 0, 1.6)
    art.sym('l2Banner', b, note='Slides in over the room when the front door opens.')
