"""The game's name drawn as a picture: the word Snowbound in round, snow-white letters with a
blue depth under them, a dark outline, snow lying on their tops and a sprig of holly; every
letter is a drawn stroke (no font), so the name looks the same on every screen and every
device."""
from kit import *

W = 20                      # the letters' stroke
DEPTH = 7                   # how far the blue depth shows under each letter
BODY, SIDE, EDGE = '#f2f8ff', '#5b8fd6', OUT

# each letter: its strokes (path data about its own origin on the baseline, x-height 56, capital
# and ascender 88) and how far on the next letter starts
LETTERS = {
    'S': ('M 44 -74 C 36 -90 6 -90 6 -66 C 6 -44 44 -48 44 -22 C 44 2 8 6 0 -12', 66),
    'n': ('M 4 -56 L 4 0 M 4 -34 C 6 -62 40 -64 40 -34 L 40 0', 66),
    'o': (circle_d(22, -28, 26), 70),
    'w': ('M 0 -56 L 14 0 L 30 -40 L 46 0 L 60 -56', 82),
    'b': ('M 4 -90 L 4 0 M 4 -28 C 4 -62 46 -62 46 -28 C 46 6 4 6 4 -28', 70),
    'u': ('M 4 -56 L 4 -22 C 4 6 40 6 40 -22 M 40 -56 L 40 0', 66),
    'd': ('M 42 -28 C 42 -62 0 -62 0 -28 C 0 6 42 6 42 -28 M 42 -90 L 42 0', 58),
}
WORD = 'Snowbound'
# the snow lying on the letters' tops: (letter index, x, y, half width) in its letter's units
SNOW_CAPS = [(0, 25, -88, 17), (1, 24, -57, 14), (2, 22, -54, 15), (3, 0, -56, 8), (3, 60, -56, 8), (4, 4, -90, 9),
             (5, 22, -56, 9), (6, 24, -57, 14), (7, 20, -57, 14), (8, 42, -90, 9)]


def letter_origins():
    """Where each letter of the word starts, and the word's whole width."""
    x, out = 0.0, []
    for ch in WORD:
        out.append(x)
        x += LETTERS[ch][1]
    return out, x


def snow_cap(x, y, w):
    """A soft heap of snow lying on a letter's top at (x, y), w either side."""
    return rawpath(f'M {P(x - w - 3, y + 6)} Q {P(x - w, y - 8)} {P(x - w * 0.3, y - 9)} Q {P(x + w * 0.4, y - 13)} {P(x + w, y - 6)} '
                   f'Q {P(x + w + 5, y)} {P(x + w + 2, y + 6)} Q {P(x + w * 0.4, y + 2)} {P(x, y + 7)} Q {P(x - w * 0.5, y + 1)} '
                   f'{P(x - w - 3, y + 6)} Z', fill=SNOW, stroke=EDGE, width=2.5)


def build_wordmark(art):
    starts, width = letter_origins()
    x0, base = -width / 2, 34          # the word centred on the symbol's origin
    strokes = [tpath(T(x0 + sx, base), LETTERS[ch][0]) for sx, ch in zip(starts, WORD)]
    # a soft patch of night behind the word, so that nothing behind it shows through its letters
    sh = [ell(I, 0, base - 40, width * 0.62, 92, fill=rad(I, 0, base - 40, width * 0.62,
                                                          [(0, NIGHT, 0.7), (0.6, NIGHT, 0.45), (1, NIGHT, 0)])),
          ell(I, 0, base + 14, width * 0.52, 16, fill=BLACK, opacity=0.18)]
    sh += [rawpath(d, stroke=BLACK, width=W + 10, opacity=0.3) for d in (tpath(T(x0 + sx + 4, base + DEPTH + 6), LETTERS[ch][0])
                                                                     for sx, ch in zip(starts, WORD))]
    # the depth under each letter, then its outline and its white face over it
    sh += [rawpath(tpath(T(x0 + sx, base + DEPTH), LETTERS[ch][0]), stroke=EDGE, width=W + 7) for sx, ch in zip(starts, WORD)]
    sh += [rawpath(tpath(T(x0 + sx, base + DEPTH), LETTERS[ch][0]), stroke=SIDE, width=W) for sx, ch in zip(starts, WORD)]
    sh += [rawpath(d, stroke=EDGE, width=W + 7) for d in strokes]
    sh += [rawpath(d, stroke=BODY, width=W) for d in strokes]
    # a frosty sheen along the upper edge of every stroke
    sh += [rawpath(tpath(T(x0 + sx - 3, base - 4), LETTERS[ch][0]), stroke=WHITE, width=W * 0.28, opacity=0.75)
           for sx, ch in zip(starts, WORD)]
    sh += [snow_cap(x0 + starts[i] + x, base + y, w) for i, x, y, w in SNOW_CAPS]
    kids = [child('shellHollySprig', x0 + starts[0] + 2, base - 86, scale=0.9, rot=-12),
            child('shellTwinkle', x0 + starts[2] + 48, base - 80, scale=0.55),
            child('shellTwinkle', x0 + starts[8] + 64, base - 64, scale=0.7),
            child('shellTwinkle', x0 + starts[5] + 30, base + 30, scale=0.4)]
    art.sym('shellWordmark', sh, kids,
            note='The name of the game, drawn: origin at the middle of the word, its baseline 34 below.')
