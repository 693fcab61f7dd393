"""Still previews of level 1: one symbol per scene and prop state (pv_s1, pv_s10_5, ...), for
`snowbound --headless --root pv_...`."""
from kit import *

from .lantern import GRID_TARGET
from .layout import WALL
from .level import scene_frames

PANEL_PREVIEWS = [('pan_mc', {}, ''), ('pan3_mc', {}, ''), ('pan1_mc', {}, ''),
                  ('pan1_mc', {'rbox_mc': 2, 'rbox_mc.*': {'jj1': 2, 'jj2': 2, 'jj3': 2}}, '_2'),
                  ('pan2_mc', {}, ''), ('pan2_mc', {'tbear_mc': 2, 'tbear_mc.*': {'e1': 2, 'e2': 2, 'e3': 2}}, '_2'),
                  ('pan4_mc', {}, ''), ('pan4_mc', {'sack_mc': 2}, '_2'), ('pan4_mc', {'sack_mc': 3}, '_3')]
# every scene as it starts (added when the previews are written), then these states
PREVIEWS = [
    ("s1", {"balon_mc": 6, "s1_mc": 1, "s_mc": 2, "tab_mc": 2, "cap_mc": 2, "ss": 2, "pot_mc": 2, "lbox2_mc": 4, "draw2_mc": 2,
            "btab2_mc.*": {"dor_mc": 2, "num_mc": 2}}, "_done"),
    ("s2", {"ctree2_mc": 5, "gif_mc": 2, "pgiftRoom_mc.*": {"gd1": 2, "gd2": 2, "gd3": 2, "pgift2_mc": 2}, "bas_mc": 2, "yac_mc": 6,
            "firebox_mc": 9, "pclose2_mc": 3, "gbot_mc": 2}, "_done"),
    ("s3", {"big_mc": 3}, "_3"), ("s3", {"big_mc": 2}, "_2"),
    ("s4", {"shape.*": {"bok_mc": 4}}, "_4"), ("s4", {"shape.*": {"bok_mc": 7}}, "_7"), ("s4", {"shape.*": {"bok_mc": 8}}, "_8"),
    ("s5", {"fpot_mc": 2}, "_2"), ("s5", {"fpot_mc": 3}, "_3"), ("s5", {"fpot_mc": 4}, "_4"),
    ("s6", {"pclose_mc": 2, "gbot_mc": 2}, "_2"), ("s6", {"pclose_mc": 3, "gbot_mc": 3}, "_3"), ("s6", {"gbot_mc": 4}, "_4"),
    ("s7", {"pot_mc": 2}, "_2"), ("s8", {"tbox_mc": 2, "tbox_mc.*": {"s1": 2, "s2": 2, "s3": 2}}, "_2"),
    ("s8", {"tbox_mc": 3, "tbox_mc.*": {"s1": 2, "s2": 2, "s3": 2}}, "_3"), ("s9", {"gif_mc": 2}, "_2"),
    ("s10", {"ctree_mc": 2}, "_2"), ("s10", {"ctree_mc": 4}, "_4"), ("s10", {"ctree_mc": 5}, "_5"),
    ("s11", {"btab_mc.*": {"dor_mc": 2, "num_mc": 2}, "puzzle3.*": {("z%d" % k): v for k, v in enumerate(GRID_TARGET, 1)},
             "puzzle4.*": {"num1": 6, "num2": 3, "num3": 7, "num4": 2}}, "_open"),
    ("s12", {"lbox_mc": 2}, "_2"), ("s12", {"lbox_mc": 3}, "_3"), ("s12", {"lbox_mc": 4}, "_4"),
    ("s13", {"draw_mc": 2, "draw_mc.*": {"l_mc": 2}, "puzzle.*": {"n1": 1, "n2": 2, "n3": 3}}, "_open"),
    ("s16", {"yac_mc": 2}, "_2"), ("s16", {"yac_mc": 4}, "_4"), ("s16", {"yac_mc": 5}, "_5"), ("s16", {"yac_mc": 6}, "_6"),
    ("s17", {"bas_mc": 2}, "_2"), ("s18", {"shopa_mc": 2}, "_2"),
    ("s19", {"star_mc": 2, "puzzle2.*": {"n1": 1, "n2": 2, "n3": 3}}, "_open"),
    ("s20", {"pgift_mc.*": {"g1": 2, "g2": 2, "g3": 2, "pgift2_mc": 2}}, "_done"),
    ("s21", {"balon_mc": 2}, "_2"), ("s21", {"balon_mc": 3}, "_3"), ("s21", {"balon_mc": 4}, "_4"), ("s21", {"balon_mc": 5}, "_5"),
    ("s21", {"balon_mc": 7}, "_7"),
    ("s22", {"firebox_mc": 2}, "_2"), ("s22", {"firebox_mc": 3}, "_3"), ("s22", {"firebox_mc": 5}, "_5"), ("s22", {"firebox_mc": 6}, "_6"),
    ("s22", {"firebox_mc": 7}, "_7"), ("s22", {"firebox_mc": 8}, "_8"), ("s22", {"firebox_mc": 9}, "_9"),
    ("s23", {"photo_mc": 2}, "_2"),
    ("s24", {"fdoor_mc": 2}, "_2"), ("s24", {"fdoor_mc": 3}, "_3"), ("s24", {"fdoor_mc": 4}, "_4"),
    ("s25", {"panch_mc": 2}, "_2"), ("s26", {"cap_mc": 2}, "_2"),
    ("s28", {"lbox_mc.*": {"cand_mc": 2}}, "_2"), ("s28", {"lbox_mc.*": {"cand_mc": 3}}, "_3"), ("s28", {"lbox_mc.*": {"cand_mc": 4}}, "_4"),
]
SHEET_ITEMS = [(14, 1), (14, 2), (21, 1), (21, 2), (25, 1), (25, 2), (25, 3), (16, 1), (16, 2), (17, 1), (17, 2)]
SHEET_CELLS = [('l1CellA', 1), ('l1CellA', 2), ('l1CellA', 3), ('l1CellB', 1), ('l1CellB', 2), ('l1CellB', 3), ('l1CellB', 4)]
SHEET_CELLS2 = [('l1CellC', 1), ('l1CellC', 2), ('l1CellC', 3), ('l1GridCell', 1), ('l1GridCell', 2)]


