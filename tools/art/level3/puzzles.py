"""Level 3's puzzle symbols: the number lock (puzzleb1), the symbol lock (puzzleb2), the colour
lock (puzzleb3), the tin's six reels (puzzlemov) and the picture board of sixteen tiles with its
swap button (puzzlerswap). Names, cell prefixes, frame counts and codes come from the sheet."""
from kit import *

from common34 import cut_tiles

from .glyphs import MITTENS, REELS, SYMBOLS, digit, lock_symbol, mitten, reel_symbol
from .picture import SIZE, picture_polys


def cell_tile(w, h, base, rim, frames=None):
    return [rrect(I, -w / 2, -h / 2 + 3, w, h, 12, fill=BLACK, opacity=0.3, frames=frames),
            rrect(I, -w / 2, -h / 2, w, h, 12, fill=lin(I, 0, -h / 2, 0, h / 2, (0, rim[0]), (1, rim[1])), stroke=OUT, width=2.5, frames=frames),
            rrect(I, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 8, fill=base, frames=frames)]


def row_plate(w, h, light=GOLDL, dark=GOLDD):
    return [rrect(I, -w / 2, -h / 2 + 5, w, h, 18, fill=BLACK, opacity=0.3),
            rrect(I, -w / 2, -h / 2, w, h, 18, fill=lin(I, 0, -h / 2, 0, h / 2, (0, light), (1, dark)), stroke=OUT, width=3),
            rrect(I, -w / 2 + 7, -h / 2 + 7, w - 14, h - 14, 13, stroke=OUT, width=1.5, opacity=0.5)]


