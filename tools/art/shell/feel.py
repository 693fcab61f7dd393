"""What the game lays over a level as it answers a touch: a sparkle (a four-pointed star of light
with a soft halo) and a burst (a ring of little stars round a glow). The code places them, grows,
turns and fades them; each is drawn about its origin and has no children."""
from kit import *


def sparkle_shapes(r):
    """A four-pointed star of light, radius r, over a soft golden halo."""
    long_, short = r, r * 0.22
    d = (f'M 0 {-long_} Q {short} {-short} {long_} 0 Q {short} {short} 0 {long_} '
         f'Q {-short} {short} {-long_} 0 Q {-short} {-short} 0 {-long_} Z')
    return [ell(I, 0, 0, r * 0.9, fill=rad(I, 0, 0, r * 0.9, (0, GOLDL, 0.55), (0.45, GOLDL, 0.22), (1, GOLDL, 0))),
            path(I, d, fill=rad(I, 0, 0, r, (0, WHITE), (0.5, '#fff6cf'), (1, GOLDL))),
            ell(I, 0, 0, r * 0.16, fill=WHITE)]


def build_feel(art):
    art.sym('fxSparkle', sparkle_shapes(30),
            note='A sparkle about its origin, 60 across: the code grows, turns and fades it where a touch worked.')
    ring = [ell(I, 0, 0, 64, fill=rad(I, 0, 0, 64, (0, GOLDL, 0.4), (0.6, GOLDL, 0.12), (1, GOLDL, 0)))]
    for k in range(8):
        x, y = pt_on(0, 0, 52, k * 45)
        ring.append(poly(I, star_pts(x, y, 9 if k % 2 == 0 else 6, 3.5, n=4, rot=k * 45), fill=WHITE if k % 2 else GOLDL))
    art.sym('fxBurst', ring, note='A ring of little stars about its origin, 128 across: it swells and fades as a puzzle is solved.')
