"""The options panel and the exit dialog: wooden boards with a cream card and snow on top, origin
at the middle of the board."""
from kit import *

from .hints import HINT_AT


def board(w, h):
    """A wooden board w by h with a cream card on it, snow along its top edge; all of it takes touches."""
    hw, top = w / 2, -h / 2
    step = w / 28
    cap = f'M {P(-hw, top + 28)} Q {P(-hw, top)} {P(-hw + 28, top)} L {P(hw - 28, top)} Q {P(hw, top)} {P(hw, top + 28)}'
    for i in range(14):
        cap += f' Q {P(hw - step * (2 * i + 1), top + (26 if i % 2 == 0 else 10))} {P(hw - step * (2 * i + 2), top + 16)}'
    return [rrect(I, -hw + 6, top + 12, w, h, 28, fill=BLACK, opacity=0.3),
            rrect(I, -hw, top, w, h, 28, fill=WOOD, stroke=OUT, width=3),
            rawpath(f'M {P(-(hw - 10), -h * 0.2)} Q {P(0, -h * 0.23)} {P(hw - 10, -h * 0.19)} '
                    f'M {P(-(hw - 10), h * 0.2)} Q {P(0, h * 0.22)} {P(hw - 10, h * 0.19)}', stroke=WOODD, width=2),
            rrect(I, -hw + 22, top + 22, w - 44, h - 44, 18, fill=CREAM, stroke=OUT, width=2.5),
            rrect(I, -hw + 30, top + 30, w - 60, h - 60, 14, stroke=GOLD, width=2, opacity=0.7),
            rawpath(cap + ' Z', fill=SNOW, stroke=OUT, width=2.5),
            hitbox(I, -hw, top, w, h)]


def build_options(art):
    art.sym('shellOptionsPanel', board(620, 420),
            [child('shellGarland', -210, -184, sx=1.4, sy=0.75),
             child('shellSnowflake', -236, 140, scale=0.4), child('shellSnowflake', 236, 140, scale=0.4),
             child('shellTwinkle', -120, 146, scale=0.5), child('shellTwinkle', 120, 146, scale=0.5),
             child('shellHollySprig', 0, 140),
             child('shellCloseButton', 272, -172, name='closeOp'),
             child('shellHomeButton', -207, 20, name='menuBtn'),
             child('shellSoundButton', -69, 20, name='sound'),
             child('shellWalkthroughButton', 69, 20, name='walk_mc'),
             child('shellHintButton', *HINT_AT, name='hintBtn'),
             child('shellLevelsButton', 207, 20, name='levelSelectBtn')],
            note='Origin at the middle of the board; slid in from above by the code.')


def build_exit(art):
    """Leaving the game, told in pictures: a door open onto the night, an arrow out of it, a question."""
    door = [rect(I, -70, -120, 92, 124, fill=WOODD, stroke=OUT, width=3),
            rect(I, -61, -111, 74, 115, fill=NIGHT),
            rawpath('M -61 -34 Q -40 -44 -14 -36 Q 0 -32 13 -38 L 13 4 L -61 4 Z', fill='#cad8ee'),
            poly(I, [-48, -40, -39, -62, -30, -40], fill='#3f5f8a'),
            ell(I, -8, -90, 7, fill=CREAM)] + \
        scatter(5, 8, (-58, -108, 68, 62), (1.5, 1), (0.5, 0.45)) + \
        [poly(I, [13, -111, 56, -128, 56, 18, 13, 4], fill=BERRY, stroke=OUT, width=3),
         poly(I, [20, -102, 49, -113, 49, -58, 20, -52], fill='#a61f1f', stroke=OUT, width=1.5),
         poly(I, [20, -42, 49, -47, 49, 6, 20, 0], fill='#a61f1f', stroke=OUT, width=1.5),
         ell(I, 47, -44, 4, fill=GOLDL, stroke=OUT, width=1.5),
         rect(I, -82, 2, 116, 9, fill='#7d8aa3', stroke=OUT, width=2)]
    arrow = [poly(I, [-174, -52, -80, -52, -80, -72, -34, -38, -80, -4, -80, -24, -174, -24], fill=BLACK, opacity=0.2),
             poly(I, [-180, -58, -86, -58, -86, -80, -40, -44, -86, -8, -86, -30, -180, -30], fill=GOLD, stroke=OUT, width=3.5),
             rect(I, -174, -54, 84, 7, fill=GOLDL)]
    question = [ell(I, 158, -50, 40, fill=BLACK, opacity=0.2),
                ell(I, 154, -56, 40, fill=NAVY, stroke=OUT, width=3),
                ell(I, 154, -59, 34, fill='#2b4680'),
                text(I, 154, -37, '?', 58, SNOW)]
    art.sym('shellExitDialog', board(520, 320) + door + arrow + question,
            [child('shellHollySprig', -232, -130, scale=0.9),
             child('shellYesButton', -120, 80, name='yes_btn'), child('shellNoButton', 120, 80, name='no_btn')],
            note='Leave the game? Check mark leaves, cross stays. Origin at the middle of the board.')
