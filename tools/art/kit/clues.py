"""The clue table of a level: where each lock's answer is shown, and the room's fixed choices."""
import json


def write_clues(fname, level, clues, choices):
    doc = {'level': level, 'clues': clues, 'choices': choices}
    with open(fname, 'w') as f:
        json.dump(doc, f, indent=2)
        f.write('\n')
