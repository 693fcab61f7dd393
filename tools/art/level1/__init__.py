"""Level 1 art: the teal living room.

build(outdir) writes level1.art.json (the level clip `level1`, its props, items, locks, panels and
HUD) and level1.clues.json (where each lock's answer is shown, and the room's fixed choices).
Everything is drawn here from plain shapes; nothing is traced or copied."""
from kit import I, LevelArt, prefixed, rect, save, sheet

from .balloon import build_balloon
from .closeups_a import build_closeups_a
from .closeups_b import build_closeups_b
from .clues import write_level_clues
from .farlocks import build_far_locks
from .hud import build_hud
from .items import build_items
from .level import build_level
from .locks import build_locks
from .panels import build_panels
from .pieces import check_pictures
from .preview import write_preview
from .view_s1 import build_s1
from .view_s2 import build_s2

FILES = ('level1.art.json', 'level1.clues.json')


def build_art(hits=False):
    """Level 1's symbols; with hits, the hot spots show in magenta."""
    art = LevelArt('l1')
    art.twins = {}          # close-up label -> the pieces it sees, placed as clips (pieces.py)
    build_items(art)
    build_hud(art)
    build_balloon(art)
    build_locks(art)
    build_far_locks(art)
    build_s1(art)
    build_s2(art)
    build_closeups_a(art)
    build_closeups_b(art)
    build_panels(art)
    build_level(art)
    if hits:
        art['l1HotSpot']['shapes'] = [rect(I, 0, 0, 100, 100, fill='#ff00ff', opacity=0.35, stroke='#ff00ff', width=3)]
    return art


def build(outdir, preview=None, hits=False):
    """Writes level 1's files into outdir, and with preview its preview file into that folder."""
    art = build_art(hits)
    check_pictures(art, sheet('level1'))
    save(f'{outdir}/level1.art.json', prefixed(art.syms, sheet('level1')))
    write_level_clues(f'{outdir}/level1.clues.json')
    if preview:
        write_preview(art, f'{preview}/level1Preview.art.json')
