"""Level 1's controls and overlays: the blocker, the inventory strip, the back and turn buttons,
the panels' close button and the level-complete banner."""
from kit import *
from kit.hud import banner_time_plate

from .items import icon_symbol


def disc(t, r, base, light, frames=None):
    return button_disc(t, r, [ell(t, 0, 0, r, fill=base, stroke=OUT, width=3, frames=frames),
                              ell(t, 0, -3, r - 6, r - 7, fill=light, frames=frames)], frames=frames)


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
    # on each paging arrow, while it leads on, a berry badge with the number of items that lie
    # that way in the tray
    art.sym('l1PageCount', [ell(I, 0, 1.5, 14, fill=BLACK, opacity=0.3), ell(I, 0, 0, 14, fill=BERRY, stroke=SNOW, width=2.5),
                            text(I, 0, 7, '', 19, SNOW, field_width=0)],
            note='How many items lie the arrow\'s way in the tray: the code writes the number into its field.')
    build_paging(art, 'l1', disc(I, 33, GOLDD, GOLD), badge='l1PageCount')
    build_hints(art, 'l1', disc)
    tray = [rrect(I, 258, 515, 584, 90, 22, fill=BLACK, opacity=0.25),
            rrect(I, 262, 513, 576, 87, 20, fill=WOOD, stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, fill=WOOD2),
            path(I, 'M 280 528 Q 420 522 560 528 Q 700 534 820 526', stroke=WOODL, width=2, opacity=0.6),
            path(I, 'M 276 590 Q 420 584 600 590 Q 720 596 826 588', stroke=WOODD, width=2, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=HOLLY, stroke=OUT, width=1.5))
    art.sym('l1Strip', tray, strip_children('l1', [(icon_symbol(n), f'obj{n}') for n in range(1, 31)], 34),
            note='The inventory tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')

    # back: a U-turn arrow on a gold disc
    art.sym('l1BackButton', disc(I, 40, GOLDD, GOLD) + back_arrow())
    art.sym('l1TurnRight', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, 1))
    art.sym('l1TurnLeft', disc(I, 40, GOLDD, GOLD) + turn_arrow(I, -1))

    # panel frame and close button
    art.sym('l1CloseButton', close_button_shapes([ell(I, 0, 0, 34, fill=BERRYD, stroke=OUT, width=3), ell(I, 0, -2, 28, fill=BERRY)]))

    # the level-complete banner: an open door with light, stars and holly, no words; under the
    # door, the plate where the level's time shows (its field: time_mc)
    b = banner_frame(NAVY) + [rrect(I, -270, -130, 540, 248, 26, fill='#24407a')]
    art.sym('l1BannerDoor', banner_rays(0.18) + banner_door(WOODD, [rect(I, -50, -58, 100, 158, fill=GOLDL),
                                                                   rect(I, -50, -58, 100, 158, fill=WHITE, opacity=0.4)], BERRY),
            note='The open door in the banner, light pouring out of it.')
    stars = []
    for (x, y, R) in ((-170, -40, 40), (170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        stars.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        stars.append(poly(I, star_pts(x, y, R, R * 0.42), fill=GOLD, stroke=OUT, width=3))
        stars.append(poly(I, star_pts(x, y - 2, R * 0.65, R * 0.28), fill=GOLDL))
    art.sym('l1BannerTime', banner_time_plate(), note='The plate showing the level\'s time: the code writes it into the field.')
    art.sym('l1Banner', b, [child('l1BannerDoor', 0, -26, scale=0.82), child('l1BannerTime', 0, 108, name='time_mc')] +
            [child('l1BannerStars', 0, 0)],
            note='Slides in over the room when the front door opens; its child time_mc shows the level\'s time.')
    art.sym('l1BannerStars', stars + banner_snow())
