"""Things resting in or on other things: an item offered inside a box, a drum, a present or a
robot's chest lies there with its own contact shadow, in one clip (the art kit's rest_symbol), so
that taking it takes the shadow too and leaves the container as it was."""
from kit import *
from kit.opened import rest_symbol
from kit.opened import resting as contact_under

from .items import item_name


def resting(art, name, n, scale, rot=0, shadow=None, symbol=None):
    """The symbol `name`: item n (or `symbol`) at `scale`, turned by `rot`, over its contact shadow.
    shadow is (drop below the item's middle, half width), in the units it is placed in."""
    shade = contact_under(I, 0, shadow[0], shadow[1], alpha=0.5) if shadow else []
    return rest_symbol(art, name, symbol or item_name(n), shade, scale=scale, rot=rot or None,
                       note=f'Item {n} resting where it is offered, with its shadow: both go when it is taken.')
