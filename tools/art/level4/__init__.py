"""Level 4 art: the hall by the front door, pine green and cranberry, on Christmas Eve.

build(outdir) writes level4.art.json (the level clip `level4`, its props, items, lock, drawing,
panels and controls) and level4.clues.json (where each puzzle's answer is shown). Everything is
drawn here from plain shapes; nothing is traced or copied."""
from kit import LevelArt, prefixed, save, sheet

from common34 import build_banner, build_hud, build_level_clip

from .clues import write_level_clues
from .items import build_items
from .layout import FRAME_COUNT, FRAMES, WALL
from .panels import build_panels
from .props import build_props
from .puzzles import build_puzzles
from .scenes import build_scenes

FILES = ('level4.art.json', 'level4.clues.json')


class Level4Art(LevelArt):
    """Level 4's symbols. The sack (item 10) is a prop of its own, so its symbol is the prop's."""

    def item(self, n):
        return 'sack' if n == 10 else super().item(n)


def build_art():
    s = sheet('level4')
    missing = set(FRAMES) ^ {sc['label'] for sc in s['scenes']}
    if missing:
        raise SystemExit(f"art: level4: the scenes of the code and of the art differ: {', '.join(sorted(missing))}")
    art = Level4Art('l4')
    art.trace_path = s['traces'][0]['path']
    build_items(art)
    build_hud(art, 'l4', s['strip']['items'], wood='#7a4a2a', wood_dark='#54321a', wood_light='#a06a3e')
    build_banner(art, 'l4', s['number'], sky='#1e4a36')
    home = build_puzzles(art, s)
    build_props(art, home)
    build_panels(art, home)
    build_scenes(art)
    build_level_clip(art, s, WALL, 'Level 4, the hall by the front door. Frame 1 is the main view "bg1"; frames 8 and 11 are no '
                     'scene (nothing leads there); every frame stops.', frames=FRAMES, count=FRAME_COUNT)
    return art, s


def build(outdir):
    art, s = build_art()
    save(f'{outdir}/level4.art.json', prefixed(art.syms, s))
    write_level_clues(f'{outdir}/level4.clues.json', s)
