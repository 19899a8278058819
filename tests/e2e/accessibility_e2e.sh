#!/usr/bin/env bash
# The real pixmora window as a screen reader meets it: on an X server with a window manager,
# a private session bus and an accessibility bus of the test's own, a real AT-SPI client
# (pyatspi) dumps the window's tree, finds each control by its name and role, adds a folder's
# photos with Alt+A, the folder typed and Enter, presses Start through its action and finds
# the copies written and the lines marked processed; then the keyboard walk: Tab through the
# boxes and the list, the focus followed through AT-SPI, and Alt+S for a second run.
# Usage: accessibility_e2e.sh PIXMORA_BINARY OUTPUT_FOLDER
# The tree dump is written to OUTPUT_FOLDER/accessibility_tree.txt.
set -euo pipefail

pixmora=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data
unset DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
photos=$work/photos
mkdir -p "$photos"
cp /usr/share/backgrounds/mate/nature/Aqua.jpg "$photos/a.jpg"
cp /usr/share/backgrounds/mate/nature/Garden.jpg "$photos/b.jpg"

failure_shot=$out/accessibility_failure.png
. "$here/x_session.sh"

# The session bus of this test alone, then the accessibility bus and its registry on it.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus_address" 4>"$work/bus_pid"
pids+=("$(cat "$work/bus_pid")")
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus_address")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || fail "the accessibility bus did not start: $(cat "$work/launcher.log")"
/usr/libexec/at-spi2-registryd >"$work/registryd.log" 2>&1 &
pids+=($!)

QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$pixmora" >"$work/pixmora.log" 2>&1 &
pixmora_pid=$!
pids+=("$pixmora_pid")
window=$(wait_window Pixmora 30) || fail "no window titled Pixmora"
xdotool windowactivate --sync "$window" 2>/dev/null || true

export PIXMORA_WINDOW=$window PIXMORA_PID=$pixmora_pid PIXMORA_PHOTOS=$photos
export PIXMORA_OUT=$out
/usr/bin/python3 "$here/atspi_walk.py" || fail "the AT-SPI checks failed ($(tail -n 5 "$work/pixmora.log"))"
import -display "$DISPLAY" -window root "$out/accessibility_walk.png" 2>/dev/null || true
close_pixmora "after the AT-SPI checks"
echo "accessibility: tree in $out/accessibility_tree.txt"
