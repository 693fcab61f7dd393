"""Level 2's room, the toy workshop: its colours, where every piece stands and how close each
close-up looks, in room units (one unit is one stage pixel of the main view "bg1"). Pieces are
drawn about an anchor, mostly the middle of their foot, so that a close-up is the same drawing
seen through a zoom."""

# the workshop's own colours: wine-red damask over a dark oak wainscot, oak floor, lamplight
WALL, WALLD, WALLL = '#7a2632', '#5a1a24', '#93343f'
DAMASK = '#a8434b'
OAK, OAKD, OAKL, OAKDD = '#7a4a2a', '#5b361d', '#9a6a3f', '#3f2413'
FLOOR, FLOORD, FLOORL = '#6e4526', '#4f2f18', '#8a5a33'
TRIM, TRIMD = '#e9d9b4', '#c9b58a'
LAMP = '#ffd27a'
MOON = '#cfe3ff'
PLUM, PLUMD = '#5e2a5a', '#3f1a3d'

# the locks' codes, as their clues show them
JOY2_CODE = (10, 15, 25, 3, 5)   # the toy box lock's code, as item 11's card shows it
JOY3_CODE = (4, 3, 1, 2)         # the green box lock's tiles, as the unfolded star shows them

FLOOR_Y = 500          # where everything stands
WAINSCOT_Y = 300       # top of the wood panelling

# ---- pieces (anchors in room units)
DOOR = (100, 500)      # the front door's foot, its leaf 136 wide and 402 tall
LOCK = (148, 318)      # the lock on the door
TABLE = (237, 500)     # the little table by the door; its top at y 376
STAR = (229, 366)      # item 3 on the table
BOOT = (214, 532)      # the felt boot, set down in front of the table
ANGEL = (214, 452)     # item 4 peeping out of the boot
WINDOW = (385, 282)    # the window's sill, middle
SEAT = (385, 500)      # the window seat
ROBOT = (385, 430)     # the toy robot, standing on the seat
JAR = (452, 281)       # the jar on the sill, item 7 in it
BATT19 = (458, 492)    # a battery on the floor by the seat
CLOCK = (541, 500)     # the tall clock's foot
FACE = (541, 170)      # its face
PEG = (721, 96)        # the pegboard's top middle, 216 wide and 144 tall
STICK = (656, 168)     # item 1 on its pegs
TIN_SHELF = (788, 222)  # the little shelf on the pegboard, battery 18 on it
BENCH = (721, 500)     # the workbench's foot; its top at y 328
BOX = (662, 328)       # the toy box on the bench
BOWL = (778, 328)      # the bowl on the bench, item 5 in it
DRUM = (664, 500)      # the drum under the bench
BELL = (748, 500)      # item 6 on the floor under the bench
TREE = (925, 500)      # the tree's tub
PRESENT = (988, 524)   # the present, set down in front of the tree
SHELF = (1052, 154)    # the wall shelf right of the tree, the green box on it
MACHINE = (1054, 546)  # the capsule machine, standing out from the wall

# ---- close-ups: scene -> (room point on the stage's middle, zoom)
CLOSEUPS = {
    'zoom1': ((662, 170), 3.2),
    'zoom2': ((702, 452), 2.8),
    'zoom4': ((238, 350), 3.0),
    'zoom5': ((214, 466), 3.0),
    'zoom6': ((770, 300), 3.4),
    'zoom7': ((385, 176), 2.6),
    'zoom8': ((445, 252), 3.4),
    'zoom9': ((940, 350), 1.25),
    'zoom10': ((925, 268), 2.1),
    'zoom11': ((982, 490), 3.6),
    'zoom13': ((662, 292), 4.0),
    'zoom14': ((662, 306), 7.0),
    'zoom15': ((1040, 432), 3.0),
    'zoom16': ((1054, 418), 1.8),
    'zoom19': ((1040, 140), 3.2),
    'zoom20': ((1052, 130), 8.0),
    'zoom22': ((772, 196), 3.4),
    'zoom23': ((385, 368), 2.6),
    'zoom24': ((385, 390), 6.5),
    'zoom25': ((541, 262), 2.1),
    'zoom26': ((541, 170), 5.0),
    'zoom27': ((105, 302), 1.34),
    'zoom28': ((148, 318), 5.0),
    'zoom29': ((450, 456), 3.0),
}

# ---- the main view's hit zones: number -> (x, y, w, h); each over the piece its close-up shows
HITS = {1: (420, 216, 64, 66), 2: (616, 252, 92, 74), 3: (738, 264, 82, 64), 4: (618, 118, 78, 104),
        5: (192, 322, 92, 62), 6: (172, 426, 84, 106), 7: (616, 398, 98, 100), 8: (426, 452, 64, 60),
        9: (496, 108, 90, 318), 10: (1014, 88, 78, 66), 11: (330, 296, 86, 132), 12: (716, 440, 64, 70),
        13: (1020, 300, 76, 246), 14: (38, 110, 124, 330), 15: (852, 150, 146, 284), 16: (752, 170, 72, 62)}