def preview_scene(pv, label, over=None, tag=''):
    """pv_<label><tag>: scene `label` frozen, its buttons as the scene's set-up leaves them."""
    nm = pv.freeze('level1', scene_frames()[label], over or {}, f'pv_{label}{tag}')
    kids = pv.syms[nm]['children']
    zoom = label not in ('s1', 's2')
    kids[:] = [c for c in kids if not (zoom and c.get('name') == 'next_btn') and not (label == 's2' and c.get('name') == 'next_btn')]
    for c in list(kids):
        if c.get('name') == 'invantory':
            at = kids.index(c) + 1
            if zoom:
                kids.insert(at, {'name': 'back_btn', 'symbol': 'l1BackButton', 'x': BACK_AT[0], 'y': BACK_AT[1]})
            elif label == 's2':
                kids.insert(at, {'name': 'prev_btn', 'symbol': 'l1TurnLeft', 'x': 56, 'y': 300})
    return nm


def write_preview(art, fname):
    pv = Preview(art)
    for (label, over, tag) in [(lb, {}, '') for lb in scene_frames()] + PREVIEWS:
        preview_scene(pv, label, over, tag)
    for (panel, over, tag) in PANEL_PREVIEWS:
        nm = pv.freeze(art.panels[panel], 1, over, f'pvp_{panel}{tag}')
        pv.add(f'pv_{panel}{tag}', [], [{'symbol': 'pv_s2', 'x': 0, 'y': 0}, {'symbol': nm, 'x': 543, 'y': 337.2}])
    # the strip with ten items in hand: icons in slots 1-5 on top of the main view
    kids = [{'symbol': 'pv_s1', 'x': 0, 'y': 0}]
    for i, n in enumerate((14, 16, 17, 21, 25)):
        kids.append({'symbol': art.item(n), 'x': SLOT_X[i], 'y': SLOT_Y})
    pv.add('pv_strip', [], kids)
    # every look of the items and lock cells on one sheet
    sheet = [{'symbol': pv.freeze(art.item(n), f, {}, f'pvi_{n}_{f}'), 'x': 70 + 110 * (i % 9), 'y': 80 + 130 * (i // 9)}
             for i, (n, f) in enumerate(SHEET_ITEMS)]
    sheet += [{'symbol': pv.freeze(art.item(16), 2, {'e1': 2, 'e2': 2, 'e3': 2}, 'pvi_16x'), 'x': 70, 'y': 340},
              {'symbol': pv.freeze(art.item(17), 2, {'jj1': 2, 'jj2': 2, 'jj3': 2}, 'pvi_17x'), 'x': 180, 'y': 340}]
    sheet += [{'symbol': pv.freeze(c, f, {}, f'pvc_{c}_{f}'), 'x': 330 + 90 * k, 'y': 340} for k, (c, f) in enumerate(SHEET_CELLS)]
    sheet += [{'symbol': pv.freeze(c, f, {}, f'pvc_{c}_{f}'), 'x': 330 + 90 * k, 'y': 460} for k, (c, f) in enumerate(SHEET_CELLS2)]
    sheet += [{'symbol': pv.freeze('l1CellD', d + 1, {}, f'pvc_d{d}'), 'x': 60 + 80 * d, 'y': 590} for d in range(10)]
    sheet += [{'symbol': 'l1Banner', 'x': 900, 'y': 560, 'scale': 0.4}]
    pv.add('pv_sheet', [rect(I, 0, 0, 1096, 658, fill=WALL)], sheet)
    save(fname, pv.syms)
