"""Level 3's clue table: where each puzzle's answer is shown, and how its cells read."""
from kit import write_clues

from .glyphs import MITTENS, REELS, SYMBOLS
from .picture import SIZE
from .pieces_left import DOOR_CODE
from .pieces_mid import TREE_CODE
from .room import MITTEN_ORDER, REEL_TARGET


def write_level_clues(fname, s):
    locks = {l['className']: l for l in s['locks']}
    reels = s['reels'][0]
    board = s['swaps'][0]
    clues = [
        {'puzzle': 'puzzleb1', 'solution': [d if d else 10 for d in DOOR_CODE], 'shownIn': 's3', 'where': 'wood frame 5',
         'lockIn': 's5', 'armedBy': locks['puzzleb1']['precondition'],
         'note': 'Once the match has lit the stove (use1) its four door windows glow and show 6 9 8 7, dark against the fire; '
                 'a wheel on frame n shows the digit n (frame 10 shows 0).'},
        {'puzzle': 'puzzleb2', 'solution': [SYMBOLS.index(g) + 1 for g in TREE_CODE], 'shownIn': 's25', 'where': 'startree frame 4',
         'lockIn': 's18', 'armedBy': locks['puzzleb2']['precondition'],
         'note': 'Once the star tops the tree (use5) its four big bulbs light, left to right a heart, a bell, a moon and a snowflake.'},
        {'puzzle': 'puzzleb3', 'solution': [MITTENS.index(m) + 1 for m in MITTEN_ORDER], 'shownIn': 's33',
         'where': 'the mitten line over the stove (background of s33)', 'lockIn': 'panel3_mc (clrbox frame 2)',
         'armedBy': locks['puzzleb3']['precondition'],
         'note': 'Seen in s33 (which sets ph8): four cream mittens drying on a line over the stove, knitted left to right '
                 'with red stripes, a heart, dots and a star. From the room (bg1, 1x) each is a pale speck of about 9 by 12 '
                 'pixels whose motif cannot be made out, and no other close-up sees the line.'},
        {'puzzle': reels['className'], 'solution': list(REEL_TARGET), 'shownIn': 's35',
         'where': 'the sampler on the wall (background of s35)', 'lockIn': 'panel4_mc (dragbox frame 2)',
         'armedBy': reels['precondition'],
         'note': 'Seen in s35 (which sets ph12): six symbols cross-stitched in one red thread in a row, left to right a drop, '
                 'a key, a crown, a moon, a clover and a candy cane; stop each reel on its symbol. Each symbol is about 4.5 room '
                 'units across: a red seam from the room (bg1) and about 10 pixels in the tree\'s close-up (s25), too small '
                 'to tell there; no other close-up sees it.'},
        {'puzzle': board['className'], 'solution': list(board['solution']), 'shownIn': 'panel2_mc', 'where': 'panel2_mc frame 2',
         'lockIn': 's22', 'armedBy': board['precondition'],
         'note': 'Pressing the card of item 7 (cluk, which sets ph6) opens it on the whole picture: a snowman by a red house '
                 'under the moon. Tile k must show the piece that belongs in its place, row by row.'},
    ]
    choices = {
        'cellFrames': {'puzzleb1': {str(n): f'digit {n % 10}' for n in range(1, 11)},
                       'puzzleb2': {str(n): g for n, g in enumerate(SYMBOLS, 1)},
                       'puzzleb3': {str(n): f'cream mitten knitted with {m}' for n, m in enumerate(MITTENS, 1)},
                       reels['className']: {str(n): g for n, g in enumerate(REELS[:reels['frames']], 1)},
                       board['className']: f'frame K shows piece K of the {SIZE} by {SIZE} picture'},
        'pickups': {'1': 'pillow frame 2', '2': 'pbox frame 7 (panel 1)', '3': 'ripbox frame 2', '4': 's32 (object4)',
                    '5': 'cupboard frame 2', '6': 'giftbox frame 11', '7': 'teddy frame 4', '8': 'clrcups frame 2',
                    '9': 'clrbox frame 3 (panel 3)', '10': 'parcel in s34', '11': 'soffa frame 4', '12': 'dragbox frame 3 (panel 4)'},
        'pictures': {'pic4_mc': 'balloon frame 5, the star where it lies', 'pic10_mc': 'helicoptorRoom frame 46, the torch it brought'},
    }
    write_clues(fname, 'level3', clues, choices)
