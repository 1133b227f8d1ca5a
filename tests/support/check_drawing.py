"""Usage: check_drawing.py SAVED [ORIGINAL]

Prints what ezdxf's audit finds in SAVED, and all that ORIGINAL holds and SAVED has lost or changed.
"""

import io
import itertools
import logging
import math
import re
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import is_pointer_code

TABLES = ("layers", "linetypes", "styles", "dimstyles", "appids", "views", "ucs")
TYPE = 0
NAME = 2
OWNER = 330
HANDLE = 5
DIMSTYLE_HANDLE = 105


def open_original(path):
    """The drawing, and the values in its file: ezdxf makes up records and handles, which are not expected back."""
    with open(path, "rb") as file:
        content = file.read()
    if b"$DWGCODEPAGE" not in content:  # such a file is Japanese to us, and Western to ezdxf
        content = re.sub(rb"(?<=HEADER)\r?\n", b"\n9\n$DWGCODEPAGE\n3\nANSI_932\n", content, count=1)
    drawing = recover.read(io.BytesIO(content))[0]
    lines = content.decode(drawing.output_encoding, "replace").split("\n")
    values, record_type = set(), None
    for code, line in zip(map(int, lines[:-1:2]), lines[1::2]):
        value = ezdxf.decode_dxf_unicode(line.strip()).upper()
        if code == TYPE:
            record_type = value
        values.add((record_type, code, value))
    return drawing, values


def tags_of(record):
    """As ezdxf would write it, without what goes without saying."""
    if record.dxf.is_supported("linetype") and record.dxf.linetype.upper() == "BYLAYER":
        record.dxf.discard("linetype")
    if record.dxftype() == "TEXT" and record.dxf.halign == record.dxf.valign == 0:
        record.dxf.discard("align_point")  # it has no meaning then
    collector = TagCollector(dxfversion=ezdxf.const.DXF2018, optional=False)
    record.export_dxf(collector)
    return [tag for tag in collector.tags if tag.code not in (OWNER, HANDLE, DIMSTYLE_HANDLE)]


def same(a, b):
    if isinstance(a, float) and isinstance(b, (float, int)):
        return math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-12)  # angles pass through radians
    return a == b


def losses(before, after, values_in_file):
    """The tags of `before` that `after` lacks. It may have more."""
    values = {}
    for tag in tags_of(after):
        values.setdefault(tag.code, []).append(tag.value)
    for tag in tags_of(before):
        candidates = values.get(tag.code, [])
        match = next((index for index, value in enumerate(candidates) if same(tag.value, value)), None)
        if match is not None:
            del candidates[match]
        elif not is_pointer_code(tag.code) or (before.dxftype(), tag.code, tag.value) in values_in_file:
            yield f"{before}: lost {tag}, has {candidates[:3]}"


def pairs(original, values, saved):
    """Each record of the original file with its counterpart, which is None when it is missing."""
    for block in original.blocks:
        if block.is_any_layout or ("BLOCK", NAME, block.name.upper()) in values:
            yield from itertools.zip_longest(block, saved.blocks.get(block.name) or ())
    for name in TABLES:
        table = getattr(saved, name)
        for record in getattr(original, name):
            if record.dxf.name and (record.dxftype(), NAME, record.dxf.name.upper()) in values:
                yield record, table.get(record.dxf.name) if record.dxf.name in table else None
    for record in original.objects:
        if (record.dxftype(), HANDLE, record.dxf.handle) in values:
            yield record, saved.entitydb.get(record.dxf.handle)


def differences(original, values, saved):
    for before, after in pairs(original, values, saved):
        if before is None or after is None:
            yield f"{before} became {after}"
            continue
        handle = before.dxf.handle.upper()
        if (before.dxftype(), HANDLE, handle) in values and after.dxf.handle != handle:
            yield f"{before} has the handle {after.dxf.handle}"
        yield from losses(before, after, values)


def main(saved_path, original_path=None):
    logging.disable(logging.WARNING)
    saved = ezdxf.readfile(saved_path)
    auditor = saved.audit()
    for entry in auditor.errors + auditor.fixes:
        print("audit:", entry.message)
    if original_path:
        for difference in differences(*open_original(original_path), saved):
            print(difference)


if __name__ == "__main__":
    main(*sys.argv[1:])
