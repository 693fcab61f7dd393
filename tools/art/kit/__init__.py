"""The drawing kit every art generator shares: palette, transforms, shape builders, geometry,
symbols and their placements, room pieces, light, lit bodies and material (kit/light.py,
kit/bodies.py, kit/material.py), close-ups, the controls every level draws (kit/hud.py, kit/hints.py),
previews and the file writers.

A generator module says `from kit import *` and draws with these names."""
from .palette import *                                                  # noqa: F401,F403
from .numbers import P, r2                                              # noqa: F401
from .transform import I, T, TZ, ZoomT, tpath, zoom_view, zoomT         # noqa: F401
from .shapes import (bulge, ell, hitbox, outlined, path, poly, rawpath,  # noqa: F401
                     rect, rrect, shadow, text)
from .geometry import (arc_c, arc_d, circle_d, flake_d, heart_d, leaf_d,  # noqa: F401
                       pt_on, ring_d, star_pts)
from .symbols import LevelArt, SymbolTable, child, fr, frames_of, held, place  # noqa: F401
from .decor import garland, holly_sprig                                 # noqa: F401
from .room import (bare_room, baseboard, crown_molding, floor_planks, night_view, oval_rug,  # noqa: F401
                   picture_frame, wallpaper)
from .closeup import (clip_rects, clip_to_stage, closeup_bg, cull, meets, shape_box, view_box,  # noqa: F401
                      vignette, vignette_edges, zoom_background)
from .outdoors import drift, scatter, sky                               # noqa: F401
from .twins import ghost, rest_layer                                    # noqa: F401
from .light import (cast_light, contact, fade, glow, glow_disc, glow_pool, hlin, hshade, lin,  # noqa: F401
                    light_rect, rad, shade_rect, soft_contact, soft_ellipse, soft_shadow, tint, two_tone,
                    vlin, vshade)
from .bodies import ball, body, highlight, round_body                   # noqa: F401
from .rim import light_rim                                              # noqa: F401
from .material import (candle_flame, fabric_folds, fire, flame, flame_d, floor_grain,  # noqa: F401
                       fold_fill, sheen, wallpaper_motif, wood_grain)
from .hud import (BACK_AT, NEXT_X, PREV_X, SLOT_X, SLOT_Y, back_arrow, banner_door, banner_frame,  # noqa: F401
                  banner_rays, banner_snow, banner_time, build_hot_spot, build_paging, button_disc, close_button_shapes,
                  paging_arrow, slot_x, strip_children)
from .hints import HINT_AT, build_hints, hint_button_child, hint_light_child  # noqa: F401
from .icons import clock_icon, cup_icon                                 # noqa: F401
from .preview import Preview                                            # noqa: F401
from .clues import write_clues                                          # noqa: F401
from .save import save                                                  # noqa: F401
from .sheet import default_program, prefixed, sheet, use_sheet           # noqa: F401

import types as _types
__all__ = [_n for _n, _v in list(globals().items()) if not _n.startswith('_') and not isinstance(_v, _types.ModuleType)]
