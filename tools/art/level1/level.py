"""The level clip `level1`: every scene on its own frame, the controls on all of them."""
from kit import *

from .layout import WALL

# the scene labels and their frames: "s1" on frame 2 (frame 1 shows it too), ... "ss27", "s28"
SCENE_FRAMES = {('s%d' % (n - 1)): n for n in range(2, 28)}
SCENE_FRAMES['ss27'] = 28
SCENE_FRAMES['s28'] = 29


def level_wide(art):
    span = [1, 29]
    kids = [child('l1Blocker', 0, 0, name='stop_mc', frames=span, visible=False),
            child('l1Strip', 0, 0, name='invantory', frames=span),
            child('l1BackButton', 60, 558, name='back_btn', frames=span, visible=False),
            child('l1TurnRight', 1040, 300, name='next_btn', frames=span),
            child('l1TurnLeft', 56, 300, name='prev_btn', frames=span, visible=False)]
    for name in art.panels:
        kids.append(child(art.panels[name], 543, 1214.7, name=name, frames=span))
    kids.append(child('l1Banner', 556, -330, name='levelCompleted1', frames=span))
    return kids


def build_level(art):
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
    art.sym('level1', [rect(I, 0, 0, 1096, 658, fill=WALL)], kids, frames=29, labels=labels,
            note='Level 1, the teal living room. Frame 1 passes on to "s1"; frames 2-29 are the scenes.')
