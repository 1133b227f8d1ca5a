"""The units that the block hatches repeat: each starts at the origin and tiles along +X. Tatami and insulation fill
the band below the X axis, which the two-line hatches stretch to the distance between the lines."""
from minidxf import arc, constant_attribute, line, polyline, rectangle, save

UNIT = 100.0

# Ground: the surface line, with short strokes slanting down beneath it.
ground = [line((0, 0), (UNIT, 0))]
ground += [line((x, 0), (x - 20, -20)) for x in (20, 40, 60, 80, 100)]
save("SYMBOL/VORNEARTH.dwg", ground)

# Crushed stone: the zigzag of packed stones between the two faces of the layer.
save("SYMBOL/VORNROCK.dwg", [
    line((0, 0), (UNIT, 0)),
    line((0, 50), (UNIT, 50)),
    line((0, 0), (50, 50)),
    line((50, 50), (UNIT, 0)),
])

# Crushed stone 2: loose stones, which do not reach the unit's edges; the two marks give its size.
stones = [
    [(6, 8), (20, 4), (28, 14), (18, 24), (5, 20)],
    [(38, 28), (52, 26), (56, 40), (42, 45)],
    [(62, 6), (80, 10), (76, 22), (60, 18)],
    [(84, 30), (95, 34), (92, 44), (80, 42)],
    [(24, 34), (32, 32), (34, 42), (25, 44)],
]
save("SYMBOL/VORNROCK2.dwg", [polyline(stone, closed=True) for stone in stones] + [
    constant_attribute("SIZEP1", (0, 0)),
    constant_attribute("SIZEP2", (UNIT, 50)),
])

# Tatami: the mat in section, its facing and its core.
save("SYMBOL/VORNTATAMI.dwg", [
    rectangle(0, -UNIT, UNIT, 0),
    line((0, -15), (UNIT, -15)),
    line((0, -UNIT + 15), (UNIT, -UNIT + 15)),
    line((0, -15), (UNIT, -UNIT + 15)),
])

# Insulation: the continuous loops of a batt, touching both faces of the band.
save("SYMBOL/VORNDANNETSU.dwg", [
    line((0, -25), (0, -75)),
    arc((25, -75), 25, 180, 360),
    line((50, -75), (50, -25)),
    arc((75, -25), 25, 0, 180),
])
