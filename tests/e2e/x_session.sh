# The X session every end-to-end script drives the window in, sourced after the script has
# set `work` (a folder removed at exit) and `failure_shot` (where a failure's screenshot
# goes): Xvfb with openbox, and the xdotool steps a person's hands stand in for.

pids=()
# The runtime folder, where the window listens for later starts, is the script's own unless the
# script has put it in its work folder already.
case "${XDG_RUNTIME_DIR:-}" in
    "$work"/*) ;;
    *)
        export XDG_RUNTIME_DIR=$work/runtime
        mkdir -m 700 "$XDG_RUNTIME_DIR"
        ;;
esac
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$failure_shot" 2>/dev/null || true
    exit 1
}

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# Waits (up to $2 s) for a visible window named exactly $1 and prints its id.
wait_window() {
    local name=$1 limit=${2:-20} id
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Client-area origin of window $1: "X Y".
origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
# Client-area size of window $1: "W H".
size() {
    xwininfo -id "$1" | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h}'
}

# Clicks at client coordinates ($2, $3) of window $1.
click_at() {
    local ox oy
    read -r ox oy < <(origin "$1")
    xdotool mousemove --sync $((ox + $2)) $((oy + $3)) click 1
}

# Presses the browse button at client coordinates ($1, $2) of $window, waits for the folder
# picker and cancels it with Escape, pressed again until the picker has gone (a key sent
# before the picker has the focus goes elsewhere).
browse_and_cancel() {
    local picker="" _
    click_at "$window" "$1" "$2"
    for _ in $(seq 300); do
        picker=$(xdotool search --onlyvisible --name 'Pixmora|Select|Find|Directory|Folder' 2>/dev/null |
            grep -v "^$window\$" | head -n 1 || true)
        [ -n "$picker" ] && break
        sleep 0.1
    done
    [ -n "$picker" ] || fail "the folder picker did not open"
    for _ in $(seq 60); do
        xdotool windowactivate "$picker" 2>/dev/null || true
        xdotool key --clearmodifiers Escape
        sleep 0.5
        xdotool search --onlyvisible --name '.' 2>/dev/null | grep -q "^$picker\$" || return 0
    done
    fail "the folder picker did not close on Escape"
}

# Waits (up to 30 s) for $pixmora_pid to end, then checks that it ended with status 0; $1
# says when, for the failure's message.
wait_for_exit() {
    local _
    for _ in $(seq 300); do kill -0 "$pixmora_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pixmora_pid" 2>/dev/null && fail "pixmora did not end $1"
    wait "$pixmora_pid" || fail "pixmora ended with status $? $1"
}

# Moves window $1 to ($2, $3) and sizes it $4 x $5, again until the window manager has done
# both.
place_window() {
    local _
    for _ in $(seq 100); do
        xdotool windowmove "$1" "$2" "$3" windowsize "$1" "$4" "$5"
        sleep 0.3
        [ "$(size "$1")" = "$4 $5" ] && return 0
    done
    fail "the window could not be sized $4 x $5: $(size "$1")"
}

# Closes $window through the window manager (Alt+F4) and waits until pixmora has ended with
# status 0; $1 says when, for the failure's message. The keys go again while pixmora runs: a
# box that was just answered may still hold the focus when the first ones come.
close_pixmora() {
    local _ __
    for _ in $(seq 10); do
        timeout 5 xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 \
            2>/dev/null || true
        for __ in $(seq 30); do kill -0 "$pixmora_pid" 2>/dev/null || break 2; sleep 0.1; done
    done
    wait_for_exit "$1"
}
