#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer that is not below its own.

Usage: check_layers.py SOURCE_ROOT

Every folder of the table below is a layer; a file may include headers of its own layer and
of the layers its entry names, nothing else of the program's. Qt headers belong to ui/ only.
A folder under engine/ that is missing from the table fails too, so that a new one gets its
place before it gets includes. Each offending line is printed as file:line, the build
stops.
"""

import re
import sys
from pathlib import Path

ENGINE_BELOW_RESAMPLE = ["engine/core", "engine/files", "engine/memory", "engine/codec"]
ENGINE = "engine"  # every layer of engine/

# Layer -> the layers it may include besides itself (see docs/ARCHITECTURE.md).
USES = {
    "engine/core": [],
    "engine/text": ["engine/core"],
    "engine/files": ["engine/core"],
    "engine/memory": ["engine/core"],
    "engine/codec": ["engine/core", "engine/files", "engine/memory"],
    "engine/resample": ENGINE_BELOW_RESAMPLE,
    "engine/run": ENGINE_BELOW_RESAMPLE + ["engine/resample", "engine/text"],
    "collect": [ENGINE],
    "update": [],
    "cli": [ENGINE, "collect", "update"],
    "ui": [ENGINE, "collect", "update"],
}
QT_LAYERS = {"ui"}
TOP_FOLDERS = {"engine", "collect", "update", "cli", "ui"}
SOURCE_SUFFIXES = {".h", ".hpp", ".c", ".cc", ".cpp"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
QT_HEADER = re.compile(r"^Q[A-Zt]\w*(/|$)")


def layer_of(path):
    """The layer a path inside the source tree belongs to, None outside the layered folders."""
    parts = path.split("/")
    if parts[0] not in TOP_FOLDERS:
        return None
    if parts[0] == ENGINE:
        # A file straight in engine/ belongs to no layer: "engine" itself is not in USES.
        return "/".join(parts[:2]) if len(parts) > 2 else ENGINE
    return parts[0]


def allowed(owner, target):
    if target == owner:
        return True
    uses = USES[owner]
    return target in uses or (ENGINE in uses and target.startswith(ENGINE + "/"))


def check_file(root, file):
    relative = file.relative_to(root).as_posix()
    owner = layer_of(relative)
    if owner not in USES:
        return [f"{relative}:1: {owner} is in no layer: give it a place in {Path(__file__).name}"]
    faults = []
    with open(file, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(2)
            if QT_HEADER.match(header):
                if owner not in QT_LAYERS:
                    faults.append(f"{relative}:{number}: <{header}>: Qt belongs to ui/ only")
                continue
            target = layer_of(header)
            if target is None:
                continue
            if target not in USES:
                faults.append(f'{relative}:{number}: "{header}" is in no layer')
            elif not allowed(owner, target):
                may = ", ".join([owner] + USES[owner])
                faults.append(f'{relative}:{number}: "{header}" is not below {owner}, which may '
                              f"include only {may}")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = Path(argv[1]).resolve()
    faults = []
    for top in sorted(TOP_FOLDERS):
        folder = root / top
        if not folder.is_dir():
            continue
        for file in sorted(folder.rglob("*")):
            if file.is_file() and file.suffix in SOURCE_SUFFIXES:
                faults.extend(check_file(root, file))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) break the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
