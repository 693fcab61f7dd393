"""The shell's art: every screen around the levels (loading, title, level select, the level host,
escape and score pages), their buttons, the options panel, the exit dialog and the more-games
panel. build(outdir) writes shell.art.json."""
from kit import SymbolTable, save

from .cabin import build_cabin, build_logo
from .buttons import (build_dialog_buttons, build_escape_buttons, build_host_buttons, build_panel_buttons,
                      build_select_buttons, build_title_buttons)
from .decor import build_decor
from .feel import build_feel
from .dialogs import build_exit, build_options
from .levels import build_level_buttons, build_level_strip
from .games import build_games
from .hints import build_hint_button
from .resume import build_resume_mark
from .main import build_level_host, build_main
from .score import build_escape, build_escape_motion, build_score, build_score_fields
from .select import build_select
from .wordmark import build_wordmark
from .screens import build_loading, build_title

FILES = ('shell.art.json',)


def build_art():
    art = SymbolTable()
    build_main(art)
    build_decor(art)
    build_title_buttons(art)
    build_level_buttons(art)
    build_resume_mark(art)
    build_select_buttons(art)
    build_host_buttons(art)
    build_panel_buttons(art)
    build_hint_button(art)
    build_escape_buttons(art)
    build_score_fields(art)
    build_dialog_buttons(art)
    build_cabin(art)
    build_logo(art)
    build_wordmark(art)
    build_loading(art)
    build_title(art)
    build_select(art)
    build_escape_motion(art)
    build_escape(art)
    build_score(art)
    build_options(art)
    build_exit(art)
    build_games(art)
    build_level_strip(art)
    build_level_host(art)
    build_feel(art)
    return art


def build(outdir):
    save(f'{outdir}/shell.art.json', build_art())
