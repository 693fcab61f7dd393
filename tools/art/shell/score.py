"""The escape and score pages: the time and score plates the code writes into, the new-level
badge, the board they stand on, and the two screens themselves."""
import random

from kit import *

from .outdoor import HILL, HILL2, clear_of, hill, pine_row, snowfield, stand, stars, twinkles


def plate(icon, field):
    """A cream plate 300 wide, origin at its middle, an icon in a round niche at its left and a
    field the code writes into."""
    return [rrect(I, -150, -34, 300, 80, 22, fill=BLACK, opacity=0.25),
            rrect(I, -150, -40, 300, 80, 22, fill=CREAM, stroke=OUT, width=3),
            rrect(I, -142, -34, 284, 20, 10, fill=WHITE, opacity=0.45),
            ell(I, -106, 0, 32, fill='#e8dabb')] + icon + \
           [text(I, -72, 16, field, 44, NAVY, field_width=210)]


def build_score_fields(art):
    art.sym('shellTimeField', plate(clock_icon(T(-106, 0)), '00:00'),
            note='Origin at the middle of the plate; the code writes the time into the field.')
    art.sym('shellScoreField', plate(cup_icon(T(-106, 0)), '0'),
            note='Origin at the middle of the plate; the code writes the score into the field.')
    art.sym('shellNewLevelBadge', [ell(I, 0, 0, 70, fill=GOLDL, opacity=0.15), ell(I, 0, 0, 54, fill=GOLDL, opacity=0.2)],
            [child('shellPresent', 0, 44, scale=1.05), child('shellStar', 0, -46, scale=0.7),
             child('shellTwinkle', -58, -30, scale=0.6), child('shellTwinkle', 56, -8, scale=0.5),
             child('shellTwinkle', -50, 40, scale=0.4)],
            note='Origin at the middle: the code pulses its scale.')
    build_level_results(art)


# Where the four levels' results stand over the score board: a card each, in a row in the sky.
RESULT_X = [300, 444, 588, 732]
RESULT_Y = 86


def build_level_results(art):
    """The breakdown above the totals: for each level a small card with its number on a gold medal,
    its time (by a clock) and its score (by a cup), the two fields the code writes into."""
    art.sym('shellResultTime', [text(I, -26, 9, '00:00', 22, NAVY, field_width=88)],
            note="A level's time on its result card: the code writes it.")
    art.sym('shellResultScore', [text(I, -26, 8, '0', 20, NAVY, field_width=88)],
            note="A level's score on its result card: the code writes it.")
    for n in range(1, 5):
        sh = [rrect(I, -64, -46, 128, 104, 18, fill=BLACK, opacity=0.25),
              rrect(I, -64, -52, 128, 104, 18, fill=CREAM, stroke=OUT, width=3),
              rrect(I, -56, -46, 112, 12, 6, fill=WHITE, opacity=0.45),
              ell(I, 0, -52, 19, fill=rad(I, -6, -58, 25, (0, GOLDL), (0.7, GOLD), (1, GOLDD)), stroke=OUT, width=2.5),
              text(I, 0, -43, str(n), 24, OUT)]
        sh += clock_icon(T(-40, -6, 0.55)) + cup_icon(T(-40, 28, 0.55))
        art.sym(f'shellLevelResult{n}', sh, [child('shellResultTime', 0, -6, name='time_txt'),
                                             child('shellResultScore', 0, 28, name='score_txt')],
                note=f'Level {n} on the score page: its number, its time and its score.')


def firework(seed, cx, cy, R, n, color):
    """A burst of n rays of length R about (cx, cy), each ray a little off its even spacing, a spark
    at its tip, a soft glow behind all of it."""
    rnd = random.Random(seed)
    rays, sparks = '', []
    for k in range(n):
        a = 360 * k / n + 6 * rnd.random()
        rays += f'M {P(*pt_on(cx, cy, 0.35 * R, a))} L {P(*pt_on(cx, cy, R, a))} '
        sparks.append(ell(I, *pt_on(cx, cy, 1.12 * R, a), 3.2, fill=color))
    return [ell(I, cx, cy, 1.15 * R, fill=color, opacity=0.08), rawpath(rays, stroke=color, width=4)] + sparks + \
        [ell(I, cx, cy, 5, fill=WHITE)]


# (x, y, radius, rays, colour) of the bursts over the escape screen, round the game's name.
FIREWORKS = [(150, 120, 58, 14, '#ef5350'), (980, 170, 56, 14, ICE), (880, 70, 34, 10, '#ba68c8'), (250, 60, 30, 10, GOLDL)]
# Where the smoke leaves the cabin's chimney on the escape screen.
CHIMNEY = (582, 140)
FLAKES = 54


def build_escape_motion(art):
    """What moves on the escape screen (the code moves it, game/shell/escapeScene): a burst per
    firework drawn about its origin, the puffs of smoke, and the falling flakes."""
    for k, (x, y, R, n, color) in enumerate(FIREWORKS):
        art.sym(f'shellFirework{k + 1}', firework(k + 1, 0, 0, R, n, color),
                note='A firework burst about its origin: the code swells and fades it, again and again.')
    art.sym('shellSmokePuff', [ell(I, 0, 0, 22, 16, fill=rad(I, 0, 0, 22, (0, '#dbe2ee', 0.8), (0.6, '#c5cfe0', 0.55), (1, '#c5cfe0', 0)))],
            note='A puff of chimney smoke about its origin: the code lifts, swells and fades it.')
    art.sym('shellSnowFlake', [ell(I, 0, 0, 3.2, fill=SNOW, opacity=0.9)], note='A flake of falling snow.')
    rnd = random.Random(31)
    flakes = []
    for k in range(FLAKES):
        flakes.append(child('shellSnowFlake', 1096 * rnd.random(), 680 * rnd.random() - 10, name=f'flake{k + 1}',
                            scale=round(0.6 + 0.9 * rnd.random() ** 2, 2)))
    art.sym('shellEscapeSnow', [], flakes, note='The falling snow: flake1..flakeN, which the code moves down and sways.')


