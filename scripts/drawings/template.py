"""The template: linetypes and styles in paper millimetres, which the drawing set-up then scales."""
from minidxf import point, polyline, save, table

LINETYPES = {
    "DASHED": ("破線", [3, -1.5]),
    "HIDDEN": ("かくれ線", [1.5, -0.75]),
    "DOT": ("点線", [0, -1]),
    "CENTER": ("一点鎖線", [12, -1.5, 1, -1.5]),
    "PHANTOM": ("二点鎖線", [12, -1.5, 1, -1.5, 1, -1.5]),
}


def linetype(name, description, dashes):
    lengths = [(49, dash) for dash in dashes]
    return [(0, "LTYPE"), (2, name), (70, 0), (3, description), (72, 65), (73, len(dashes)),
            (40, sum(map(abs, dashes))), *lengths]


text_style = [(0, "STYLE"), (5, "A1"), (2, "QVN_TXT_STYLE"), (70, 0), (40, 0), (41, 1), (50, 0), (71, 0), (3, "ipag.ttf")]

# Dots for arrowheads, whole millimetres above the line, as on Japanese plans.
dimension_style = [
    (0, "DIMSTYLE"), (2, "QVN_DIM_STYLE1"), (70, 0),
    (5, "_DOTSMALL"),  # DIMBLK
    (40, 1),  # DIMSCALE
    (41, 3),  # DIMASZ
    (42, 1),  # DIMEXO
    (43, 7),  # DIMDLI
    (44, 0),  # DIMEXE
    (140, 2.5),  # DIMTXT
    (147, 0.8),  # DIMGAP
    (73, 0),  # DIMTIH
    (74, 0),  # DIMTOH
    (77, 1),  # DIMTAD
    (78, 8),  # DIMZIN
    (172, 1),  # DIMTOFL
    (174, 1),  # DIMTIX
    (271, 1),  # DIMDEC
    (340, "A1"),  # DIMTXSTY
]

dot = [(0, "BLOCK"), (8, "0"), (2, "_DOTSMALL"), (70, 0), *point((0, 0)),
       *polyline([(-0.0625, 0, 1), (0.0625, 0, 1)], closed=True, width=0.125), (0, "ENDBLK"), (8, "0")]

save("TEMPLATE/QVN_TEMPLATE.dwt", blocks=[dot], tables=[
    table("LTYPE", [linetype(name, *definition) for name, definition in LINETYPES.items()]),
    table("STYLE", [text_style]),
    table("DIMSTYLE", [dimension_style]),
])
