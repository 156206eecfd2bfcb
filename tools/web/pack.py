#!/usr/bin/env python3
"""Lays out the web edition: the page, the program, and the baked content in packs.

First come the packs that packaging/web/packs.txt lists, each with what one of the first screens reads and the
scenes that may start once it is in: the first before the app starts, the others as it runs. Then come the
rest of the content and the voices of each language, which the page fetches as the app runs. Each pack is named by a
digest of what it holds, so that a browser's copy of an unchanged pack stays good, and the offline copy is
named by a digest of everything.

A pack is the length of its list of files (four bytes, little-endian), that list in JSON, each entry a path, an
offset and a length within what follows, and then the files one after the other. Beside every file that
compresses, a .gz copy is laid for hosts that serve such copies as they are (tools/web/serve.py does)."""

import argparse
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import sys

PAGE_FILES = ["index.html", "page.js", "manifest.webmanifest"]
PROGRAM_FILES = ["daybook.js", "daybook.wasm"]
ICONS = {"icon-192.png": "resource/icon/daybook-192.png", "icon-512.png": "resource/icon/daybook-512.png"}
VOICES = re.compile(r"^resource/speech/([a-z]+)/")


def early_packs(path):
    """The listing's packs, in order: each a name, the scenes that it lets start, and the patterns of its files."""
    packs = []
    with open(path, encoding="utf-8") as listing:
        for line in (line.strip() for line in listing):
            if not line or line.startswith("#"):
                continue
            heading = re.fullmatch(r"\[([a-z]+)\]\s*(.*)", line)
            if heading:
                packs.append((heading.group(1), heading.group(2).split(), []))
            elif packs:
                packs[-1][2].append(line)
            else:
                raise SystemExit("{}: {} comes before any pack's heading".format(path, line))
    return packs


def matches(path, pattern):
    # fnmatch's * also crosses folders; here only ** does.
    expression = re.escape(pattern).replace(r"\*\*", "\0").replace(r"\*", "[^/]*").replace("\0", ".*")
    return re.fullmatch(expression, path) is not None


def content_files(data):
    found = []
    for folder, _, names in os.walk(data):
        for name in names:
            if name.startswith("."):
                continue
            found.append(os.path.relpath(os.path.join(folder, name), data).replace(os.sep, "/"))
    return sorted(found)


def sort_into_packs(files, early):
    """The packs in the order that the page loads them: (name, files, language, scenes)."""
    packs = {name: [] for name, _, _ in early}
    languages = {}
    for path in files:
        voices = VOICES.match(path)
        listed = next((name for name, _, patterns in early if any(matches(path, p) for p in patterns)), None)
        if listed:
            packs[listed].append(path)
        elif voices:
            name = "voices-" + voices.group(1)
            languages[name] = voices.group(1)
            packs.setdefault(name, []).append(path)
        else:
            packs.setdefault("content", []).append(path)
    scenes = {name: listed for name, listed, _ in early}
    order = [name for name, _, _ in early] + ["content"] + sorted(name for name in packs if name.startswith("voices-"))
    return [(name, packs[name], languages.get(name), scenes.get(name, [])) for name in order if name in packs]


def write_pack(data, out, name, files, language, scenes):
    digest = hashlib.sha256()
    entries = []
    blob = bytearray()
    for path in files:
        with open(os.path.join(data, path), "rb") as source:
            bytes_ = source.read()
        entries.append([path, len(blob), len(bytes_)])
        blob += bytes_
        digest.update(path.encode() + b"\0" + bytes_)
    listing = json.dumps(entries, separators=(",", ":")).encode()
    file = "{}-{}.pack".format(name, digest.hexdigest()[:12])
    with open(os.path.join(out, file), "wb") as target:
        target.write(struct.pack("<I", len(listing)) + listing + blob)
    pack = {"name": name, "file": file, "bytes": 4 + len(listing) + len(blob)}
    if language:
        pack["language"] = language
    if scenes:
        pack["scenes"] = scenes
    return pack


def compress(out, name):
    """Lays a .gz copy beside a file that it makes smaller by a tenth at least."""
    with open(os.path.join(out, name), "rb") as source:
        bytes_ = source.read()
    packed = gzip.compress(bytes_, compresslevel=9, mtime=0)
    if len(packed) < 0.9 * len(bytes_):
        with open(os.path.join(out, name + ".gz"), "wb") as target:
            target.write(packed)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", required=True, help="the baked content")
    parser.add_argument("--page", required=True, help="the page's own files (packaging/web)")
    parser.add_argument("--program", required=True, help="the folder of daybook.js and daybook.wasm")
    parser.add_argument("--out", required=True, help="the site to lay out, emptied first")
    arguments = parser.parse_args()

    if os.path.isdir(arguments.out):
        shutil.rmtree(arguments.out)
    os.makedirs(arguments.out)
    early = early_packs(os.path.join(arguments.page, "packs.txt"))
    # Everything that the baker laid out, such as the drop that every liquid is drawn with at the top.
    files = content_files(arguments.data)
    packs = [write_pack(arguments.data, arguments.out, *pack) for pack in sort_into_packs(files, early)]
    with open(os.path.join(arguments.out, "packs.json"), "w", encoding="utf-8") as index:
        json.dump({"packs": packs}, index, separators=(",", ":"))

    for name in PAGE_FILES:
        shutil.copy(os.path.join(arguments.page, name), arguments.out)
    # The page's head names the first pack, to ask for it before its script runs.
    with open(os.path.join(arguments.out, "index.html"), "r+", encoding="utf-8") as page:
        text = page.read().replace("@FIRST_PACK@", packs[0]["file"])
        page.seek(0)
        page.write(text)
        page.truncate()
    for name in PROGRAM_FILES:
        shutil.copy(os.path.join(arguments.program, name), arguments.out)
    for name, source in ICONS.items():
        shutil.copy(os.path.join(arguments.data, source), os.path.join(arguments.out, name))

    # The offline copy is renewed whenever anything in the site changes.
    everything = hashlib.sha256()
    shell = PAGE_FILES + PROGRAM_FILES + list(ICONS) + ["packs.json"]
    for name in sorted(shell) + sorted(pack["file"] for pack in packs):
        with open(os.path.join(arguments.out, name), "rb") as part:
            everything.update(name.encode() + b"\0" + part.read())
    with open(os.path.join(arguments.page, "sw.js"), encoding="utf-8") as template:
        worker = template.read()
    # The first pack may be fetched before the worker is there to copy it.
    precached = ["./"] + sorted(shell) + [packs[0]["file"]]
    worker = worker.replace("@VERSION@", everything.hexdigest()[:16]).replace("@SHELL@", json.dumps(precached))
    with open(os.path.join(arguments.out, "sw.js"), "w", encoding="utf-8") as target:
        target.write(worker)

    for name in os.listdir(arguments.out):
        if not name.endswith(".png"):
            compress(arguments.out, name)

    first_bytes = packs[0]["bytes"]
    total = sum(pack["bytes"] for pack in packs)
    print("Laid out {}: {} packs, the first of {:.1f} MB, {:.1f} MB in all".format(
        arguments.out, len(packs), first_bytes / 1e6, total / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
