"""Usage: check_drawing.py SAVED [ORIGINAL]
       check_drawing.py --dimensions SAVED

Prints what ezdxf's audit finds in SAVED, and all that ORIGINAL holds and SAVED has lost or changed. With --dimensions,
what sets the look of the dimensions instead: the header's variables by name, and each dimension style's decimals and
zero suppression.
"""

import io
import itertools
from collections import Counter
import logging
import math
import re
import sys

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import is_pointer_code
from ezdxf.lldxf.validator import is_valid_layer_name

TABLES = ("layers", "linetypes", "styles", "dimstyles", "appids", "views", "ucs")
TYPE = 0
NAME = 2
OWNER = 330
HANDLE = 5
DIMSTYLE_HANDLE = 105
LAYER = 8
NAME_CODES = (6, 7, LAYER)  # linetype, text style and layer
TABLE_RECORDS = ("BLOCK_RECORD", "LAYER", "LTYPE", "STYLE", "DIMSTYLE", "APPID", "VIEW", "UCS", "VPORT")


def is_japanese(content):
    """Whether the file reads as CP932 and has a character of two bytes in it: Western bytes seldom make one."""
    try:
        text = content.decode("cp932")
    except UnicodeDecodeError:
        return False
    return any(len(character.encode("cp932")) == 2 for character in text if ord(character) > 0x7F)


def open_original(path):
    """The drawing, and the values in its file: ezdxf makes up records and handles, which are not expected back."""
    with open(path, "rb") as file:
        content = file.read()
    if b"$DWGCODEPAGE" not in content and is_japanese(content):  # to ezdxf such a file is always Western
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


def same(code, a, b):
    if code == LAYER and isinstance(a, str) and not is_valid_layer_name(a):
        return True  # renamed on reading, as a recovering reader does
    if code in NAME_CODES and isinstance(a, str) and isinstance(b, str):
        return a.upper() == b.upper()  # a name may be spelt otherwise where the record is named
    if isinstance(a, float) and isinstance(b, (float, int)):
        return math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-12)  # angles pass through radians
    return a == b


def losses(before, after, values_in_file, original):
    """The tags of `before` that `after` lacks. It may have more. A pointer to nothing is no loss."""
    values = {}
    for tag in tags_of(after):
        values.setdefault(tag.code, []).append(tag.value)
    for tag in tags_of(before):
        candidates = values.get(tag.code, [])
        match = next((index for index, value in enumerate(candidates) if same(tag.code, tag.value, value)), None)
        if match is not None:
            del candidates[match]
        elif not is_pointer_code(tag.code) or (
            (before.dxftype(), tag.code, tag.value) in values_in_file and tag.value in original.entitydb
        ):
            yield f"{before}: lost {tag}, has {candidates[:3]}"


def pairs(original, values, saved):
    """Each record of the original file with its counterpart, which is None when it is missing."""
    for block in original.blocks:
        if block.is_any_layout or ("BLOCK", NAME, block.name.upper()) in values:
            yield from itertools.zip_longest(block, saved.blocks.get(block.name) or ())
    for name in TABLES:
        table = getattr(saved, name)
        for record in getattr(original, name):
            renamed = name == "layers" and not is_valid_layer_name(record.dxf.name)
            if record.dxf.name and not renamed and (record.dxftype(), NAME, record.dxf.name.upper()) in values:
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
        yield from losses(before, after, values, original)


def pointed_at(entity, drawing):
    """The kinds of the objects that an entity's pointers lead to, besides its owner and the records of tables."""
    collector = TagCollector(dxfversion=ezdxf.const.DXF2018)
    entity.export_dxf(collector)
    for tag in collector.tags:
        target = drawing.entitydb.get(tag.value) if is_pointer_code(tag.code) and tag.code != OWNER else None
        if target is not None and target.dxftype() not in TABLE_RECORDS:
            yield target.dxftype()


def census(drawing, values=None):
    """What a drawing holds, counted: the user would miss any of it. With the values of its file, only what is there."""
    counts = Counter()
    for block in drawing.blocks:
        if values is not None and not block.is_any_layout and ("BLOCK", NAME, block.name.upper()) not in values:
            continue
        place = "layout" if block.is_any_layout else block.name.upper()
        counts["block", place] += 1
        for entity in block:
            layer = entity.dxf.layer if entity.dxf.is_supported("layer") else "0"
            counts["entity", place, entity.dxftype(), layer.upper()] += 1
            if entity.dxftype() in ("TEXT", "ATTRIB", "ATTDEF"):
                counts["text", entity.dxf.text] += 1
            elif entity.dxftype() == "MTEXT":
                counts["text", entity.text] += 1
            for application in entity.xdata.data if entity.xdata else {}:
                counts["extended data", application.upper()] += 1
            for kind in pointed_at(entity, drawing):
                counts["pointed at", kind] += 1
    for layer in drawing.layers:
        if is_valid_layer_name(layer.dxf.name):
            counts["layer", layer.dxf.name.upper()] += 1
    for name, group in drawing.groups:
        counts["group", name.upper(), len(group)] += 1
    return counts


def missing(original, values, saved):
    """What the census of the original has and that of the saved drawing lacks."""
    have = census(saved)
    for key, count in census(original, values).items():
        if have[key] < count:
            yield f"lost {count - have[key]} of {key}"


def handle_seed_faults(path):
    """Read from the file's own lines: a program that counts on from $HANDSEED must meet no handle that is taken."""
    with open(path, "rb") as file:
        lines = file.read().decode("utf-8", "replace").split("\n")
    pairs = list(zip((line.strip() for line in lines[:-1:2]), (line.strip() for line in lines[1::2])))
    seed = next((int(value, 16) for (code, name), (_, value) in zip(pairs, pairs[1:])
                 if code == "9" and name == "$HANDSEED"), None)
    handles, section = [], None
    for (code, value), (next_code, next_value) in zip(pairs, pairs[1:]):
        if code == "0" and value == "SECTION" and next_code == "2":
            section = next_value
        elif code in ("5", "105") and section != "HEADER":
            handles.append(int(value, 16))
    if seed is None:
        yield "no $HANDSEED"
    elif handles and max(handles) >= seed:
        yield f"$HANDSEED {seed:X} is not above the handle {max(handles):X}"


def main(saved_path, original_path=None):
    logging.disable(logging.WARNING)
    saved = ezdxf.readfile(saved_path)
    auditor = saved.audit()
    for entry in auditor.errors + auditor.fixes:
        print("audit:", entry.message)
    for fault in handle_seed_faults(saved_path):
        print(fault)
    if original_path:
        original, values = open_original(original_path)
        for difference in itertools.chain(differences(original, values, saved), missing(original, values, saved)):
            print(difference)


def dimensions(saved_path):
    logging.disable(logging.WARNING)
    saved = ezdxf.readfile(saved_path)
    for name in saved.header.varnames():
        print(name)
    for style in saved.dimstyles:
        print(f"{style.dxf.name} DIMDEC {style.dxf.get('dimdec')} DIMZIN {style.dxf.get('dimzin')}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--dimensions"]:
        dimensions(sys.argv[2])
    else:
        main(*sys.argv[1:])
