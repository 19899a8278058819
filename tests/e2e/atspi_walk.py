#!/usr/bin/python3
"""What a screen reader finds in the pixmora window, read through AT-SPI (pyatspi).

Run by accessibility_e2e.sh with the window up: PIXMORA_PID is its process, PIXMORA_WINDOW its
X window, PIXMORA_PHOTOS a folder of two photos, PIXMORA_OUT where the tree dump and the
screenshots go. Every wait is a bounded poll on something the client can read.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(os.environ["PIXMORA_PID"])
WINDOW = os.environ["PIXMORA_WINDOW"]
PHOTOS = os.environ["PIXMORA_PHOTOS"]
OUT = os.environ["PIXMORA_OUT"]

# Each control by its accessible name and the role AT-SPI gives it.
CONTROLS = [
    ("Start", "push button"),
    ("Stop", "push button"),
    ("Clear list", "push button"),
    ("Get the latest version here ...", "push button"),
    ("See more tolvek free tool here ...", "push button"),
    ("Donate with PayPal", "push button"),
    ("Choose a folder", "push button"),
    ("Create sub folder into source folder", "radio button"),
    ("Create sub folder into fixed folder below :", "radio button"),
    ("Destination folder", "panel"),
    ("Pixmora", "frame"),
    ("Ratio in percent", "text"),
    ("Add JPEG files from this folder", "text"),
    ("Fixed folder", "text"),
    ("List of JPEG files", "list"),
    ("Progress", "progress bar"),
    ("processing 0/0", "label"),
    ("contact@tolvek.example  |  Pixmora V2.0", "status bar"),
    ("Before processing ...", "label"),
    ("After processing ...", "label"),
    ("Preview of the selected photo", "image"),
]

events = []


def on_event(event):
    try:
        events.append((event.type, event.source.getRole(), event.source.name))
    except GLib.Error:
        # A line rebuilt since the event was sent has left the tree.
        events.append((event.type, None, None))


def pump():
    """Hands the events that have come to the listener."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def poll(check, limit=30.0, what="a condition"):
    """Returns check()'s first true value within `limit` seconds; fails the test otherwise."""
    deadline = time.monotonic() + limit
    while True:
        pump()
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: timed out waiting for {what}")
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except GLib.Error:
            continue
    return None


def walk(node, depth=0):
    yield depth, node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    names = []
    state = node.getState()
    for s, label in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_FOCUSABLE, "focusable"),
                     (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_SELECTED, "selected"),
                     (pyatspi.STATE_SENSITIVE, "enabled"), (pyatspi.STATE_SHOWING, "showing")):
        if state.contains(s):
            names.append(label)
    return names


def describe(node, depth):
    line = f'{"  " * depth}[{node.getRoleName()}] "{node.name}"'
    if node.description:
        line += f' ({node.description})'
    line += " {" + ", ".join(states(node)) + "}"
    try:
        value = node.queryValue()
        line += f" value={value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        acts = [f"{action.getName(i)}<{action.getKeyBinding(i)}>" for i in range(action.nActions)]
        if acts:
            line += " actions=" + ",".join(acts)
    except NotImplementedError:
        pass
    return line


def nodes(app):
    return [node for _, node in walk(app)]


