"""The picture on the board of sixteen tiles and on the card that shows it whole: a snowman by a
little house under the moon. It is made of filled polygons only, so that it can be cut into
tiles with its light running on across the cuts."""
from kit import *

from common34 import poly_circle, poly_ellipse, poly_rrect

SIZE = 352                        # the picture is SIZE x SIZE, four tiles of SIZE / 4 a side


def _grow(pts, cx, cy, d):
    """The polygon pushed out by about d from (cx, cy): its dark outline drawn behind it."""
    out = []
    for x, y in pts:
        dx, dy = x - cx, y - cy
        r = (dx * dx + dy * dy) ** 0.5 or 1
        out.append((x + dx / r * d, y + dy / r * d))
    return out


def picture_polys():
    """(points, fill, opacity) from the back to the front, in picture units."""
    S = SIZE
    P_ = []

    def add(pts, fill, op=None, outline=None):
        if outline:
            cx = sum(p[0] for p in pts) / len(pts)
            cy = sum(p[1] for p in pts) / len(pts)
            P_.append((_grow(pts, cx, cy, outline), OUT, None))
        P_.append((pts, fill, op))

    add([(0, 0), (S, 0), (S, S), (0, S)], lambda t: lin(t, 0, 0, 0, S * 0.7, (0, '#0b1d3a'), (0.6, '#1c3f7a'), (1, '#3a68b0')))
    add(poly_circle(268, 78, 44), lambda t: rad(t, 268, 78, 44, (0, '#fff8e1', 0.5), (1, '#fff8e1', 0)))
    add(poly_circle(268, 78, 26), lambda t: rad(t, 260, 70, 30, (0, WHITE), (1, '#ffe9a8')), outline=2.5)
    for (x, y, r) in ((40, 40, 3), (96, 24, 2.5), (150, 60, 3), (200, 30, 2.2), (320, 150, 2.5), (30, 120, 2.5), (120, 110, 2), (330, 30, 2)):
        add(poly_circle(x, y, r, 8), SNOW)
    # far hills, then the near snow
    add([(0, 200)] + [(x, 200 - 30 * (1 - ((x - 120) / 160) ** 2)) for x in range(0, S + 1, 16)] + [(S, S), (0, S)], '#c7d9ef')
    add([(0, 250)] + [(x, 246 - 18 * (1 - ((x - 250) / 200) ** 2)) for x in range(0, S + 1, 16)] + [(S, S), (0, S)],
        lambda t: lin(t, 0, 230, 0, S, (0, SNOW), (1, '#cfdcef')))
    # the house
    add([(150, 150), (236, 150), (236, 250), (150, 250)], lambda t: lin(t, 150, 0, 236, 0, (0, '#c62828'), (1, '#8e1b1b')), outline=2.5)
    add([(136, 156), (193, 104), (250, 156)], lambda t: lin(t, 0, 104, 0, 156, (0, '#5d4037'), (1, '#3e2723')), outline=2.5)
    add([(132, 160), (193, 98), (254, 160), (246, 162), (193, 110), (140, 162)], SNOW)
    add([(214, 108), (228, 108), (228, 140), (214, 128)], '#6d4c41', outline=2)
    add(poly_rrect(162, 176, 30, 28, 3), lambda t: rad(t, 177, 190, 22, (0, '#fff59d'), (1, '#ffb300')), outline=2)
    add([(176, 176), (178, 176), (178, 204), (176, 204)], OUT)
    add([(162, 189), (192, 189), (192, 191), (162, 191)], OUT)
    add(poly_rrect(204, 196, 22, 54, 3), '#4e342e', outline=2)
    # the fir tree on the right
    for (w, y0, y1) in ((44, 260, 196), (34, 214, 156), (24, 170, 120)):
        add([(300 - w, y0), (300 + w, y0), (300, y1)], lambda t: lin(t, 260, 0, 340, 0, (0, '#43a047'), (1, '#1b5e20')), outline=2.5)
    add([(294, 260), (306, 260), (306, 276), (294, 276)], '#5d4037')
    # the snowman on the left, its scarf and hat
    add(poly_ellipse(74, 282, 42, 38), lambda t: rad(t, 60, 266, 52, (0, WHITE), (1, '#cfdcef')), outline=2.5)
    add(poly_ellipse(74, 214, 30, 28), lambda t: rad(t, 64, 204, 38, (0, WHITE), (1, '#cfdcef')), outline=2.5)
    add([(48, 236), (102, 236), (104, 248), (46, 248)], BERRY, outline=1.5)
    add([(86, 244), (98, 244), (100, 276), (88, 276)], BERRY, outline=1.5)
    add([(50, 190), (98, 190), (98, 196), (50, 196)], OUT)
    add([(58, 160), (90, 160), (90, 192), (58, 192)], '#1a1a2e')
    add([(58, 180), (90, 180), (90, 186), (58, 186)], BERRY)
    add(poly_circle(64, 208, 3, 8), OUT)
    add(poly_circle(84, 208, 3, 8), OUT)
    add([(74, 216), (100, 222), (74, 224)], FLAME, outline=1)
    for y in (268, 288, 308):
        add(poly_circle(74, y, 3.5, 8), OUT)
    add([(40, 214), (6, 192), (10, 188), (44, 208)], '#5d4037')
    add([(108, 210), (140, 186), (144, 190), (110, 216)], '#5d4037')
    # falling snow
    for (x, y) in ((20, 160), (120, 70), (180, 40), (240, 130), (330, 100), (140, 300), (230, 290), (320, 320), (30, 330), (260, 220)):
        add(poly_circle(x, y, 4, 10), SNOW, op=0.9)
    return P_


def draw_picture(t, frames=None):
    """The whole picture in t (a SIZE-unit square from t's origin)."""
    from common34 import draw_polys
    return draw_polys(t, picture_polys(), frames=frames)
