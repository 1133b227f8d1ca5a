"""The least DXF that holds a shipped drawing. Each script beside this one redraws its files in support/."""
from pathlib import Path

SUPPORT = Path(__file__).resolve().parents[2] / "support"
LEFT, CENTRE, RIGHT = 0, 1, 2


def point(xy, code=10):
    return [(code, xy[0]), (code + 10, xy[1])]


def line(start, end):
    return [(0, "LINE"), (8, "0"), *point(start), *point(end, 11)]


def arc(centre, radius, start, end):
    """Counter-clockwise from `start` to `end`, in degrees."""
    return [(0, "ARC"), (8, "0"), *point(centre), (40, radius), (50, start), (51, end)]


def polyline(vertices, closed=False, width=0):
    """A vertex is (x, y) or (x, y, bulge)."""
    codes = [(0, "POLYLINE"), (8, "0"), (66, 1), *point((0, 0)), (70, int(closed))]
    codes += [(40, width), (41, width)] if width else []
    for x, y, *bulge in vertices:
        codes += [(0, "VERTEX"), (8, "0"), *point((x, y)), *[(42, value) for value in bulge]]
    return codes + [(0, "SEQEND"), (8, "0")]


def rectangle(left, bottom, right, top):
    return polyline([(left, bottom), (right, bottom), (right, top), (left, top)], closed=True)


def text(words, at, height, justify=LEFT):
    """`at` is half way up the text."""
    return [(0, "TEXT"), (8, "0"), *point(at), (40, height), (1, words), (72, justify), *point(at, 11), (73, 2)]


def circle(centre, radius):
    return [(0, "CIRCLE"), (8, "0"), *point(centre), (40, radius)]


def attribute(tag, prompt, at, height):
    """An attribute definition with an empty default, centred on `at`."""
    return [(0, "ATTDEF"), (8, "0"), *point(at), (40, height), (1, ""), (3, prompt), (2, tag), (70, 0), (72, CENTRE),
            *point(at, 11), (74, 2)]
def constant_attribute(tag, at, value=""):
    """Invisible and constant: it marks a place and shows nothing."""
    return [(0, "ATTDEF"), (8, "0"), *point(at), (40, 1.0), (1, value), (3, tag), (2, tag), (70, 3)]


def table(name, records):
    return [(0, "TABLE"), (2, name), (70, len(records)), *sum(records, []), (0, "ENDTAB")]


def save(name, entities=(), tables=(), blocks=()):
    codes = []
    header = [[(9, "$ACADVER"), (1, "AC1009")]]
    for section, items in (("HEADER", header), ("TABLES", tables), ("BLOCKS", blocks), ("ENTITIES", entities)):
        codes += [(0, "SECTION"), (2, section), *sum(items, []), (0, "ENDSEC")]
    shown = lambda value: f"{round(value, 9) + 0:.12g}" if isinstance(value, float) else value
    (SUPPORT / name).write_text("".join(f"{code:3}\n{shown(value)}\n" for code, value in codes + [(0, "EOF")]), "utf-8")
