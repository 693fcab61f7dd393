"""Level 4's room: its own colours and where each piece stands, in room units (one unit is one
stage pixel of the main view "bg1"). Each piece is drawn about its anchor (the middle of its
foot, or where it hangs), so a close-up is the same drawing seen through a zoom."""

# the hall by the front door on Christmas Eve: pine-green walls with a gold star stencil, a
# cranberry wainscot under a cream rail, a floor of cream and slate tiles, the fire on the left
# of the middle and the moon through the door's fanlight
WALL, WALLD, WALLL = '#2f5e45', '#224634', '#437a5c'
WAINSCOT, WAINSCOTD, WAINSCOTL = '#8c2a36', '#6a1d28', '#a8404c'
TILE_A, TILE_B, GROUT = '#efe3c8', '#44505e', '#2b323c'
TRIM, TRIMD = '#f3e6cc', '#d7c29c'
OAK, OAKD, OAKL = '#7a4a24', '#54321a', '#9c6636'        # the front door
BRICK, BRICKD = '#a2462f', '#6e2a1c'
MANTEL, MANTELD, MANTELL = '#efe6d4', '#cbbd9f', '#fffaf0'
CHEST, CHESTD, CHESTL = '#2f6fc4', '#1d4a8a', '#5b95e0'  # the blue chest
CANOPY, CANOPYD = '#d83b3b', '#a12525'                  # the carousel's stripes
GINGER, GINGERD, GINGERL = '#b86a2c', '#84461a', '#d98c4a'

FLOOR_Y = 440
CHAIR_RAIL = 330

# anchors, room units
DOOR = (122, 440)                 # the front door, the middle of its sill
MAT = (122, 452)
BOOTS = (250, 440)                # the boots by the door, where the star key lies
ROSE = (302, 222)                 # the rose board, its middle, on the wall
TABLE1 = (372, 440)               # the little round table under the star ball
STARBALL = (372, 352)             # the star ball on its stand, on the table top
TABLE2 = (486, 440)               # the low table under the carousel
MERRY = (486, 384)                # the carousel, the middle of its foot on the table
FIRE = (660, 440)                 # the fireplace, the middle of its hearth
MANTEL_Y = 246                    # the mantel shelf's top
SCONCE = (500, 150)               # the lamp on the wall over the carousel
BASKET = (800, 440)               # the log basket by the hearth
BLUEBOX = (892, 440)
WINDOW = (905, 84, 1005, 236)     # the window on the right wall: x0, y0, x1, y1
ORNAMENTS_Y = 100                 # the ornaments hang in its upper pane, from a rod, small: read only close up
ORNAMENTS_X = (935, 945, 955, 965, 975)
ORNAMENT_SCALE = 0.14             # an ornament of the window, of the lock's: about 6 room units
SHEET = (984, 204)                # the folded sheet, tucked in the corner of the lower right pane
TOYS = (1016, 440)                # the snowman, the middle of its foot

# the zoom of each piece's own close-up: every piece is drawn at this zoom and shown smaller
# (zoom of the view / this zoom) where another view shows it
Z = {'hearth': 2.0, 'escapeway': 2.0, 'starball': 3.2, 'rosepuz': 5.0, 'bluebox': 2.8, 'merry': 3.2, 'toys': 2.6}

# the close-ups: room point on the stage's (548, 270) and zoom
VIEWS = {
    's1': (250, 404, 3.4), 's3': (372, 318, 3.2), 's5': (302, 222, 5.0), 's8': (984, 200, 4.4),
    's18': (892, 392, 2.8), 's19': (486, 326, 3.2), 's22': (955, 103, 10.0), 's26': (1016, 330, 2.6),
    's30': (270, 290, 1.45), 's31': (122, 262, 2.0),
}

# the level clip's frames: one a scene, but 8 and 11, which no way leads to
FRAMES = {'bg1': 1, 's1': 2, 's3': 3, 's5': 4, 's8': 5, 's18': 6, 's19': 7, 's22': 9, 's26': 10, 's30': 12, 's31': 13}
FRAME_COUNT = 13
