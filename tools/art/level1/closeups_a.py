"""The close-ups of wall A: each a background (the room seen through a zoom, without the pieces
the close-up shows as clips of their own) and those clips."""
from kit import *

from kit.opened import lid_aside, resting, rest_symbol

from .balloon import balloon_body, floating_balloon_shapes, limp_balloon
from .book import build_book
from .bookcase import SUGAR_W, cookie_jar_shapes, sugar_pot_lip, sugar_pot_shapes, toy_chest_shapes, toy_shop_shapes
from .dresser import (DIG_C, GRID_C, SYM_C, TB, TB_SLOTS, armchair_shapes, dresser_door_shapes,
                      dresser_lowdrawer_shapes, dresser_numdrawer_shapes, tbox_shapes)
from .items import draw_item, ghost_of
from .lantern import candle_piece_shapes, lantern_keyplate_shapes, lantern_shapes, pouch_in_lantern
from .layout import *
from .pieces import closeup, pieces, scene
from .rest import held_at_rest, pinned, placed_at_rest, rest
from .wall_a_left import cap_shapes, door_shapes, flower_pot_shapes


def build_closeups_a(art):
    # ---------------------------------------------------------------- s3: the toy chest and its shape lock
    t = closeup(art, 's3', 'A', 458, 450, 4, own=('chest',))
    # its lock's cells lie on its plate, as the lock shows them (the level sets their faces)
    art.states('big_mc', 3, toy_chest_shapes, TZ(Z_CHEST),
               children=[child('l1CellB', (-24 + 24 * i) * Z_CHEST, -39 * Z_CHEST, name=f'n{i + 1}', scale=0.2 * Z_CHEST)
                         for i in range(3)],
               note='The toy chest: 1 shut, 2 lid lifting, 3 open, full of toys; n1-n3 its lock\'s cells on its plate.')
    scene(art, 's3', place('big_mc', *t.p(*CHEST)),
              place('puzzle1', *t.p(CHEST[0], CHEST[1] - 39)))

    # ---------------------------------------------------------------- s4: the story book; it shows the shapes
    closeup(art, 's4', 'A', *S4_AT, S4_ZOOM, own=('book',))
    build_book(art)
    scene(art, 's4', place('shape', *S4_BOOK))

    # ---------------------------------------------------------------- s5: the flower pot
    t = closeup(art, 's5', 'A', 306, 420, Z_FPOT, own=('fpot',))
    pz = TZ(Z_FPOT)
    art.states('fpot_mc', 4, flower_pot_shapes, pz, before=[hitbox(pz, -40, -160, 80, 160)],
               note='The flower pot: 1 a dry sprout, 2 watered, 3 a bud, 4 in bloom.')
    scene(art, 's5', place('fpot_mc', *t.p(*FPOT)))

    # ---------------------------------------------------------------- s7: tea tray, the little pot and the envelope
    t = closeup(art, 's7', 'A', 515, 325, Z_POT, own=('sugar', 'sobj14'))
    sz = TZ(Z_POT)
    art.sym('l1_pot_lip', sugar_pot_lip(sz), note='The front of the little pot\'s rim, over the button in it.')
    art.sym('pot_mc', [hitbox(sz, -15, -33, 30, 35)] + frames_of(sugar_pot_shapes, 2, sz) +
            fr(lid_aside(sz, -19, 4, 9.5, SUGAR_W, '#e8d5b9', knob=BERRY), 2),
            [child(art.item(11), 0, -22.5 * Z_POT, name='thinks11', frames=[2, 2], sx=1.05, sy=0.72, rot=-8),
             child('l1_pot_lip', 0, 0, frames=[2, 2])], frames=2, stops='all',
            note='The little pot: 1 its lid on askew, something wooden showing under it; 2 the lid set down beside it, '
                 'the wooden button sitting in its mouth.')
    scene(art, 's7', place('pot_mc', *t.p(*SUGAR)),
          placed_at_rest(art, 14, *t.p(*ENVELOPE_AT), 0.24 * Z_POT, rot=78))

    # ---------------------------------------------------------------- s8: the dresser top, the three-slot box
    t = closeup(art, 's8', 'A', 700, 250, 4, own=('tbox', 'balloon'))
    bz = TZ(Z_TBOX)
    for k, n in enumerate((18, 12, 5)):
        art.sym(f'l1_tslot{k + 1}', [hitbox(bz, -11, -10, 22, 20)] +
                fr([rrect(bz, -9, -8, 18, 16, 3, fill=TB['WD'])] + ghost_of(n, bz.sub(0, 0, 0.2), strokes=True), 1) +
                fr(draw_item(n, bz.sub(0, 0, 0.24)), 2), frames=2, stops='all',
                note=f'A place in the green box: 1 empty, showing the shape it wants; 2 item {n} set in.')
    kids = [child(f'l1_tslot{k + 1}', TB_SLOTS[k][0] * Z_TBOX, TB_SLOTS[k][1] * Z_TBOX, name=f's{k + 1}') for k in range(3)]
    art.states('tbox_mc', 3, tbox_shapes, bz, children=kids,
               note='The green box: 1 shut, 2 the latch springs, 3 the lid up, a snow globe inside.')
    art.sym('bb_mc', limp_balloon(bz), note='The limp balloon beside the vase.')
    scene(art, 's8', place('tbox_mc', *t.p(*TBOX)), place('bb_mc', *t.p(*VASE)))

    # ---------------------------------------------------------------- s11: the dresser's upper part: lattice, door, number drawer
    t = closeup(art, 's11', 'A', 697, 358, 3.8, own=('doors', 'gridFar', 'digitsFar'))
    dz = TZ(Z_DRESSER)
    art.states('dor_mc', 2, dresser_door_shapes, dz,
               children=[child(rest(art, 29), 2 * Z_DRESSER, -128 * Z_DRESSER, name='thinks29', frames=[2, 2], scale=1.1)],
               note='The little door: 1 shut, 2 open with the pine cone inside.')
    art.states('num_mc', 2, dresser_numdrawer_shapes, dz,
               children=[child(rest(art, 30, foot=12), 75 * Z_DRESSER, -146 * Z_DRESSER, name='thinks30', frames=[2, 2], scale=1.3)],
               note='The number drawer: 1 shut, 2 pulled out with the big key inside.')
    art.sym('btab_mc', [], [child('dor_mc', 0, 0, name='dor_mc'), child('num_mc', 0, 0, name='num_mc')],
            note='The dresser: its little door and its number drawer.')
    scene(art, 's11', place('btab_mc', *t.p(*DRESSER)),
              place('puzzle3', *t.p(DRESSER[0] + GRID_C[0], DRESSER[1] + GRID_C[1])),
              place('puzzle4', *t.p(DRESSER[0] + DIG_C[0], DRESSER[1] + DIG_C[1])))

    # ---------------------------------------------------------------- the lantern (s12 its cupboard, s28 its glass chamber)
    lz = 2.2
    lt = T(0, 0, lz)
    art.sym('lbox1_mc', lantern_keyplate_shapes(lt), note='The lock on the lantern cupboard.')
    art.sym('l1_lbox_key', draw_item(9, T(20, -2, 0.75)), note='The gold key turned in the lantern lock.')
    art.states('cand_mc', 4, candle_piece_shapes, lt,
               note='The candle holder in the lantern: 1 empty, 2 the candle in, 3 lit, 4 burning, five rows of panes show their pattern.')
    art.states('lbox_mc', 4, lantern_shapes, lt,
               children=[child('lbox1_mc', 0, -203 * lz, name='lbox1_mc'),
                         child('cand_mc', 0, -421 * lz, name='cand_mc'),
                         child('l1_lbox_key', 0, -203 * lz, frames=[2, 2]),
                         child(pouch_in_lantern(art), 0, -64 * lz, name='thinks25', frames=[4, 4])],
               note='The lantern: 1 shut, 2 key turned, 3 ajar, 4 open with the pouch inside.')
    # the lantern clip stands at (548, y) on the stage; the zoom brings its anchor there
    for label, z, y, scale in (('s12', lz, 544, None), ('s28', 2.0, 1100, 2.0 / lz)):
        zr = z / LANT_ROOM[2]
        closeup(art, label, 'A', LANT_ROOM[0], LANT_ROOM[1] - (y - 270) / zr, zr, own=('lantern',))
        scene(art, label, place('lbox_mc', 548, y, scale=scale))

    # ---------------------------------------------------------------- s13: the dresser's lower drawer and its picture lock
    t = closeup(art, 's13', 'A', 697, 460, 3.8, cy=290, own=('lowdrawer', 'bellsFar'))
    art.states('l_mc', 2, dresser_lowdrawer_shapes, dz,
               children=[child(rest(art, 9, foot=10), 40 * Z_DRESSER, -55 * Z_DRESSER, name='thinks9', frames=[2, 2], scale=1.35)],
               note='The lower drawer: 1 shut, 2 pulled out with the small gold key inside.')
    latch = rrect(dz, 118, -50, 8, 14, 2, fill=GOLD, stroke=OUT, width=1.5)
    art.sym('draw_mc', fr([latch], 1) + fr([latch, path(dz, 'M 122 -50 Q 132 -62 126 -70', stroke=GOLD, width=2.5)], 2),
            [child('l_mc', 0, 0, name='l_mc')], frames=2, stops='all',
            note='The lower drawer row: its latch shut (1) or sprung (2), and the drawer itself.')
    scene(art, 's13', place('draw_mc', *t.p(*DRESSER)),
              place('puzzle', *t.p(DRESSER[0] + SYM_C[0], DRESSER[1] + SYM_C[1])))

    # ---------------------------------------------------------------- s18: the toy shop
    t = closeup(art, 's18', 'A', 418, 322, Z_SHOP, own=('shop',))
    hz = T(0, 0, Z_SHOP)
    art.states('shopa_mc', 2, toy_shop_shapes, hz, before=[hitbox(hz, -44, -60, 88, 60)],
               children=[child(rest(art, 10), 0, -14 * Z_SHOP, name='thinks10', frames=[2, 2], scale=1.4)],
               note='The toy shop: 1 shutter down, 2 shutter up; the toy car waits on its counter.')
    scene(art, 's18', place('shopa_mc', *t.p(*SHOP)))

    # ---------------------------------------------------------------- s21: the balloon
    t = closeup(art, 's21', 'A', 782, 240, ZB, own=('balloon',))
    scene(art, 's21', place('balon_mc', *t.p(*VASE)))

    # ---------------------------------------------------------------- s23: the notice board
    t = closeup(art, 's23', 'A', 304, 255, 4.4, own=('sobj5', 'sobj21'))
    oz = T(0, 0, 4.4)
    sketch = [rect(oz, -15, -13, 30, 26, fill=CREAM, stroke=OUT, width=2), rect(oz, -13, -11, 26, 22, fill='#fffaf0'),
              path(oz, 'M -13 8 L 13 8', stroke=CREAMD, width=1.5)]
    sketch += [s for s in armchair_shapes(oz.sub(0, 8.5, 0.085)) if s.get('fill') != BLACK]
    # the cushion lifted off the seat, the heart showing where it lay
    sketch += [path(oz, 'M -12 -9 Q -11 -11 -9 -11 L -2 -10 Q 0 -10 0 -8 L -1 -3 Q -1 -1 -3 -1 L -10 -2 Q -12 -2 -12 -4 Z',
                    fill='#1e88e5', stroke=OUT, width=1.2),
               path(oz, 'M -6 -1 Q -4 1 -3 3', stroke=OUT, width=1, opacity=0.6)]
    art.sym('mhit', [hitbox(oz, -15, -13, 30, 26)] +
            fr([rect(oz, -15, -13, 30, 26, fill=SNOW, stroke=OUT, width=2), rect(oz, -12, -10, 24, 18, fill=ICE),
                poly(oz, [-7, 2, 0, -5, 7, 2], fill=BERRY), rect(oz, -5, 2, 10, 6, fill=WOOD2)], 1) + fr(sketch, 2),
            [child('l1HotSpot', -15 * 4.4, -13 * 4.4, name='mhit_mc', sx=1.32, sy=1.144),
             child(art.item(12), 1.5 * 4.4, 3.5 * 4.4, name='sobj12_mc', frames=[2, 2], scale=0.5)], frames=2, stops='all',
            note='A photo pinned on the board: pressed, it turns over to a sketch of the armchair with the heart under its cushion.')
    scene(art, 's23', place('mhit', *t.p(BOARD[0] + 17, BOARD[1] - 23), name='photo_mc'),
          _held_pinned(art, 5, *t.p(*MEDAL_AT), 0.27 * 4.4),
          place(pinned(art, 21, -8), *t.p(*SCROLL_AT), name='thinks21', scale=0.3 * 4.4))

    # ---------------------------------------------------------------- s24: the front door
    t = closeup(art, 's24', 'A', 175, 300, 1.45, own=('door',))
    fz = T(0, 0, 1.45)
    art.states('fdoor_mc', 4, door_shapes, fz, before=[hitbox(fz, -80, -412, 160, 412)],
               note='The front door: 1 shut, 2 the big key turns, 3 ajar, 4 wide open onto the snow.')
    scene(art, 's24', place('fdoor_mc', *t.p(*DOOR)))

    # ---------------------------------------------------------------- s25: the cookie jar
    t = closeup(art, 's25', 'A', 517, 240, Z_JAR, own=('jar',))
    jz = T(0, 0, Z_JAR)
    art.states('panch_mc', 2, cookie_jar_shapes, jz, before=[hitbox(jz, -26, -58, 52, 58)],
               note='The cookie jar: 1 lid on, 2 lid off (only cookies inside).')
    scene(art, 's25', place('panch_mc', *t.p(*JAR)))

    # ---------------------------------------------------------------- s26: the peg shelf, the hat, the ice crystal
    # framed on the shelf and its pegs, the knob and the crystal standing on the shelf with their
    # shadows, the corkscrew hanging from the right peg by a loop of string once the hat is moved
    t = closeup(art, 's26', 'A', 275, 132, Z_CAP, own=('cap', 'sobj3', 'sobj18'))
    kz = TZ(Z_CAP)
    peg = 28 * Z_CAP                # the pegs' middles, below the cap piece's anchor (stage units)
    drop = 4 * Z_CAP + 30 * 1.2     # from a peg's middle down to the corkscrew's middle
    loop = [path(I, f'M -9 -34 Q -4 {-drop - 6} 0 {-drop - 4.5 * Z_CAP} Q 4 {-drop - 6} 9 -34', stroke=OUT, width=5),
            path(I, f'M -9 -34 Q -4 {-drop - 6} 0 {-drop - 4.5 * Z_CAP} Q 4 {-drop - 6} 9 -34', stroke=BERRY, width=2.5)]
    hanging = rest_symbol(art, 'l1_corkscrew_on_peg', art.item(4), loop, scale=1.2,
                          note='The corkscrew hanging from its peg by a loop of string: both go when it is taken.')
    art.states('cap_mc', 2, cap_shapes, kz, before=[hitbox(kz, 0, 24, 42, 52)] + fr([hitbox(kz, -42, 24, 42, 52)], 2),
               children=[child(hanging, 20 * Z_CAP, peg + drop, name='thinks4', frames=[2, 2])],
               note='The bobble hat: 1 hanging over the corkscrew, 2 moved to the other peg, the corkscrew hanging there.')
    scene(art, 's26', place('cap_mc', *t.p(*PEGS)), held_at_rest(art, 18, *t.p(*CRYSTAL_AT), 0.24 * Z_CAP),
          held_at_rest(art, 3, *t.p(*KNOB_AT), 0.21 * Z_CAP))

    # ---------------------------------------------------------------- ss27: on top of the bookcase, under the ceiling
    # Seen from the balloon, a little above the bookcase: its top is a board seen from above, the
    # lantern standing on it as the main view shows it, the top hat lying beside it, the wall,
    # its garland and the balloon as the main view has them.
    fx, fy, z, cy = 570, 169, 2.4, 470
    zt = zoomT(fx, fy, z, cy=cy)
    ceiling = zt.p(0, 0)[1]
    top = [rect(I, 0, 0, 1096, ceiling, fill=lin(I, 0, 0, 0, ceiling, [(0, '#8d8778'), (1, '#b9b09b')])),
           rect(I, 0, ceiling - 3, 1096, 3, fill=BLACK, opacity=0.2)]
    top += _bookcase_top(zt) + floating_balloon_shapes(zt.sub(*BALLOON_UP))
    closeup(art, 'ss27', 'A', fx, fy, z, cy=cy, own=('lantern', 'balloonUp', 'jar', 'book', 'tbox'), extra=top)
    lantern = next(p for p in pieces('A') if p.key == 'lantern')
    stand = zoom_view(LANT_ROOM[0], LANT_ROOM[1], z, cx=zt.p(LANT_ROOM[0], 0)[0], cy=cy - 22)
    hat = rest_symbol(art, 'l1_hat_on_top', art.item(24), resting(I, 0, 32, 46, 10, alpha=0.45), scale=1.2)
    hx, hy = zt.p(508, 169)
    art.twins['ss27'].append((lantern, stand, z, None))        # a picture of the lantern, as the close-ups place them
    scene(art, 'ss27', place(hat, hx, hy - 56, name='thinks24'))


