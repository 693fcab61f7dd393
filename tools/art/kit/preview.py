"""Still pictures of a level's symbols on chosen frames, for looking at states in the headless
runner without playing up to them."""
import json
import zlib


def on_frame(span, frame):
    """Whether a shape or placement with frame span `span` shows on `frame`."""
    if span is None:
        return True
    if isinstance(span, int):
        return span == frame
    return span[0] <= frame <= span[1]


class Preview:
    """One-frame copies of the symbols of `source` (a SymbolTable), collected in self.syms."""

    def __init__(self, source):
        self.src = source
        self.syms = {}

    def add(self, name, shapes=(), children=()):
        self.syms[name] = {'shapes': list(shapes), 'children': list(children)}
        return name

    def freeze(self, name, frame=1, over=None, out_name=None, depth=0):
        """A one-frame copy of symbol `name` on `frame`, its children frozen too. over maps a
        child's name to the frame it shows, and '<name>.*' to the `over` of its own children.
        Hidden children are left out."""
        over = over or {}
        d = self.src[name]
        shapes = []
        for s in d.get('shapes', []):
            if on_frame(s.get('frames'), frame):
                s = dict(s)
                s.pop('frames', None)
                shapes.append(s)
        kids = []
        for c in d.get('children', []):
            if not on_frame(c.get('frames'), frame):
                continue
            c = dict(c)
            c.pop('frames', None)
            if c.get('visible') is False:
                continue
            cf = over.get(c.get('name'), 1)
            sub = over.get(c.get('name') + '.*') if c.get('name') else None
            key = f'{zlib.crc32(json.dumps(sub, sort_keys=True).encode()):08x}' if sub else '0'
            fn = f'pv{depth}_{c["symbol"]}_{cf}_{key}'
            if fn not in self.syms:
                self.freeze(c['symbol'], cf, sub or {}, fn, depth + 1)
            c['symbol'] = fn
            kids.append(c)
        return self.add(out_name, shapes, kids)
