"""Level 2's clue table: where each puzzle's answer is shown and what arms it, and the room's
fixed choices."""
from kit import sheet, write_clues

from .cards import FACES
from .dial import ZONE_GEM, ZONE_SLOT
from .items_b import GEMS
from .panels import JOY2_CODE, JOY3_CODE
from .props_floor import SPOT_ITEM
from .props_tall import SYMBOLS


def write_level_clues(fname):
    s = sheet('level2')
    locks = {l['className']: l for l in s['locks']}
    dial = s['dials'][0]
    clues = [
        {'puzzle': 'joy2', 'solution': list(JOY2_CODE), 'shownIn': 'panel11', 'armedBy': locks['joy2']['precondition'],
         'where': "item 11's card, in its panel", 'lockIn': 'zoom14',
         'note': 'The card shows five numbers in dark boxes, as the wheels of the toy box show them: a wheel on frame n shows n. '
                 'It is only ever seen while item 11 is in hand, which is what the lock needs.'},
        {'puzzle': 'joy3', 'solution': list(JOY3_CODE), 'shownIn': 'panel15', 'armedBy': locks['joy3']['precondition'],
         'where': 'obj15 frame 2 (the folded star, unfolded)', 'lockIn': 'zoom20',
         'note': 'Unfolding the star (which arms the lock) shows four tiles in a row: ' +
                 ', '.join(f'{SYMBOLS[f]} (frame {f})' for f in JOY3_CODE) + '.'},
        {'puzzle': 'joy4', 'solution': [z for step in dial['order'] for z in step], 'shownIn': 'panel22', 'armedBy': dial['gate'],
         'where': 'the group panel of the five gems', 'lockIn': 'zoom26',
         'note': 'Opening the group panel (which arms the dial) shows a little clock face with the five gems set in the sockets '
                 'where the dial has them, numbered 1 to 5 in order, a dotted line from each to the next and the hand on the first; '
                 'the dial\'s zones hit1..hit5 carry those gems\' shapes (the third and fourth may be swapped).',
         'zoneGems': {str(k): GEMS[n][0] for k, n in ZONE_GEM.items()}},
    ]
    choices = {
        'noClue': {'joy1': 'the memory match shows its own cards; nothing to remember but what the player turns'},
        'treeSpots': {f's{k}': f'item {n} (hitstobj{k + 1}); the spot shows a faint outline of it' for k, n in enumerate(SPOT_ITEM, 1)},
        'cardFaces': {str(k): v for k, v in FACES.items()},
        'joy3Tiles': {str(k): v for k, v in SYMBOLS.items()},
        'dialSlots': {f'hit{z}': f'socket {slot} clockwise from the top' for z, slot in sorted(ZONE_SLOT.items())},
        'scenes': 'frame 1 "bg1", the workshop; frames 2-6 and 8-25 the close-ups in the code\'s order; frame 7 a view of the window '
                  'that nothing reaches',
        'twins': 'every prop and item holder is itself in its own close-up and a picture (a display twin) in the room and in any '
                 'close-up that sees it',
    }
    write_clues(fname, 'level2', clues, choices)
