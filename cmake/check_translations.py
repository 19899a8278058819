#!/usr/bin/env python3
"""Checks that every text of the window has a finished translation in every language.

Runs lupdate over the sources into a copy of each .ts file (the files themselves are left
alone) and names each text that has no translation, an unfinished one, one whose source text
is gone from the sources, or a translation that drops one of its source's %n places.

    check_translations.py LUPDATE ROOT TS_FOLDER [SOURCE_FOLDER...]

SOURCE_FOLDER defaults to ROOT/ui. To add the missing entries, run lupdate as the failure
message says, then translate them (Qt Linguist, or by hand: remove type="unfinished").
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%([1-9])")


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> put back as a CR."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value", "")
            parts.append(chr(int(value[1:], 16)) if value.startswith("x") else chr(int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def problems_of(ts_path):
    problems = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            comment = message.findtext("comment") or ""
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "missing"
            forms = [text_of(form) for form in translation.iter("numerusform")] \
                if translation is not None else []
            translated = " | ".join(forms) if forms else text_of(translation)
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                problems.append(f"no longer in the sources (remove it): {where}")
            elif kind == "unfinished" and not translated.strip(" |"):
                problems.append(f"no translation: {where}")
            elif kind:
                problems.append(f"unfinished translation {translated!r}: {where}")
            elif forms and not all(forms):
                problems.append(f"a plural form is missing in {translated!r}: {where}")
            else:
                lost = set(PLACE.findall(source)) - set(PLACE.findall(translated))
                if lost:
                    problems.append(
                        f"translation {translated!r} drops %{', %'.join(sorted(lost))}: {where}")
                # A place the source has not is filled only where the comment offers it.
                added = set(PLACE.findall(translated)) - set(PLACE.findall(source))
                unoffered = [n for n in sorted(added) if f"%{n}" not in comment]
                if unoffered:
                    problems.append(
                        f"translation {translated!r} uses %{', %'.join(unoffered)}, "
                        f"which nothing fills: {where}")
    return problems


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, root, ts_folder = argv[1:4]
    sources = argv[4:] or [os.path.join(root, "ui")]
    ts_files = sorted(f for f in os.listdir(ts_folder) if f.endswith(".ts"))
    if not ts_files:
        print(f"no .ts files in {ts_folder}", file=sys.stderr)
        return 1
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, ts)
            shutil.copyfile(os.path.join(ts_folder, ts), copy)
            run = subprocess.run(
                [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", "-I", root,
                 *sources, "-ts", copy],
                capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{ts}: lupdate failed:\n{run.stdout}{run.stderr}", file=sys.stderr)
                failed = True
                continue
            for problem in problems_of(copy):
                print(f"{ts}: {problem}")
                failed = True
    if failed:
        print("\nTo bring the .ts files up to date with the sources, run from the top folder:\n"
              f"  {lupdate} -locations none -no-obsolete -extensions cpp,h -I . ui "
              f"-ts {os.path.relpath(ts_folder, root)}/*.ts\n"
              "then translate every entry marked unfinished.")
        return 1
    print(f"{len(ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
