"""The drawing frames, in paper millimetres: the paper's edge, a border, and a title block along its foot."""
from minidxf import line, rectangle, save, text

PAPERS = {"A1": (841, 594, 20), "A2": (594, 420, 10), "A3": (420, 297, 10), "A4": (297, 210, 10)}  # and the margin
FIELDS = [("設計者", 0.25), ("工事名称", 0.25), ("図面名称", 0.22), ("縮尺", 0.08), ("日付", 0.1), ("図面番号", 0.1)]
TITLE_HEIGHT = 14

for paper, (width, height, margin) in PAPERS.items():
    top = margin + TITLE_HEIGHT
    entities = [
        rectangle(0, 0, width, height),
        rectangle(margin, margin, width - margin, height - margin),
        line((margin, top), (width - margin, top)),
    ]
    x = margin
    for caption, share in FIELDS:
        if x > margin:
            entities.append(line((x, margin), (x, top)))
        entities.append(text(caption, (x + 1.5, top - 2.5), 2.5))
        x += share * (width - 2 * margin)
    save(f"WAKU/{paper}.dwg", entities)
