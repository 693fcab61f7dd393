"""The level select: one button per level, locked (grey, a padlock) or open (warm wood, a bow in
the level's colour), its number large; and the strip the code slides them along in."""
from kit import *

# each level's colour: its number on the open button, and its bow
LEVEL_COLOURS = [('#b71c1c', BERRY), (HOLLYD, HOLLY), ('#1565c0', '#1e88e5'), ('#b26a00', GOLD),
                 ('#6a1b9a', '#8e24aa'), ('#d84315', FLAME)]
PAGE_X = (270, 1330, 2330)          # the left button of each page of two
LOCKED_BOW, LOCKED_DIGIT = '#7d8aa3', '#5d6a85'    # the locked look's greys, whatever the level's colour
SNOW_CAP = ('M -104 -72 Q -104 -104 -72 -104 L 72 -104 Q 104 -104 104 -72 Q 96 -60 88 -72 Q 78 -58 68 -76 Q 52 -66 40 -80 '
            'Q 26 -66 14 -82 Q 0 -70 -14 -80 Q -30 -64 -42 -80 Q -56 -64 -70 -76 Q -82 -58 -92 -72 Q -98 -62 -104 -72 Z')


def face(frame, rim, pane, pane_shade, snow):
    """The square face of a level button: its shadow, frame, pane and the snow on its top."""
    return [rrect(I, -102, -94, 204, 204, 30, fill=BLACK, opacity=0.25),
            rrect(I, -104, -104, 208, 208, 30, fill=frame, stroke=OUT, width=3),
            rrect(I, -98, -98, 196, 190, 26, fill=rim)], \
           [rrect(I, -80, -80, 160, 160, 22, fill=pane, stroke=OUT, width=3),
            rrect(I, -74, 40, 148, 34, 16, fill=pane_shade),
            rawpath(SNOW_CAP, fill=snow, stroke=OUT, width=2.5)]


def build_level_buttons(art):
    back, front = face(WOOD, WOOD2, CREAM, '#e8dabb', SNOW)
    art.sym('shellLevelFaceOpen', [ell(I, 0, 2, 118, 116, fill=GOLDL, opacity=0.12), ell(I, 0, 2, 110, fill=GOLDL, opacity=0.14)] +
            back + [rawpath('M -92 -40 Q -60 -46 -20 -38 M 20 70 Q 60 64 92 72 M -92 50 Q -70 46 -50 52', stroke=WOOD, width=3)] +
            front + [rawpath('M -70 -96 Q -20 -102 40 -97', stroke=WHITE, width=5, opacity=0.6)],
            [child('shellTwinkle', 84, 78, scale=0.75), child('shellTwinkle', -86, 86, scale=0.5)],
            note='Open look: warm wood, cream pane, snow on top.')
    back, front = face('#4a5670', '#5d6a85', '#9aa6bd', '#8c98b0', '#c9d2e0')
    art.sym('shellLevelFaceLocked', back + front +
            [rawpath('M -80 58 L -60 80 M -80 40 L -42 80 M 80 -40 L 50 -70', stroke=WHITE, width=3, opacity=0.35)],
            note='Locked look: cold grey frame and frosted pane; the button adds the padlock.')
    art.sym('shellLevelBow', [rawpath('M 0 0 C -14 -26 -46 -26 -38 -6 C -34 4 -12 6 0 0 Z', fill='#f0f0f0', stroke=OUT, width=2.5),
                              rawpath('M 0 0 C 14 -26 46 -26 38 -6 C 34 4 12 6 0 0 Z', fill='#f0f0f0', stroke=OUT, width=2.5),
                              rawpath('M -4 2 L -18 30 L -8 27 L -3 36 L 2 4 Z', fill='#d8d8d8', stroke=OUT, width=2),
                              rawpath('M 4 2 L 18 30 L 8 27 L 3 36 L -2 4 Z', fill='#d8d8d8', stroke=OUT, width=2),
                              rawpath('M -30 -10 C -28 -18 -16 -16 -8 -4', stroke=WHITE, width=3, opacity=0.7),
                              ell(I, 0, 0, 9, 8, fill='#e0e0e0', stroke=OUT, width=2.5)],
            note='Drawn pale so that each button tints it to its level colour.')
    art.sym('shellPadlock', [ell(I, 2, 38, 40, 8, fill=BLACK, opacity=0.25),
                             rawpath('M -22 -4 L -22 -22 C -22 -52 22 -52 22 -22 L 22 -4 L 10 -4 L 10 -22 C 10 -36 -10 -36 -10 -22 '
                                     'L -10 -4 Z', fill='#b0bec5', stroke=OUT, width=3),
                             rrect(I, -34, -6, 68, 50, 10, fill=GOLD, stroke=OUT, width=3),
                             rrect(I, -30, -2, 60, 10, 5, fill=GOLDL),
                             ell(I, 0, 14, 7, fill=OUT),
                             poly(I, [-4, 16, 4, 16, 6, 32, -6, 32], fill=OUT)])
    # a finished level: a green check and the level's time on a cream plate along the tile's foot
    check = 'M -55 84 L -47 92 L -33 76'
    art.sym('shellLevelDone', [rrect(I, -76, 66, 152, 38, 19, fill=BLACK, opacity=0.25),
                               rrect(I, -76, 62, 152, 38, 19, fill=CREAM, stroke=OUT, width=3),
                               rrect(I, -70, 66, 140, 10, 5, fill=WHITE, opacity=0.5),
                               ell(I, -46, 81, 15, fill=HOLLY, stroke=OUT, width=2.5),
                               rawpath(check, stroke=OUT, width=8), rawpath(check, stroke=SNOW, width=4.5),
                               text(I, -26, 93, '00:00', 30, NAVY, align='left', field_width=96)],
            note='Shown on an open tile once its level has been finished; the code writes the level\'s time '
                 '(minutes:seconds) into the field.')
    for n, (digit, bow) in enumerate(LEVEL_COLOURS, 1):
        art.sym(f'shellLevelDigit{n}', [text(I, 3, 42, str(n), 128, '#00000040'), text(I, 0, 38, str(n), 128, digit)])
        art.sym(f'shellLevelButton{n}', [hitbox(I, -112, -112, 224, 224)],
                [child('shellLevelFaceLocked', frames=1), child('shellLevelFaceOpen', frames=2),
                 child('shellLevelBow', 0, -100, frames=1, tint=LOCKED_BOW, amount=1),
                 child('shellLevelBow', 0, -100, frames=2, tint=bow, amount=0.9),
                 child(f'shellLevelDigit{n}', frames=1, tint=LOCKED_DIGIT, amount=1),
                 child(f'shellLevelDigit{n}', frames=2),
                 child('shellPadlock', 50, 48, frames=1, scale=1.05),
                 child('shellLevelDone', name='done_mc', frames=2, visible=False)],
                frames=2, stops='all', note=f'Level {n}: frame 1 locked, frame 2 open; done_mc shows once it is finished.')


def build_level_strip(art):
    art.sym('shellLevelStripInner', [], [child(f'shellLevelButton{n}', PAGE_X[(n - 1) // 2] + 436 * ((n - 1) % 2), 0,
                                               name=f'levl{n}') for n in range(1, 7)],
            note='The six level buttons, two to a page, 436 apart on a page and 1000 apart between pages; '
                 'the code slides this strip by whole pages.')
    art.sym('shellLevelStrip', [], [child('shellLevelStripInner', 60, -24.9, name='comlevel')])
