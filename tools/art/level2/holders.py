"""The items lying about the workshop, each in a holder: a clip at the item's place whose child is
the item's pickup, drawn at the zoom of the close-up that offers it. A pickup is the item lying
there with its own shadow and the lamplight it catches, so that taking it leaves nothing behind;
what it lies in (the boot's cuff, the bowl's rim, the jar's glass) is drawn again over it."""
from kit import *

from .items import item_name
from .layout import *
from .light import glint
from .room import boot_front, bowl_front, jar_front

# item -> (where it lies, its size across in room units, turned by, the close-up that offers it)
LYING = {1: (STICK, 46, -52, 'zoom1'), 3: ((232, 357), 40, -14, 'zoom4'), 4: (ANGEL, 40, 8, 'zoom5'),
         5: ((778, 295), 36, 0, 'zoom6'), 6: ((748, 480), 40, -10, 'zoom2'), 7: ((452, 252), 40, 4, 'zoom8'),
         18: ((788, 207), 46, -90, 'zoom22'), 19: ((458, 491), 46, -90, 'zoom29')}
# items resting on a surface cast a shadow there: its drop below the item's middle and its half width
SHADOW = {3: (18, 16), 5: (16, 14), 6: (20, 18), 18: (11, 22), 19: (11, 22)}
# what an item lies in, drawn over it
FRONT = {4: ('l2BootCuff', boot_front), 5: ('l2BowlRim', bowl_front), 7: ('l2JarGlass', jar_front)}


def zoom_of(scene):
    return CLOSEUPS[scene][1]


def build_holders(art):
    for n, (at, size, rot, scene) in LYING.items():
        z = zoom_of(scene)
        pickup = f'thingss{n}' if n >= 16 else f'thing{n}'
        symbol = item_name(16) if n >= 16 else item_name(n)
        shade = []
        if n in SHADOW:
            dy, rx = SHADOW[n]
            shade = soft_contact(T(0, 0, z), 0, dy, rx, rx * 0.24, strength=0.55)
        art.sym(f'l2Lying{n}', glint(T(0, 0, z), 0, 0, size * 0.7, 0.3) + shade,
                [child(symbol, 0, 0, scale=size * z / 70, rot=rot)],
                note=f'Item {n} as it lies in the room: its shadow, the light it catches, the item.')
        kids = [child(f'l2Lying{n}', 0, 0, name=pickup)]
        if n in FRONT:
            name, draw = FRONT[n]
            art.sym(name, draw(T(-at[0] * z, -at[1] * z, z, z ** 0.3)), note=f'What item {n} lies in, drawn over it.')
            kids.append(child(name, 0, 0))
        art.sym(f'hold{n}', [], kids,
                note=f'Holds the pickup of item {n}' + (' (a battery)' if n >= 16 else '') + f', offered in "{scene}".')
