"""Level 3's room: its own colours and where each piece stands, in room units (one unit is one
stage pixel of the main view "bg1"). Each piece is drawn about its anchor (the middle of its
foot, or where it hangs), so a close-up is the same drawing seen through a zoom."""

# a plum playroom under the roof: plum wallpaper with cream snowflakes, a berry wainscot,
# dark walnut floor boards
WALL, WALLD, WALLL = '#5b3f73', '#45305a', '#74569a'
WAINSCOT, WAINSCOTD, WAINSCOTL = '#7d3552', '#5f2640', '#9a4a6a'
FLOOR, FLOORD, FLOORL = '#7a4a2a', '#58341c', '#93603a'
TRIM, TRIMD = '#f1e4cc', '#d8c6a4'
MINT, MINTD, MINTL = '#4fb3a3', '#2f8073', '#7fd3c4'     # the cupboard
TEAL, TEALD = '#1f8aa0', '#13606f'
PINK, PINKD, PINKL = '#e05297', '#a8306b', '#f48fc0'    # the balloon
LILAC, LILACD, LILACL = '#9b7fd0', '#7356a8', '#c2aef0'  # the cushion
SOFA, SOFAD, SOFAL = '#2e6f8e', '#1d4d66', '#4a91b3'     # the sofa
IRONC, IROND, IRONL = '#3b3f4a', '#24272f', '#5a606e'    # the stove

FLOOR_Y = 440
CHAIR_RAIL = 330

# anchors, room units
DOOR = (105, 440)
STOVE = (250, 440)
SHELF1 = (320, 472, 235)          # x0, x1, y of the plank under the box
RIPBOX = (396, 235)
WINDOW = (330, 40, 470, 165)      # x0, y0, x1, y1
LAMP = (500, 74)                  # the paper lantern under the ceiling
GIFTBOX = (360, 440)
CLRCUPS = (462, 440)
TREE = (588, 440)
PILLOW = (692, 458)
CLUE33 = (701, 300)               # the mitten line (colour lock)
CLUE35 = (701, 140)               # the sampler (reels)
CUPBOARD = (806, 440)
HELI = (806, 190)                 # on the cupboard
LANDING = (250, 498)              # where the helicopter sets down, by the stove
SOFA_AT = (968, 440)
SHELF2 = (872, 1048, 240)
TEDDY = (928, 240)
BALLOON = (1030, 240)             # the shelf's top at its right end, where the balloon lies

# the zoom of each piece's own close-up: every piece is drawn at this zoom and shown smaller
# (zoom of the view / this zoom) where another view shows it
Z = {'pillow': 3.6, 'wood': 3.0, 'ripbox': 4.2, 'balloon': 2.2, 'cupboard': 2.0, 'giftbox': 3.4, 'teddy': 3.6,
     'clrcups': 2.6, 'startree': 1.7, 'helicoptor': 4.0, 'soffa': 2.0, 'escapeway': 2.0, 'heliRoom': 4.0}

# the close-ups: room point on the stage's (548, 270) and zoom
VIEWS = {
    's1': (692, 412, 3.6), 's3': (250, 372, 3.0), 's4': (396, 206, 4.2), 's8': (1012, 200, 2.2),
    's15': (806, 318, 2.0), 's19': (360, 392, 3.4), 's20': (928, 188, 3.6), 's21': (462, 360, 2.6),
    's25': (588, 215, 1.7), 's26': (806, 166, 4.0), 's27': (972, 322, 2.0), 's30': (300, 296, 1.45),
    's31': (105, 262, 2.0), 's32': (960, 200, 3.2), 's33': (676, 340, 2.4), 's34': (262, 430, 2.6),
    's35': (701, 140, 5.2),
}
