#!/usr/bin/env python3
"""Reads the lines of the file list of the pixmora window with process id PID through the
accessibility bus (AT-SPI), as a screen reader reads them: one line per list line, "*" then a
tab before a selected line's file, "-" and a tab before the others (a line's name tells its
file and then its mark, in the C locale ", processed" or ", not processed", left out here). Prints nothing and ends
with 1 when the window or its list cannot be found (yet).

Usage: list_lines.py PID
"""
import sys

import pyatspi

LIST_ROLES = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)


def find_list(node, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() in LIST_ROLES:
        return node
    for i in range(node.childCount):
        found = find_list(node.getChildAtIndex(i), depth + 1)
        if found is not None:
            return found
    return None


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.get_process_id() != pid:
            continue
        found = find_list(app)
        if found is None:
            return 1
        for i in range(found.childCount):
            line = found.getChildAtIndex(i)
            if line is None:
                continue
            selected = line.getState().contains(pyatspi.STATE_SELECTED)
            name = line.name
            for mark in (", not processed", ", processed"):
                if name.endswith(mark):
                    name = name[: -len(mark)]
                    break
            print(("*" if selected else "-") + "\t" + name)
        return 0
    return 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # the bus or the window not ready yet: ask again
        print(error, file=sys.stderr)
        sys.exit(1)
