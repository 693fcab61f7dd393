"""Level 1's room: its own colours and where each piece stands, in room units (one unit is one
stage pixel of the main views). Furniture is drawn about its anchor, usually the middle of its
foot, so that a close-up is the very same drawing seen through a zoom."""

# the room's own colours: teal wallpaper, honey floor
WALL, WALLD, WALLL, WALLP = '#2a7f7c', '#1f6663', '#3a9894', '#2f8a86'
FLOOR, FLOORD, FLOORL = '#a86b3c', '#8b5a2b', '#bd7f4b'
TRIM = '#f4ead5'
PAPER = dict(base=WALL, stripe=WALLP, diamond=WALLL)
PLANKS = dict(base=FLOOR, seam=FLOORD)

# wall A ("s1")
LAMP_FOOT, LAMP_K = (50, 540), 1.14          # the floor lamp, set forward by the door: its foot, its scale
LAMP = (LAMP_FOOT[0], LAMP_FOOT[1] - 351 * LAMP_K)   # the middle of its shade
BOOKCASE = (457, 505)
DRESSER = (697, 505)
ARMCHAIR, ARMCHAIR_K = (920, 548), 1.17      # the armchair, set forward of the wall: its foot, its scale
CUSHION = (ARMCHAIR[0] + 5 * ARMCHAIR_K, ARMCHAIR[1] - 137 * ARMCHAIR_K)
DOOR = (175, 505)
PEGS = (302, 112)
BOARD = (304, 255)
FPOT = (306, 505)
JAR = (BOOKCASE[0] + 60, BOOKCASE[1] - 235)
SHOP = (BOOKCASE[0] - 39, BOOKCASE[1] - 150)
TRAY = (BOOKCASE[0] + 53, BOOKCASE[1] - 150)
SUGAR = (TRAY[0] + 9, TRAY[1] - 4)
CHEST = (BOOKCASE[0] + 1, BOOKCASE[1] - 12)
TBOX = (632, 290)
VASE = (785, 290)
LANT_ROOM = (445, 171, 0.3)                # the lantern's foot, standing on the bookcase's top, and room units per lantern unit
ZHIT = (410, 6, 70, 76)                    # room box of the lantern's glass chamber
KKK = (488, 8, 88, 142)
BALLOON_UP = (532, 58)                     # the balloon once it floats under the ceiling

# pictures of items lying about wall A, where their pickups lie in the close-ups
KNOB_AT = (303, 96.8)                      # on the little shelf over the pegs ("s26")
CRYSTAL_AT = (284, 95.2)
MEDAL_AT = (295, 264)                      # pinned on the notice board ("s23")
SCROLL_AT = (BOARD[0] + 16, BOARD[1] + 24)
ENVELOPE_AT = (TRAY[0] + 27, TRAY[1] - 13.5)  # standing on the tea tray, leaning on the pot ("s7")
S4_AT, S4_ZOOM, S4_BOOK = (415, 240), 6, (590, 336)   # the story book's close-up: its middle and zoom, the book's place on the stage
BOOK = (S4_AT[0] + (S4_BOOK[0] - 548) / S4_ZOOM, S4_AT[1] + (S4_BOOK[1] + 126 - 270) / S4_ZOOM)   # the foot of the book standing on its shelf

# wall B ("s2")
TREE = (207, 505)                          # the foot of the tree's stand, on the floor
TREE_FOOT_FROM = 300                       # a view that sees nothing of the tree above this sees its foot only
GIF = (161, 505)
PGIFT = (257, 505)
WINDOW = (325, 55, 505, 290)
BASKET = (355, 505)
JACK = (478, 505)
PUMP_SCALE, CAN_SCALE = 0.6, 0.52         # the pump and the watering can stand on the floor
PUMP_AT = (552, 505 - 33 * PUMP_SCALE)
CAN_AT = (596, 505 - 28 * CAN_SCALE)
SCISSORS_AT, SCISSORS_K = (468, 280), 0.52   # on the window sill ("s14"), and their size
FALLEN_STAR_AT, FALLEN_STAR_K = (86, 491), 0.5   # fallen beside the green present ("s9"), and its size
FIRE = (700, 505)
SHELF = (745, 150)
STARBOX = (770, 117)
REDBOX = (716, 135)                         # the red box's middle, standing on the wall shelf
CUPBOARD = (910, 505)
BOTTLE = (912, 229)
TEDDY = (630, 190)

# the zoom of each close-up whose piece a main view shows too, scaled down by the same factor
Z_CAP, Z_POT, Z_DRESSER = 4.3, 5.5, 3.8
Z_FPOT, Z_JAR, Z_SHOP, Z_CHEST, Z_TBOX, Z_STAR = 2.4, 6, 6, 4, 4, 4
Z_BOOK = 3                                 # the book on its shelf, drawn for the views about it
Z_LANTERN = 2.2 / LANT_ROOM[2]             # the lantern close-up's zoom in room units
Z_GIF, Z_BAS, Z_JACK, Z_GIFT, Z_CUP, Z_TREE = 4.6, 4, 2.6, 4.8, 2, 1.6
ZB = 4.4                                   # the balloon close-up's zoom
FIREZ = 2.6                                # the hearth close-up's zoom
