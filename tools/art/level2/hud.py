"""Level 2's controls and overlays, in the places every level keeps them: the blockers, the strip
(storagedevice), the back button, a panel's close button, the count on the battery pack, the
invisible hot spot and the level-complete banner."""
from kit import *

from .layout import PLUM, PLUMD, WALL, WALLD


def disc(t, r, base, light):
    return button_disc(t, r, [ell(t, 0, 0, r, fill=rad(t, 0, 0, r, (0, light), (0.7, base), (1, '#8a5a00'), focus=(-r * 0.3, -r * 0.35)),
                                  stroke=OUT, width=3)])


def build_hud(art):
    art.sym('l2Blocker', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0)],
            note='Takes every touch on the room while it is shown; draws nothing.')
    build_hot_spot(art, 'l2HotSpot')
    art.sym('l2CountText', [text(I, 0, 10, '', 26, OUT, field_width=0)], note='The number of batteries in hand.')
    # the strip: a plum-stained tray with five recesses
    art.sym('l2SlotMarker', [rrect(I, -40, -40, 80, 80, 14, fill=vlin(I, -40, 40, (0, '#4a2146'), (1, '#2a0f28')), stroke=OUT, width=2.5),
                             rrect(I, -35, -35, 70, 70, 11, fill=vlin(I, -35, 35, (0, '#24091f'), (1, '#3c1838'))),
                             rrect(I, -35, -35, 70, 70, 11, stroke=CREAM, width=1.5, opacity=0.3)])
    build_paging(art, 'l2', disc(I, 33, GOLDD, GOLDL))
    build_hints(art, 'l2', disc)
    tray = [rrect(I, 258, 515, 584, 90, 22, fill=BLACK, opacity=0.28),
            rrect(I, 262, 513, 576, 87, 20, fill=vlin(I, 513, 600, (0, '#8a4a82'), (0.5, PLUM), (1, PLUMD)), stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, stroke=GOLD, width=1.5, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=GOLD, stroke=OUT, width=1.5))
    art.sym('l2Strip', tray, strip_children('l2', [(f'item{n}', f'stobj{n}') for n in range(1, 26)], 40, 0.58, ('nhit', 'phit')),
            note='The storage tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')
    art.sym('l2BackButton', disc(I, 40, GOLDD, GOLDL) + back_arrow())
    art.sym('l2CloseButton', close_button_shapes([ell(I, 0, 0, 34, fill=rad(I, 0, 0, 34, (0, '#ef5350'), (1, BERRYD), focus=(-10, -12)),
                                                      stroke=OUT, width=3)]))
    # the banner: an open door on a snowy night, a toy robot waving, stars; no words
    b = banner_frame(vlin(I, -156, 144, (0, '#8d2c3a'), (1, WALLD))) + [glow_disc(I, 0, 10, 240, '#ffe6a0', 0.35)] + banner_rays(0.16)
    b += banner_door('#2f6b45', night_view(I, -50, -58, 50, 100, seed=9), lin(I, -86, 0, -50, 0, (0, '#173a25'), (1, '#4f9a6a')))
    for (x, y, R) in ((-170, -40, 40), (170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        b.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        b.append(poly(I, star_pts(x, y, R, R * 0.42), fill=lin(I, x - R, y - R, x + R, y + R, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=3))
    art.sym('l2Banner', b + banner_snow(), [banner_time(art, 'l2')], note='Slides in over the room when the front door opens.')