def _bookcase_top(zt):
    """The bookcase's top seen from a little above (stage units): a board running back from the
    crown's front edge to the wall, lit from the lamp on the left, its grain, and the wall's
    shade where it meets it."""
    x0, y0 = zt.p(BOOKCASE[0] - 102, 169)
    x1, _ = zt.p(BOOKCASE[0] + 102, 169)
    back = y0 - 56
    d = f'M {P(x0, y0)} L {P(x1, y0)} L {P(x1 - 16, back)} L {P(x0 + 16, back)} Z'
    out = [path(I, d, fill=lin(I, x0, back, x0, y0, [(0, WOOD), (0.5, WOOD2), (1, WOODL)]), stroke=OUT, width=2.5)]
    grain = ''
    for k in range(1, 6):
        y = back + (y0 - back) * k / 6
        inset = 16 * (1 - k / 6)
        grain += f'M {P(x0 + inset + 8, y)} Q {P((x0 + x1) / 2, y + 2)} {P(x1 - inset - 8, y - 1)} '
    out.append(path(I, grain.strip(), stroke=WOODD, width=1.5, opacity=0.35))
    out.append(path(I, f'M {P(x0 + 16, back)} L {P(x1 - 16, back)} L {P(x1 - 14, back + 10)} L {P(x0 + 15, back + 10)} Z',
                    fill=BLACK, opacity=0.25))
    out.append(path(I, d, fill=lin(I, x0, 0, x1, 0, [(0, '#ffcc80', 0.22), (0.6, BLACK, 0), (1, BLACK, 0.2)])))
    return out


def _held_pinned(art, n, x, y, scale):
    """The holder of item n pinned on the notice board (its pickup thinks{n}, pin and shadow with it)."""
    nm = f'hold{n}_mc'
    if nm not in art:
        art.sym(nm, [], [child(pinned(art, n), 0, 0, name=f'thinks{n}', scale=scale)], note=f'Holds the pickup of item {n}, pinned.')
    return lambda a, f: child(nm, x, y, name=nm, frames=[f, f])
