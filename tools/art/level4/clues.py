"""Level 4's clue table: where each puzzle's answer is shown, and how its cells read."""
from kit import write_clues

from .glyphs import ORNAMENTS, WINDOW_CODE


def write_level_clues(fname, s):
    lock = next(l for l in s['locks'] if l['className'] == 'puzzled1')
    drawing = s['traces'][0]
    leaves = [k for k in dict.fromkeys(drawing['path']) if k != 1]
    clues = [
        {'puzzle': lock['className'], 'solution': [ORNAMENTS.index(g) + 1 for g in WINDOW_CODE], 'shownIn': 's22',
         'where': 'the little ornaments in the top of the window on the right wall (background of s22)', 'lockIn': 'panel4_mc (colorbox frame 2)',
         'armedBy': lock['precondition'],
         'note': 'Seen in s22 (which sets ph5): five little gilded ornaments hang from a rod in the window\'s upper pane, left '
                 'to right a moon, a heart, a star, a bell and a tree, all of one gold (as the lock\'s cells are), so that only '
                 'their shapes tell them apart. From the room (bg1) each is a gold glint of about 6 pixels; no other close-up '
                 'sees them.'},
        {'puzzle': drawing['className'], 'solution': list(drawing['path']), 'shownIn': 'panel3_mc', 'where': 'panel3_mc frame 2',
         'lockIn': 's5 (rosepuz frame 2)', 'armedBy': drawing['precondition'],
         'note': 'Pressing the folded sheet of item 6 (clues, which sets ph3) opens it on the rose board\'s figure: from the bud '
                 f'out to leaf 1 and back, to leaf 2 and back, then to leaf 3, arrows along each stem and no way through a '
                 f'bramble. Leaves 1, 2, 3 are the checkpoints {", ".join(str(k) for k in leaves)}; the bud is checkpoint 1.'},
    ]
    choices = {
        'cellFrames': {lock['className']: {str(n): g for n, g in enumerate(ORNAMENTS, 1)}},
        'drawing': {'checkpoints': {'1': 'the bud in the middle', '2': 'the top leaf', '3': 'the left leaf', '4': 'the right leaf'},
                    'forbidden': 'a1..a4, the four brambles between the stems'},
        'pickups': {'1': 's1 (object1, by the boots)', '2': 'starball frame 3', '3': 'bauble frame 7 (panel 1)', '4': 'rosepuz frame 3',
                    '5': 'chocbox frame 4 (panel 2)', '6': 's8 (object6, in the window)', '7': 'bluebox frame 7', '8': 'bluebox frame 7',
                    '9': 'bluebox frame 7', '10': 'colorbox frame 3 (panel 4)', '11': 'panel5_mc', '12': 'panel5_mc',
                    '13': 'toys frame 2', '14': 'merry frame 2'},
        'pictures': {'pic1_mc': 'the star key on the floor by the boots (bg1, s30, s31)', 'pic6_mc': 'the sheet in the window\'s lower pane (bg1)',
                     'pic11_mc': 'the twig in the sack (item 10)', 'pic12_mc': 'the broom in the sack (item 10)'},
    }
    write_clues(fname, 'level4', clues, choices)
