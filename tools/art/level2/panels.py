"""The inspection panels that open over the room: a frame with its close button and, for six of
them, the item's clip with its own frames and controls; item 11's card (the code of the toy box)
and the five gems together (the order of the dial) are pictures."""
from kit import *

from .dial import ZONE_GEM
from .items import draw_item, frame_of, item_name
from .items_b import GEMS, gem_symbol
from .props_tall import SYMBOLS, symbol_shapes

PANELS = ('panel2', 'panel8', 'panel10', 'panel11', 'panel12', 'panel14', 'panel15', 'panel22')
JOY2_CODE = (10, 15, 25, 3, 5)   # the toy box lock's code, as item 11's card shows it
JOY3_CODE = (4, 3, 1, 2)         # the green box lock's tiles, as the unfolded star shows them


def panel_frame():
    return [rrect(I, -334, -318, 668, 486, 26, fill=BLACK, opacity=0.35),
            rrect(I, -334, -324, 668, 486, 26, fill=vlin(I, -324, 162, (0, '#8a4a2a'), (1, '#5b301a')), stroke=OUT, width=3),
            rrect(I, -320, -310, 640, 458, 18, fill=vlin(I, -310, 148, (0, '#fff8e8'), (1, CREAMD)), stroke=OUT, width=2),
            rrect(I, -310, -300, 620, 438, 14, stroke=GOLD, width=2),
            glow_disc(I, 0, -110, 300, WHITE, 0.35),
            hitbox(I, -334, -324, 668, 486)] + holly_sprig(T(-300, -290), 0, 0, 1.4) + holly_sprig(T(300, 126), 0, 0, 1.4)


def close(name):
    return child('l2CloseButton', 286, -278, name=name)


def table_top(y=80):
    """The little cloth the item lies on inside the panel."""
    return [ell(I, 0, y, 230, 26, fill='#c9b58a', opacity=0.5), ell(I, 0, y - 4, 200, 18, fill='#e9d9b4', opacity=0.6)]


def item_frames(n, frames, scale, y=-70):
    """Item n's looks as a clip's frames, drawn large: frame f of the clip shows the item's look
    looks[f - 1]."""
    out = []
    for f, look in enumerate(frames, 1):
        out += fr(frame_of(draw_item(n, T(0, y, scale)), look), f)
    return out


def build_panel_clips(art):
    hs = lambda x, y, w, h, name, frames=None: child('l2HotSpot', x, y, name=name, sx=w / 100, sy=h / 100, frames=frames)
    # the tin of hooks: 1 shut, 2-4 the lid turning off, 5 open, 6 a hook lifted out
    sh = table_top() + item_frames(2, [1, 2, 3, 4, 5, 5], 4.4)
    sh += fr([path(I, 'M 60 -200 L 60 -150 Q 60 -126 84 -126 Q 104 -126 104 -146', stroke=OUT, width=9),
              path(I, 'M 60 -200 L 60 -150 Q 60 -126 84 -126 Q 104 -126 104 -146', stroke=GOLD, width=5),
              ell(I, 60, -204, 7, fill=GOLDL, stroke=OUT, width=2)], 6)
    art.sym('obj2', sh, [hs(-130, -190, 260, 120, 'pp', [1, 1]), hs(-100, -150, 200, 120, 'yy', [5, 5])], frames=6, stops='all',
            note='The tin of hooks: 1 shut (pp turns its lid); 2-4 the lid coming off; 5 open (yy lifts a hook); 6 a hook held up.')
    # the card box: 1 shut (bb lifts its lid); 2 open on the memory match; 3 the cards as it ended, the envelope on top
    big = T(0, -60, 5.2)
    sh = fr(table_top(110) + frame_of(draw_item(8, big), 1), 1) + fr(table_top(160), 2) + \
        fr(table_top(130) + [body(I, -196, -244, 392, 372, 20, '#c48a55', WOOD2, WOODD), rrect(I, -182, -230, 364, 344, 14, fill='#3b1f10')], 3)
    kids = [hs(-170, -170, 340, 130, 'bb', [1, 1]), child('joy1', 0, -70, name='joy1', frames=[2, 2])]
    for k in range(1, 17):
        i, j = (k - 1) // 4, (k - 1) % 4
        kids.append(child('l2Card', -126 + 84 * j, -184 + 84 * i, name=f's{k}', frames=[3, 3], scale=0.8))
    kids.append(child(item_name(10), 150, 60, name='thing10', frames=[3, 3], scale=1.5, rot=-12))
    art.sym('obj8', sh, kids, frames=3, stops='all',
            note='The card box: 1 shut (bb opens it); 2 open, the memory match joy1; 3 the cards s1..s16 as the match ended, the envelope thing10 on them.')
    # the envelope: 1 sealed (ll breaks the seal); 2 open, the card inside
    sh = table_top(110) + item_frames(10, [1, 2], 5.2, -40)
    art.sym('obj10', sh, [hs(-60, -110, 120, 110, 'll', [1, 1]),
                          child(item_name(11), 0, -160, name='thing11', frames=[2, 2], scale=2.6)], frames=2, stops='all',
            note='The envelope: 1 sealed (ll opens it); 2 open, the card thing11 inside.')
    # the present: 1 wrapped (bel pulls the ribbon); 2-5 it comes open; 6 open, the coin inside
    sh = table_top(110) + item_frames(12, [1, 2, 3, 4, 5, 6], 5.2, -40)
    art.sym('obj12', sh, [hs(-90, -230, 180, 120, 'bel', [1, 1]),
                          child(item_name(13), 0, -80, name='thing13', frames=[6, 6], scale=1.6)], frames=6, stops='all',
            note='The present: 1 wrapped (bel pulls its ribbon); 2-5 the paper coming off; 6 open, the coin thing13 inside.')
    # the capsule: 1 shut (kl twists it open); 2 open, the folded star and a battery
    sh = table_top(110) + item_frames(14, [1, 2], 5.0, -50)
    art.sym('obj14', sh, [hs(-130, -200, 260, 280, 'kl', [1, 1]),
                          child(item_name(15), -70, -40, name='thing15', frames=[2, 2], scale=1.5, rot=-10),
                          child(item_name(16), 80, -30, name='thingss16', frames=[2, 2], scale=1.4, rot=15)], frames=2, stops='all',
            note='The capsule: 1 shut (kl opens it); 2 open, the folded star thing15 and the battery thingss16.')
    # the folded star: 1 folded (kop opens it); 2 flat, four symbols in a row: the green box's tiles
    sh = table_top(110) + fr(frame_of(draw_item(15, T(0, -70, 5.0)), 1), 1)
    flat = [rrect(I, -250, -230, 500, 300, 10, fill=vlin(I, -230, 70, (0, WHITE), (1, '#e3e9f0')), stroke=OUT, width=3),
            path(I, 'M -250 -80 L 250 -80 M 0 -230 L 0 70 M -250 -230 L 250 70 M 250 -230 L -250 70', stroke='#c3cfdc', width=1.5)]
    for i, f in enumerate(JOY3_CODE):
        x = -165 + i * 110
        flat += [rrect(I, x - 44, -124, 88, 88, 12, fill='#fffdf4', stroke=OUT, width=2.5)] + symbol_shapes(T(x, -80), SYMBOLS[f], 30)
    sh += fr(flat, 2)
    art.sym('obj15', sh, [hs(-120, -190, 240, 240, 'kop', [1, 1])], frames=2, stops='all',
            note='The folded star: 1 folded (kop opens it); 2 flat, showing the green box lock\'s tiles in order.')


