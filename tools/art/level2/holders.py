"""The items lying about the workshop, each in a holder: a clip at the item's place whose one child
is the item's pickup, drawn at the zoom of the close-up that offers it."""
from kit import *

from .items import item_name
from .layout import *
from .room import jar_front

# item -> (where it lies, its size across in room units, turned by, the close-up that offers it)
# items resting on a surface cast a shadow there: the shadow's drop below the item and its half width
SHADOW = {3: (10, 11), 6: (11, 11), 18: (6, 12), 19: (6, 12)}
LYING = {1: (STICK, 46, -52, 'zoom1'), 3: (STAR, 22, -14, 'zoom4'), 4: (ANGEL, 21, 8, 'zoom5'),
         5: ((778, 300), 19, 0, 'zoom6'), 6: ((748, 489), 24, -10, 'zoom2'), 7: ((452, 256), 24, 4, 'zoom8'),
         18: ((788, 216), 26, -90, 'zoom22'), 19: ((458, 494), 26, -80, 'zoom29')}


def zoom_of(scene):
    return CLOSEUPS[scene][1]


def build_holders(art):
    for n, (at, size, rot, scene) in LYING.items():
        z = zoom_of(scene)
        pickup = f'thingss{n}' if n >= 16 else f'thing{n}'
        symbol = item_name(16) if n >= 16 else item_name(n)
        kids = [child(symbol, 0, 0, name=pickup, scale=size * z / 70, rot=rot)]
        if n == 7:  # the cane stands in the jar, behind its glass
            art.sym('l2JarGlass', jar_front(T(-at[0] * z, -at[1] * z, z, z ** 0.3)), note='The glass of the jar on the sill.')
            kids.append(child('l2JarGlass', 0, 0))
        shade = []
        if n in SHADOW:
            dy, rx = SHADOW[n]
            shade = soft_contact(T(0, 0, z), 0, dy, rx, rx * 0.22)
        art.sym(f'hold{n}', shade, kids,
                note=f'Holds the pickup of item {n}' + (' (a battery)' if n >= 16 else '') + f', offered in "{scene}".')
