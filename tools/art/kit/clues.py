"""The clue table of a level: where each lock's answer is shown, and the room's fixed choices.

Each clue says where it is shown (`shownIn`, the scene or panel that arms its puzzle) and every
view where it can be read (`legibleIn`: scenes, or panels by name, whatever the room's state).
A clue read nowhere but where it is shown need not list its views: `legibleIn` is then that one
view. A view listed must arm the puzzle as it is seen, or show the clue only once the puzzle is
armed (a look of a piece, "wood frame 5"); the tests hold every view listed to that.
"""
import json


def write_clues(fname, level, clues, choices):
    for c in clues:
        views = c.setdefault('legibleIn', [c['shownIn']])
        if c['shownIn'] not in views:
            raise ValueError(f"{level}: the clue of {c['puzzle']} is not legible where it is shown ({c['shownIn']})")
    doc = {'level': level, 'clues': clues, 'choices': choices}
    with open(fname, 'w') as f:
        json.dump(doc, f, indent=2)
        f.write('\n')
