"""What the art of levels 3 and 4 shares: the controls of every scene (tray, buttons, panel frame,
banner), a picture cut into tiles, the views of a room (close-ups that show every piece they
meet in its state) and the level clip put together from its scenes. A level module says
`from common34 import *` beside `from kit import *`."""
from .cut import cut_tiles, draw_polys, draw_scrambled, poly_circle, poly_ellipse, poly_rrect  # noqa: F401
from .hud import CLOSE_AT, build_banner, build_hud, close_button, disc, panel_frame  # noqa: F401
from .level import build_level_clip, level_wide, scene_frames  # noqa: F401
from .views import Piece, RoomViews  # noqa: F401
