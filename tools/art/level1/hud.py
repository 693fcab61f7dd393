"""Level 1's controls and overlays: the blocker, the inventory strip, the back and turn buttons,
the panels' close button and the level-complete banner."""
from kit import *

SLOT_X = [380 + 86 * i for i in range(5)]
SLOT_Y = 560
PREV_X, NEXT_X = 303, 797


def disc(t, r, base, light, frames=None):
    return [ell(t, 0, 5, r, r * 0.96, fill=BLACK, opacity=0.25, frames=frames),
            ell(t, 0, 0, r, fill=base, stroke=OUT, width=3, frames=frames),
            ell(t, 0, -3, r - 6, r - 7, fill=light, frames=frames),
            path(t, f'M {P(-(r - 14), -r * 0.3)} Q {P(0, -r * 0.95)} {P(r - 14, -r * 0.3)} Q {P(0, -r * 0.55)} {P(-(r - 14), -r * 0.3)} Z',
                 fill=WHITE, opacity=0.22, frames=frames)]


def turn_arrow(t, direction):
    """A curved arrow that swings round: the room turns to its other wall."""
    s = direction
    d = f'M {P(-18 * s, 12)} C {P(-26 * s, -10)} {P(-6 * s, -24)} {P(12 * s, -16)}'
    head = [16 * s, -28, 24 * s, -8, 4 * s, -6]
    return [path(t, d, stroke=OUT, width=15), poly(t, head, fill=OUT, stroke=OUT, width=5),
            path(t, d, stroke=SNOW, width=9), poly(t, head, fill=SNOW)]


def build_hud(art):
    art.sym('l1Blocker', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0)],
            note='Takes every touch on the room while it is shown; draws nothing.')
    # slot marker: a recess in the tray, origin at the slot centre
    art.sym('l1SlotMarker', [rrect(I, -40, -40, 80, 80, 14, fill=WOODD, stroke=OUT, width=2.5),
                             rrect(I, -35, -35, 70, 70, 11, fill='#4e3019'),
                             rrect(I, -35, -35, 70, 70, 11, stroke=CREAM, width=1.5, opacity=0.35),
                             path(I, 'M -33 28 Q 0 34 33 28 L 33 33 L -33 33 Z', fill=WOODL, opacity=0.35)])
    art.sym('l1InvNext', disc(I, 33, GOLDD, GOLD) + [poly(I, [-10, -16, 14, 0, -10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    art.sym('l1InvPrev', disc(I, 33, GOLDD, GOLD) + [poly(I, [10, -16, -14, 0, 10, 16], fill=SNOW, stroke=OUT, width=3.5)])
    art.sym('l1InvCover', [ell(I, 0, 0, 35, fill=NAVY, opacity=0.45)],
            note='Lies over a disabled paging arrow and takes its press.')
    tray = [rrect(I, 258, 515, 584, 90, 22, fill=BLACK, opacity=0.25),
            rrect(I, 262, 513, 576, 87, 20, fill=WOOD, stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, fill=WOOD2),
            path(I, 'M 280 528 Q 420 522 560 528 Q 700 534 820 526', stroke=WOODL, width=2, opacity=0.6),
            path(I, 'M 276 590 Q 420 584 600 590 Q 720 596 826 588', stroke=WOODD, width=2, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=HOLLY, stroke=OUT, width=1.5))
    kids = []
    for i in range(1, 31):
        if i <= 5:
            x, y = SLOT_X[i - 1], SLOT_Y
        else:
            x, y = 1250 + 86 * (i - 6), SLOT_Y
        kids.append(child('l1SlotMarker', x, y, name=f'pos{i}'))
    for n in range(1, 31):
        kids.append(child(f'l1Item{n}', 40 + 34 * (n - 1), -300, name=f'obj{n}'))
    kids.append(child('l1InvNext', NEXT_X, SLOT_Y, name='next_inv', alpha=0.5))
    kids.append(child('l1InvPrev', PREV_X, SLOT_Y, name='prev_inv', alpha=0.5))
    kids.append(child('l1InvCover', NEXT_X, SLOT_Y, name='next_hit'))
    kids.append(child('l1InvCover', PREV_X, SLOT_Y, name='prev_hit'))
    art.sym('l1Strip', tray, kids,
            note='The inventory tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')

    # back: a U-turn arrow on a gold disc
    back = disc(I, 40, GOLDD, GOLD)
    d = 'M 16 14 L 16 -2 C 16 -18 -8 -18 -8 -2 L -8 4'
    back += [path(I, d, stroke=OUT, width=15), poly(I, [-22, 0, 6, 0, -8, 20], fill=OUT, stroke=OUT, width=5),
             path(I, d, stroke=SNOW, width=9), poly(I, [-20, 2, 4, 2, -8, 17], fill=SNOW)]
    art.sym('l1BackButton', back)
    art.sym('l1TurnRight', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, 1))
    art.sym('l1TurnLeft', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, -1))

    # panel frame and close button
    art.sym('l1CloseButton', [ell(I, 0, 4, 34, fill=BLACK, opacity=0.25),
                              ell(I, 0, 0, 34, fill=BERRYD, stroke=OUT, width=3),
                              ell(I, 0, -2, 28, fill=BERRY),
                              path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=OUT, width=11),
                              path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=SNOW, width=6)])

    # the level-complete banner: an open door with light, stars and holly, no words
    b = [rrect(I, -300, -150, 600, 300, 40, fill=BLACK, opacity=0.3),
         rrect(I, -296, -156, 592, 300, 38, fill=NAVY, stroke=OUT, width=4),
         rrect(I, -280, -140, 560, 268, 30, stroke=GOLD, width=5),
         rrect(I, -270, -130, 540, 248, 26, fill='#24407a')]
    for i in range(9):
        a = -90 + (i - 4) * 18
        x1, y1 = pt_on(0, 40, 260, a)
        b.append(path(I, f'M 0 40 L {P(x1 - 14, y1)} L {P(x1 + 14, y1)} Z', fill=GOLDL, opacity=0.18))
    b += [rrect(I, -62, -70, 124, 170, 10, fill=WOODD, stroke=OUT, width=4),
          rect(I, -50, -58, 100, 158, fill=GOLDL),
          rect(I, -50, -58, 100, 158, fill=WHITE, opacity=0.4),
          poly(I, [-50, -58, -86, -74, -86, 116, -50, 100], fill=BERRY, stroke=OUT, width=4),
          ell(I, -76, 24, 5, fill=GOLD, stroke=OUT, width=2),
          path(I, 'M -50 100 L 50 100 L 70 128 L -70 128 Z', fill=SNOW, opacity=0.9)]
    for (x, y, R) in ((-170, -40, 40), (170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        b.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        b.append(poly(I, star_pts(x, y, R, R * 0.42), fill=GOLD, stroke=OUT, width=3))
        b.append(poly(I, star_pts(x, y - 2, R * 0.65, R * 0.28), fill=GOLDL))
    for (x, y) in ((-220, 70), (220, 70), (-150, 90), (150, 90)):
        b.append(path(T(x, y), flake_d(14, twigs=False), stroke=SNOW, width=3))
    b += holly_sprig(T(-240, -110), 0, 0, 1.6) + holly_sprig(T(240, -110), 0, 0, 1.6)
    art.sym('l1Banner', b, note='Slides in over the room when the front door opens.')
