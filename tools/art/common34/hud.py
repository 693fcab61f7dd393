"""The controls every scene of levels 3 and 4 shares, in the places level 1 keeps them: the
blockers, the inventory tray with its thirty slots and two arrows, the back button, the
panels' frame and close button, and the level-complete banner. `p` is the level's symbol
prefix ('l3'); `accent` tints the tray and the banner to the level's own colours."""
from kit import *

CLOSE_AT = (286, -278)              # in the panel, its top right corner


def disc(t, r, base, light, frames=None):
    """A round gold button with a sheen and a shadow under it."""
    return button_disc(t, r, [ell(t, 0, 0, r, fill=rad(t, -r * 0.3, -r * 0.4, r * 1.5, (0, light), (0.7, base), (1, GOLDD)),
                                  stroke=OUT, width=3, frames=frames)], sheen=0.28, frames=frames)


def build_hud(art, p, items, wood=WOOD, wood_dark=WOODD, wood_light=WOODL, slot='#4e3019'):
    """The blocker, the tray and its pieces, the back and close buttons."""
    art.sym(f'{p}Blocker', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0)],
            note='Takes every touch beneath it while it is shown; draws nothing.')
    art.sym(f'{p}SlotMarker', [rrect(I, -40, -40, 80, 80, 14, fill=lin(I, 0, -40, 0, 40, (0, wood_dark), (1, wood)), stroke=OUT, width=2.5),
                               rrect(I, -35, -35, 70, 70, 11, fill=rad(I, 0, -8, 52, (0, slot), (1, '#2e1c0f'))),
                               rrect(I, -35, -35, 70, 70, 11, stroke=CREAM, width=1.5, opacity=0.3),
                               path(I, 'M -33 28 Q 0 34 33 28 L 33 33 L -33 33 Z', fill=wood_light, opacity=0.35)])
    build_paging(art, p, disc(I, 33, GOLD, GOLDL))
    build_hints(art, p, disc)
    tray = [rrect(I, 258, 517, 584, 90, 22, fill=BLACK, opacity=0.28),
            rrect(I, 262, 513, 576, 87, 20, fill=lin(I, 0, 513, 0, 600, (0, wood_light), (0.25, wood), (1, wood_dark)), stroke=OUT, width=3),
            rrect(I, 268, 518, 564, 76, 16, fill=lin(I, 0, 518, 0, 594, (0, wood), (1, wood_dark))),
            path(I, 'M 280 528 Q 420 522 560 528 Q 700 534 820 526', stroke=wood_light, width=2, opacity=0.6),
            path(I, 'M 276 590 Q 420 584 600 590 Q 720 596 826 588', stroke=wood_dark, width=2, opacity=0.6)]
    for x in (265, 835):
        tray.append(ell(I, x, 518, 5, fill=HOLLY, stroke=OUT, width=1.5))
    build_strip(art, p, items, tray)
    build_buttons(art, p)


def build_strip(art, p, items, tray):
    """The tray: markers pos1..pos30 (1-5 on view, the rest off stage to the right), the item
    icons obj1..objN resting above the stage, both arrows and their covers."""
    kids = strip_children(p, [(art.item(n), f'obj{n}') for n in range(1, items + 1)], 60)
    art.sym(f'{p}Strip', tray, kids,
            note='The inventory tray. Slots 1-5 show; slots 6-30 wait off stage to the right; icons rest above the stage.')


def build_buttons(art, p):
    art.sym(f'{p}BackButton', disc(I, 40, GOLD, GOLDL) + back_arrow(), note='Back to where this close-up was entered from.')
    art.sym(f'{p}CloseButton', close_button_shapes([ell(I, 0, 0, 34, fill=rad(I, -8, -10, 46, (0, '#ef5350'), (0.7, BERRY), (1, BERRYD)),
                                                        stroke=OUT, width=3)]))


def panel_frame(inner='#fbf3e2', edge=WOOD):
    """The frame of an inspection panel about its origin: it covers the stage from y 13 to 499
    when open, above the tray."""
    return [rrect(I, -334, -318, 668, 486, 26, fill=BLACK, opacity=0.35),
            rrect(I, -334, -324, 668, 486, 26, fill=lin(I, 0, -324, 0, 162, (0, WOODL), (0.2, edge), (1, WOODD)), stroke=OUT, width=3),
            rrect(I, -320, -310, 640, 458, 18, fill=rad(I, 0, -120, 420, (0, inner), (1, CREAMD)), stroke=OUT, width=2),
            rrect(I, -310, -300, 620, 438, 14, stroke=GOLD, width=2),
            hitbox(I, -334, -324, 668, 486)] + holly_sprig(T(-300, -290), 0, 0, 1.4) + holly_sprig(T(300, 126), 0, 0, 1.4)


def close_button(p, name):
    return child(f'{p}CloseButton', *CLOSE_AT, name=name)


def build_banner(art, p, number, sky='#24407a'):
    """The level-complete banner: an open door onto the snow, light pouring out, stars, holly
    and the level's number on a gold medal. No words."""
    b = banner_frame(lin(I, 0, -156, 0, 144, (0, '#2a4d8f'), (1, NAVY))) + [rrect(I, -270, -130, 540, 248, 26, fill=rad(I, 0, 40, 300, (0, '#3d5fa8'), (1, sky)))]
    b += banner_rays(0.16) + [glow_pool(I, 0, 30, 150, GOLDL, 0.45)]
    b += banner_door(WOODD, [rect(I, -50, -58, 100, 158, fill=rad(I, 0, 60, 140, (0, WHITE), (0.5, GOLDL), (1, GOLD)))],
                     lin(I, -86, 0, -50, 0, (0, BERRYD), (1, BERRY)))
    for (x, y, R) in ((-170, -40, 40), (-118, -104, 26), (118, -104, 26)):
        b.append(poly(I, star_pts(x, y + 3, R, R * 0.42), fill=BLACK, opacity=0.2))
        b.append(poly(I, star_pts(x, y, R, R * 0.42), fill=GOLD, stroke=OUT, width=3))
        b.append(poly(I, star_pts(x, y - 2, R * 0.65, R * 0.28), fill=GOLDL))
    # the medal with the level's number
    b += [ell(I, 172, -34, 48, fill=BLACK, opacity=0.25),
          path(I, 'M 150 4 L 140 60 L 160 50 L 170 66 L 178 10 Z', fill=BERRY, stroke=OUT, width=2.5),
          path(I, 'M 194 4 L 204 60 L 184 50 L 174 66 L 166 10 Z', fill=BERRYD, stroke=OUT, width=2.5),
          ell(I, 172, -38, 46, fill=rad(I, 160, -52, 60, (0, GOLDL), (0.7, GOLD), (1, GOLDD)), stroke=OUT, width=3.5),
          ell(I, 172, -38, 36, stroke=GOLDD, width=2),
          text(I, 172, -16, str(number), 58, OUT)]
    # the time's plate pinned over the card's foot, clear of the tray under the banner
    art.sym(f'{p}Banner', b + banner_snow(), [banner_time(art, p, y=130)], note='Slides in over the room when the way out opens.')
