"""Level 1's clue table and the room's fixed choices."""
from kit import write_clues

from .lantern import GRID_TARGET


def write_level_clues(fname):
    clues = [
        {'puzzle': 'puzzle', 'solution': [1, 2, 3], 'shownIn': 's10', 'where': 'ctree_mc frame 5',
         'lockIn': 's13',
         'note': 'Once the gold star is on the tree (a18) all its lights come on and the three big baubles across the '
                 'middle, left to right, show a bell, a candy cane and a gingerbread man: cell frames 1, 2, 3.'},
        {'puzzle': 'puzzle1', 'solution': [2, 3, 4], 'shownIn': 's4', 'where': 'bok_mc: its cover (frame 1) and the head of every spread (frames 2-8)',
         'lockIn': 's3',
         'note': 'Seen whenever s4 is entered (p4): the story book shows, left to right, a triangle, a square and a diamond: '
                 'cell frames 2, 3, 4. Every other view shows the book standing on its shelf without them.'},
        {'puzzle': 'puzzle2', 'solution': [1, 2, 3], 'shownIn': 's14', 'where': 'the frost pictures on the bottom row of window panes (background of s14)',
         'lockIn': 's19',
         'note': 'Seen whenever s14 is entered (p2): left to right a moon, a mitten and a fir tree: cell frames 1, 2, 3. '
                 'The views that see the window from farther off (s2, s10) show only frost there.'},
        {'puzzle': 'puzzle3', 'solution': list(GRID_TARGET), 'shownIn': 's28', 'where': 'cand_mc frame 4',
         'lockIn': 's11',
         'note': 'Once the candle burns (a36) the lantern glass shows five rows of five panes, lit (state 2) where the '
                 'grid wants state 2: rows 1, 3 and 5 full, row 2 its first pane, row 4 its last pane (an S). The lantern '
                 'seen on the bookcase from the balloon (ss27) shows the same panes once lit, when the grid is already armed.'},
        {'puzzle': 'puzzle4', 'solution': [6, 3, 7, 2], 'shownIn': 's22', 'where': 'firebox_mc frame 9',
         'lockIn': 's11',
         'note': 'Once the fire is lit (a41) the fireback glows with 5 2 6 1; a number cell on frame n shows the digit n-1.'},
    ]
    choices = {
        # the three tables a walk through the room needs, keyed as the level's tests read them
        'lockScene': {'puzzle': 's13', 'puzzle1': 's3', 'puzzle2': 's19', 'puzzle3': 's11', 'puzzle4': 's11'},
        'openerOf': {'4': 'cap_mc', '13': 'gif_mc', '15': 'bas_mc'},
        'pickupScene': {'1': 's15', '3': 's26', '5': 's23', '7': 's14', '18': 's26', '19': 's9'},
        'lockedObjects': {'draw_mc': 's13 (its drawer l_mc holds item 9)', 'big_mc': 's3 (the toy chest)',
                          'star_mc': 's19 (holds item 8)', 'btab_mc': 's11 (dor_mc holds item 29, num_mc holds item 30)'},
        'cellFrames': {'puzzle': {'1': 'bell', '2': 'candy cane', '3': 'gingerbread man'},
                       'puzzle1': {'1': 'circle', '2': 'triangle', '3': 'square', '4': 'diamond'},
                       'puzzle2': {'1': 'moon', '2': 'mitten', '3': 'fir tree'},
                       'puzzle4': {str(n): f'digit {n - 1}' for n in range(1, 11)},
                       'puzzle3': {'1': 'dark pane', '2': 'lit gold pane'}},
        'openerContents': {'cap_mc': 'item 4 (corkscrew) on frame 2', 'gif_mc': 'item 13 (nutcracker) on frame 2',
                           'bas_mc': 'item 15 (yarn) on frame 2', 'panch_mc': 'nothing (cookies only)'},
        'alwaysShownPickups': {'1': 's15, on the floor by the hearth beside the pump (hold1_mc.thinks1)',
                               '3': 's26, on the little shelf over the pegs (hold3_mc.thinks3)',
                               '5': 's23, pinned on the notice board (hold5_mc.thinks5)',
                               '7': 's14, on the window sill (hold7_mc.thinks7); shown in s2 as sobj7_mc',
                               '18': 's26, on the little shelf over the pegs (hold18_mc.thinks18); shown in s1 as sobj18_mc',
                               '19': 's9, fallen on the floor beside the green present (hold19_mc.thinks19)'},
        'holders': 'each hold<N>_mc is a clip of the symbol hold<N>_mc whose only child is thinks<N> (frame 1)',
        'directPickups': {'2': 'bok_mc frame 8', '4': 'cap_mc frame 2', '8': 'star_mc frame 2', '9': 'l_mc frame 2',
                          '10': 'shopa_mc frame 2', '11': 'pot_mc frame 2', '12': 's_mc frame 2', '13': 'gif_mc frame 2',
                          '15': 'bas_mc frame 2', '20': 'rbox_mc frame 2', '22': 'yac_mc frame 6', '23': 'gbot_mc frame 4',
                          '25': 'lbox_mc frame 4', '26': 'tbear_mc frame 2', '27': 'pgift2_mc frame 2', '28': 'sack_mc frame 3',
                          '29': 'dor_mc frame 2', '30': 'num_mc frame 2'},
        'endFrames': {'tbox_mc': 'frame 3: the lid up, a little snow globe inside (nothing to take)',
                      'big_mc': 'frame 3: the toy chest open, toys inside (nothing to take); frame 2 the lid lifting',
                      'fpot_mc': 'frame 4: the flower in bloom',
                      'pclose_mc': 'frame 3: the cupboard open, jars on its shelves',
                      'ctree_mc': 'frame 5: all lights on, the clue of lock puzzle',
                      'firebox_mc': 'frame 6: the logs stand as a tent over the pine cone; frame 9: the fire, the clue of lock puzzle4',
                      'cand_mc': 'frame 4: the candle burns, the lantern panes show the clue of lock puzzle3'},
        'panels': {'pan_mc': 'the card in the envelope (item 14): the blue present finished, with its ribbon, tag and bow',
                   'pan3_mc': 'the scroll (item 21): the red box with the car, the nutcracker and the yarn in their places'},
        'symbolNames': 'a prop symbol is named after its instance (fpot_mc, cap_mc, pan4_mc, ...); the photo whose hot spot '
                       'is mhit_mc is the symbol mhit (instance photo_mc in s23); pieces seen only in a main view: btab2_mc, '
                       'lbox2_mc, gbotRoom_mc, pgiftRoom_mc, tab_mc, ss',
        'pictures': 'a piece of the room seen from a view other than its own is a clip of the piece\'s own symbol there, '
                    'restored from the same flags (tools/art/level1/pieces.py; the level data names those views)',
        'mainViewPieces': {
            's1': {'cap_mc': 'symbol cap_mc at 1/5', 'pot_mc': 'symbol pot_mc at 1/5.5', 'balon_mc': 'symbol balon_mc at 1/4.4',
                   'draw2_mc': 'symbol draw_mc at 1/3.8 (the third view of the drawer)',
                   'btab2_mc': 'children dor_mc and num_mc, the symbols dor_mc and num_mc at 1/3.8',
                   'lbox2_mc': 'own symbol, frames as lbox_mc; frame 4 holds sobj25_mc; its candle cand2_mc is the symbol cand_mc',
                   'tab_mc': 'own symbol, frames as panch_mc', 'fpot_mc': 'symbol fpot_mc at 1/2.4', 'big_mc': 'symbol big_mc at 1/4',
                   'tbox_mc': 'symbol tbox_mc at 1/4', 'book_mc': 'own symbol: 1 shut, 2 open (a45)',
                   'ss': 'own symbol, frames as shopa_mc; frame 2 holds sobj10_mc'},
            's2': {'ctree2_mc': 'symbol ctree_mc at 1/1.6', 'gif_mc': 'symbol gif_mc at 1/4.6', 'bas_mc': 'symbol bas_mc at 1/4',
                   'yac_mc': 'symbol yac_mc at 1/2.6', 'firebox_mc': 'symbol firebox_mc at 1/2.6', 'pclose2_mc': 'symbol pclose_mc at 1/2',
                   'star_mc': 'symbol star_mc at 1/4',
                   'gbot_mc': 'own symbol gbotRoom_mc: 1 corked, 2 laid down, its frame 2 holds sobj23_mc',
                   'pgiftRoom_mc': 'children gd1-gd3 (2 frames each) and pgift2_mc, the symbol pgift2_mc at 1/4.8'}},
        'secondViews': {'lbox_mc': 'one symbol in s12 (its cupboard in view) and s28 (its glass chamber in view)',
                        'mhit_mc': 'photo_mc in s23: pressing mhit_mc shows frame 2, a sketch of the armchair with sobj12_mc under its cushion'},
        'roomViewDisplays': {'s1': ['sobj3_mc', 'sobj5_mc', 'sobj10_mc (in ss)', 'sobj14_mc', 'sobj18_mc', 'sobj21_mc',
                                    'sobj25_mc (in lbox2_mc)'],
                             's2': ['sobj1_mc', 'sobj6_mc', 'sobj7_mc', 'sobj17_mc', 'sobj19_mc', 'sobj23_mc (in gbot_mc)']},
        'hud': {'strip': 'invantory at (0, 0); pos1-pos5 at x 380, 466, 552, 638, 724, y 560; pos6-pos30 at x 1250 + 86 (n - 6), y 560; '
                         'icons rest at y -300; prev_inv / next_inv at (303, 560) / (797, 560) with prev_hit / next_hit over them',
                'buttons': 'back_btn (60, 558), prev_btn (56, 300), next_btn (1040, 300)',
                'panels': 'rest at (543, 1214.7); open at (543, 337.2) they cover y 13-502, above the strip'},
    }
    write_clues(fname, 'level1', clues, choices)
