"""A level clip of levels 3 and 4 put together: every scene on its own frame (frame 1 "bg1"),
each a stop, and above them the level-wide children in their drawing order: the blocker, the
back button (on the close-ups only), the panel blocker, the tray, the panels at rest and the
banner at rest."""
from kit import I, child, rect

from .hud import BACK_AT


def scene_frames(s):
    """Scene label -> frame, in the level's scene order from frame 1."""
    return {sc['label']: n for n, sc in enumerate(s['scenes'], 1)}


def level_wide(art, s):
    p = art.prefix
    n = len(s['scenes'])
    span = [1, n]
    kids = [child(f'{p}Blocker', 0, 0, name=s['blocker'], frames=span, visible=False),
            child(f'{p}BackButton', *BACK_AT, name=s['backButton'], frames=[2, n]),
            child(f'{p}Blocker', 0, 0, name=s['panelBlocker'], frames=span, visible=False),
            child(f'{p}Strip', 0, 0, name=s['strip']['name'], frames=span)]
    rest = s['panelRest']
    for panel in s['panels']:
        kids.append(child(art.panels[panel['name']], rest[0], rest[1], name=panel['name'], frames=span))
    kids.append(child(f'{p}Banner', *s['bannerRest'], name=s['banner'], frames=span))
    return kids


def build_level_clip(art, s, wall, note):
    """The level symbol s['className'] from art.scenes (label -> (background, placements(frame)))."""
    frames = scene_frames(s)
    kids = []
    for label, frame in sorted(frames.items(), key=lambda kv: kv[1]):
        bg, fn = art.scenes[label]
        kids.append(child(bg, 0, 0, frames=[frame, frame]))
        kids += fn(frame)
    kids += level_wide(art, s)
    art.sym(s['className'], [rect(I, 0, 0, 1096, 658, fill=wall)], kids, frames=len(frames), labels=frames, stops='all',
            note=note)


def prefixed_all(syms, s):
    """As the kit's prefixed(), keeping the names of every puzzle class the level places
    (locks, grids, reels and boards): each symbol of the level carries its prefix but for the
    classes the code names."""
    pre = s['symbolPrefix']
    keep = {s['className']} | {x['className'] for k in ('locks', 'grids', 'reels', 'swaps') for x in s.get(k, [])}
    short = pre.rstrip('_')
    rename = {n: pre + n for n in syms if not n.startswith(short) and n not in keep}
    out = {}
    for n, d in syms.items():
        for c in d.get('children', []):
            c['symbol'] = rename.get(c['symbol'], c['symbol'])
        out[rename.get(n, n)] = d
    missing = [p['symbol'] for p in s['props'] if p['symbol'] not in out]
    if missing:
        raise SystemExit(f"art: {s['className']}: no symbol for the props {', '.join(missing)}")
    return out
