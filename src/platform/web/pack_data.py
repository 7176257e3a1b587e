#!/usr/bin/env python3
"""pack_data.py DATA_DIR FIRST_DIR REST_GZ FILE...: splits the data tree for
the page. The FILEs (paths in DATA_DIR: what the game opens before its first
frame) are copied to FIRST_DIR, which the build packs with the program; every
other file goes into REST_GZ, which the page fetches while the menu is up:
gzip of "KZREST1\\n", the length of the index (4 bytes, little-endian), the
index (JSON: [path, size] of each file) and the files' bytes one after
another."""
import gzip
import json
import os
import shutil
import struct
import sys


def main():
    data, first_dir, rest, *first = sys.argv[1:]
    first = set(first)
    shutil.rmtree(first_dir, ignore_errors=True)
    index, parts = [], []
    for top, dirs, files in os.walk(data):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(top, name)
            rel = os.path.relpath(path, data).replace(os.sep, "/")
            if rel in first:
                os.makedirs(os.path.join(first_dir, os.path.dirname(rel)), exist_ok=True)
                shutil.copyfile(path, os.path.join(first_dir, rel))
                first.discard(rel)
                continue
            with open(path, "rb") as f:
                parts.append(f.read())
            index.append([rel, len(parts[-1])])
    if first:
        sys.exit(f"pack_data.py: not in {data}: {' '.join(sorted(first))}")
    head = json.dumps(index, separators=(",", ":")).encode()
    with open(rest, "wb") as out:
        out.write(gzip.compress(b"KZREST1\n" + struct.pack("<I", len(head)) + head + b"".join(parts), 9, mtime=0))


if __name__ == "__main__":
    main()
