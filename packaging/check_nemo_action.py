#!/usr/bin/python3
"""Checks a Nemo action as Nemo reads it: GLib's key file reader, the group and the keys
Nemo needs (a name, a command line, a selection, extensions or MIME types), a selection
Nemo knows, and a command line GLib can split. Prints each finding; any finding fails.
Usage: check_nemo_action.py FILE.nemo_action"""
import sys

from gi.repository import GLib

GROUP = "Nemo Action"


def findings(path):
    keys = GLib.KeyFile()
    try:
        keys.load_from_file(path, GLib.KeyFileFlags.NONE)
    except GLib.Error as e:
        return [f"{path}: {e.message}"]
    if not keys.has_group(GROUP):
        return [f'{path}: no group "{GROUP}"']
    present = set(keys.get_keys(GROUP)[0])
    found = [f'{path}: no key "{key}"' for key in ("Name", "Exec", "Selection") if key not in present]
    if not present & {"Extensions", "Mimetypes"}:
        found.append(f'{path}: neither "Extensions" nor "Mimetypes"')
    if "Selection" in present:
        selection = keys.get_string(GROUP, "Selection").lower()
        if selection not in ("s", "m", "any", "none", "notnone") and not selection.isdigit():
            found.append(f'{path}: unknown selection "{selection}"')
    if "Exec" in present:
        try:
            GLib.shell_parse_argv(keys.get_string(GROUP, "Exec").strip("<>"))
        except GLib.Error as e:
            found.append(f"{path}: Exec: {e.message}")
    return found


def main():
    found = findings(sys.argv[1])
    for finding in found:
        print(finding)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
