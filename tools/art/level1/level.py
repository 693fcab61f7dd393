"""The level clip `level1`: every scene on its own frame, the controls on all of them."""
from kit import *

from .layout import WALL



def scene_frames():
    """The scene labels and their frames: the code's scenes in order from frame 2 ("s1"; frame 1
    shows it too and passes on), ... "ss27", "s28"."""
    return {sc['label']: n for n, sc in enumerate(sheet('level1')['scenes'], 2)}


def level_wide(art):
    s = sheet('level1')
    span = [1, len(s['scenes']) + 1]
    first, second = s['mainViews']
    kids = [child('l1Blocker', 0, 0, name=s['blocker'], frames=span, visible=False),
            child('l1Strip', 0, 0, name=s['strip']['name'], frames=span),
            child('l1BackButton', *BACK_AT, name=s['backButton'], frames=span, visible=False),
            child('l1TurnRight', 1040, 300, name=first['button'], frames=span),
            child('l1TurnLeft', 56, 300, name=second['button'], frames=span, visible=False)]
    rest = s['panelRest']
    for p in s['panels']:
        kids.append(child(art.panels[p['name']], rest[0], rest[1], name=p['name'], frames=span))
    kids.append(hint_button_child('l1', s, span))
    kids.append(child('l1Banner', *s['bannerRest'], name=s['banner'], frames=span))
    kids.append(hint_light_child('l1', s, span))
    return kids


def build_level(art):
    SCENE_FRAMES = scene_frames()
    labels = dict(SCENE_FRAMES)
    kids = []
    for label, frame in sorted(SCENE_FRAMES.items(), key=lambda kv: kv[1]):
        if label not in art.scenes:
            continue
        bg, fn = art.scenes[label]
        span = [1, 2] if label == 's1' else [frame, frame]
        kids.append(child(bg, 0, 0, frames=span))
        if label == 's1':
            kids.append(child('l1BgS1Rest', 0, 0, frames=[1, 1]))
        kids += fn(frame)
    kids += level_wide(art)
    art.sym('level1', [rect(I, 0, 0, 1096, 658, fill=WALL)], kids, frames=len(SCENE_FRAMES) + 1, labels=labels,
            note='Level 1, the teal living room. Frame 1 passes on to "s1"; frames 2-29 are the scenes.')
