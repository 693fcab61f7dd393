"""The small festive pieces the shell's screens are dressed with: snowflake, star, twinkles, holly,
baubles, the garland, pines and the big tree, presents, the key, the moon, a lantern post and a
snowman. Each is a symbol of its own, placed (and often tinted) by the screens."""
from kit import *

RED, BLUE, PURPLE = '#e53935', '#1e88e5', '#ab47bc'
TWINKLE_D = 'M 0 -20 Q 3 -3 20 0 Q 3 3 0 20 Q -3 3 -20 0 Q -3 -3 0 -20 Z'
LEAF_D = ('M 0 0 Q 4 -9 9 -8 Q 12 -14 17 -11 Q 21 -16 26 -11 Q 31 -14 33 -8 Q 38 -7 40 0 Q 38 7 33 8 '
          'Q 31 14 26 11 Q 21 16 17 11 Q 12 14 9 8 Q 4 9 0 0 Z')


def build_small(art):
    flake = flake_d(40, twigs=((0.45, 0.28), (0.72, 0.2)))
    art.sym('shellSnowflake', [rawpath(flake, stroke=NAVY, width=10), rawpath(flake, stroke=SNOW, width=6),
                               ell(I, 0, 0, 5.6, fill=SNOW)])
    art.sym('shellStar', [poly(I, star_pts(0, 3, 40, 17), fill=BLACK, opacity=0.2),
                          poly(I, star_pts(0, 0, 40, 17), fill=GOLD, stroke=OUT, width=3),
                          poly(I, star_pts(0, -2, 28, 12), fill=GOLDL),
                          ell(I, -8, -10, 5, 3, fill=WHITE, opacity=0.6)])
    art.sym('shellTwinkle', [rawpath(TWINKLE_D, fill=GOLDL), ell(I, 0, 0, 4, fill=WHITE)])
    art.sym('shellTwinkleWhite', [rawpath(TWINKLE_D, fill=WHITE, opacity=0.9)])
    art.sym('shellHollyLeaf', [rawpath(LEAF_D, fill=HOLLY, stroke=OUT, width=2),
                               rawpath('M 3 0 Q 20 -2 36 0', stroke=HOLLYD, width=2)])
    art.sym('shellHollySprig', [], [child('shellHollyLeaf', rot=200), child('shellHollyLeaf', rot=-20),
                                    child('shellHollyLeaf', scale=0.8, rot=-95), child('shellBerries')])
    berries = ((-7, 3), (7, 3), (0, -6))
    art.sym('shellBerries', [ell(I, x, y, 7, fill=BERRY, stroke=OUT, width=2) for x, y in berries] +
            [ell(I, x - 2, y - 2, 2, fill=WHITE, opacity=0.7) for x, y in berries])
    art.sym('shellBauble', [ell(I, 0, 20, 16, fill=RED, stroke=OUT, width=2),
                            rawpath('M -15 18 Q 0 26 15 18', stroke=WHITE, width=3, opacity=0.5),
                            ell(I, -6, 13, 5, 4, fill=WHITE, opacity=0.55),
                            rrect(I, -5, 0, 10, 6, 2, fill=GOLD, stroke=OUT, width=2)],
            note='Red by default; placements tint it.')


def build_garland(art):
    """A rope of holly 300 long sagging 30 in the middle, baubles hung under it."""
    def sag(u):
        return 120 * u * (1 - u)
    kids = []
    for i in range(11):
        u = i / 10
        kids += [child('shellHollyLeaf', 300 * u, sag(u), scale=0.85, rot=(77 * i) % 360),
                 child('shellHollyLeaf', 300 * u, sag(u), scale=0.75, rot=(77 * i + 160) % 360)]
    for u, c in ((0.25, RED), (0.5, GOLD), (0.75, BLUE)):
        kids.append(child('shellBauble', 300 * u, sag(u) + 6, tint=c, amount=0.85))
    for u in (0.12, 0.38, 0.62, 0.88):
        kids.append(child('shellBerries', 300 * u, sag(u), scale=0.7))
    kids += [child('shellHollySprig', 0, 0), child('shellHollySprig', 300, 0)]
    art.sym('shellGarland', [rawpath('M 0 0 Q 150 60 300 0', stroke=HOLLYD, width=8)], kids)


