#!/usr/bin/env bash
# Drives the real pixmora window on an X server with a window manager, keyboard first: the
# ratio box has the focus at the first show, Tab walks the boxes and the list, a photo named
# "a|b.jpg" is listed whole and marked after a run, a clicked radio button keeps its text
# readable, and `kill -TERM` closes the window saving what was typed. Then at screen scales
# 1.5 and 2: the focused radio button, the dark panel's right edge, and a window that fits
# the screen.
# Usage: window_focus_e2e.sh PIXMORA_BINARY SCREENSHOT_FOLDER
set -euo pipefail

pixmora=$(realpath "$1")
shots=$(realpath -m "$2")
mkdir -p "$shots"

work=$(mktemp -d)
export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME DISPLAY QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
mkdir -p "$HOME"
photos=$work/p
mkdir -p "$photos"
cp /usr/share/backgrounds/mate/nature/Aqua.jpg "$photos/a|b.jpg"
cp /usr/share/backgrounds/mate/nature/Garden.jpg "$photos/a.jpg"
settings=$HOME/.local/share/_data_Pixmora/datas.ini

failure_shot=$shots/window_focus_failure.png
. "$(dirname "$0")/x_session.sh"

# The client area of window $1 as a picture in file $2.
shoot() {
    import -display "$DISPLAY" -window root \
        -crop "$(size "$1" | tr ' ' x)+$(origin "$1" | tr ' ' +)" +repage "$2"
}

# "R G B" of pixel ($2, $3) of picture $1.
rgb() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
        awk 'NR == 2 {gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3])}'
}

# How many pixels of the $2 (WxH+X+Y) part of picture $1 are dark (each channel below 80).
dark_pixels() {
    convert "$1" -crop "$2" +repage -depth 8 txt:- |
        awk 'NR > 1 {gsub(/[()]/, "", $2); split($2, c, ","); if (c[1] < 80 && c[2] < 80 && c[3] < 80) n++} END {print n + 0}'
}

# The right end of the text on list line $2 of picture $1: the last column, before the far
# end of the line, whose pixels differ from the line's background.
text_end() {
    local top=$((43 + 20 * $2 + 3))
    convert "$1" -crop "190x14+24+$top" +repage -depth 8 txt:- | awk '
        NR == 1 {next}
        {split($1, p, /[,:]/); x = p[1]; colour[x "," p[2]] = $3; if (x > w) w = x}
        END {
            bg = colour[w ",0"]
            for (x = w; x >= 0; x--) for (y = 0; y < 14; y++) if (colour[x "," y] != bg) {print x; exit}
            print -1
        }'
}

start_pixmora() {
    "$pixmora" >"$work/pixmora.log" 2>&1 &
    pixmora_pid=$!
    pids+=("$pixmora_pid")
    window=$(wait_window Pixmora 30) || fail "no window titled Pixmora"
}

# Sends SIGTERM to the program and waits for its end; fails unless it ended normally.
terminate() {
    kill -TERM "$pixmora_pid"
    for _ in $(seq 100); do kill -0 "$pixmora_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pixmora_pid" 2>/dev/null && fail "pixmora did not end on SIGTERM"
    wait "$pixmora_pid" || fail "pixmora ended with status $? on SIGTERM"
}

# --- The focus at the first show, and Tab ------------------------------------------------
start_pixmora
printf '[integer]\r\nratio=100\r\nfolder=0\r\n[string]\r\nfolder_dest=\r\n' >"$work/first.ini"
for _ in $(seq 50); do cmp -s "$settings" "$work/first.ini" && break; sleep 0.1; done
cmp -s "$settings" "$work/first.ini" || fail "first-start datas.ini differs"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Nothing clicked: the keys go to the ratio box, then Tab twice reaches the source folder
# box (the list lies between), and once more comes back to the ratio box.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "40"
xdotool key Tab Tab ctrl+a
xdotool type --delay 5 "$photos"
xdotool key Tab ctrl+a
xdotool type --delay 20 "25"
shoot "$window" "$shots/window_focus_typed.png"
# The source folder's browse button; its picker cancelled adds the folder's photos.
browse_and_cancel $((164 + 53 - 8)) 34
echo "typed: ratio box first, Tab to the source folder box and back to the ratio box"

# --- A run over "a.jpg" and "a|b.jpg", listed in this order ---------------------------------
shoot "$window" "$work/listed.png"
for line in 0 1; do
    read -r r g b < <(rgb "$work/listed.png" 14 $((53 + 20 * line)))
    [ "$r" -gt $((2 * g)) ] || fail "line $line is not marked unprocessed before the run: $r $g $b"
done
click_at "$window" $((231 + 39)) 369
out=$photos/p
for _ in $(seq 600); do
    n=$(ls "$out" 2>/dev/null | grep -c '\.jpg$' || true)
    [ "$n" -eq 2 ] && break
    sleep 0.1
