"""Level 2 art: the toy workshop, wine-red damask over oak, lit by a lamp over the bench.

build(outdir) writes level2.art.json (the level clip `level2`, its props, items, holders, locks,
memory match, needle dial, panels and HUD) and level2.clues.json (where each puzzle's answer is
shown, and the room's fixed choices). Everything is drawn here from plain shapes."""
from kit import LevelArt, prefixed, save, sheet

from .cards import build_cards
from .clues import write_level_clues
from .holders import build_holders
from .hud import build_hud
from .items import build_items
from .level import build_level
from .panels import build_panels
from .props_floor import build_floor_props
from .props_tall import build_tall_props

FILES = ('level2.art.json', 'level2.clues.json')


def build_art():
    art = LevelArt('l2')
    build_hud(art)
    build_cards(art)
    build_items(art)
    build_holders(art)
    build_floor_props(art)
    build_tall_props(art)
    build_panels(art)
    build_level(art)
    return art


def build(outdir):
    art = build_art()
    save(f'{outdir}/level2.art.json', prefixed(art.syms, sheet('level2')))
    write_level_clues(f'{outdir}/level2.clues.json')