def card11():
    """Item 11's card close up: five number wheels' numbers, the toy box lock's code."""
    out = [rrect(I, -260, -230, 520, 320, 14, fill=BLACK, opacity=0.2),
           rrect(I, -264, -236, 520, 320, 14, fill=vlin(I, -236, 84, (0, '#fffdf5'), (1, CREAMD)), stroke=OUT, width=3),
           rrect(I, -250, -222, 492, 292, 10, stroke=GOLD, width=2)]
    out += holly_sprig(T(200, -190), 0, 0, 1.5) + holly_sprig(T(-220, 40), 0, 0, 1.2)
    for i, n in enumerate(JOY2_CODE):
        x = -200 + i * 96
        out += [rrect(I, x - 40, -134, 80, 100, 12, fill=lin(I, 0, -134, 0, -34, (0, '#33466e'), (1, '#0e1a36')), stroke=OUT, width=2.5),
                text(I, x, -64, str(n), 52, GOLDL)]
    return out


def gems_together():
    """The five gems of the robot in the order the dial wants them, numbered, a path joining them."""
    out = [rrect(I, -280, -250, 560, 330, 18, fill=vlin(I, -250, 80, (0, '#2a1438'), (1, '#140a1c')), stroke=OUT, width=3)]
    xs = [-200, -100, 0, 100, 200]
    ys = [-40, -130, -40, -130, -40]
    d = 'M ' + ' L '.join(f'{x} {y}' for x, y in zip(xs, ys))
    out += [path(I, d, stroke=GOLDD, width=8, opacity=0.8), path(I, d, stroke=GOLDL, width=3)]
    for k, (x, y) in enumerate(zip(xs, ys), 1):
        shape, base, light, dark = GEMS[ZONE_GEM[k]]
        out += [glow_disc(I, x, y, 60, light, 0.35), ell(I, x, y, 40, fill=lin(I, x - 40, y - 40, x + 40, y + 40, (0, GOLDL), (1, GOLDD)), stroke=OUT, width=3),
                ell(I, x, y, 32, fill='#3a2410')]
        out += gem_symbol(T(x, y), shape, base, light, dark, 25)
        out += [ell(I, x, y + 66 if y < -80 else y + 66, 17, fill=CREAM, stroke=OUT, width=2), text(I, x, y + 77, str(k), 28, OUT)]
    return out


def build_panels(art):
    build_panel_clips(art)
    contents = {'panel2': [child('obj2', 0, 0, name='obj2')], 'panel8': [child('obj8', 0, 0, name='obj8')],
                'panel10': [child('obj10', 0, 0, name='obj10')], 'panel12': [child('obj12', 0, 0, name='obj12')],
                'panel14': [child('obj14', 0, 0, name='obj14')], 'panel15': [child('obj15', 0, 0, name='obj15')]}
    pictures = {'panel11': card11(), 'panel22': gems_together()}
    notes = {'panel2': 'The tin of hooks (item 2).', 'panel8': 'The card box (item 8) and its memory match.',
             'panel10': 'The envelope (item 10).', 'panel11': "Item 11's card: the numbers of the toy box lock.",
             'panel12': 'The present (item 12).', 'panel14': 'The capsule (item 14).', 'panel15': 'The folded star (item 15).',
             'panel22': 'The five gems together (items 20, 21, 22, 23, 25), numbered in the order the dial wants them.'}
    for p in PANELS:
        n = p[5:]
        art.sym(p, panel_frame() + pictures.get(p, []), contents.get(p, []) + [close(f'close{n}')], note=notes[p])
