"""The shell's buttons. Most are a round glossy disc with a picture on it and an invisible square
over all of it that takes the touch; the disc's origin is its centre."""
from kit import *

from .decor import RED


def disc(r, dark, base, ring=None):
    """A round button face of radius r: its shadow, a dark rim, the lighter face (ringed with `ring`
    if given) and a gloss across its top."""
    k = r - 16
    out = [ell(I, 0, 6, r, r * 0.96, fill=BLACK, opacity=0.25),
           ell(I, 0, 0, r, fill=dark, stroke=OUT, width=3),
           ell(I, 0, -3, r - 6, r - 7, fill=base)]
    if ring:
        out.append(ell(I, 0, -3, r - 6, r - 7, stroke=ring, width=3))
    out.append(rawpath(f'M {P(-k, -r * 0.28)} Q {P(0, -r * 0.95)} {P(k, -r * 0.28)} Q {P(0, -r * 0.55)} {P(-k, -r * 0.28)} Z',
                       fill=WHITE, opacity=0.22))
    return out


def touch(r, pad=2):
    """The invisible square that takes the touches of a disc of radius r, pad beyond its rim."""
    return hitbox(I, -(r + pad), -(r + pad), 2 * (r + pad), 2 * (r + pad))


def arrow(direction, s=1.0):
    """A fat snow-white arrow pointing right (direction 1) or left (-1), s times the usual size, on its
    own shadow."""
    pts = [28, 0, -2, -27, -2, -11, -27, -11, -27, 11, -2, 11, -2, 27]
    pts = [v * s * (direction if i % 2 == 0 else 1) for i, v in enumerate(pts)]
    return [poly(I, [v + (3 if i % 2 else 0) for i, v in enumerate(pts)], fill=BLACK, opacity=0.25),
            poly(I, pts, fill=SNOW, stroke=OUT, width=4)]


def stroke_pair(d, edge, color):
    """A path drawn twice: a wide dark edge, then the colour inside it."""
    return [rawpath(d, stroke=OUT, width=edge), rawpath(d, stroke=color, width=edge - 5)]


def gear_pts(teeth=8, root=20, tip=27):
    """The outline of a cog with `teeth` teeth, between radii root and tip."""
    pts = []
    for i in range(teeth):
        c = -90 + 360 / teeth * i
        for r, a in ((root, c - 13.5), (tip, c - 7.65), (tip, c + 7.65), (root, c + 13.5)):
            pts += list(pt_on(0, 0, r, a))
    return pts


