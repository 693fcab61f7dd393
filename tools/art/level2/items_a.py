"""Level 2's items 1-13, each about 70 units across about its origin, drawn in a transform t.
Items with more than one look put each look on its own frame."""
from kit import *
from kit.opened import lid_open, mouth

SILVERL = '#eef3f6'


def drumstick(t):
    """Item 1: a drumstick, a red felt ball on a pale wooden stick."""
    S = [path(t, 'M -30 30 L 18 -18', stroke=OUT, width=10),
         path(t, 'M -30 30 L 18 -18', stroke=WOODL, width=6.5),
         path(t, 'M -28 26 L 16 -18', stroke='#e8c08a', width=2, opacity=0.8),
         rrect(t, -34, 25, 10, 10, 3, fill=WOODD, stroke=OUT, width=2)]
    S.append(ball(t, 22, -22, 13, '#ff6b6b', BERRY, BERRYD))
    S.append(ell(t, 17, -27, 4, 3, fill=WHITE, opacity=0.55))
    return S


TIN, TIND, TINL = '#1e5aa8', '#123a70', '#4f8fd8'
HOOK_X = (-14, -4, 6, 16)


def tin_body(t, frames=None):
    """The round blue tin of tree hooks without its lid, about the item's origin."""
    S = [rrect(t, -28, -8, 56, 36, 8, fill=hlin(t, -28, 28, (0, TIND), (0.3, TINL), (0.65, TIN), (1, TIND)), stroke=OUT, width=2.5,
               frames=frames),
         rect(t, -26, 8, 52, 4, fill=GOLD, frames=frames)]
    for x in (-16, 0, 16):
        S.append(poly(t, star_pts(x, 18, 4, 1.7), fill=GOLDL, frames=frames))
    return S


