"""The level clip `level2`: frame 1 the workshop, frames 2-25 the close-ups (frame 7 a view of
the window that nothing leads to), the controls and panels on all of them."""
from kit import *

from .layout import WALL
from .panels import PANELS
from .scenes import build_scene_pieces, own_clips, scene_background, seen

UNUSED_FRAME = 7


def scene_frames():
    """The code's scenes in order on frames 1-6 and 8-25."""
    labels = [sc['label'] for sc in sheet('level2')['scenes']]
    frames = {}
    f = 1
    for label in labels:
        if f == UNUSED_FRAME:
            f += 1
        frames[label] = f
        f += 1
    return frames


def level_wide(art, span):
    s = sheet('level2')
    rest = s['panelRest']
    kids = [child('l2Blocker', 0, 0, name=s['blocker'], frames=span, visible=False),
            child('l2Blocker', 0, 0, name=s['panelBlocker'], frames=span, visible=False),
            child('l2Strip', 0, 0, name=s['strip']['name'], frames=span),
            child('l2BackButton', *BACK_AT, name=s['backButton'], frames=span, visible=False)]
    for p in s['panels']:
        assert p['name'] in PANELS, p['name']
        kids.append(child(p['name'], rest[0], rest[1], name=p['name'], frames=span, visible=False))
    kids.append(hint_button_child('l2', s, span))
    kids.append(child('l2Banner', *s['bannerRest'], name=s['banner'], frames=span))
    kids.append(hint_light_child('l2', s, span))
    return kids


def build_level(art):
    build_scene_pieces(art)
    frames = scene_frames()
    total = max(frames.values())
    kids = []
    for label, f in sorted(list(frames.items()) + [('zoom7', UNUSED_FRAME)], key=lambda kv: kv[1]):
        kids.append(child(scene_background(art, label), 0, 0, frames=[f, f]))
        kids += seen(label, f)
        kids += own_clips(art, label, f)
    kids += level_wide(art, [1, total])
    art.sym('level2', [rect(I, 0, 0, 1096, 658, fill=WALL)], kids, frames=total, labels=frames, stops='all',
            note='Level 2, the toy workshop. Frame 1 "bg1"; frames 2-25 the close-ups, frame 7 unused.')