def pine_tier(top, bot, width):
    """One tier of the small pine, snow on its tip and along its lower edge."""
    w, h = width / 2, bot - top
    return [rawpath(f'M 0 {top} L {w} {bot} Q 0 {bot + 12} {-w} {bot} Z', fill=HOLLYD, stroke=OUT, width=2.5),
            rawpath(f'M 0 {top + 6} L {w - 8} {bot - 2} Q {w / 2} {bot + 4} {w * 0.2} {bot + 3} Z', fill=HOLLY, opacity=0.55),
            rawpath(f'M 0 {top - 2} L {w * 0.32} {top + h * 0.32} Q {w * 0.18} {top + h * 0.26} {w * 0.08} {top + h * 0.36} '
                    f'Q 0 {top + h * 0.28} {-w * 0.1} {top + h * 0.38} Q {-w * 0.2} {top + h * 0.27} {-w * 0.32} {top + h * 0.32} Z',
                    fill=SNOW),
            rawpath(f'M {-(w - 3)} {bot - 1} Q {-w / 2} {bot + 5} 0 {bot + 7} Q {w / 2} {bot + 5} {w - 3} {bot - 1} '
                    f'Q {w / 2} {bot - 3} {w * 0.24} {bot - 1} Q 0 {bot - 5} {-w * 0.28} {bot} Q {-w / 2} {bot - 4} {-(w - 3)} {bot - 1} Z',
                    fill=SNOW, opacity=0.9)]


def tree_tier(top, bot, width):
    """One tier of the festive tree, a darker fold down its right side and snow along its edge."""
    w = width / 2
    return [rawpath(f'M 0 {top} L {w} {bot} Q {w / 2} {bot + 14} 0 {bot + 8} Q {-w / 2} {bot + 14} {-w} {bot} Z',
                    fill=HOLLY, stroke=OUT, width=3),
            rawpath(f'M 0 {top + 10} L {w - 14} {bot - 4} Q {w / 2} {bot + 6} 0 {bot + 2} Z', fill=HOLLYD, opacity=0.8),
            rawpath(f'M {-(w - 6)} {bot} Q {-w / 2} {bot + 12} 0 {bot + 6} Q {w / 2} {bot + 12} {w - 6} {bot} '
                    f'Q {w / 2} {bot + 3} 0 {bot - 2} Q {-w / 2} {bot + 3} {-(w - 6)} {bot} Z', fill=SNOW, opacity=0.9)]


TREE_BAUBLES = [(-30, -296, RED), (24, -268, BLUE), (-56, -221, GOLD), (40, -206, RED), (-10, -186, PURPLE),
                (-84, -134, BLUE), (70, -136, GOLD), (10, -121, RED), (-40, -86, PURPLE), (90, -78, BLUE),
                (-100, -66, RED), (45, -66, GOLD)]


def build_trees(art):
    sh = [rect(I, -9, -25, 18, 25, fill=WOODD, stroke=OUT, width=2)]
    for top, bot, width in ((-200, -120, 80), (-160, -70, 100), (-115, -20, 120)):
        sh += pine_tier(top, bot, width)
    art.sym('shellPine', sh)
    sh = [ell(I, 0, 0, 120, 14, fill=BLACK, opacity=0.25), rect(I, -16, -40, 32, 42, fill=WOOD, stroke=OUT, width=3)]
    for top, bot, width in ((-330, -210, 150), (-260, -130, 200), (-190, -40, 250)):
        sh += tree_tier(top, bot, width)
    for d in ('M -52 -250 Q 0 -222 48 -262', 'M -78 -175 Q 0 -140 82 -190', 'M -104 -92 Q 0 -50 110 -104'):
        sh.append(rawpath(d, stroke=GOLDL, width=4))
    art.sym('shellFestiveTree', sh, [child('shellBauble', x, y, scale=0.85, tint=c, amount=0.9) for x, y, c in TREE_BAUBLES] +
            [child('shellStar', 0, -332, scale=0.8)])


