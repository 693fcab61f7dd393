"""Every scene of level 2 put together: its background (the workshop seen through the scene's
zoom), every prop and item holder it sees (itself where the scene is its own, a twin elsewhere),
and the scene's own links, targets, locks and hit zones."""
from kit import *

from .holders import LYING
from .layout import *
from .props_floor import PRESENT_AT, ZS as ZS_FLOOR, present_contents, present_shapes, tree_body
from .props_tall import SLOT, ZS as ZS_TALL
from .room import room_shapes

ZS = dict(ZS_FLOOR, **ZS_TALL)
# instance, anchor, room box, own scene; back to front
PROPS = [('door1', DOOR, (30, 96, 170, 500)), ('ripp', CLOCK, (490, 84, 592, 500)), ('green', ROBOT, (336, 250, 434, 432)),
         ('box', BOX, (616, 230, 708, 330)), ('drum', DRUM, (618, 370, 712, 502)), ('tree', TREE, (840, 140, 1026, 530)),
         ('gbox', SHELF, (1016, 80, 1088, 156)), ('ggg', MACHINE, (1010, 310, 1096, 552))]


def holder_box(n):
    (x, y), size, _, _ = LYING[n]
    return (x - size, y - size, x + size, y + size)


def view_rect(scene):
    if scene == 'bg1':
        return (0, 0, 1096, 658), 1, I
    (fx, fy), z = CLOSEUPS[scene]
    return view_box(fx, fy, z), z, zoom_view(fx, fy, z)


# what a scene leaves out because a clip of its own stands for it
REPLACED = {'zoom10': {'tree'}, 'zoom11': {'tree'}}


def seen(scene, f):
    """The props and holders a scene sees, placed at its zoom."""
    box, z, t = view_rect(scene)
    out = []
    for name, anchor, pbox in PROPS:
        if name in REPLACED.get(scene, ()) or not meets(box, pbox):
            continue
        out.append(child(name, *t.p(*anchor), name=name, frames=[f, f], scale=z / ZS[name]))
    for n, ((x, y), size, rot, own) in LYING.items():
        if meets(box, holder_box(n)):
            out.append(child(f'hold{n}', *t.p(x, y), name=f'hold{n}', frames=[f, f], scale=z / CLOSEUPS[own][1]))
    return out


def hot(t, x, y, w, h, name, f, stage=False):
    """An invisible hot spot over the room box (x, y, w, h), or over a stage box with stage=True."""
    if not stage:
        x, y = t.p(x, y)
        w, h = w * t.k, h * t.k
    return child('l2HotSpot', x, y, name=name, frames=[f, f], sx=w / 100, sy=h / 100)


def centred(t, x, y, w, h, name, f):
    """A hot spot of w by h stage pixels centred over room point (x, y)."""
    X, Y = t.p(x, y)
    return child('l2HotSpot', X - w / 2, Y - h / 2, name=name, frames=[f, f], sx=w / 100, sy=h / 100)


