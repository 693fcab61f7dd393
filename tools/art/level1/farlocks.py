"""The locks as the views beside them see them. The room paints each lock's plate; over it lies a
clip of the lock's cells, the very cell symbols the lock turns, which the level sets to the faces
the lock shows now, so that a far view of a lock shows what was entered on it and, once it is
solved, its answer. The toy chest's cells are children of the chest itself (closeups_a.py)."""
from kit import child

from .dresser import DIG_C, GRID_C, GRID_PITCH, SYM_C
from .layout import DRESSER, SHELF, STARBOX

# name -> (cell symbol, cells, their prefix, columns, pitch and scale in room units, where the
# middle of the cells lies in the room)
FAR_LOCKS = {
    'bellsFar_mc': ('l1CellA', 3, 'n', 3, 24.5, 0.25, (DRESSER[0] + SYM_C[0], DRESSER[1] + SYM_C[1])),
    'digitsFar_mc': ('l1CellD', 4, 'num', 4, 21, 0.24, (DRESSER[0] + DIG_C[0] - 0.5, DRESSER[1] + DIG_C[1])),
    'gridFar_mc': ('l1GridCell', 25, 'z', 5, GRID_PITCH, 0.245, (DRESSER[0] + GRID_C[0], DRESSER[1] + GRID_C[1])),
    'moonFar_mc': ('l1CellC', 3, 'n', 3, 24, 0.235, (STARBOX[0], SHELF[1] + 28.5)),
}
# the lock each far view shows
FAR_OF = {'bellsFar_mc': 'puzzle', 'digitsFar_mc': 'puzzle4', 'gridFar_mc': 'puzzle3', 'moonFar_mc': 'puzzle2'}
CELL_SIZE = {'l1CellA': (80, 80), 'l1CellD': (72, 90), 'l1GridCell': (62, 62), 'l1CellC': (80, 80)}


def far_cells(name):
    """The cells' placements of far view `name`, in room units about its middle."""
    cell, n, prefix, cols, pitch, scale, _ = FAR_LOCKS[name]
    rows = (n + cols - 1) // cols
    return [child(cell, (k % cols - (cols - 1) / 2) * pitch, (k // cols - (rows - 1) / 2) * pitch, name=f'{prefix}{k + 1}',
                  scale=scale) for k in range(n)]


def far_box(name):
    """The room box the far view's cells cover."""
    cell, n, _, cols, pitch, scale, (x, y) = FAR_LOCKS[name]
    rows = (n + cols - 1) // cols
    w, h = CELL_SIZE[cell]
    hw = (cols - 1) / 2 * pitch + w * scale / 2
    hh = (rows - 1) / 2 * pitch + h * scale / 2
    return x - hw, y - hh, x + hw, y + hh


def build_far_locks(art):
    for name in FAR_LOCKS:
        art.sym(name, [], far_cells(name),
                note=f'Lock {FAR_OF[name]} as the views beside it see it: its cells, showing the faces the lock shows.')
