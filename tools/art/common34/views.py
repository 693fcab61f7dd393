"""The views of a room of levels 3 and 4: a close-up is the room seen through a zoom (its fixed
parts as the background), the pieces its view meets as clips showing their state (the scene's
own piece to work on, the others as pictures of themselves, which restore their own look), then
its controls. A level describes its pieces once and names, per scene, its own piece and its
controls; the pieces a view shows follow from where they stand."""
from kit import child, cull, meets, place, view_box, vignette_edges, zoomT


class Piece:
    """A piece of the room: its instance name, its symbol, where it stands (its anchor, room
    units), the zoom its symbol is drawn at, and the room boxes (x0, y0, x1, y1) it may cover in
    any of its states."""

    def __init__(self, name, symbol, anchor, zoom, boxes):
        self.name, self.symbol, self.anchor, self.zoom, self.boxes = name, symbol, anchor, zoom, boxes


class RoomViews:
    """Puts a level's scenes together. pieces: Piece list, back to front; room(t): the room's
    fixed parts in space t; hot: the symbol of an invisible 100 by 100 touch area."""

    def __init__(self, art, room, pieces, hot):
        self.art, self.room, self.pieces, self.hot = art, room, pieces, hot

    def touch(self, name, x, y, w, h, t):
        """An invisible touch area over the room box (x, y, w, h), seen through t."""
        X, Y = t.p(x, y)
        return place(self.hot, X, Y, name=name, sx=w * t.k / 100.0, sy=h * t.k / 100.0)

    def pieces_in(self, t, view=None, home=None, own=None, leave=()):
        """The clips of the pieces a view meets (all, with no view), back to front; `home` is
        the scene's own piece, drawn as `own` = (symbol, zoom) when it is not its usual symbol."""
        out = []
        for p in self.pieces:
            if p.name in leave:
                continue
            symbol, z = p.symbol, p.zoom
            if p.name == home:
                symbol, z = own or (symbol, z)
            elif view is not None and not any(meets(view, b) for b in p.boxes):
                continue
            out.append(place(symbol, *t.p(*p.anchor), name=p.name, scale=t.k / z))
        return out

    def main_view(self, label, touches, extra=None):
        """The main view: every piece, then extra(t)'s clips (pictures of loose items), then its
        touch areas {name: (x, y, w, h)} above them."""
        from kit import I
        self.art.sym(f'{self.art.prefix}Bg_{label}', self.room(I) + vignette_edges(alpha=0.22))
        self.art.scene(label, *(self.pieces_in(I) + (extra(I) if extra else []) + [self.touch(n, *box, I) for n, box in touches.items()]))

    def closeup(self, label, view, home=None, own=None, controls=(), extra=None, leave=(), background=None):
        """A close-up through view = (fx, fy, z), with its controls [(name, x, y, w, h)] in room
        units; extra(t) and background(t) add clips above and shapes behind."""
        fx, fy, z = view
        t = zoomT(fx, fy, z)
        bg = self.room(t) + (background(t) if background else [])
        self.art.sym(f'{self.art.prefix}Bg_{label}', cull(bg) + vignette_edges(alpha=0.3))
        places = self.pieces_in(t, view_box(fx, fy, z), home, own, leave)
        places += [self.touch(n, x, y, w, h, t) for (n, x, y, w, h) in controls]
        self.art.scene(label, *(places + (extra(t) if extra else [])))
        return t

    def deep(self, label, anchor, z, piece, puzzle, at, scale=1.0):
        """A close-up of one part of a piece (its lock, its board): the piece drawn large as the
        background, as it looks while its close-up leads here, and the puzzle over it."""
        t = zoomT(anchor[0], anchor[1], z)
        self.art.sym(f'{self.art.prefix}Bg_{label}', cull(self.room(t) + piece(t)) + vignette_edges(alpha=0.35))
        self.art.scene(label, place(puzzle, *at, scale=scale))
