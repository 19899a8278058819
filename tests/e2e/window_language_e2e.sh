#!/usr/bin/env bash
# The real pixmora window on a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8) beside the same
# window under the C locale: the German window's buttons and captions differ from the
# program's own texts, and its folder picker speaks German too. Saves the German window and
# its picker as screenshots to look at.
# Usage: window_language_e2e.sh PIXMORA_BINARY SCREENSHOT_FOLDER
set -euo pipefail

pixmora=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset XDG_DATA_HOME DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

failure_shot=$shots/window_language_failure.png
. "$(dirname "$0")/x_session.sh"

shoot() {
    import -display "$DISPLAY" -window root \
        -crop "$(size "$1" | tr ' ' x)+$(origin "$1" | tr ' ' +)" +repage "$2"
}

# Starts the window under the locale settings given, shoots it into $1, leaves it open.
start_window() {
    local shot=$1
    shift
    env "$@" "$pixmora" >"$work/pixmora.log" 2>&1 &
    pixmora_pid=$!
    pids+=("$pixmora_pid")
    window=$(wait_window Pixmora 30) || fail "no window under $*"
    sleep 1
    shoot "$window" "$shot"
}

start_window "$work/own.png" LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8
kill "$pixmora_pid"
wait "$pixmora_pid" 2>/dev/null || true
start_window "$shots/window_german.png" LANGUAGE=de LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8

# The settings row, the two title strips and the buttons (Start, Stopp, Liste leeren).
for part in 255x158+223+238 255x20+223+155 212x20+5+6; do
    difference=$(compare -metric AE -crop "$part" "$work/own.png" "$shots/window_german.png" \
        null: 2>&1 || true)
    [ "${difference%% *}" -gt 50 ] ||
        fail "the German window shows the program's own texts in $part ($difference pixels differ)"
done

# The folder picker: Qt's own dialog, in German from Qt's translations.
click_at "$window" 209 34
picker=""
for _ in $(seq 300); do
    # Until the picker opens the search finds the window alone, which grep then leaves out:
    # a failing step of the pipe, which must not end the script.
    picker=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -v "^$window\$" |
        while read -r id; do
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
            case $name in *Verzeichnis*|*Ordner*) echo "$id"; break ;; esac
        done || true)
    [ -n "$picker" ] && break
    sleep 0.1
done
[ -n "$picker" ] || fail "no German folder picker opened"
sleep 1
shoot "$picker" "$shots/folder_picker_german.png"
echo "picker: $(xdotool getwindowname "$picker")"
xdotool windowactivate "$picker" 2>/dev/null || true
xdotool key --clearmodifiers Escape
echo "PASS"
