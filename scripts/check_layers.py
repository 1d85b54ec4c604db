#!/usr/bin/env python3
"""Headers reach only down: a header includes headers of its own folder or of folders below it.

The order is the architecture's, lowest first. A .cpp may include any folder (the game links as
one library), and tests/ and bench/ may include anything, so only the headers of the other
folders are read. A folder of the tree that has no place in the order fails too, so that a new
subsystem takes its place before its first header lands. vocabulary/ holds enums only.
Run from the repository's root; prints one line a fault and exits 1 when there is any.
"""
import os
import re
import subprocess
import sys

ORDER = [
    "engine",
    "vocabulary",
    "core",
    "services",
    "ads",  # ads/mediation and ads/bridges
    "world_ads",
    "items_shop",
    "player",
    "missions",
    "camera_controls",
    "combat",
    "city",
    "interface",
    "vehicles",
    "frontend",
    "minigame",
    "content",
    "app",
]
# Folders whose headers may include anything, and which no other header may include.
FREE = ["tests", "bench"]

RANK = {folder: index for index, folder in enumerate(ORDER)}
RANK.update({folder: len(ORDER) for folder in FREE})
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# A type other than an enumeration (`enum class X` starts with `enum`). An enumeration's names
# table (a specialisation of engine::EnumNames) is part of the enumeration.
NOT_ENUM = re.compile(r"^\s*(?:template\s*<.*>\s*)?(?:class|struct|union)\s+(?!engine::EnumNames<)\w")


def top(path):
    return path.split("/", 1)[0]


def main():
    tracked = subprocess.run(["git", "ls-files", "*.h", "*.hpp", "*.cpp"], check=True, capture_output=True,
                             text=True).stdout.split()
    code_folders = {top(path) for path in tracked if "/" in path}
    faults = []
    for folder in sorted(code_folders - RANK.keys()):
        faults.append(f"{folder}/ has no place in the layer order (scripts/check_layers.py)")
    for header in (path for path in tracked if not path.endswith(".cpp")):
        own = top(header)
        if own not in RANK or own in FREE:
            continue
        with open(header, encoding="utf-8") as text:
            lines = text.read().splitlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match is None:
                continue
            included = match.group(1)
            other = top(included)
            if "/" not in included or not os.path.isdir(other):
                continue  # a library's header
            if other not in RANK:
                faults.append(f"{header}:{number}: includes {included}: {other}/ has no place in the layer order")
            elif RANK[other] > RANK[own]:
                faults.append(f"{header}:{number}: includes {included}: {own}/ sits below {other}/")
        if own == "vocabulary":
            for number, line in enumerate(lines, 1):
                if NOT_ENUM.match(line):
                    faults.append(f"{header}:{number}: vocabulary/ holds enumerations only: {line.strip()}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
