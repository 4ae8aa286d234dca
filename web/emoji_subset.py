#!/usr/bin/python3
"""Cuts the colour emoji font down to the glyphs the game can show.

    emoji_subset.py FONT ROOT OUT

Every character past ASCII in the content (JSON strings, escapes decoded)
and in the game's sources (UTF-8 text and "\\xF0\\x9F..." escapes) is kept,
with the joiners and variation selectors that sequences are made of, and
the font's substitutions that build those sequences. Prints what it kept.
"""
import json
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_DIRS = ("app", "engine", "game", "ui", "faces", "guess", "minigames", "meta", "platform")
HEX_RUN = re.compile(rb"(?:\\x[0-9A-Fa-f]{2})+")


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def source_text(path):
    raw = open(path, "rb").read()
    escaped = [bytes.fromhex(m.group(0).decode().replace("\\x", "")) for m in HEX_RUN.finditer(raw)]
    return raw.decode("utf-8", "replace") + "".join(e.decode("utf-8", "ignore") for e in escaped)


def used_characters(root):
    chars = set()
    for top, exts in (("content", (".json",)), *((d, (".cpp", ".h")) for d in SOURCE_DIRS)):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith(exts):
                    continue
                path = os.path.join(folder, name)
                if name.endswith(".json"):
                    try:
                        text = "".join(json_strings(json.load(open(path, encoding="utf-8"))))
                    except ValueError:
                        continue  # the content check reports broken files
                else:
                    text = source_text(path)
                chars.update(c for c in text if ord(c) > 0x7F)
    return chars


def main():
    font_path, root, out = sys.argv[1:4]
    cmap = TTFont(font_path, lazy=True).getBestCmap()
    # Sequences are joined and styled with these.
    keep = {c for c in used_characters(root) if ord(c) in cmap} | {"\u200d", "\ufe0f", "\u20e3"}
    options = subset.Options()
    options.layout_features = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in keep))
    font = TTFont(font_path, recalcTimestamp=False)  # the same input gives the same bytes
    subsetter.subset(font)
    font.save(out)
    print(f"emoji subset: {len(keep)} characters, {os.path.getsize(out)} bytes (of {os.path.getsize(font_path)})")


if __name__ == "__main__":
    main()
