"""Level 3 art: the plum playroom under the roof.

build(outdir) writes level3.art.json (the level clip `level3`, its props, items, locks, reels,
board, panels and controls) and level3.clues.json (where each puzzle's answer is shown).
Everything is drawn here from plain shapes; nothing is traced or copied."""
from kit import LevelArt, prefixed, save, sheet

from common34 import build_banner, build_hud, build_level_clip

from .clues import write_level_clues
from .items import build_items
from .layout import WALL
from .panels import build_panels
from .picture import draw_picture
from .props import build_props
from .puzzles import build_puzzles
from .scenes import build_scenes

FILES = ('level3.art.json', 'level3.clues.json')


def build_art():
    s = sheet('level3')
    art = LevelArt('l3')
    build_items(art, lambda t, f: draw_picture(t, frames=f))
    build_hud(art, 'l3', s['strip']['items'])
    build_banner(art, 'l3', s['number'])
    build_puzzles(art, s)
    build_props(art)
    build_panels(art)
    build_scenes(art)
    build_level_clip(art, s, WALL, 'Level 3, the plum playroom. Frame 1 is the main view "bg1"; every frame is a scene and stops.')
    return art, s


def build(outdir):
    art, s = build_art()
    save(f'{outdir}/level3.art.json', prefixed(art.syms, s))
    write_level_clues(f'{outdir}/level3.clues.json', s)
