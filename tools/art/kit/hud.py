"""What the controls of every level have in common: where the tray's slots and paging arrows sit,
a button's round face, the arrows and the cross drawn on the buttons, the tray's children, an
invisible touch area, and the parts of the level-complete banner (its frame, the light pouring
out of its door, the door, the snow and holly round it). Each level draws its own colours with
them; `p` is a level's symbol prefix ('l2')."""
from .decor import holly_sprig
from .geometry import flake_d, pt_on
from .numbers import P
from .palette import BERRY, BLACK, GOLD, GOLDL, ICE, NAVY, OUT, SNOW, WHITE
from .shapes import ell, path, poly, rect, rrect, text
from .symbols import child
from .transform import I, T

SLOT_X = [380 + 86 * i for i in range(5)]
SLOT_Y = 560
PREV_X, NEXT_X = 303, 797
BACK_AT = (60, 558)                 # the back button, left of the tray


def slot_x(i):
    """Where slot marker i stands: slots 1-5 in the tray, 6-30 waiting off stage to the right."""
    return SLOT_X[i - 1] if i <= 5 else 1250 + 86 * (i - 6)


def button_disc(t, r, face, sheen=0.22, frames=None):
    """A round button of radius r: its shadow, the `face` shapes, and a gloss across its top at
    opacity `sheen`."""
    return ([ell(t, 0, 5, r, r * 0.96, fill=BLACK, opacity=0.25, frames=frames)] + face +
            [path(t, f'M {P(-(r - 14), -r * 0.3)} Q {P(0, -r * 0.95)} {P(r - 14, -r * 0.3)} Q {P(0, -r * 0.55)} {P(-(r - 14), -r * 0.3)} Z',
                  fill=WHITE, opacity=sheen, frames=frames)])


def paging_arrow(direction):
    """The triangle on a paging arrow's disc: pointing right (1) or left (-1)."""
    return poly(I, [-10 * direction, -16, 14 * direction, 0, -10 * direction, 16], fill=SNOW, stroke=OUT, width=3.5)


def back_arrow():
    """The U-turn arrow on the back button."""
    d = 'M 16 14 L 16 -2 C 16 -18 -8 -18 -8 -2 L -8 4'
    return [path(I, d, stroke=OUT, width=15), poly(I, [-22, 0, 6, 0, -8, 20], fill=OUT, stroke=OUT, width=5),
            path(I, d, stroke=SNOW, width=9), poly(I, [-20, 2, 4, 2, -8, 17], fill=SNOW)]


def close_button_shapes(face):
    """A panel's close button: its shadow, the `face` shapes (a disc of radius 34), the cross."""
    return ([ell(I, 0, 4, 34, fill=BLACK, opacity=0.25)] + face +
            [path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=OUT, width=11),
             path(I, 'M -12 -12 L 12 12 M 12 -12 L -12 12', stroke=SNOW, width=6)])


def build_paging(art, p, disc, badge=None):
    """The paging arrows {p}InvNext and {p}InvPrev on the button `disc` (its shapes), and the
    cover that lies over a disabled one. badge: a symbol placed on each arrow's outer shoulder
    as its child count_mc (how many items lie that way), or None."""
    def on(direction):
        return [child(badge, 24 * direction, -24, name='count_mc', visible=False)] if badge else []
    art.sym(f'{p}InvNext', disc + [paging_arrow(1)], on(1))
    art.sym(f'{p}InvPrev', disc + [paging_arrow(-1)], on(-1))
    art.sym(f'{p}InvCover', [ell(I, 0, 0, 35, fill=NAVY, opacity=0.45)],
            note='Lies over a disabled paging arrow and takes its press.')


def strip_children(p, icons, icon_step, arrow_alpha=0.5, covers=('next_hit', 'prev_hit')):
    """The tray's children: the slot markers pos1..pos30, the item icons (symbol, instance name)
    resting above the stage icon_step apart, the two paging arrows (at arrow_alpha) and their
    covers (next, previous)."""
    kids = [child(f'{p}SlotMarker', slot_x(i), SLOT_Y, name=f'pos{i}') for i in range(1, 31)]
    kids += [child(symbol, 40 + icon_step * k, -300, name=name) for k, (symbol, name) in enumerate(icons)]
    return kids + [child(f'{p}InvNext', NEXT_X, SLOT_Y, name='next_inv', alpha=arrow_alpha),
                   child(f'{p}InvPrev', PREV_X, SLOT_Y, name='prev_inv', alpha=arrow_alpha),
                   child(f'{p}InvCover', NEXT_X, SLOT_Y, name=covers[0]),
                   child(f'{p}InvCover', PREV_X, SLOT_Y, name=covers[1])]