def build_puzzles(art, s):
    locks = {l['className']: l for l in s['locks']}

    def row(name, cell, pitch, plate, note):
        l = locks[name]
        n = len(l['target'])
        kids = [child(cell, (k - (n + 1) / 2) * pitch, 0, name=f"{l['cellPrefix']}{k}") for k in range(1, n + 1)]
        art.sym(name, plate, kids, note=note)

    # the number lock: brass wheels, frame n shows the digit n (frame 10 shows 0)
    frames = locks['puzzleb1']['frames']
    sh = [rrect(I, -36, -50, 72, 100, 10, fill=BLACK, opacity=0.3),
          rrect(I, -36, -53, 72, 100, 10, fill=lin(I, -36, 0, 36, 0, (0, GOLDD), (0.5, GOLDL), (1, GOLDD)), stroke=OUT, width=2.5),
          rrect(I, -28, -45, 56, 84, 6, fill=lin(I, 0, -45, 0, 39, (0, '#0e1628'), (0.5, '#2b3a5e'), (1, '#0e1628')))]
    for d in range(1, frames + 1):
        sh += digit(T(0, -2), d % 10, 58, GOLDL, frames=d)
    sh.append(rrect(I, -26, -43, 52, 12, 5, fill=WHITE, opacity=0.12))
    art.sym('l3CellDigit', sh, frames=frames, stops='all', note='A wheel of the number lock: frame n shows the digit n, frame 10 shows 0.')
    row('puzzleb1', 'l3CellDigit', 84, row_plate(360, 130), 'The box lock: four wheels of digits.')

    # the symbol lock: porcelain tiles, frame n shows SYMBOLS[n-1]
    sh = cell_tile(82, 82, '#fdf6e8', (CREAM, CREAMD))
    for k, g in enumerate(SYMBOLS, 1):
        sh += fr(lock_symbol(T(0, 0, 1.2), g), k)
    art.sym('l3CellSymbol', sh, frames=len(SYMBOLS), stops='all', note='A tile of the symbol lock: 1 snowflake, 2 bell, 3 heart, 4 moon.')
    row('puzzleb2', 'l3CellSymbol', 94, row_plate(392, 116, '#b2dfdb', '#2f8073'), 'The cupboard lock: four symbol tiles.')

    # the mitten lock: little windows, frame n shows the mitten of MITTENS[n-1]
    sh = cell_tile(82, 82, '#1c2f5a', (SILVER, SILVERD))
    for k, motif in enumerate(MITTENS, 1):
        sh += fr(mitten(T(0, 1, 1.25), motif), k)
    art.sym('l3CellColour', sh, frames=len(MITTENS), stops='all',
            note='A window of the mitten lock: cream mittens knitted with 1 a heart, 2 stripes, 3 dots, 4 a star.')
    row('puzzleb3', 'l3CellColour', 94, row_plate(392, 116, '#f5e6c8', '#a87a3c'), 'The colour box lock: four mitten windows.')

    # the reels: drums behind windows, frame n shows REELS[n-1]
    r = s['reels'][0]
    sh = [rrect(I, -38, -52, 76, 104, 10, fill=BLACK, opacity=0.3),
          rrect(I, -38, -55, 76, 104, 10, fill=lin(I, -38, 0, 38, 0, (0, SILVERD), (0.5, WHITE), (1, SILVERD)), stroke=OUT, width=2.5),
          rect(I, -30, -47, 60, 88, fill=lin(I, 0, -47, 0, 41, (0, '#8d8d8d'), (0.22, '#fffaf0'), (0.78, '#fffaf0'), (1, '#8d8d8d')))]
    for k, g in enumerate(REELS[:r['frames']], 1):
        sh += fr(reel_symbol(T(0, -3, 0.92), g), k)
    sh += [rect(I, -30, -47, 60, 10, fill=BLACK, opacity=0.18), rect(I, -30, 31, 60, 10, fill=BLACK, opacity=0.18),
           path(I, 'M -34 -3 L -28 -3 M 28 -3 L 34 -3', stroke=BERRY, width=3)]
    art.sym('l3Reel', sh, frames=r['frames'], stops='all', note='A reel: 26 symbols, one a frame (see glyphs.REELS).')
    n = len(r['target'])
    kids = [child('l3Reel', (k - (n + 1) / 2) * 86, 0, name=f"{r['cellPrefix']}{k}") for k in range(1, n + 1)]
    art.sym(r['className'], row_plate(n * 86 + 28, 136, '#ef9a9a', BERRYD), kids, note='The tin\'s six reels, left to right.')

    # the board: sixteen tiles of sixteen pieces and the swap button
    b = s['swaps'][0]
    sol = b['solution']
    tile = SIZE // 4
    cuts = cut_tiles(picture_polys(), tile, 4, 4)
    sh = [hitbox(I, -tile / 2, -tile / 2, tile, tile)]
    for piece in range(1, len(sol) + 1):
        pos = sol.index(piece)              # the tile that shows this piece when solved
        sh += fr(cuts[(pos // 4, pos % 4)], piece)
        sh += fr([rect(I, -tile / 2, -tile / 2, tile, tile, stroke=OUT, width=2), rect(I, -tile / 2 + 2, -tile / 2 + 2, tile - 4, 3, fill=WHITE, opacity=0.2)], piece)
    art.sym('l3Tile', sh, frames=len(sol), stops='all', note='A tile of the board: frame K shows piece K of the picture.')
    art.sym('l3SwapButton', [ell(I, 0, 5, 42, fill=BLACK, opacity=0.3),
                             ell(I, 0, 0, 42, fill=rad(I, -10, -14, 58, (0, '#80deea'), (0.7, '#00838f'), (1, '#005662')), stroke=OUT, width=3),
                             path(I, 'M -20 -6 Q 0 -26 20 -6', stroke=OUT, width=9), path(I, 'M -20 -6 Q 0 -26 20 -6', stroke=SNOW, width=5),
                             poly(I, [14, -14, 26, -2, 10, 0], fill=SNOW, stroke=OUT, width=1.5),
                             path(I, 'M 20 8 Q 0 28 -20 8', stroke=OUT, width=9), path(I, 'M 20 8 Q 0 28 -20 8', stroke=SNOW, width=5),
                             poly(I, [-14, 16, -26, 4, -10, 2], fill=SNOW, stroke=OUT, width=1.5)],
            note='The swap button: the two tiles chosen change places.')
    pitch = tile + 4
    kids = [child('l3Tile', (k % 4 - 1.5) * pitch, (k // 4 - 1.5) * pitch, name=f"{b['tilePrefix']}{k + 1}") for k in range(len(sol))]
    kids.append(child('l3SwapButton', 2 * pitch + 70, 0, name=b['button']))
    frame_w = 4 * pitch + 24
    art.sym(b['className'], [rrect(I, -frame_w / 2, -frame_w / 2 + 6, frame_w, frame_w, 16, fill=BLACK, opacity=0.3),
                             rrect(I, -frame_w / 2, -frame_w / 2, frame_w, frame_w, 16, fill=lin(I, 0, -frame_w / 2, 0, frame_w / 2, (0, '#f2c14e'), (1, '#b07d1a')), stroke=OUT, width=3),
                             rect(I, -2 * pitch - 2, -2 * pitch - 2, 4 * pitch, 4 * pitch, fill='#2a1a0e')],
            kids, note='The picture board: sixteen tiles, read row by row, and the swap button on its right.')
