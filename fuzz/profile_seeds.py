"""profile_seeds.py FOLDER FILE...: a seed for the profile reader from each profile file in each of its encodings.

A seed is what the fuzzer takes apart: a section, a key and a value (each ended by a backslash and one more byte), the
file's bytes, and a last byte for the size of the buffers.
"""
import re
import sys
from pathlib import Path

ENCODINGS = {"utf8": "utf-8", "utf8mark": "utf-8-sig", "utf16": "utf-16", "cp932": "cp932"}

folder = Path(sys.argv[1])
for name in sys.argv[2:]:
    raw = Path(name).read_bytes()
    try:
        text = raw.decode("utf-8-sig")
    except UnicodeDecodeError:
        text = raw.decode("cp932")
    section = re.search(r"^\s*\[([^\]]*)\]", text, re.M)
    key = re.search(r"^\s*([^;\[=\s][^=]*?)\s*=", text, re.M)
    fields = [section.group(1) if section else "", key.group(1) if key else "", "1"]
    head = b"".join(field.encode().replace(b"\\", b"\\\\") + b"\\x" for field in fields)
    for tag, encoding in ENCODINGS.items():
        body = text.encode("utf-16-le") if encoding == "utf-16" else text.encode(encoding, errors="replace")
        if encoding == "utf-16":
            body = b"\xff\xfe" + body
        (folder / f"{Path(name).stem}.{tag}").write_bytes(head + body + bytes([0, 16]))