def build_title_buttons(art):
    art.sym('shellPlayButton',
            [ell(I, 0, 10, 86, 82, fill=BLACK, opacity=0.25),
             ell(I, 0, 0, 84, fill=GOLDD, stroke=OUT, width=3),
             ell(I, 0, -4, 78, 76, fill=GOLD),
             ell(I, 0, -8, 70, fill=GOLDL, opacity=0.5),
             ell(I, 0, 0, 64, fill=HOLLYD, stroke=OUT, width=3),
             ell(I, 0, -3, 58, fill=HOLLY),
             rawpath('M -70 -44 Q -50 -80 0 -85 Q 50 -80 70 -44 Q 62 -36 56 -46 Q 50 -34 42 -50 Q 30 -54 18 -60 Q 10 -48 2 -62 '
                     'Q -14 -62 -26 -56 Q -34 -42 -42 -52 Q -52 -38 -58 -48 Q -64 -36 -70 -44 Z', fill=SNOW, stroke=OUT, width=2),
             rawpath('M -48 -20 Q -30 -50 0 -52', stroke=WHITE, width=6, opacity=0.35),
             poly(I, [-20, -30, 36, 4, -20, 38], fill=BLACK, opacity=0.25),
             poly(I, [-22, -36, 36, 0, -22, 36], fill=SNOW, stroke=OUT, width=4),
             poly(I, [-16, -26, 20, -2, -16, 8], fill=WHITE),
             touch(84)],
            [child('shellHollySprig', -62, -58, scale=0.75), child('shellTwinkle', 66, -66, scale=0.7)])
    art.sym('shellMoreButton', [hitbox(I, -48, -48, 96, 96)], [child('shellMoreButtonFace')])
    # four little game tiles in a two by two grid: a star, a tree, a snowflake, a snowball
    tiles = [(RED, [poly(I, star_pts(-20, -19, 11, 4.5), fill=SNOW)]),
             (HOLLY, [poly(I, [20, -31, 30, -12, 10, -12], fill=SNOW)]),
             ('#1e88e5', [rawpath('M -20 9 L -20 31 M -29.5 14.5 L -10.5 25.5 M -29.5 25.5 L -10.5 14.5', stroke=SNOW, width=3)]),
             (GOLD, [ell(I, 20, 20, 9, fill=SNOW)])]
    face = [rrect(I, -46, -40, 92, 92, 20, fill=BLACK, opacity=0.25),
            rrect(I, -46, -46, 92, 92, 20, fill=NAVY, stroke=OUT, width=3),
            rrect(I, -41, -42, 82, 80, 16, fill='#2b4680'),
            rawpath('M -40 -30 Q -40 -42 -26 -42 L 26 -42 Q 40 -42 40 -30 Q 0 -22 -40 -30 Z', fill=SNOW, opacity=0.25)]
    for k, (color, picture) in enumerate(tiles):
        x, y = -36 + 40 * (k % 2), -36 + 40 * (k // 2)
        face += [rrect(I, x, y, 32, 32, 7, fill=color, stroke=OUT, width=2.5),
                 rect(I, x + 3, y + 3, 26, 8, fill=WHITE, opacity=0.2)] + picture
    art.sym('shellMoreButtonFace', face)


def build_select_buttons(art):
    for name, direction in (('shellArrowLeft', -1), ('shellArrowRight', 1)):
        art.sym(name, disc(50, GOLDD, GOLD) + arrow(direction) + [touch(50)])


def build_host_buttons(art):
    art.sym('shellOptionsButton', [ell(I, 0, 4, 35, 34, fill=BLACK, opacity=0.3),
                                   ell(I, 0, 0, 35, fill=NAVY, stroke=GOLD, width=3),
                                   ell(I, 0, 0, 36.5, stroke=OUT, width=1.5),
                                   poly(I, gear_pts(), fill=SNOW, stroke=OUT, width=2.5),
                                   ell(I, 0, 0, 9, fill=NAVY, stroke=OUT, width=2.5),
                                   hitbox(I, -36, -36, 72, 72)])
    art.sym('shellOptionsCover', [ell(I, 0, 0, 38, fill=NIGHT, opacity=0.72),
                                  poly(I, gear_pts(), stroke='#8090a8', width=2, opacity=0.5),
                                  ell(I, 0, 0, 38, stroke='#55637d', width=2)],
            note='Sits exactly over the options gear while the button is not available; it also swallows taps.')
    art.sym('shellStopVeil', [rect(I, 0, 0, 1096, 658, fill=BLACK, opacity=0.45)],
            note='Dims everything under the options panel and catches every tap.')


def build_panel_buttons(art):
    cross = 'M -14 -14 L 14 14 M 14 -14 L -14 14'
    art.sym('shellCloseButton', disc(40, BERRYD, RED) + [rawpath(cross, stroke=OUT, width=14), rawpath(cross, stroke=SNOW, width=9),
                                                        touch(40, pad=4)])
    art.sym('shellHomeButton', disc(54, HOLLYD, HOLLY) + house() + [touch(54)])
    waves = [fr(stroke_pair(arc_d(2, 0, r, -45, 45), 10, SNOW), 1) for r in (16, 30)]
    mute = 'M 12 -13 L 36 13 M 36 -13 L 12 13'
    art.sym('shellSoundButton', disc(54, '#13234a', NAVY, ring=ICE) + [
        poly(I, [-34, -12, -20, -12, 0, -30, 0, 30, -20, 12, -34, 12], fill=SNOW, stroke=OUT, width=3),
        rect(I, -32, -9, 10, 18, fill=ICE)] + waves[0] + waves[1] +
        fr([rawpath(mute, stroke=OUT, width=12), rawpath(mute, stroke='#ef5350', width=7)], 2) + [touch(54)],
        frames=2, stops='all', note='Frame 1: sound on (speaker and waves). Frame 2: muted (speaker and cross).')
    holes = [rect(I, -34 + 9 * i, -18, 5, 4, fill=SNOW) for i in range(6)] + \
            [rect(I, -34 + 9 * i, 23, 5, 3, fill=SNOW) for i in range(6)]
    art.sym('shellWalkthroughButton', disc(54, '#c66a00', FLAME) + [
        rrect(I, -38, -20, 62, 48, 6, fill=OUT, stroke=OUT, width=2),
        rrect(I, -33, -12, 52, 32, 3, fill=SNOW)] + holes + [
        poly(I, [-14, -5, 6, 4, -14, 13], fill=BERRY, stroke=OUT, width=2),
        rawpath('M 20 -30 L 20 -22 M 34 -44 L 40 -50 M 38 -26 L 46 -26 M 6 -44 L 0 -50', stroke=GOLDL, width=3),
        ell(I, 22, -42, 13, fill=GOLDL, stroke=OUT, width=2.5),
        ell(I, 18, -46, 4, fill=WHITE, opacity=0.8),
        rrect(I, 16, -31, 12, 10, 2, fill='#b0bec5', stroke=OUT, width=2),
        touch(54)])
    pages = []
    for k in range(4):
        col, row = k % 2, k // 2
        pages += [rrect(I, -33 + 36 * col, -33 + 36 * row, 30, 30, 6, fill=CREAM, stroke=OUT, width=2.5),
                  text(I, -18 + 36 * col, -9 + 36 * row, str(k + 1), 22, NAVY)]
    art.sym('shellLevelsButton', disc(54, GOLDD, GOLD) + pages + [touch(54)])


def house(s=1.0):
    """A little snowy house: home."""
    return [rect(I, 18 * s, -34 * s, 12 * s, 24 * s, fill='#8d3b2f', stroke=OUT, width=2.5),
            rect(I, -26 * s, -6 * s, 52 * s, 38 * s, fill=CREAM, stroke=OUT, width=3),
            rrect(I, -8 * s, 8 * s, 16 * s, 24 * s, 3 * s, fill=WOOD, stroke=OUT, width=2),
            ell(I, 4 * s, 21 * s, 1.8 * s, fill=GOLDL),
            poly(I, [-38 * s, -2 * s, 0, -36 * s, 38 * s, -2 * s, 30 * s, 4 * s, 0, -22 * s, -30 * s, 4 * s], fill=BERRY, stroke=OUT, width=3),
            rawpath(tpath(T(0, 0, s), 'M -38 -3 L 0 -37 L 38 -3 Q 32 2 28 -4 Q 20 0 16 -10 Q 6 -6 0 -16 Q -8 -8 -14 -12 '
                                      'Q -22 2 -28 -4 Q -34 2 -38 -3 Z'), fill=SNOW, stroke=OUT, width=2),
            rect(I, 12 * s, 0, 10 * s, 10 * s, fill=GOLDL, stroke=OUT, width=2)]


def build_escape_buttons(art):
    # next: a fat arrow pointing on to the next page
    art.sym('shellNextButton', disc(60, HOLLYD, HOLLY) + arrow(1, 1.25) + [touch(60)],
            [child('shellHollySprig', -44, -44, scale=0.6)])
    # rate: five stars in an arc, the middle one the largest, as a rating is given
    stars5 = []
    for k, (dx, dy, r) in enumerate(((-38, 8, 11), (-20, -6, 14), (0, -12, 19), (20, -6, 14), (38, 8, 11))):
        stars5 += [poly(I, star_pts(dx, dy + 2, r, r * 0.44), fill=BLACK, opacity=0.25),
                   poly(I, star_pts(dx, dy, r, r * 0.44), fill=GOLD, stroke=OUT, width=2.5),
                   poly(I, star_pts(dx, dy - 1, r * 0.6, r * 0.26), fill=GOLDL)]
    art.sym('shellRateButton', disc(60, '#13234a', NAVY, ring=GOLD) + stars5 +
            [rawpath('M -30 28 Q 0 40 30 28', stroke=GOLDL, width=4, opacity=0.7), touch(60)],
            [child('shellTwinkle', -44, -36, scale=0.45), child('shellTwinkle', 44, -34, scale=0.35)])
    # home: the snowy house of the options panel's home button, on a green disc
    art.sym('shellAgainButton', disc(58, HOLLYD, HOLLY) + house(0.98) + [touch(58)])
    art.sym('shellBackButton', disc(58, GOLDD, GOLD) + arrow(-1, 1.2) + [touch(58)])


def build_dialog_buttons(art):
    art.sym('shellYesButton', disc(56, HOLLYD, HOLLY) + stroke_pair('M -24 2 L -7 19 L 25 -17', 16, SNOW) + [touch(56)])
    art.sym('shellNoButton', disc(56, BERRYD, RED) + stroke_pair('M -19 -19 L 19 19 M 19 -19 L -19 19', 16, SNOW) + [touch(56)])
    for name, d in (('shellScrollDown', 'M -17 -8 L 0 10 L 17 -8'), ('shellScrollUp', 'M -17 8 L 0 -10 L 17 8')):
        art.sym(name, disc(38, GOLDD, GOLD) + stroke_pair(d, 14, SNOW) + [touch(38)])
