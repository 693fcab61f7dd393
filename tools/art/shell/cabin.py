"""The log cabin of the title and escape screens, its two doors (shut, and open with the light
streaming out), its smoke and snowbank; and the game's emblem, a snow globe with a red door in it."""
import math

from kit import *

BRICK, BRICKD = '#8d3b2f', '#5d261e'
PANEL = '#a61f1f'
ROOF_SNOW = ('M -210 -168 L 0 -318 L 210 -168 Q 202 -163 196 -160 Q 184 -161 178 -170 Q 176 -163 170 -160 Q 156 -169 150 -178 '
             'Q 140 -175 134 -172 Q 118 -187 112 -196 Q 96 -207 90 -204 Q 78 -213 72 -222 Q 56 -231 50 -228 Q 36 -241 30 -250 '
             'Q 6 -265 0 -262 Q -24 -241 -30 -250 Q -46 -239 -52 -236 Q -64 -217 -70 -226 Q -86 -209 -92 -206 Q -106 -191 -112 -200 '
             'Q -126 -179 -132 -176 Q -144 -167 -150 -176 Q -164 -165 -170 -162 Q -176 -161 -182 -170 Q -190 -163 -196 -160 Z')


def build_cabin(art):
    sh = [shadow(I, 0, 0, 200, 16),
          rect(I, 92, -320, 40, 110, fill=BRICK, stroke=OUT, width=2.5),
          rawpath('M 92 -300 L 132 -300 M 92 -280 L 132 -280 M 112 -320 L 112 -300 M 102 -300 L 102 -280 M 122 -280 L 122 -260',
                  stroke=BRICKD, width=2),
          rawpath('M 86 -322 Q 112 -340 138 -322 Q 140 -314 130 -316 Q 112 -310 94 -316 Q 84 -314 86 -322 Z', fill=SNOW, stroke=OUT, width=2),
          poly(I, [-168, -190, 0, -292, 168, -190], fill=WOOD2, stroke=OUT, width=2.5),
          rawpath('M -120 -190 L -120 -220 M -80 -190 L -80 -243 M -40 -190 L -40 -268 M 0 -190 L 0 -292 M 40 -190 L 40 -268 '
                  'M 80 -190 L 80 -243 M 120 -190 L 120 -220', stroke=WOOD, width=2)]
    # eight logs, their grain and their cut ends
    for i in range(8):
        y = -192 + 24 * i
        sh += [rrect(I, -168, y, 336, 24, 12, fill=WOOD2 if i % 2 else WOOD, stroke=OUT, width=2),
               rawpath(f'M -150 {y + 16} Q -60 {y + 12} 20 {y + 17} Q 90 {y + 20} 150 {y + 15}', stroke=WOODD, width=1.5, opacity=0.6),
               ell(I, -160, y + 12, 6, 8, stroke=WOODD, width=1.5),
               ell(I, 160, y + 12, 6, 8, stroke=WOODD, width=1.5)]
    sh += [rawpath('M -206 -176 L 0 -304 L 206 -176 L 192 -162 L 0 -280 L -192 -162 Z', fill=WOODD, stroke=OUT, width=3),
           rawpath(ROOF_SNOW, fill=SNOW, stroke=OUT, width=2.5),
           rawpath('M -180 -176 L 0 -292 L 80 -240', stroke=WHITE, width=4, opacity=0.7),
           # the round attic window
           ell(I, 0, -228, 26, fill=GOLDL, opacity=0.25),
           ell(I, 0, -228, 19, fill=GOLDL, stroke=OUT, width=3),
           ell(I, 0, -224, 13, fill=FLAME, opacity=0.45),
           rawpath('M -19 -228 L 19 -228 M 0 -247 L 0 -209', stroke=WOODD, width=3.5),
           # the lit window, a little tree and a candle inside
           ell(I, 65, -106, 110, 84, fill=GOLDL, opacity=0.16),
           ell(I, 65, -106, 80, 62, fill=GOLDL, opacity=0.16),
           rrect(I, -4, -154, 138, 98, 6, fill=WOODD, stroke=OUT, width=3),
           rect(I, 6, -144, 118, 78, fill=GOLDL),
           rect(I, 6, -100, 118, 34, fill=FLAME, opacity=0.45),
           ell(I, 65, -100, 40, 26, fill=WHITE, opacity=0.35),
           poly(I, [100, -132, 114, -92, 86, -92], fill=HOLLYD, opacity=0.85),
           ell(I, 100, -134, 3, fill=BERRY),
           rect(I, 26, -92, 8, 20, fill=CREAM, stroke=OUT, width=1.5),
           ell(I, 30, -98, 3, 5, fill=FLAME),
           rawpath('M 65 -144 L 65 -66 M 6 -105 L 124 -105', stroke=WOODD, width=5),
           rect(I, 6, -144, 118, 78, stroke=OUT, width=2),
           rawpath('M -14 -60 L 144 -60 L 150 -48 L -20 -48 Z', fill=WOODD, stroke=OUT, width=2.5),
           rawpath('M -20 -50 Q -18 -64 0 -62 Q 20 -70 40 -62 Q 65 -70 90 -62 Q 120 -68 150 -50 Z', fill=SNOW, stroke=OUT, width=2),
           # the door frame and step (the door itself is shellCabinDoorShut or shellCabinDoorOpen)
           rect(I, -128, -134, 90, 134, fill=WOODD, stroke=OUT, width=3),
           rect(I, -138, -8, 110, 10, fill='#7d8aa3', stroke=OUT, width=2)]
    art.sym('shellCabinHouse', sh, note='The cabin without its smoke: the escape screen lets its own smoke rise.')
    art.sym('shellCabin', [], [child('shellCabinHouse', name='house'), child('shellCabinSmoke', 112, -340)])
    art.sym('shellCabinSnowbank', [rawpath('M -176 6 Q -170 -22 -146 -12 Q -128 -22 -132 -4 L -34 -4 Q -30 -20 -6 -14 Q 20 -26 50 -12 '
                                           'Q 80 -24 110 -10 Q 140 -24 160 -12 Q 178 -18 178 6 Z', fill=SNOW, stroke='#b8cbe6', width=2)])
    art.sym('shellCabinSmoke', [ell(I, x, y, rx, ry, fill='#c5cfe0', opacity=a)
                                for x, y, rx, ry, a in ((0, -10, 16, 12, 0.5), (14, -38, 22, 16, 0.38),
                                                        (36, -72, 28, 20, 0.26), (66, -108, 34, 22, 0.15))])
    panels = [(-110, -116, 50), (-80, -116, 50), (-110, -56, 46), (-80, -56, 46)]
    art.sym('shellCabinDoorShut', [rrect(I, -118, -125, 70, 125, 4, fill=BERRY, stroke=OUT, width=2.5)] +
            [rect(I, x, y, 24, h, fill=PANEL, stroke=OUT, width=1.5) for x, y, h in panels] +
            [ell(I, -58, -58, 4, fill=GOLDL, stroke=OUT, width=1.5),
             rawpath(ring_d(-83, -92, 18, 9), fill=HOLLY, stroke=OUT, width=2)] +
            [ell(I, x, y, 3, fill=BERRY) for x, y in ((-90, -104), (-72, -98), (-92, -80), (-74, -80))] +
            [rawpath('M -83 -76 L -91 -66 L -83 -70 L -75 -66 Z', fill=BERRY, stroke=OUT, width=1.5)])
    art.sym('shellCabinDoorOpen', [rect(I, -118, -125, 70, 125, fill=GOLDL),
                                   rect(I, -118, -125, 70, 40, fill=FLAME, opacity=0.35),
                                   rect(I, -118, -30, 70, 30, fill=WHITE, opacity=0.5),
                                   rect(I, -78, -58, 30, 58, fill=BRICK, opacity=0.6),
                                   ell(I, -63, -18, 9, 14, fill=FLAME),
                                   ell(I, -63, -14, 5, 8, fill=GOLDL),
                                   poly(I, [-118, -125, -160, -138, -160, 10, -118, 0], fill=BERRY, stroke=OUT, width=2.5),
                                   poly(I, [-124, -116, -154, -126, -154, -70, -124, -64], fill=PANEL, stroke=OUT, width=1.5),
                                   poly(I, [-124, -56, -154, -60, -154, -6, -124, -6], fill=PANEL, stroke=OUT, width=1.5),
                                   rawpath(ring_d(-139, -95, 13, 6), fill=HOLLY, stroke=OUT, width=2)])


