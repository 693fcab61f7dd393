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
CLUE33 = (208, 90)                # the mitten line (mitten lock), over the stove by its pipe
CLUE35 = (684, 112)               # the sampler (reels), between the tree's top and the cupboard
CUPBOARD = (806, 440)
HELI = (806, 190)                 # on the cupboard
LANDING = (345, 494)              # where the helicopter sets down, by the stove
SOFA_AT = (968, 440)
SHELF2 = (872, 1048, 240)
TEDDY = (928, 240)
BALLOON = (1030, 240)             # the shelf's top at its right end, where the balloon lies

# the zoom of each piece's own close-up: every piece is drawn at this zoom and shown smaller
# (zoom of the view / this zoom) where another view shows it
Z = {'pillow': 3.6, 'wood': 3.0, 'ripbox': 4.2, 'balloon': 2.8, 'cupboard': 2.6, 'giftbox': 3.4, 'teddy': 3.0,
     'clrcups': 2.6, 'startree': 2.2, 'helicoptor': 3.2, 'soffa': 2.4, 'escapeway': 2.0, 'heliRoom': 4.0}

# the close-ups: room point on the stage's (548, 270) and zoom
VIEWS = {
    's1': (692, 412, 3.6), 's3': (250, 372, 3.0), 's4': (396, 206, 4.2), 's8': (1004, 196, 2.8),
    's15': (806, 262, 2.6), 's19': (360, 392, 3.4), 's20': (1016, 178, 3.0), 's21': (462, 360, 2.6),
    's25': (588, 206, 2.2), 's26': (872, 165, 3.2), 's27': (966, 380, 2.4), 's30': (240, 285, 1.75),
    's31': (105, 262, 2.0), 's32': (1000, 212, 4.0), 's33': (210, 97, 6.8), 's34': (340, 436, 2.6),
    's35': (684, 112, 11.0),
}
