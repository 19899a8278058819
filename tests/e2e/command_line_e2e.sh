#!/usr/bin/env bash
# Drives the real pixmora window on an X server with a window manager, from its command line:
# `pixmora a.jpg Folder/` lists what a drop of them lists; a second `pixmora b.jpg` hands
# b.jpg to the same window and ends at once with status 0, and no second window opens; a
# message that is not one leaves the window and its list as they are; a window killed
# leaves its socket behind, and the next start opens a window all the same. The window that
# gets names comes to the front.
# The list is read through the accessibility bus, as a screen reader reads it.
# Usage: command_line_e2e.sh PIXMORA_BINARY SCREENSHOT_FOLDER
set -euo pipefail

pixmora=$(realpath "$1")
shots=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
mkdir -p "$shots"

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset XDG_DATA_HOME DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mate=/usr/share/backgrounds/mate
cp "$mate/nature/Aqua.jpg" "$work/a.jpg"
cp "$mate/nature/Garden.jpg" "$work/b.jpg"
cp "$mate/nature/GreenMeadow.jpg" "$work/c.jpg"
# What a drop of Folder lists: its JPEG files, then those of its direct plain sub folders;
# not a text file, nor a photo two levels down or in a hidden sub folder.
mkdir -p "$work/Folder/Sub/Deep" "$work/Folder/.hidden"
cp "$mate/nature/FreshFlower.jpg" "$work/Folder/x.jpg"
cp "$mate/desktop/GreenTraditional.jpg" "$work/Folder/Sub/y.jpg"
cp "$mate/nature/Aqua.jpg" "$work/Folder/Sub/Deep/z.jpg"
cp "$mate/nature/Aqua.jpg" "$work/Folder/.hidden/h.jpg"
echo notes >"$work/Folder/notes.txt"

failure_shot=$shots/command_line_failure.png
. "$here/x_session.sh"

# A session bus of the test's own, which starts the accessibility bus the list is read on.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
pids+=("$(head -n 1 "$work/bus.pid")")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

# The first start at the settings lists the JPEG files of the empty source folder box's
# folder, "/", before the names given.
root_lines=$(ls -A / | grep -ciE '\.jpe?g$' || true)

# Prints the list's lines of the window of process $1 (see list_lines.py).
list_lines() { /usr/bin/python3 "$here/list_lines.py" "$1" 2>/dev/null || true; }
# The list's lines without their selection marks, after the root's lines.
names_listed() { list_lines "$1" | cut -f 2- | tail -n +$((root_lines + 1)); }
# Waits (up to 30 s) until the window of process $1 lists exactly the names in $2 (one a
# line, after the root's lines), the first line selected.
wait_for_list() {
    local _ lines
    for _ in $(seq 300); do
        lines=$(list_lines "$1")
        if [ "$(printf '%s\n' "$lines" | cut -f 2- | tail -n +$((root_lines + 1)))" = "$2" ] &&
            [ "$(printf '%s\n' "$lines" | head -n 1 | cut -f 1)" = "*" ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "the list reads:
$(list_lines "$1")
expected after $root_lines line(s) of /:
$2"
}
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
shoot() {
    import -display "$DISPLAY" -window root \
        -crop "$(size "$window" | tr ' ' x)+$(origin "$window" | tr ' ' +)" "$shots/$1"
}

# --- pixmora a.jpg Folder/, from the folder that holds them -----------------------------
cd "$work"
"$pixmora" a.jpg Folder/ >"$work/first.log" 2>&1 &
pixmora_pid=$!
pids+=("$pixmora_pid")
window=$(wait_window Pixmora 30) || fail "no window titled Pixmora"
expected="$work/a.jpg
$work/Folder/x.jpg
$work/Folder/Sub/y.jpg"
wait_for_list "$pixmora_pid" "$expected"
[ -S "$XDG_RUNTIME_DIR/pixmora-x11-${DISPLAY//:/_}.socket" ] ||
    fail "no socket in the runtime folder: $(ls -la "$XDG_RUNTIME_DIR")"
shoot command_line_first.png
echo "pixmora a.jpg Folder/: lists a.jpg, Folder/x.jpg and Folder/Sub/y.jpg, the first selected"

# --- A second start hands b.jpg over, ends at once, and the window comes to the front -----
# Another program's window over it first, holding the focus.
/usr/bin/python3 -c '
from Xlib import X, display
d = display.Display()
s = d.screen()
w = s.root.create_window(0, 0, 900, 900, 0, s.root_depth, X.InputOutput,
                         background_pixel=s.white_pixel)
w.set_wm_name("Other program")
w.map()
while True:
    d.next_event()
' &
pids+=($!)
other=$(wait_window 'Other program' 20) || fail "the other program's window did not open"
timeout 10 xdotool windowactivate --sync "$other" || fail "the other program's window took no focus"
started=$(date +%s%N)
"$pixmora" b.jpg >"$work/second.log" 2>&1 &
second_pid=$!
pids+=("$second_pid")
for _ in $(seq 100); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second_pid" 2>/dev/null && fail "the second start did not end within 10 s"
wait "$second_pid" || fail "the second start ended with status $?: $(cat "$work/second.log")"
# Told, not judged: how long it takes depends on how busy the machine is.
echo "the second start ended after $((($(date +%s%N) - started) / 1000000)) ms or less"
expected="$expected
$work/b.jpg"
wait_for_list "$pixmora_pid" "$expected"
[ "$(windows_named Pixmora | wc -l)" -eq 1 ] ||
    fail "$(windows_named Pixmora | wc -l) windows titled Pixmora"
for _ in $(seq 100); do [ "$(xdotool getactivewindow)" = "$window" ] && break; sleep 0.1; done
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the window did not come to the front"
shoot command_line_second.png
echo "pixmora b.jpg: ended with status 0, b.jpg listed last in the one window, now in front"

# --- A message that is not one changes nothing ---------------------------------------------
/usr/bin/python3 - "$XDG_RUNTIME_DIR/pixmora-x11-${DISPLAY//:/_}.socket" <<'PY' ||
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
s.sendall(b"pixmora-names/1\n\x00\x00\x00\x08relative\x00/x\x00")
s.settimeout(20)
sys.exit(1 if s.recv(16) else 0)  # refused: the window closes without answering
PY
    fail "the window answered a malformed message"
"$pixmora" c.jpg >"$work/third.log" 2>&1 || fail "the third start failed: $(cat "$work/third.log")"
expected="$expected
$work/c.jpg"
wait_for_list "$pixmora_pid" "$expected"
echo "a malformed message: refused, the window and its list unchanged"

# --- A window killed leaves its socket; the next start opens a window ----------------------
kill -KILL "$pixmora_pid"
wait "$pixmora_pid" 2>/dev/null || true
for _ in $(seq 100); do [ -z "$(windows_named Pixmora)" ] && break; sleep 0.1; done
"$pixmora" -- b.jpg >"$work/fourth.log" 2>&1 &
pixmora_pid=$!
pids+=("$pixmora_pid")
window=$(wait_window Pixmora 30) || fail "no window after a window was killed: $(cat "$work/fourth.log")"
wait_for_list "$pixmora_pid" "$work/b.jpg"
close_pixmora "when its window was closed"
[ -e "$XDG_RUNTIME_DIR/pixmora-x11-${DISPLAY//:/_}.socket" ] && fail "the socket stayed after the window closed"
echo "after a window was killed: the next start opened a window; closing it removed the socket"
echo "1 passed, 0 failed"
