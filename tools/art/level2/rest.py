"""Things resting in or on other things: an item offered inside a box, a drum, a present or a
robot's chest lies there with its own contact shadow, in one clip, so that taking it takes the
shadow too and leaves the container as it was."""
from kit import *

from .items import item_name


def resting(art, name, n, scale, rot=0, shadow=None, symbol=None):
    """The symbol `name`: item n (or `symbol`) at `scale`, turned by `rot`, over its shadow.
    shadow is (drop below the item's middle, half width), in the units it is placed in; the
    shadow lies flat, a fifth as deep as it is wide."""
    shade = []
    if shadow:
        dy, rx = shadow
        shade = soft_contact(I, 0, dy, rx, rx * 0.22, strength=0.6)
    if name not in art:
        art.sym(name, shade, [child(symbol or item_name(n), 0, 0, scale=scale, rot=rot)],
                note=f'Item {n} resting where it is offered, with its shadow.')
    return name