def build_hot_spot(art, name):
    """An invisible touch area, 100 by 100, that placements scale over what it stands for."""
    art.sym(name, [rect(I, 0, 0, 100, 100, fill=BLACK, opacity=0)],
            note='An invisible touch area, 100 by 100 from its origin; placements scale it over what it stands for.')


# ---------------------------------------------------------------- the level-complete banner

def banner_frame(fill):
    """The banner's card about its origin, 600 by 300: its shadow, the card filled with `fill`,
    a gold line inside its edge."""
    return [rrect(I, -300, -150, 600, 300, 40, fill=BLACK, opacity=0.3),
            rrect(I, -296, -156, 592, 300, 38, fill=fill, stroke=OUT, width=4),
            rrect(I, -280, -140, 560, 268, 30, stroke=GOLD, width=5)]


def banner_rays(opacity):
    """Light pouring out of the open door in nine rays."""
    out = []
    for i in range(9):
        a = -90 + (i - 4) * 18
        x1, y1 = pt_on(0, 40, 260, a)
        out.append(path(I, f'M 0 40 L {P(x1 - 14, y1)} L {P(x1 + 14, y1)} Z', fill=GOLDL, opacity=opacity))
    return out


def banner_door(frame, inside, leaf):
    """The open door in the banner's middle: its frame (a fill), what is seen through it (shapes),
    the door leaf swung open (a fill) with its knob, and the snow on its step."""
    return ([rrect(I, -62, -70, 124, 170, 10, fill=frame, stroke=OUT, width=4)] + inside +
            [poly(I, [-50, -58, -86, -74, -86, 116, -50, 100], fill=leaf, stroke=OUT, width=4),
             ell(I, -76, 24, 5, fill=GOLD, stroke=OUT, width=2),
             path(I, 'M -50 100 L 50 100 L 70 128 L -70 128 Z', fill=SNOW, opacity=0.9)])


def banner_snow():
    """Four snowflakes low on the banner and a sprig of holly in each top corner."""
    out = [path(T(x, y), flake_d(14, twigs=False), stroke=SNOW, width=3) for (x, y) in ((-220, 70), (220, 70), (-150, 90), (150, 90))]
    return out + holly_sprig(T(-240, -110), 0, 0, 1.6) + holly_sprig(T(240, -110), 0, 0, 1.6)


def banner_time_plate(face='#f4ead5', ink=NAVY):
    """The plate on a level-complete banner that shows the level's time: a rounded plate about
    its origin, 210 by 54, a small clock at its left and a field (the code writes the time into
    it, minutes:seconds) filling the rest."""
    return [rrect(I, -105, -23, 210, 54, 27, fill=BLACK, opacity=0.25),
            rrect(I, -105, -27, 210, 54, 27, fill=face, stroke=OUT, width=3),
            rrect(I, -97, -22, 194, 14, 7, fill=WHITE, opacity=0.45),
            ell(I, -72, 0, 19, fill=SNOW, stroke=OUT, width=2.5),
            ell(I, -72, 0, 14, stroke=ICE, width=1.5),
            path(I, 'M -72 0 L -72 -10 M -72 0 L -64 4', stroke=OUT, width=3),
            ell(I, -72, 0, 2.5, fill=BERRY),
            text(I, -48, 14, '00:00', 38, ink, field_width=146)]


def banner_time(art, p, y=142):
    """The plate showing the level's time on a banner whose art has none of its own, pinned over
    the bottom edge of its card: draws the plate's symbol and answers its placement, the field
    time_mc that the code writes the time into."""
    art.sym(f'{p}BannerTime', banner_time_plate(), note='The plate showing the level\'s time: the code writes it into the field.')
    return child(f'{p}BannerTime', 0, y, name='time_mc')
