"""The loading and title screens and the falling snow over them, each the whole stage from (0, 0)."""
from kit import *

from .outdoor import HILL, HILL2, clear_of, hill, pine_row, snowfall, snowfield, stand, stars, twinkles

SKY_GLOW = '#2d4580'


def build_loading(art):
    sh = sky(1096, 658, SKY_GLOW) + stars(3) + [hill(11, 450, 46, HILL)] + snowfield(5, 500) + snowfall(21, 60)
    kids = [child('shellMoon', 930, 96, scale=0.85)]
    kids += pine_row(4, 12, 470, (0.35, 0.25), gap=(340, 760))
    kids += stand('shellPine', [(80, 560, 1.3), (190, 580, 0.95), (1010, 565, 1.25), (905, 585, 0.9)])
    kids += [child('shellLogo', 548, 156, scale=0.74), child('shellWordmark', 548, 334, scale=0.82)]
    kids += twinkles(31, 10, 285, clear_of((548, 156, 150), boxes=[(280, 250, 816, 380)]))   # the emblem, the name
    art.sym('shellLoadingScreen', sh, kids)
    art.sym('PreloaderClass', [rrect(I, -216, -15, 432, 38, 19, fill=BLACK, opacity=0.25),
                               rrect(I, -216, -19, 432, 38, 19, fill=OUT, stroke=ICE, width=3),
                               rrect(I, -206, -11, 412, 22, 11, fill='#22365f')],
            [child('shellLoadingBar', -200, 0, name='bar_mc', sx=0),
             child('shellSnowflake', -256, 0, scale=0.55), child('shellSnowflake', 256, 0, scale=0.55)],
            note='Loading bar: a track with bar_mc inside, whose left edge is its origin; bar_mc starts empty '
                 '(scaleX 0) and the code stretches it to 1.')
    art.sym('shellLoadingBar', [rrect(I, 0, -11, 400, 22, 11, fill=GOLD),
                                rrect(I, 4, -9, 392, 7, 4, fill=GOLDL),
                                rrect(I, 0, 3, 400, 8, 4, fill='#e08e00', opacity=0.6)])


def build_title(art):
    sh = sky(1096, 658, SKY_GLOW) + stars(1) + [hill(2, 420, 50, HILL), hill(8, 455, 30, HILL2)] + snowfield(3, 490)
    kids = [child('shellMoon', 96, 86, scale=0.85)]
    kids += twinkles(5, 12, 285, clear_of((548, 100, 95), (120, 110, 60), boxes=[(250, 160, 846, 300)]))   # the emblem, the moon, the name
    kids += pine_row(9, 14, 462, (0.3, 0.2), gap=(660, 1050))
    kids += [child(s, 884, 482, scale=0.9) for s in ('shellCabin', 'shellCabinDoorShut', 'shellCabinSnowbank')]
    kids += [child('shellFestiveTree', 186, 508),
             child('shellPresent', 84, 522, tint='#1e88e5', amount=0.8),
             child('shellPresent', 282, 528, scale=0.8),
             child('shellPresent', 130, 540, scale=0.7, tint='#8e24aa', amount=0.75),
             child('shellSnowman', 372, 520, scale=0.72),
             child('shellLogo', 548, 100, scale=0.56),
             child('shellWordmark', 548, 240, scale=0.8),
             child('shellFallingSnow1')]
    art.sym('shellTitleScreen', sh, kids)
    art.sym('shellFallingSnow1', snowfall(8, 70))
    art.sym('shellFallingSnow2', snowfall(12, 60))