def build_things(art):
    art.sym('shellPresent', [shadow(I, 0, 0, 46, 7),
                             rect(I, -40, -60, 80, 60, fill=RED, stroke=OUT, width=2.5),
                             rect(I, -40, -60, 80, 14, fill=BLACK, opacity=0.12),
                             rect(I, -8, -60, 16, 60, fill=GOLDL, stroke=OUT, width=2),
                             rect(I, -44, -72, 88, 16, fill=RED, stroke=OUT, width=2.5),
                             rect(I, -8, -72, 16, 16, fill=GOLDL, stroke=OUT, width=2),
                             rawpath('M 0 -72 C -10 -92 -34 -92 -26 -78 C -22 -72 -8 -72 0 -72 Z', fill=GOLDL, stroke=OUT, width=2),
                             rawpath('M 0 -72 C 10 -92 34 -92 26 -78 C 22 -72 8 -72 0 -72 Z', fill=GOLDL, stroke=OUT, width=2),
                             ell(I, 0, -73, 5, fill=GOLD, stroke=OUT, width=2)],
            note='Red by default; placements tint it.')
    art.sym('shellKey', [poly(I, [20, -7, 112, -7, 112, 24, 100, 24, 100, 7, 92, 7, 92, 20, 80, 20, 80, 7, 20, 7],
                              fill=GOLD, stroke=OUT, width=3),
                         rect(I, 24, -4, 84, 3, fill=GOLDL),
                         rawpath(ring_d(0, 0, 26, 11), fill=GOLD, stroke=OUT, width=3),
                         rawpath(arc_d(0, 0, 19, 200, 300), stroke=GOLDL, width=4)])
    crater = '#e6d8b8'
    art.sym('shellMoon', [ell(I, 0, 0, 90, fill=CREAM, opacity=0.06), ell(I, 0, 0, 68, fill=CREAM, opacity=0.08),
                          ell(I, 0, 0, 48, fill=CREAM, stroke=OUT, width=2)] +
            [ell(I, x, y, r, fill=crater) for x, y, r in ((-14, -10, 10), (16, 12, 7), (10, -20, 5), (-6, 22, 6))])
    art.sym('shellLanternPost', [shadow(I, 0, 0, 30, 6),
                                 ell(I, 0, -175, 60, fill='#ffb74d', opacity=0.12),
                                 ell(I, 0, -175, 38, fill=GOLDL, opacity=0.2),
                                 rect(I, -5, -150, 10, 150, fill=NAVY, stroke=OUT, width=2),
                                 rect(I, -14, -12, 28, 12, fill=NAVY, stroke=OUT, width=2),
                                 poly(I, [-18, -152, 18, -152, 22, -196, -22, -196], fill=GOLDL, stroke=OUT, width=2.5),
                                 ell(I, 0, -170, 8, 14, fill=FLAME),
                                 ell(I, 0, -167, 4, 8, fill=WHITE),
                                 rawpath('M -3 -152 L -3 -196 M 3 -152 L 3 -196', stroke=OUT, width=1.5),
                                 poly(I, [-28, -196, 28, -196, 0, -216], fill=NAVY, stroke=OUT, width=2.5),
                                 rawpath('M -28 -197 Q 0 -205 28 -197 Q 0 -213 -28 -197 Z', fill=SNOW),
                                 ell(I, 0, -219, 5, fill=NAVY, stroke=OUT, width=2)])
    art.sym('shellSnowman', [shadow(I, 0, 0, 52, 9),
                             ell(I, 0, -38, 44, 40, fill=SNOW, stroke=OUT, width=3),
                             rawpath('M -30 -20 Q 0 2 30 -20', stroke=SNOWSH, width=6),
                             ell(I, 0, -98, 32, 30, fill=SNOW, stroke=OUT, width=3),
                             ell(I, 0, -142, 24, fill=SNOW, stroke=OUT, width=3),
                             rawpath('M -22 -118 Q 0 -106 22 -118 L 26 -108 Q 0 -96 -26 -108 Z', fill=BERRY, stroke=OUT, width=2),
                             rawpath('M 12 -112 L 22 -84 L 32 -88 L 22 -112 Z', fill=BERRY, stroke=OUT, width=2),
                             ell(I, -8, -148, 3.5, fill=OUT), ell(I, 8, -148, 3.5, fill=OUT),
                             rawpath('M 0 -142 L 24 -136 L 0 -134 Z', fill=FLAME, stroke=OUT, width=1.5),
                             ell(I, 0, -96, 3.5, fill=OUT), ell(I, 0, -80, 3.5, fill=OUT), ell(I, 0, -50, 4, fill=OUT),
                             rect(I, -22, -170, 44, 8, fill=OUT),
                             rrect(I, -15, -196, 30, 28, 3, fill=OUT),
                             rect(I, -15, -176, 30, 5, fill=BERRY),
                             rawpath('M -30 -98 L -62 -122 M -50 -113 L -58 -128', stroke=WOODD, width=4),
                             rawpath('M 30 -98 L 60 -118 M 50 -111 L 62 -108', stroke=WOODD, width=4)])


def build_decor(art):
    build_small(art)
    build_garland(art)
    build_trees(art)
    build_things(art)