def tin_lid(lt, frames=None):
    """The tin's gold lid about its middle."""
    return [ell(lt, 0, 0, 30, 9, fill=lin(lt, -30, -9, 30, 9, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5, frames=frames),
            ell(lt, 0, -2, 22, 5, fill=GOLD, opacity=0.9, frames=frames)]


def tin_open(t, hooks=4, frames=None):
    """The open tin: its dark mouth and, standing in it, the gold hooks (the first `hooks` of four)."""
    S = tin_body(t, frames) + [ell(t, 0, -8, 28, 8, fill=vlin(t, -16, 0, (0, '#081a36'), (1, '#1b3f78')), stroke=OUT, width=2.5, frames=frames)]
    for x in HOOK_X[:hooks]:
        S += outlined(t, f'M {x} -4 L {x} -14 Q {x} -20 {x + 5} -20 Q {x + 9} -20 {x + 9} -15', GOLD, 2.2, frames=frames)
    S.append(path(t, 'M -28 -8 Q 0 2 28 -8', stroke=TINL, width=2, opacity=0.8, frames=frames))
    return S


def hook_tin(t):
    """Item 2: a round blue tin of tree hooks. 1 shut, 2-4 the lid turning off, 5 open, the
    gold hooks inside and the lid leant behind it; 6 the same with one hook fewer."""
    S = []
    for f in range(1, 5):
        S += tin_body(t, f)
    for f, dx, dy in ((1, 0, 0), (2, 2, -5), (3, 6, -11), (4, 12, -17)):
        if f > 1:
            S.append(ell(t, 0, -8, 28, 8, fill='#0d2548', stroke=OUT, width=2, frames=f))
        S += tin_lid(t.sub(dx, -10 + dy), f)
    # open: the lid leant against the back of the tin, the hooks standing in it
    for f, hooks in ((5, 4), (6, 3)):
        S += tin_lid(t.sub(-5, -19, 0.9), f)
        S += tin_open(t, hooks, f)
    return S


def gold_star(t):
    """Item 3: the gold star for the top of the tree."""
    return [poly(t, star_pts(0, 3, 34, 15), fill=BLACK, opacity=0.2),
            poly(t, star_pts(0, 0, 34, 15), fill=rad(t, 0, 0, 34, (0, '#fff3b0'), (0.5, GOLD), (1, GOLDD), focus=(-8, -10)),
                 stroke=OUT, width=2.5),
            poly(t, star_pts(0, -1, 18, 8), fill=GOLDL, opacity=0.7),
            ell(t, -7, -9, 4, 3, fill=WHITE, opacity=0.8)]


def angel(t):
    """Item 4: a little angel in white with gold wings and halo."""
    S = []
    for sx in (-1, 1):
        S.append(path(t, f'M {sx * 6} -4 C {sx * 30} -26 {sx * 36} -2 {sx * 26} 14 C {sx * 20} 8 {sx * 12} 6 {sx * 6} 4 Z',
                      fill=lin(t, 0, -20, sx * 32, 12, (0, '#fff6cf'), (1, GOLD)), stroke=OUT, width=2))
    S.append(path(t, 'M -16 32 L -7 -4 L 7 -4 L 16 32 Q 0 36 -16 32 Z',
                  fill=lin(t, -16, 0, 16, 32, (0, WHITE), (1, '#d7e1f0')), stroke=OUT, width=2.5))
    S.append(path(t, 'M -14 26 Q 0 30 14 26', stroke=GOLD, width=2))
    S.append(ball(t, 0, -12, 9, '#fff1e0', '#f7d9bd', '#e0b48f', width=2))
    S.append(ell(t, 0, -26, 10, 3.5, stroke=GOLD, width=3))
    S.append(ell(t, 0, -26, 10, 3.5, stroke=OUT, width=0.8))
    S.append(ell(t, -3, -12, 1.2, fill=OUT))
    S.append(ell(t, 3, -12, 1.2, fill=OUT))
    return S


def bauble(t):
    """Item 5: a red glass bauble with a gold cap."""
    return [ball(t, 0, 6, 27, '#ff8a80', BERRY, '#5e0d0d'),
            path(t, 'M -22 0 Q 0 10 22 0', stroke=GOLDL, width=3, opacity=0.9),
            path(t, 'M -24 12 Q 0 22 24 12', stroke=GOLDL, width=2, opacity=0.6),
            ell(t, -9, -6, 7, 5, fill=WHITE, opacity=0.6),
            rrect(t, -8, -28, 16, 9, 2, fill=lin(t, -8, -28, 8, -19, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2),
            ell(t, 0, -31, 5, 4, stroke=GOLD, width=2.5)]


def bell(t):
    """Item 6: a silver bell tied with a red bow."""
    S = [path(t, 'M -24 22 C -24 0 -18 -22 0 -22 C 18 -22 24 0 24 22 Z',
              fill=hlin(t, -26, 26, (0, SILVERD), (0.3, SILVERL), (0.7, SILVER), (1, '#78909c')), stroke=OUT, width=2.5),
         rrect(t, -29, 18, 58, 8, 4, fill=lin(t, -29, 18, 29, 26, (0, SILVERL), (1, SILVERD)), stroke=OUT, width=2.5),
         ball(t, 0, 30, 6, '#fff8e1', GOLD, GOLDD, width=2),
         highlight(t, 'M -16 14 C -16 -2 -12 -14 -4 -17 C -10 -8 -11 4 -11 14 Z', 0.5)]
    for sx in (-1, 1):
        S.append(path(t, f'M 0 -24 C {sx * 14} -38 {sx * 22} -28 {sx * 16} -20 Z', fill=BERRY, stroke=OUT, width=2))
        S.append(path(t, f'M 0 -22 L {sx * 10} -4 L {sx * 4} -6', fill=BERRYD, stroke=OUT, width=1.5))
    S.append(ell(t, 0, -23, 4, fill=BERRYD, stroke=OUT, width=1.5))
    return S


def candy_cane(t):
    """Item 7: a red and white candy cane."""
    d = 'M 8 34 L 8 -14 C 8 -34 -22 -34 -22 -14 L -22 -8'
    S = [path(t, d, stroke=OUT, width=15), path(t, d, stroke=SNOW, width=11)]
    for y in range(30, -14, -11):
        S.append(path(t, f'M 2 {y + 3} L 14 {y - 3}', stroke=BERRY, width=4))
    S.append(path(t, 'M 6 -22 L 13 -14 M -6 -30 L -2 -22 M -18 -26 L -12 -20 M -27 -14 L -17 -14', stroke=BERRY, width=4))
    S.append(path(t, 'M 5 30 L 5 -12', stroke=WHITE, width=2, opacity=0.7))
    return S


def card_box(t):
    """Item 8: a wooden card box with a holly card on its lid. 2: open, the cards as the match
    ended (its children s1..s16)."""
    S = [body(t, -32, -20, 64, 44, 6, WOODL, WOOD2, WOODD, frames=1),
         rect(t, -32, -6, 64, 3, fill=WOODD, frames=1),
         path(t, 'M -28 4 Q -8 1 12 4 Q 22 6 28 3 M -28 14 Q 0 11 28 15', stroke=WOODD, width=1, opacity=0.6, frames=1),
         rrect(t, -14, -18, 28, 11, 2, fill=CREAM, stroke=OUT, width=1.5, frames=1),
         rrect(t, -4, -8, 8, 9, 2, fill=lin(t, -4, -8, 4, 1, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=1.2, frames=1)]
    for sx in (-1, 1):
        S += [poly(t, [sx * 32, -20, sx * 24, -20, sx * 32, -12], fill=GOLD, stroke=OUT, width=1, frames=1),
              poly(t, [sx * 32, 24, sx * 24, 24, sx * 32, 16], fill=GOLD, stroke=OUT, width=1, frames=1)]
    S += [rrect(t, -11, -16, 7, 7, 1, fill=WHITE, stroke=BERRY, width=0.8, frames=1),
          rrect(t, 4, -16, 7, 7, 1, fill=WHITE, stroke=BERRY, width=0.8, frames=1)]
    S += [body(t, -34, -24, 68, 52, 6, WOODL, WOOD2, WOODD, frames=2),
          rrect(t, -30, -20, 60, 44, 4, fill='#3b1f10', frames=2)]
    return S


def clock_hand(t):
    """Item 9: an ornate gold clock hand, ring at its foot, arrow at its tip."""
    d = 'M 0 24 L 0 -24'
    S = outlined(t, d, GOLD, 5)
    S += [poly(t, [0, -38, 9, -22, 0, -26, -9, -22], fill=lin(t, -9, -38, 9, -22, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
          ell(t, 0, 28, 9, fill=GOLD, stroke=OUT, width=2.5),
          ell(t, 0, 28, 3.5, fill=OUT),
          path(t, 'M -6 4 Q 0 -6 6 4 Q 0 10 -6 4 Z', fill=GOLDL, stroke=OUT, width=1.5)]
    return S


def envelope(t):
    """Item 10: an envelope sealed with red wax. 2: open, a card showing."""
    S = [rrect(t, -32, -20, 64, 42, 4, fill=vlin(t, -20, 22, (0, '#fffaf0'), (1, CREAMD)), stroke=OUT, width=2.5),
         path(t, 'M -32 22 L 0 -2 L 32 22', stroke=CREAMD, width=2)]
    S += [path(t, 'M -32 -20 L 0 6 L 32 -20', fill='#f3e6c8', stroke=OUT, width=2.5, frames=1),
          ell(t, 0, 4, 8, fill=rad(t, 0, 4, 8, (0, '#e53935'), (1, BERRYD)), stroke=OUT, width=1.5, frames=1),
          poly(t, star_pts(0, 4, 4, 1.8), fill=BERRYD, frames=1)]
    S += [path(t, 'M -32 -20 L 0 -44 L 32 -20', fill='#f3e6c8', stroke=OUT, width=2.5, frames=2),
          rrect(t, -22, -34, 44, 30, 3, fill=WHITE, stroke=OUT, width=2, frames=2),
          path(t, 'M -16 -26 L 14 -26 M -16 -19 L 8 -19', stroke=HOLLY, width=2, frames=2)]
    return S


def number_card(t):
    """Item 11: a cream card with a holly corner and five little boxes (too small to read here)."""
    S = [rrect(t, -33, -22, 66, 44, 5, fill=vlin(t, -22, 22, (0, '#fffdf5'), (1, CREAMD)), stroke=OUT, width=2.5)]
    for i in range(5):
        S.append(rrect(t, -27 + i * 11.5, -4, 9, 12, 2, fill='#1c2f5a', opacity=0.85))
    S += holly_sprig(t, 24, -14, 0.5)
    return S


PR, PRD, PRL = '#7b3fa0', '#4a2466', '#a66fc9'


def present_step(t, f, coin=True, frames=None):
    """The purple present's look f: 1 wrapped; 2 the ribbon untied; 3 the lid lifting; 4-5 the lid
    tipping back on its back edge; 6 open, the lid standing up behind, the inside in shade, and
    (with coin) the gold coin standing in it."""
    frames = f if frames is None else frames
    S = []
    if f >= 4:  # the lid swings up on its back edge: we see more of its inside as it comes up
        S += lid_open(t, -28, 28, -10, 7, [40, 75, 104][f - 4], hlin(t, -28, 28, (0, PRD), (0.6, PR), (1, PRL)), '#4a2466', thick=4,
                      frames=frames)
        S += mouth(t, -28, 28, -10, 7, '#1e0a2c', lip=PRL, frames=frames)
        if coin and f == 6:
            S += [ell(t, 0, -14, 10, fill=rad(t, 0, -14, 10, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=2, frames=frames),
                  poly(t, star_pts(0, -14, 5, 2.2), fill=GOLDD, frames=frames)]
    S.append(body(t, -28, -10, 56, 40, 4, PRL, PR, PRD, frames=frames))
    if f <= 2:
        S.append(rect(t, -5, -10, 10, 40, fill=GOLD, frames=frames))
    if f <= 3:  # the lid sits on, then lifts
        lt = t.sub(0, -[0, 3, 8][f - 1])
        S.append(body(lt, -31, -20, 62, 13, 3, PRL, PR, PRD, frames=frames))
        if f <= 2:
            S.append(rect(lt, -5, -20, 10, 13, fill=GOLD, frames=frames))
    if f == 1:
        for sx in (-1, 1):
            S.append(path(t, f'M 0 -20 C {sx * 18} -38 {sx * 24} -24 {sx * 6} -20 Z', fill=GOLDL, stroke=OUT, width=2, frames=frames))
    if f >= 2:  # the ribbon, untied, lies beside the present
        S.append(path(t, 'M 26 28 C 34 22 30 12 36 6', stroke=GOLD, width=4, frames=frames))
    return S


def present(t):
    """Item 12: a purple present with a gold ribbon. 2-5 the ribbon off and the lid coming up on
    its back edge, 6 open, the coin standing inside."""
    S = []
    for f in range(1, 7):
        S += present_step(t, f)
    return S


def present_front(t, frames=None):
    """The open present's near wall at its top, over what stands in it."""
    return [rect(t, -28, -10, 56, 10, fill=vlin(t, -10, 0, (0, PRL), (1, PR)), frames=frames),
            path(t, 'M -28 0 L -28 -10 L 28 -10 L 28 0', stroke=OUT, width=2.5, frames=frames)]


def coin(t):
    """Item 13: a big gold coin with a star."""
    return [ell(t, 1, 3, 28, fill=BLACK, opacity=0.2),
            ell(t, 0, 0, 28, fill=rad(t, 0, 0, 28, (0, '#fff3b0'), (0.6, GOLD), (1, GOLDD), focus=(-9, -9)), stroke=OUT, width=2.5),
            ell(t, 0, 0, 21, stroke=GOLDD, width=2),
            poly(t, star_pts(0, 1, 13, 5.5), fill=GOLDD, opacity=0.85),
            poly(t, star_pts(-1, 0, 13, 5.5), fill=GOLDL, stroke=GOLDD, width=1),
            ell(t, -11, -13, 5, 3, fill=WHITE, opacity=0.6)]
