"""The hint button every level draws on its HUD, beside the options button and clear of every
scene's targets, and the light a hint puts on what it marks. No words: the button shows a lit
bulb, and the light is a soft ring (the way), a warm halo (the thing) or a bright spark ring
(the detail of a puzzle), 100 by 100 about its middle, which the code lays over the clip it
marks. `p` is the level's symbol prefix ('l2'); `disc` draws the level's own round button face."""
from .geometry import pt_on
from .light import rad
from .numbers import P
from .palette import GOLD, GOLDD, GOLDL, OUT, SNOW, WHITE
from .shapes import ell, path, rect
from .symbols import child, fr
from .transform import I

HINT_AT = (964, 46)                 # beside the options button (1046, 46), clear of every target
HINT_R = 34                         # a 68 px disc


def bulb():
    """A lit bulb: its glass, the glow in it, the screw base and short rays round it."""
    glass = ('M -13 7 C -22 -1 -22 -22 0 -24 C 22 -22 22 -1 13 7 '
             'L 11 12 L -11 12 Z')
    out = [path(I, glass, fill=GOLDL, stroke=OUT, width=3),
           ell(I, -5, -12, 6, 8, fill=WHITE, opacity=0.7),
           rect(I, -10, 12, 20, 5, fill=SNOW, stroke=OUT, width=2),
           rect(I, -9, 17, 18, 5, fill='#b0bec5', stroke=OUT, width=2),
           path(I, 'M -5 22 L 5 22 L 2 26 L -2 26 Z', fill=OUT)]
    for a in (-150, -115, -65, -30, 0, 180):
        x1, y1 = pt_on(0, -8, 22, a)
        x2, y2 = pt_on(0, -8, 29, a)
        out.append(path(I, f'M {P(x1, y1)} L {P(x2, y2)}', stroke=OUT, width=5))
        out.append(path(I, f'M {P(x1, y1)} L {P(x2, y2)}', stroke=SNOW, width=2.5))
    return out


def hint_light():
    """The three looks of the hint light on its frames 1-3, drawn over a 100 by 100 box about
    the origin with the middle left clear, so that what it marks shows through."""
    ring = [ell(I, 0, 0, 56, fill=rad(I, 0, 0, 56, (0, GOLDL, 0), (0.72, GOLDL, 0), (0.86, GOLD, 0.55), (1, GOLD, 0))),
            ell(I, 0, 0, 50, stroke=GOLDL, width=5, opacity=0.9)]
    halo = [ell(I, 0, 0, 60, fill=rad(I, 0, 0, 60, (0, WHITE, 0.12), (0.6, GOLDL, 0.22), (0.82, GOLD, 0.7), (1, GOLD, 0))),
            ell(I, 0, 0, 51, stroke=WHITE, width=4, opacity=0.9),
            ell(I, 0, 0, 55, stroke=GOLD, width=3, opacity=0.8)]
    spark = [ell(I, 0, 0, 54, fill=rad(I, 0, 0, 54, (0, WHITE, 0.3), (0.7, WHITE, 0.15), (0.88, GOLDL, 0.9), (1, GOLDL, 0))),
             ell(I, 0, 0, 48, stroke=WHITE, width=7),
             ell(I, 0, 0, 48, stroke=GOLDD, width=2)]
    return fr(ring, [1, 1]) + fr(halo, [2, 2]) + fr(spark, [3, 3])


def build_hints(art, p, disc):
    """{p}HintButton (the level's disc with a lit bulb) and {p}HintLight (three frames)."""
    art.sym(f'{p}HintButton', disc(I, HINT_R, GOLDD, GOLD) + bulb(),
            note='Asks for a hint: each press shows more (the way, the thing, the detail).')
    art.sym(f'{p}HintLight', hint_light(), frames=3, stops='all',
            note='Laid over what a hint marks: 1 the way, 2 the thing, 3 the detail. Takes no touches.')


def hint_button_child(p, s, span):
    """The button on the HUD over `span`, placed above the blockers and the panels."""
    return child(f'{p}HintButton', *HINT_AT, name=s['hintButton'], frames=span)


def hint_light_child(p, s, span):
    """The light over `span`, placed above everything else of the level."""
    return child(f'{p}HintLight', 0, 0, name=s['hintLight'], frames=span, visible=False)
