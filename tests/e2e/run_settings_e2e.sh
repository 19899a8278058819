#!/usr/bin/env bash
# Drives the real pixmora window on an X server with a window manager: a run started at
# 50 % into the source folders, with the ratio retyped to 25 and a fixed folder chosen and
# typed while it goes on. Every output must be at 50 % in the source folders, whether the
# change came during the run or after it; the next run then takes 25 % and the fixed
# folder. Then a ratio of 0 is refused with a box and starts nothing.
# Usage: run_settings_e2e.sh PIXMORA_BINARY SCREENSHOT_FOLDER
set -euo pipefail

pixmora=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"

work=$(mktemp -d)
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY
photos=$work/Holidays
other=$work/Fixed
mkdir -p "$photos" "$other" "$HOME/.local/share/_data_Pixmora"
mate=/usr/share/backgrounds/mate
for f in "$mate"/nature/*.jpg; do cp "$f" "$photos/"; done
for i in 1 2 3; do cp "$mate/abstract/Elephants_5640x3172.jpg" "$photos/elephants$i.jpg"; done
count=$(ls "$photos"/*.jpg | wc -l)
# The window starts at 50 % with the source folders chosen.
printf '[integer]\r\nratio=50\r\nfolder=0\r\n[string]\r\nfolder_dest=\r\n' \
    >"$HOME/.local/share/_data_Pixmora/datas.ini"

failure_shot=$shots/run_settings_failure.png
. "$(dirname "$0")/x_session.sh"

# Prints the ids of the visible windows named exactly $1.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
# Types $4 over the text of the box at client coordinates ($2, $3) of window $1.
type_at() {
    click_at "$1" "$2" "$3"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 "$4"
}
# Prints how many JPEG files folder $1 holds.
outputs() { ls "$1" 2>/dev/null | grep -c '\.jpg$' || true; }
# Checks that every photo has its copy in folder $1 at $2 %.
check_outputs() {
    local f name w h ow oh
    for f in "$photos"/*.jpg; do
        name=$(basename "$f")
        read -r w h < <(identify -format '%w %h\n' "$f")
        read -r ow oh < <(identify -format '%w %h\n' "$1/$name") || fail "no copy of $name in $1"
        [ "$ow" -eq $((w * $2 / 100)) ] && [ "$oh" -eq $((h * $2 / 100)) ] ||
            fail "$1/$name: ${ow}x${oh}, expected $((w * $2 / 100))x$((h * $2 / 100)) ($2 %)"
    done
}

"$pixmora" >"$work/pixmora.log" 2>&1 &
pixmora_pid=$!
pids+=("$pixmora_pid")
window=$(wait_window Pixmora 30) || fail "no window titled Pixmora"
place_window "$window" 140 110 640 560
sleep 1

# Controls right of the list follow the window's right edge (640 - 484).
dx=$((640 - 484))
ratio_x=$((415 + 20 + dx)) ratio_y=252
fixed_x=$((239 + 20 + dx)) fixed_y=307
dest_x=$((255 + 20 + dx)) dest_y=327
start_x=$((231 + 39 + dx)) start_y=369

# --- The photos listed: their folder typed, then its browse button pressed and the picker
# cancelled -----------------------------------------------------------------------------------
# The folder box lies at (164, 26) in the client area, 53 px wide at the designed size, and
# grows with the window's width.
box_right=$((164 + 53 + dx))
type_at "$window" 180 34 "$photos"
browse_and_cancel $((box_right - 8)) 34

# --- A run at 50 %, its settings changed while it goes on ---------------------------------
click_at "$window" $start_x $start_y
type_at "$window" $ratio_x $ratio_y 25
click_at "$window" $fixed_x $fixed_y
type_at "$window" $dest_x $dest_y "$other"
for _ in $(seq 1200); do
    [ "$(outputs "$photos/Holidays")" -eq "$count" ] && break
    sleep 0.1
done
[ "$(outputs "$photos/Holidays")" -eq "$count" ] ||
    fail "the run wrote $(outputs "$photos/Holidays") of $count copies in the source folder"
sleep 1
import -display "$DISPLAY" -window root -crop "$(size "$window" | tr ' ' x)+$(origin "$window" | tr ' ' +)" \
    "$shots/run_settings_changed.png"
check_outputs "$photos/Holidays" 50
[ -e "$other/Holidays" ] && fail "the run wrote into the folder chosen after Start"
echo "run: $count copies at 50 % in the source folder, none in the folder chosen during it"

# --- The next run takes 25 % and the fixed folder ------------------------------------------
# Start is taken once the run above has returned; a click while it ends does nothing.
for _ in $(seq 20); do
    click_at "$window" $start_x $start_y
    for _ in $(seq 30); do [ -d "$other/Holidays" ] && break; sleep 0.1; done
    [ -d "$other/Holidays" ] && break
done
for _ in $(seq 1200); do
    [ "$(outputs "$other/Holidays")" -eq "$count" ] && break
    sleep 0.1
done
[ "$(outputs "$other/Holidays")" -eq "$count" ] ||
    fail "the next run wrote $(outputs "$other/Holidays") of $count copies in the fixed folder"
check_outputs "$other/Holidays" 25
echo "next run: $count copies at 25 % in the fixed folder"

# --- A ratio of 0 is refused ----------------------------------------------------------------
type_at "$window" $ratio_x $ratio_y 0
before=$(stat -c %Y "$other/Holidays")
# As above, Start is taken once the last run has returned.
box=""
for _ in $(seq 10); do
    click_at "$window" $start_x $start_y
    for _ in $(seq 30); do
        box=$(windows_named Pixmora | grep -v "^$window\$" | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] && break
done
[ -n "$box" ] || fail "no box for a ratio of 0"
sleep 0.5
import -window "$box" "$shots/run_settings_refused.png"
timeout 5 xdotool windowactivate --sync "$box" key Return || true
for _ in $(seq 50); do [ -z "$(windows_named Pixmora | grep -v "^$window\$")" ] && break; sleep 0.1; done
[ "$(stat -c %Y "$other/Holidays")" = "$before" ] || fail "a ratio of 0 touched the outputs"
echo "a ratio of 0: one box, no run"

close_pixmora "when its window was closed"
echo "1 passed, 0 failed"
