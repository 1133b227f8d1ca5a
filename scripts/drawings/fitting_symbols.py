"""The fitting symbols: a circle of diameter 1 split by a line, its base point at the centre, with a mark above the
line and a number below it (VORNTATEGU1) or the other way round (VORNTATEGU2). Each text has a large attribute for
one or two characters and a small one for longer texts; the performance is written under the circle."""
from minidxf import attribute, circle, line, save

UPPER, LOWER = 0.22, -0.22
SHORT, LONG = 0.25, 0.14


def symbol(top, bottom):
    (top_tag, top_prompt), (bottom_tag, bottom_prompt) = top, bottom
    return [
        circle((0, 0), 0.5),
        line((-0.5, 0), (0.5, 0)),
        attribute(f"{top_tag}_1", top_prompt, (0, UPPER), SHORT),
        attribute(f"{top_tag}_2", top_prompt, (0, UPPER), LONG),
        attribute(f"{bottom_tag}_1", bottom_prompt, (0, LOWER), SHORT),
        attribute(f"{bottom_tag}_2", bottom_prompt, (0, LOWER), LONG),
        attribute("PERFORMANCE", "性能記号", (0, -0.7), 0.18),
    ]


MARK, NUMBER = ("MARK", "記号"), ("NUMBER", "番号")
save("SYMBOL/VORNTATEGU1.dwg", symbol(MARK, NUMBER))
save("SYMBOL/VORNTATEGU2.dwg", symbol(NUMBER, MARK))
