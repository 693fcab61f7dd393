"""Writing an art file: one symbol key a line, one shape or placement a line."""
import json


def save(fname, syms):
    """Writes syms (a dict or a SymbolTable: name -> symbol) to fname and reads it back."""
    syms = getattr(syms, 'syms', syms)

    def one(v):
        return json.dumps(v, separators=(', ', ': '))
    lines = ['{', '  "symbols": {']
    names = list(syms)
    for i, name in enumerate(names):
        d = syms[name]
        lines.append(f'    {json.dumps(name)}: {{')
        keys = list(d)
        for j, k in enumerate(keys):
            end = ',' if j < len(keys) - 1 else ''
            v = d[k]
            if k in ('shapes', 'children') and v:
                lines.append(f'      "{k}": [')
                for n, item in enumerate(v):
                    lines.append('        ' + one(item) + (',' if n < len(v) - 1 else ''))
                lines.append('      ]' + end)
            else:
                lines.append(f'      "{k}": {one(v)}{end}')
        lines.append('    }' + (',' if i < len(names) - 1 else ''))
    lines += ['  }', '}', '']
    with open(fname, 'w') as f:
        f.write('\n'.join(lines))
    with open(fname) as f:
        json.loads(f.read())
