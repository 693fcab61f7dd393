#!/usr/bin/env python3
"""Writes every art file of the game.

    python3 tools/art/build.py assets                   # assets/level1.art.json, level1.clues.json, shell.art.json
    python3 tools/art/build.py OUTDIR --only level1     # one module's files only (level1, level2, level3, level4 or shell)
    python3 tools/art/build.py assets --preview DIR     # also DIR/level1Preview.art.json: one still symbol
                                                        # per scene and prop state (pv_s1, pv_s10_5, ...),
                                                        # for `snowbound --headless --root pv_...`; keep DIR
                                                        # out of assets, or the game loads it too
    --hits                                              # draws level 1's hot spots in magenta (a look at them only)
    --list                                              # prints the names of the files it writes, and writes nothing
    --sheet FILE | --program PATH                       # where the levels' names come from: a file written by
                                                        # `snowbound --level-sheet`, or the program itself
                                                        # (default: build/release/app/snowbound)

Each module (tools/art/level1/, tools/art/level2/, tools/art/level3/, tools/art/level4/, tools/art/shell/) draws
with the shared kit in tools/art/kit/; levels 3 and 4 also with tools/art/common34/, what they share.
tools/art/check-generated compares what this writes with the committed assets.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True      # leave no caches in the source tree

import level1  # noqa: E402
import level2  # noqa: E402
import level3  # noqa: E402
import level4  # noqa: E402
import shell  # noqa: E402
from kit import default_program, use_sheet  # noqa: E402

MODULES = {'level1': level1, 'level2': level2, 'level3': level3, 'level4': level4, 'shell': shell}


def main(argv):
    ap = argparse.ArgumentParser(description='Writes every art file of the game into OUTDIR.')
    ap.add_argument('outdir', nargs='?', help='where the art files go (assets/ for the game)')
    ap.add_argument('--preview', metavar='DIR', help="also write level 1's preview symbols into DIR")
    ap.add_argument('--only', choices=sorted(MODULES), help="write one module's files only")
    ap.add_argument('--hits', action='store_true', help="draw level 1's hot spots in magenta")
    ap.add_argument('--list', action='store_true', help='print the names of the files written, write nothing')
    ap.add_argument('--sheet', metavar='FILE', help="the levels' names as `snowbound --level-sheet` prints them")
    ap.add_argument('--program', metavar='PATH', help='the game program to ask for the level sheet '
                    '(default: build/release/app/snowbound)')
    args = ap.parse_args(argv)
    chosen = {name: m for name, m in MODULES.items() if args.only in (None, name)}
    if (args.preview or args.hits) and 'level1' not in chosen:
        ap.error('--preview and --hits are for level 1')
    if args.list:
        for m in chosen.values():
            print('\n'.join(m.FILES))
        return
    if args.outdir is None:
        ap.error('OUTDIR is missing')
    for folder in (args.outdir, args.preview):
        if folder and not os.path.isdir(folder):
            ap.error(f'no such folder: {folder}')
    program = args.program or default_program()
    if not args.sheet and not program:
        ap.error('the level sheet is needed: pass --sheet FILE or --program PATH, or build the game first')
    use_sheet(args.sheet, program)
    for name, m in chosen.items():
        if name == 'level1':
            m.build(args.outdir, preview=args.preview, hits=args.hits)
        else:
            m.build(args.outdir)


if __name__ == '__main__':
    main(sys.argv[1:])
