"""A level's names as the game's code holds them (`snowbound --level-sheet`): scene labels, hit
zones, level-wide children, panels, props, locks. Generators read names from here rather than
typing them again, so that the art and the code cannot drift apart."""
import json
import os
import subprocess

_SHEET = None


def use_sheet(path=None, program=None):
    """Loads the sheet from a file, or by running the game's program with --level-sheet."""
    global _SHEET
    if path:
        with open(path) as f:
            _SHEET = json.load(f)
    else:
        out = subprocess.run([program, '--level-sheet'], check=True, capture_output=True, text=True).stdout
        _SHEET = json.loads(out)


def default_program():
    """The release build's program beside the source tree, if it exists."""
    root = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))
    p = os.path.join(root, 'build', 'release', 'app', 'snowbound')
    return p if os.path.exists(p) else None


def sheet(level):
    """The names of one level ('level1')."""
    if _SHEET is None:
        raise SystemExit('art: no level sheet; pass --sheet FILE or --program PATH (or build the game first)')
    if level not in _SHEET:
        raise SystemExit(f'art: the level sheet has no {level}')
    return _SHEET[level]


def prefixed(syms, s):
    """Every symbol of a level carries the level's prefix (its props and pictures meet no other
    level's), but for the classes the code names: the level and its puzzles."""
    pre = s['symbolPrefix']
    keep = {s['className']} | set(s['puzzleClasses'])
    short = pre.rstrip('_')
    rename = {n: pre + n for n in syms if not n.startswith(short) and n not in keep}

    def fix(d):
        # a renamed copy: the symbols given stay as they are (a preview is made from them after)
        d = dict(d)
        if 'children' in d:
            d['children'] = [dict(c, symbol=rename.get(c['symbol'], c['symbol'])) for c in d['children']]
        return d
    out = {}
    for n, d in syms.items():
        out[rename.get(n, n)] = fix(d)
    missing = [p['symbol'] for p in s['props'] if p['symbol'] not in out]
    if missing:
        raise SystemExit(f"art: {s['className']}: no symbol for the props {', '.join(missing)}")
    return out