def find(app, name, role=None):
    for node in nodes(app):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def focused_name(app):
    for node in nodes(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() != "frame":
            return node.name
    return None


def lines(app):
    listbox = find(app, "List of JPEG files", "list")
    if listbox is None:
        return []
    return [listbox.getChildAtIndex(i).name for i in range(listbox.childCount)
            if listbox.getChildAtIndex(i).getRoleName() == "list item"]


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def shoot(name):
    subprocess.run(["import", "-window", WINDOW, os.path.join(OUT, name)], check=False)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.doAction(i)
    sys.exit(f'FAIL: "{node.name}" has no Press action')


def outputs():
    folder = os.path.join(PHOTOS, os.path.basename(PHOTOS))
    return sorted(f for f in os.listdir(folder)) if os.path.isdir(folder) else []


def main():
    app = poll(application, what="pixmora on the accessibility bus")
    poll(lambda: find(app, "Start", "push button"), what="the window's controls in the tree")
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-value",
                                           "object:value-changed")

    dump = [describe(node, depth) for depth, node in walk(app)]
    with open(os.path.join(OUT, "accessibility_tree.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(dump) + "\n")
    missing = [f'"{name}" ({role})' for name, role in CONTROLS if find(app, name, role) is None]
    if missing:
        sys.exit("FAIL: not in the tree by name and role: " + ", ".join(missing))
    print(f"tree: {len(dump)} objects, all {len(CONTROLS)} controls by name and role")

    # Alt+A leads to the source folder box; the folder typed and Enter adds its photos.
    key("alt+a")
    poll(lambda: focused_name(app) == "Add JPEG files from this folder",
         what="the focus in the source folder box after Alt+A")
    subprocess.run(["xdotool", "type", "--delay", "5", PHOTOS], check=True)
    key("Return")
    expected = [os.path.join(PHOTOS, f) + ", not processed" for f in ("a.jpg", "b.jpg")]
    poll(lambda: lines(app) == expected, what=f"the list lines {expected}, got {lines(app)}")
    print("Enter in the source folder box listed:", "; ".join(lines(app)))

    # Start pressed through its action.
    press(find(app, "Start", "push button"))
    poll(lambda: outputs() == ["a.jpg", "b.jpg"], limit=120, what="both copies after Start")
    done = [os.path.join(PHOTOS, f) + ", processed" for f in ("a.jpg", "b.jpg")]
    poll(lambda: lines(app) == done, what=f"the lines marked processed, got {lines(app)}")
    progress = find(app, "Progress", "progress bar")
    poll(lambda: progress.queryValue().currentValue == 100, what="the progress value 100")
    poll(lambda: find(app, "processing 2 / 2", "label"), what='the status text "processing 2 / 2"')
    poll(lambda: any(e[0].startswith(("object:value-changed", "object:property-change:accessible-value"))
                     and e[1] == pyatspi.ROLE_PROGRESS_BAR for e in events),
         what=f"a value change of the progress bar, events: {sorted(set(events), key=str)[:20]}")
    poll(lambda: any(e[0].startswith("object:property-change:accessible-name")
                     and e[1] == pyatspi.ROLE_LIST_ITEM for e in events),
         what="a name change of a list line")
    print("Start pressed through its action: copies", outputs(), "; lines:", "; ".join(lines(app)))
    shoot("accessibility_after_start.png")

    # Tab walks the boxes and the list in the window's order, and comes round.
    walked = []
    for want in ("Ratio in percent", "List of JPEG files", "Add JPEG files from this folder",
                 "Ratio in percent"):
        key("Tab")
        poll(lambda: focused_name(app) == want, what=f'the focus on "{want}" after Tab, '
             f'found "{focused_name(app)}" after {walked}')
        walked.append(want)
        if want == "List of JPEG files":
            shoot("accessibility_focus_list.png")
    print("Tab:", " -> ".join(walked))

    # Alt+X chooses the fixed folder, whose box joins the walk; Alt+O chooses the source folder.
    key("alt+x")
    fixed = find(app, "Create sub folder into fixed folder below :", "radio button")
    poll(lambda: fixed.getState().contains(pyatspi.STATE_CHECKED), what="Alt+X choosing the fixed folder")
    poll(lambda: find(app, "Fixed folder", "text").getState().contains(pyatspi.STATE_SENSITIVE),
         what="the fixed folder box enabled")
    # The choice takes the focus, as a clicked one does; Tab goes on to its box.
    poll(lambda: focused_name(app) == fixed.name, what="the focus on the fixed folder choice")
    key("Tab")
    poll(lambda: focused_name(app) == "Fixed folder",
         what=f'Tab onto the fixed folder box, found "{focused_name(app)}"')
    shoot("accessibility_focus_fixed_folder.png")
    key("alt+o")
    source = find(app, "Create sub folder into source folder", "radio button")
    poll(lambda: source.getState().contains(pyatspi.STATE_CHECKED), what="Alt+O choosing the source folder")
    print("Alt+X, Tab onto the fixed folder box, Alt+O")

    # Alt+S starts a second run, which writes the copies again.
    folder = os.path.join(PHOTOS, os.path.basename(PHOTOS))
    for f in outputs():
        os.remove(os.path.join(folder, f))
    key("alt+s")
    poll(lambda: outputs() == ["a.jpg", "b.jpg"], limit=120, what="both copies after Alt+S")
    print("Alt+S: copies written again", outputs())


if __name__ == "__main__":
    main()