def build_logo(art):
    """A snow globe on a wooden stand, a red door standing in its snow."""
    a = math.degrees(math.asin(40 / 110))          # where the snow meets the glass
    snow = f'M {P(*pt_on(0, 0, 110, 180 - a))} Q -50 18 0 34 Q 50 48 {P(*pt_on(0, 0, 110, a))} ' + arc_c(0, 0, 110, a, 180 - a) + ' Z'
    sh = [ell(I, 0, 0, 150, fill=GOLDL, opacity=0.07),
          ell(I, 0, 0, 128, fill=ICE, opacity=0.1),
          ell(I, 0, 152, 126, 13, fill=BLACK, opacity=0.25),
          ell(I, 0, 0, 110, fill='#1f3a6e', stroke=OUT, width=3),
          ell(I, 0, -10, 102, fill='#29508f', opacity=0.6),
          rawpath(snow, fill=SNOW),
          rect(I, -34, -62, 68, 100, fill=WOODD, stroke=OUT, width=2.5),
          rawpath('M -34 -40 Q -34 -66 0 -68 Q 34 -66 34 -40', fill=WOODD, stroke=OUT, width=2.5),
          rawpath('M -26 40 L -26 -36 Q -26 -58 0 -58 Q 26 -58 26 -36 L 26 40 Z', fill=BERRY, stroke=OUT, width=2.5),
          rawpath('M -18 -8 L -18 -34 Q -18 -48 0 -48 Q 18 -48 18 -34 L 18 -8 Z', fill=PANEL, stroke=OUT, width=1.5),
          rect(I, -18, 2, 36, 30, fill=PANEL, stroke=OUT, width=1.5),
          ell(I, 14, -2, 4, fill=GOLDL, stroke=OUT, width=1.5),
          ell(I, 0, 12, 5, fill=OUT),
          poly(I, [-3, 14, 3, 14, 4, 24, -4, 24], fill=OUT),
          rawpath('M -36 -66 Q 0 -84 36 -66 Q 30 -60 20 -66 Q 10 -60 0 -68 Q -12 -60 -22 -66 Q -30 -60 -36 -66 Z',
                  fill=SNOW, stroke=OUT, width=1.5),
          rawpath('M -40 40 Q -30 28 -10 36 Q 10 28 30 36 Q 40 30 46 42 Z', fill=SNOW)]
    sh += scatter(7, 28, (-80, -90, 160, 120), (1.5, 2), (0.6, 0.4))
    sh += [rawpath('M -86 -44 Q -70 -92 -20 -100 Q -62 -80 -74 -36 Z', fill=WHITE, opacity=0.45),
           ell(I, 62, -62, 9, 6, fill=WHITE, opacity=0.4),
           ell(I, 0, 0, 110, stroke=OUT, width=3),
           rawpath(arc_d(0, 0, 105, 20, 160), stroke=ICE, width=3, opacity=0.6),
           rawpath('M -92 82 L 92 82 Q 100 82 104 92 L 120 144 Q 122 152 112 152 L -112 152 Q -122 152 -120 144 L -104 92 '
                   'Q -100 82 -92 82 Z', fill=WOOD, stroke=OUT, width=3),
           rawpath('M -104 100 L 104 100 L 109 116 L -109 116 Z', fill=GOLD, stroke=OUT, width=2.5),
           rawpath('M -96 88 L 96 88', stroke=WOOD2, width=4),
           rawpath('M -116 140 L 116 140', stroke=WOODD, width=3)]
    art.sym('shellLogo', sh, [child('shellPine', -64, 44, scale=0.38), child('shellPine', 62, 46, scale=0.3),
                              child('shellSnowflake', 0, 108, scale=0.16), child('shellHollySprig', -74, 104, scale=0.7),
                              child('shellKey', 44, 128, scale=0.95, rot=-28), child('shellTwinkle', -122, -82, scale=0.9),
                              child('shellTwinkle', 126, -34, scale=0.6), child('shellTwinkle', 96, -112, scale=0.45)])
