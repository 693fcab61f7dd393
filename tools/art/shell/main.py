"""Mainclass, the shell's root clip: one frame per screen, and on each the controls of that
screen; the code moves the playhead and never the art."""
from kit import *

from .score import RESULT_X, RESULT_Y

# (frame or frame span, instance name, symbol, x, y, extra placement keywords), in drawing order
SCREENS = [
    ([1, 2], 'loadBg', 'shellLoadingScreen', 0, 0, {}),
    (3, 'titleBg', 'shellTitleScreen', 0, 0, {}),
    (4, 'selectBg', 'shellSelectScreen', 0, 0, {}),
    (5, 'hostBg', 'shellHostScreen', 0, 0, {}),
    (6, 'escapeBg', 'shellEscapeScreen', 0, 0, {}),
    (7, 'scoreBg', 'shellScoreScreen', 0, 0, {}),
    (1, 'preloader', 'PreloaderClass', 548, 440, {}),
    (3, 'play_btn', 'shellPlayButton', 548, 400, {}),
    (3, 'more_btn', 'shellMoreButton', 1000, 548, {}),
    (4, 'coml', 'shellLevelStrip', 0, 340, {}),
    (4, 'nextlevel', 'shellArrowLeft', 75, 315, {}),
    (4, 'prevlevel', 'shellArrowRight', 1021, 315, {}),
    (5, 'cont_mc', 'shellLevelHost', 0, 0, {}),
    (5, 'options', 'shellOptionsButton', 1046, 46, {}),
    (5, 'ophide', 'shellOptionsCover', 1046, 46, {'visible': True}),
    ([1, 7], 'stopPanel', 'shellStopVeil', 0, 0, {'visible': False}),
    (5, 'optionsPanel', 'shellOptionsPanel', 542, -489.2, {}),
    (6, 'nextbtnn', 'shellNextButton', 994, 516, {}),
    (6, 'rate_mc', 'shellRateButton', 110, 516, {}),
    (7, 'totaltime_mc', 'shellTimeField', 548, 250, {}),
    (7, 'totalscore_mc', 'shellScoreField', 548, 350, {}),
    (7, 'Again_btn', 'shellAgainButton', 380, 480, {}),
    (7, 'backbtnn', 'shellBackButton', 716, 480, {}),
    (7, 'newlevel_mc', 'shellNewLevelBadge', 900, 140, {}),
] + [(7, f'levelResult{n}', f'shellLevelResult{n}', RESULT_X[n - 1], RESULT_Y, {}) for n in range(1, 5)] + [
    (7, 'more_btn', 'shellMoreButton', 1000, 548, {}),
    (3, 'gamesPanel_mc', 'shellGamesPanel', 548, 1500, {}),
    (7, 'gamesPanel_mc', 'shellGamesPanel', 548, 1500, {}),
    ([1, 7], 'gamesClose_mc', 'shellExitDialog', 548.5, 1500, {}),
]
LABELS = {'playPage': 3, 'levelpage': 4, 'addlevel': 5, 'escapepage': 6, 'scorepage': 7}


def build_main(art):
    art.sym('Mainclass', [], [child(sym, x, y, name=name, frames=frames, **kw) for frames, name, sym, x, y, kw in SCREENS],
            frames=7, labels=LABELS,
            note='The shell: loading on frames 1-2, then title, level select, level host, escape and score pages, '
                 'one frame each. The code moves the playhead; the art never stops it.')


def build_level_host(art):
    art.sym('shellLevelHost', note='Empty on purpose: the level is added here at (0,0).')
