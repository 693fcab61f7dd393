"""The more-games panel: a scrolling list of tiles, two to a row, seen through a wooden frame that
hides every row but two."""
from kit import *

from .outdoor import clear_of
from .tiles import TILES


def tile(colour, gloss, picture):
    """A rounded tile 140 across in `colour`, origin at its centre, a picture on it; all of it takes touches."""
    return [rrect(I, -70, -62, 140, 140, 26, fill=BLACK, opacity=0.3),
            rrect(I, -70, -70, 140, 140, 26, fill=colour, stroke=OUT, width=3),
            rawpath('M -62 -40 Q -62 -62 -40 -62 L 40 -62 Q 62 -62 62 -40 Q 0 -22 -62 -40 Z', fill=WHITE, opacity=gloss)] + \
        picture + [hitbox(I, -72, -72, 144, 144)]


def frame_path(x0, y0, x1, y1, r, hole):
    """A rounded rectangle with a rectangular hole (x0, y0, x1, y1) in it."""
    hx0, hy0, hx1, hy1 = hole
    return (f'M {x0 + r} {y0} L {x1 - r} {y0} {arc_c(x1 - r, y0 + r, r, -90, 0)} L {x1} {y1 - r} {arc_c(x1 - r, y1 - r, r, 0, 90)} '
            f'L {x0 + r} {y1} {arc_c(x0 + r, y1 - r, r, 90, 180)} L {x0} {y0 + r} {arc_c(x0 + r, y0 + r, r, 180, 270)} Z '
            f'M {hx0} {hy0} L {hx0} {hy1} L {hx1} {hy1} L {hx1} {hy0} Z')


WINDOW = (-330, -180, 330, 144)


def build_games(art):
    for name, colour, gloss, picture in TILES:
        kids = [child('shellSnowflake', scale=1.15)] if name == 'Snowflake' else []
        art.sym(f'shellGameTile{name}', tile(colour, gloss, picture()), kids)
    art.sym('shellGamesList', [], [child(f'shellGameTile{name}', -160 if k % 2 == 0 else 160, 81 + 162 * (k // 2), name=f'link{k + 1}')
                                   for k, (name, *_) in enumerate(TILES)],
            note='Tiles two to a row, rows 162 apart, the first row 81 below the origin.')
    hole = f'M {WINDOW[0]} {WINDOW[1]} L {WINDOW[0]} {WINDOW[3]} L {WINDOW[2]} {WINDOW[3]} L {WINDOW[2]} {WINDOW[1]} Z'
    sh = [rawpath('M -548 -364 L 548 -364 L 548 330 L -548 330 Z ' + hole, fill=NIGHT)]
    sh += scatter(17, 79, (-548, -364, 1096, 694), (1.5, 2.5), (0.3, 0.5),
                  keep=clear_of(boxes=[(-360, -212, 360, 170)]))         # none on the frame or behind it
    sh += [rawpath('M -548 250 Q -300 215 0 240 Q 300 260 548 228 L 548 330 L -548 330 Z', fill='#cad8ee'),
           rawpath(frame_path(-354, -204, 354, 168, 20, WINDOW), fill=WOOD, stroke=OUT, width=3),
           rawpath('M -338 -188 L 338 -188 L 338 152 L -338 152 Z ' + hole, fill=WOODD),
           rawpath('M -356 -186 Q -356 -208 -330 -210 L 330 -210 Q 356 -208 356 -186 Q 340 -194 320 -200 Q 290 -190 260 -202 '
                   'Q 190 -192 130 -202 Q 0 -190 -100 -202 Q -200 -192 -270 -200 Q -310 -190 -356 -186 Z', fill=SNOW, stroke=OUT, width=2.5),
           rect(I, -330, -180, 660, 324, stroke=OUT, width=2)]
    art.sym('shellGamesFrame', sh,
            [child('shellMoon', -450, -270, scale=0.6), child('shellStar', -300, -300, scale=0.45),
             child('shellFestiveTree', -452, 290, scale=0.62), child('shellPine', -330, 262, scale=0.55),
             child('shellSnowman', 452, 280, scale=0.7), child('shellPine', 350, 258, scale=0.6),
             child('shellHollySprig', -334, -196), child('shellHollySprig', 334, -196),
             child('shellTwinkle', 200, -300, scale=0.5), child('shellTwinkle', 420, -170, scale=0.35),
             child('shellTwinkle', -420, -120, scale=0.4), child('shellTwinkle', -160, -320, scale=0.3)],
            note='Opaque everywhere but the window (x -330..330, y -180..144), so rows scrolled out of it stay hidden '
                 'and untouchable.')
    art.sym('shellGamesPanel', [rect(I, -548, -364, 1096, 694, fill='#13264a'), rect(I, -330, -180, 660, 324, fill='#1c3566')],
            [child('shellGamesList', 0, -180, name='clip_mc'), child('shellGamesFrame', name='frame_mc'),
             child('shellScrollDown', 0, 186, name='up_mc'), child('shellScrollUp', 0, -250, name='down_mc'),
             child('shellCloseButton', 440, -290, name='close_mc')],
            note='Covers the whole stage when open at y 364. The list scrolls behind frame_mc, which hides all but two rows. '
                 'up_mc, below the window, moves the list up and brings the rows below into view: its chevron points '
                 'down, the way the view travels; down_mc, above it, brings the rows above back and points up.')
