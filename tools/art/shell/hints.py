"""The options panel's hint button: the lit bulb of the levels' hint button (kit/hints.py) on the
shell's own disc, set under the walkthrough button, both being the ways to help."""
from kit import *
from kit.hints import bulb

from .buttons import disc, touch

HINT_R = 38
HINT_AT = (72, 118)                 # in the options panel, under the walkthrough button


def build_hint_button(art):
    art.sym('shellHintButton', disc(HINT_R, GOLDD, GOLD) + bulb() + [touch(HINT_R)],
            note='Closes the options and shows the next hint in the level.')
