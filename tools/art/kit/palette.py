"""The colours every level and the shell draw with."""

OUT = '#1a1a2e'                      # outlines
NIGHT, NAVY = '#0b1d3a', '#1c2f5a'
WOOD, WOOD2, WOODD, WOODL = '#8b5a2b', '#a86b3c', '#6b4220', '#c48a55'
CREAM, CREAMD = '#f4ead5', '#e3d3b0'
HOLLY, HOLLYD = '#2e7d32', '#1b5e20'
BERRY, BERRYD = '#c62828', '#8e1b1b'
GOLD, GOLDL, GOLDD = '#f9a825', '#ffd54f', '#c88400'
SNOW, ICE, SNOWSH = '#f5f9ff', '#90caf9', '#d3e2f4'
FLAME = '#ff9800'
WHITE, BLACK = '#ffffff', '#000000'
SILVER, SILVERD = '#cfd8dc', '#90a4ae'
IRON = '#455a64'
