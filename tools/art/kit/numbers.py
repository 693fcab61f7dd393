"""How numbers are written into the art files."""


def r2(v):
    """Rounds to two decimals; a whole number is written without a point."""
    v = round(v, 2)
    return int(v) if v == int(v) else v


def P(x, y):
    """A point in path data, rounded."""
    return f'{r2(x)} {r2(y)}'