def build_escape(art):
    """The way out: the cabin door open, light across the snow, footprints leading off, and above it
    all fireworks bursting, snow falling and smoke rising from the chimney (game/shell/escapeScene)."""
    sh = sky(1096, 658, '#3a4f8c') + stars(6)
    sh += [hill(4, 430, 44, HILL)] + snowfield(9, 478)
    sh += [poly(I, [352, 486, 422, 486, 680, 660, 150, 660], fill=GOLDL, opacity=0.28),
           poly(I, [360, 486, 416, 486, 580, 660, 240, 660], fill=GOLDL, opacity=0.3)]
    for k in range(9):
        sh.append(ell(I, 386 + 52 * k, 508 + 0.5 * k * (19 - k) + (7 if k % 2 == 0 else -7), 8, 5, fill='#a9bedc'))
    kids = [child('shellMoon', 60, 270, scale=0.45)]
    kids += [child(f'shellFirework{k + 1}', x, y, name=f'burst{k + 1}') for k, (x, y, R, n, color) in enumerate(FIREWORKS)]
    kids += twinkles(12, 14, 345, clear_of((490, 300, 150), boxes=[(250, 20, 846, 160)]))   # the cabin, the name
    kids += pine_row(14, 14, 448, (0.3, 0.2), gap=(240, 660))
    kids += [child(s, 470, 486) for s in ('shellCabinHouse', 'shellCabinDoorOpen', 'shellCabinSnowbank')]
    # the tree stands between the cabin and the next button, its baubles clear of both buttons
    kids += [child('shellFestiveTree', 760, 492, scale=0.92),
             child('shellPresent', 676, 500, scale=0.7, tint='#1e88e5', amount=0.8),
             child('shellPresent', 842, 506, scale=0.6),
             child('shellSnowman', 262, 556, scale=0.5),
             child('shellWordmark', 548, 100, scale=0.86)]
    # the smoke blows away under the name, in front of its shadow
    kids += [child('shellSmokePuff', *CHIMNEY, name=f'puff{k + 1}', alpha=0) for k in range(4)]
    kids += [child('shellEscapeSnow', name='snow_mc')]
    art.sym('shellEscapeScreen', sh, kids,
            note='Its code (game/shell/escapeScene) bursts the fireworks, lifts the smoke and lets the snow fall.')


def build_score(art):
    sh = sky(1096, 658, '#2d4580') + stars(7) + [hill(12, 400, 44, HILL), hill(6, 440, 26, HILL2)] + snowfield(12, 470)
    kids = [child('shellMoon', 110, 96, scale=0.8)]
    kids += twinkles(13, 14, 285, clear_of((900, 140, 80), boxes=[(320, 100, 780, 440)]))   # the new-level badge, the board
    kids += pine_row(15, 16, 446, (0.3, 0.2), gap=(340, 760))
    # the pines on the right stand clear of the more-games button below them
    kids += stand('shellPine', [(70, 560, 1.35), (178, 520, 0.95), (1046, 440, 0.85), (904, 548, 0.72)])
    kids += [child('shellLanternPost', 262, 470), child('shellLanternPost', 834, 470),
             child('shellScoreBoard'), child('shellFallingSnow1')]
    art.sym('shellScoreScreen', sh, kids)
    planks = [rawpath(f'M 348 {r2(170 + 39.3 * k)} L 748 {r2(170 + 39.3 * k)}', stroke='#553318', width=2) for k in range(1, 6)]
    art.sym('shellScoreBoard', [rect(I, 470, 380, 18, 120, fill=WOODD, stroke=OUT, width=2.5),
                                rect(I, 608, 380, 18, 120, fill=WOODD, stroke=OUT, width=2.5),
                                shadow(I, 548, 498, 130, 10),
                                rrect(I, 330, 162, 436, 268, 26, fill=BLACK, opacity=0.25),
                                rrect(I, 330, 154, 436, 268, 26, fill=WOOD, stroke=OUT, width=3),
                                rrect(I, 346, 170, 404, 236, 16, fill=WOODD, stroke=OUT, width=2)] + planks +
            [rawpath('M 330 182 Q 330 154 358 154 L 738 154 Q 766 154 766 182 Q 756 192 746 180 Q 730 194 716 176 Q 696 190 680 174 '
                     'Q 660 188 640 172 Q 620 186 600 172 Q 576 188 556 172 Q 532 188 512 172 Q 490 188 470 174 Q 450 190 430 174 '
                     'Q 410 190 392 176 Q 376 194 360 180 Q 344 194 330 182 Z', fill=SNOW, stroke=OUT, width=2.5),
             rawpath('M 466 500 Q 478 482 494 494 L 602 494 Q 614 480 630 498 Z', fill=SNOW)],
            [child('shellHollySprig', 346, 168, scale=0.9), child('shellHollySprig', 750, 168, scale=0.9),
             child('shellStar', 548, 150, scale=0.8)])