def own_clips(art, scene, f):
    """What a scene holds besides what it sees: its links, targets, locks and pieces."""
    _, z, t = view_rect(scene)
    fs = [f, f]
    if scene == 'bg1':
        return [child('l2HotSpot', x, y, name=f'hit{n}', frames=fs, sx=w / 100, sy=h / 100) for n, (x, y, w, h) in sorted(HITS.items())]
    if scene == 'zoom2':
        return [centred(t, DRUM[0], DRUM[1] - 80, 200, 110, 'hitstobj1', f)]
    if scene == 'zoom9':
        return [hot(t, 862, 158, 126, 262, 'ccc1', f)]
    if scene == 'zoom10':
        return [child('treeclose', *t.p(*TREE), name='tree', frames=fs, scale=z / ZS['treeclose'])]
    if scene == 'zoom11':
        zt = ZS['tree']
        tp = TZ(zt).sub(*PRESENT_AT)
        out = [child('l2PresentOpen', *t.p(*TREE), frames=fs, scale=z / zt)]
        ox, oy = t.p(*TREE)
        for sym, (x, y), name in present_contents(art, tp, zt):
            out.append(child(sym, ox + x * z / zt, oy + y * z / zt, name=name, frames=fs, scale=z / zt))
        px, py = tp.p(0, 0)
        out.append(child('l2PresentRim', ox + px * z / zt, oy + py * z / zt, frames=fs, scale=z / zt))
        return out
    if scene == 'zoom13':
        return [centred(t, BOX[0], BOX[1] - 23, 250, 100, 'ccc2', f)]
    if scene == 'zoom14':
        return [child('joy2', *t.p(BOX[0], BOX[1] - 23), name='joy2', frames=fs, scale=z / 7)]
    sx, sy = MACHINE[0] + SLOT[0], MACHINE[1] + SLOT[1]
    if scene == 'zoom15':
        return [child('pink', *t.p(sx, sy), name='pink', frames=fs, scale=z / ZS['pink']), centred(t, sx, sy, 150, 150, 'hitstobj8', f)]
    if scene == 'zoom16':
        return [centred(t, sx, sy, 90, 90, 'ccc3', f)]
    if scene == 'zoom19':
        return [centred(t, SHELF[0], SHELF[1] - 22, 220, 90, 'ccc4', f)]
    if scene == 'zoom20':
        return [child('joy3', *t.p(SHELF[0], SHELF[1] - 22), name='joy3', frames=fs, scale=z / 8)]
    if scene == 'zoom23':
        return [centred(t, ROBOT[0], ROBOT[1] - 21, 200, 70, 'ccc5', f)]
    if scene == 'zoom24':
        out = [child('l2HatchOpen', *t.p(ROBOT[0], ROBOT[1] - 21), frames=fs, scale=z / 6.5)]
        for k in range(1, 5):
            x = ROBOT[0] - 25.5 + 17 * (k - 1)
            out.append(child('l2BatterySlot', *t.p(x, ROBOT[1] - 21), name=f's{k}', frames=fs, scale=z / 6.5))
            out.append(centred(t, x, ROBOT[1] - 21, 96, 128, f'hitstobj{k + 8}', f))
        return out
    if scene == 'zoom25':
        return [centred(t, *FACE, 150, 150, 'ccc6', f)]
    if scene == 'zoom26':
        return [child('clock', *t.p(*FACE), name='clock', frames=fs, scale=z / ZS['clock']), centred(t, *FACE, 120, 120, 'hitstobj13', f)]
    if scene == 'zoom27':
        return [centred(t, *LOCK, 90, 120, 'www', f)]
    if scene == 'zoom28':
        return [child('door', *t.p(*LOCK), name='door', frames=fs, scale=z / ZS['door']), centred(t, LOCK[0], LOCK[1] - 2, 130, 170, 'hitstobj14', f)]
    return []


def build_scene_pieces(art):
    """The pieces that only one close-up draws."""
    z = ZS['tree']
    t = TZ(z)
    art.sym('l2PresentOpen', tree_body(t, lit=True) + present_shapes(t.sub(*PRESENT_AT), 2),
            note='The tree\'s foot and its present open, as the present\'s close-up shows them.')
    k = 6.5
    art.sym('l2HatchOpen', [rrect(I, -36 * k, -13 * k, 72 * k, 26 * k, 4 * k, fill='#10261a', stroke=OUT, width=3)],
            note="The robot's battery places, its cover off.")

    def slot(s):
        out = [rrect(I, -6.5 * k, -9 * k, 13 * k, 18 * k, 2 * k, fill='#0f2418', stroke='#5f8f70', width=2.5),
               path(I, f'M 0 {-6 * k} L 0 {-4 * k} M {-1 * k} {-5 * k} L {1 * k} {-5 * k}', stroke='#5f8f70', width=2)]
        if s == 2:
            out += [rrect(I, -5.5 * k, -7.5 * k, 11 * k, 15 * k, 2 * k, fill='#2e9e4f', stroke=OUT, width=2.5),
                    rect(I, -2 * k, -8.6 * k, 4 * k, 1.4 * k, fill=SILVER, stroke=OUT, width=1.5),
                    rect(I, -5.5 * k, 3 * k, 11 * k, 4 * k, fill=OUT, opacity=0.35)]
        return out
    art.states('l2BatterySlot', 2, lambda tt, s: slot(s), I, note="A battery place of the robot: 1 empty, 2 a battery in.")


def scene_background(art, scene):
    name = f'l2Bg_{scene}'
    if scene == 'bg1':
        art.sym(name, room_shapes(I), note='The workshop, all of it.')
        return name
    (fx, fy), z = CLOSEUPS[scene]
    zoom_background(art, name, room_shapes, fx, fy, z)
    return name
