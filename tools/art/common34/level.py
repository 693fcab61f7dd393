"""A level clip of levels 3 and 4 put together: every scene on its own frame (frame 1 "bg1"),
each a stop, and above them the level-wide children in their drawing order: the blocker, the
back button (on the close-ups only), the panel blocker, the tray, the panels at rest and the
banner at rest."""
from kit import BACK_AT, I, child, hint_button_child, hint_light_child, rect


def scene_frames(s):
    """Scene label -> frame, in the level's scene order from frame 1."""
    return {sc['label']: n for n, sc in enumerate(s['scenes'], 1)}


def level_wide(art, s, n=None):
    """The level-wide children over frames 1..n (by default one frame a scene)."""
    p = art.prefix
    n = n or len(s['scenes'])
    span = [1, n]
    kids = [child(f'{p}Blocker', 0, 0, name=s['blocker'], frames=span, visible=False),
            child(f'{p}BackButton', *BACK_AT, name=s['backButton'], frames=[2, n]),
            child(f'{p}Blocker', 0, 0, name=s['panelBlocker'], frames=span, visible=False),
            child(f'{p}Strip', 0, 0, name=s['strip']['name'], frames=span)]
    rest = s['panelRest']
    for panel in s['panels']:
        kids.append(child(art.panels[panel['name']], rest[0], rest[1], name=panel['name'], frames=span))
    kids.append(hint_button_child(p, s, span))
    kids.append(child(f'{p}Banner', *s['bannerRest'], name=s['banner'], frames=span))
    kids.append(hint_light_child(p, s, span))
    return kids


def build_level_clip(art, s, wall, note, frames=None, count=None):
    """The level symbol s['className'] from art.scenes (label -> (background, placements(frame))).
    `frames` (label -> frame) and `count` place the scenes on frames of the level's own where it
    has frames that are no scene; by default the scenes fill frames 1.. in the sheet's order."""
    frames = frames or scene_frames(s)
    count = count or max(frames.values())
    kids = []
    for label, frame in sorted(frames.items(), key=lambda kv: kv[1]):
        bg, fn = art.scenes[label]
        kids.append(child(bg, 0, 0, frames=[frame, frame]))
        kids += fn(frame)
    kids += level_wide(art, s, count)
    art.sym(s['className'], [rect(I, 0, 0, 1096, 658, fill=wall)], kids, frames=count, labels=frames, stops='all',
            note=note)