done
[ "$n" -eq 2 ] || fail "the run did not write both copies: $(ls "$out" 2>&1)"
sleep 1
shoot "$window" "$shots/window_focus_after_run.png"
for f in a.jpg "a|b.jpg"; do
    read -r w h < <(identify -format '%w %h\n' "$photos/$f")
    read -r ow oh < <(identify -format '%w %h\n' "$out/$f")
    [ "$ow" -eq $((w * 25 / 100)) ] && [ "$oh" -eq $((h * 25 / 100)) ] ||
        fail "$f: ${ow}x${oh}, expected $((w * 25 / 100))x$((h * 25 / 100)) (the ratio typed after Tab)"
done
for line in 0 1; do
    read -r r g b < <(rgb "$shots/window_focus_after_run.png" 14 $((53 + 20 * line)))
    [ "$g" -gt $((2 * r)) ] || fail "line $line is not marked processed: $r $g $b"
done
# With its line chosen (bold), "…/p/a|b.jpg" ends further right than "…/p/a.jpg"; cut at
# its "|" ("…/p/a") it would end well before.
click_at "$window" 100 73
sleep 0.5
shoot "$window" "$shots/window_focus_after_run.png"
end_a=$(text_end "$shots/window_focus_after_run.png" 0)
end_ab=$(text_end "$shots/window_focus_after_run.png" 1)
[ "$end_ab" -gt $((end_a + 5)) ] ||
    fail "the line of a|b.jpg ends at x $end_ab, the one of a.jpg at $end_a: not shown whole"
echo "run: both copies at 25 %, both lines marked, a|b.jpg listed whole (ends at $end_ab, a.jpg at $end_a)"

# --- A clicked radio button keeps its text, and Tab leaves it --------------------------------
# "Create sub folder into fixed folder below :" at (239, 298), 219 x 18.
check_radio() {  # $1 window, $2 scale (x10), $3 picture
    local s=$2 x y w h
    click_at "$1" $((300 * s / 10)) $((307 * s / 10))
    sleep 0.5
    shoot "$1" "$3"
    # The text inside its focus rectangle: dark letters on a light face, never a dark bar.
    x=$((258 * s / 10)); y=$((302 * s / 10)); w=$((190 * s / 10)); h=$((10 * s / 10))
    local dark
    dark=$(dark_pixels "$3" "${w}x${h}+$x+$y")
    [ "$dark" -lt $((w * h / 3)) ] || fail "the focused radio button is a dark bar at scale $s/10: $dark of $((w * h)) pixels dark"
    [ "$dark" -gt 0 ] || fail "the focused radio button shows no text at scale $s/10"
    echo "focused radio button at scale $s/10: $dark of $((w * h)) pixels of its text dark"
}
check_radio "$window" 10 "$shots/window_focus_radio.png"
xdotool key Tab
xdotool type --delay 5 "$work/dest"

# --- kill -TERM closes the window as its close button does -----------------------------------
terminate
grep -q $'^ratio=25\r$' "$settings" || fail "ratio not saved on SIGTERM: $(cat "$settings")"
grep -q $'^folder=1\r$' "$settings" || fail "fixed-folder choice not saved on SIGTERM"
grep -q $'^folder_dest='"$work/dest"$'\r$' "$settings" || fail "Tab from the radio button did not reach the fixed folder box"
grep -q $'^folder='"$photos"$'\r$' "$settings" || fail "source folder not saved on SIGTERM"
grep -q $'^\[F_Main\]\r$' "$settings" || fail "no placement saved on SIGTERM"
echo "SIGTERM: the window closed, settings and placement saved"
rm -f "$settings"

# --- Scale 1.5: the radio button and the dark panel's right edge -----------------------------
export QT_SCALE_FACTOR=1.5
start_pixmora
for _ in $(seq 50); do [ -s "$settings" ] && break; sleep 0.1; done
sleep 1
check_radio "$window" 15 "$shots/window_focus_radio_scale_1.5.png"
# Just inside the window's right edge, beside the settings panel, the dark fill: no light
# line (the panel's own edge is its outermost pixel; 1.5 device pixels wide at this scale).
read -r w _ < <(size "$window")
light=$(convert "$shots/window_focus_radio_scale_1.5.png" -crop "4x300+$((w - 5))+360" +repage \
    -depth 8 txt:- | awk 'NR > 1 {gsub(/[()]/, "", $2); split($2, c, ","); if (c[1] > 160) n++} END {print n + 0}')
[ "$light" -eq 0 ] || fail "a light line runs down the dark panel inside its right edge at scale 1.5 ($light pixels)"
echo "scale 1.5: no light line inside the dark panel's right edge"
terminate
rm -f "$settings"

# --- Scale 2 on a 1280 x 1024 screen: the window fits, frame included --------------------------
export QT_SCALE_FACTOR=2
start_pixmora
sleep 1.5
read -r fx fy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
read -r cw ch < <(size "$window")
[ $((fy + ch)) -le 1024 ] && [ $((fx + cw)) -le 1280 ] ||
    fail "at scale 2 the client area reaches $((fx + cw)),$((fy + ch)), beyond 1280 x 1024"
shoot "$window" "$shots/window_focus_scale_2.png"
echo "scale 2: client area ${cw}x$ch at $fx,$fy, inside the screen"
terminate
echo "1 passed, 0 failed"
