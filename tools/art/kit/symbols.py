"""Symbols, placements of symbols, and the table one art file's symbols are collected in."""
from .numbers import r2


def fr(shapes, frames):
    """Puts a list of shapes (or placements) on a frame span."""
    out = []
    for s in shapes:
        s = dict(s)
        s['frames'] = frames
        out.append(s)
    return out


def frames_of(fn, n, *args):
    """fn(*args, state) for states 1..n, each state's shapes on its own frame."""
    out = []
    for s in range(1, n + 1):
        out += fr(fn(*args, s), s)
    return out


def child(symbol, x=0, y=0, name=None, frames=None, scale=None, sx=None, sy=None, rot=None,
          alpha=None, visible=None, tint=None, amount=1.0):
    """A placement of symbol at (x, y)."""
    d = {}
    if name:
        d['name'] = name
    d['symbol'] = symbol
    if frames is not None:
        d['frames'] = frames
    d['x'] = r2(x)
    d['y'] = r2(y)
    if scale is not None and scale != 1:
        d['scale'] = r2(scale)
    if sx is not None:
        d['scaleX'] = r2(sx)
    if sy is not None:
        d['scaleY'] = r2(sy)
    if rot:
        d['rotation'] = r2(rot)
    if alpha is not None:
        d['alpha'] = alpha
    if visible is not None:
        d['visible'] = visible
    if tint:
        d['tint'] = {'color': tint, 'amount': amount}
    return d


def place(symbol, x, y, name=None, **kw):
    """A clip of a scene: symbol at (x, y) on the scene's frame, named `name` (by default the
    symbol's own name); kw are child()'s placement keywords."""
    return lambda art, f: child(symbol, x, y, name=name or symbol, frames=[f, f], **kw)


def held(n, x, y, scale=1.0, rot=None):
    """A clip of a scene holding the pickup of item n. Its holder symbol is made when the level
    clip is put together, in scene order."""
    return lambda art, f: child(art.holder(n, scale, rot), x, y, name=f'hold{n}_mc', frames=[f, f])


class SymbolTable:
    """The symbols of one art file, in the order they are made. Each level and the shell build
    their own table, so that several files can be made in one run without meeting."""

    def __init__(self):
        self.syms = {}

    def __contains__(self, name):
        return name in self.syms

    def __getitem__(self, name):
        return self.syms[name]

    def sym(self, name, shapes=(), children=(), frames=None, labels=None, stops=None, note=None):
        """Adds the symbol `name`; a name can be used once."""
        d = {}
        if note:
            d['note'] = note
        if frames and frames > 1:
            d['frames'] = frames
        if labels:
            d['labels'] = labels
        if stops:
            d['stops'] = stops
        d['shapes'] = [s for s in shapes if s is not None]
        if children:
            d['children'] = list(children)
        assert name not in self.syms, name
        self.syms[name] = d
        return d

    def states(self, name, n, draw, *args, before=(), children=(), note=None):
        """A prop with n states, state s on frame s drawn by draw(*args, s), each frame a stop.
        `before` are shapes on every frame under the states (a hit box, mostly)."""
        return self.sym(name, list(before) + frames_of(draw, n, *args), children, frames=n, stops='all', note=note)


class LevelArt(SymbolTable):
    """A level's symbols, and what its level clip is put together from: scene label ->
    (background symbol, function(frame) -> placements), and its inspection panels."""

    def __init__(self, prefix):
        super().__init__()
        self.prefix = prefix            # 'l1': l1Item5, l1Bg_s3, ...
        self.scenes = {}
        self.panels = {}

    def scene(self, label, *places):
        """Registers scene `label`: its background <prefix>Bg_<label> under the clips `places`
        (made by place() and held())."""
        self.scenes[label] = (f'{self.prefix}Bg_{label}', lambda f: [p(self, f) for p in places])

    def item(self, n):
        """The symbol of item n."""
        return f'{self.prefix}Item{n}'

    def holder(self, n, scale=1.0, rot=None):
        """A clip whose one child is the pickup of item n; made once, its name returned."""
        nm = f'hold{n}_mc'
        if nm not in self:
            self.sym(nm, [], [child(self.item(n), 0, 0, name=f'thinks{n}', scale=scale, rot=rot)],
                     note=f'Holds the pickup of item {n}.')
        return nm
