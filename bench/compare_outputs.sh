#!/usr/bin/env bash
# Shows that a change keeps every output byte: builds pixmora-batch at an earlier commit
# (default HEAD~1) in a worktree of its own, runs it and this build's pixmora-batch over
# the same files with each option set, and compares the copies byte for byte, with the
# exit statuses and messages.
# Files: the MATE background photos (baseline and progressive, up to 5640 x 3172), the
# edge files the test suite makes (gray, CMYK, orientations, colour profiles, Exif, damaged
# data, 1 x 1), unless files are given.
# With --window, the window's run too: window_bench is built at the earlier commit as well,
# and both drop the same files on the window headless, at ratios 50, 33 and 200 with two
# workers, and press Start; the output trees, the exit statuses and the failure counts are
# compared. It is asked for, not the default: it builds the window at the earlier commit and
# takes minutes, where the pixmora-batch comparison alone takes a short while.
# Usage: bench/compare_outputs.sh [--base REV] [--program PATH] [--window]
#                                 [--window-program PATH] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

base=HEAD~1
program=build/cli/pixmora-batch
window=0
window_program=build/bench/window_bench
files=()
while [ $# -gt 0 ]; do
    case "$1" in
        --base) base=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        --window) window=1; shift ;;
        --window-program) window_program=$2; shift 2 ;;
        -h|--help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) files+=("$1"); shift ;;
    esac
done
[ -x "$program" ] || { echo "no $program: build pixmora-batch first" >&2; exit 2; }
program=$(realpath "$program")
if [ "$window" -eq 1 ]; then
    [ -x "$window_program" ] || {
        echo "no $window_program: build window_bench first" >&2
        exit 2
    }
    window_program=$(realpath "$window_program")
fi
rev=$(git rev-parse --short "$base")

work=$(mktemp -d)
# Beside the build folders, so that a compiler cache finds the objects both trees share.
mkdir -p build
tree=$PWD/build/compare-base
git worktree remove --force "$tree" >/dev/null 2>&1 || true
cleanup() {
    git worktree remove --force "$tree" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

git worktree add -q --detach "$tree" "$base"
targets=(pixmora-batch)
ui=OFF
window_ratios=(50 33 200)
old_ratio=option
if [ "$window" -eq 1 ]; then
    targets+=(window_bench)
    ui=ON
    # A window_bench from before it took --ratio is taught to read it from the environment,
    # in its run alone; the window itself is left as it was.
    if ! grep -q '"--ratio"' "$tree/bench/window_bench.cpp"; then
        sed -i '/^int Run(/,/^}/s/window\.SetRatioText("50");/window.SetRatioText(qEnvironmentVariable("COMPARE_RATIO", "50").toStdString());/' \
            "$tree/bench/window_bench.cpp"
        if grep -q COMPARE_RATIO "$tree/bench/window_bench.cpp"; then
            old_ratio=environment
        else
            echo "window_bench at $rev takes no ratio: the window is compared at 50 only" >&2
            window_ratios=(50)
            old_ratio=none
        fi
    fi
fi
echo "building ${targets[*]} at $rev" >&2
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$tree" -B "$tree/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIXMORA_BUILD_UI=$ui >/dev/null
cmake --build "$tree/build" --target "${targets[@]}" -j "$(nproc)" >/dev/null
old=$tree/build/cli/pixmora-batch
old_window=$tree/build/bench/window_bench

sources=$work/sources
mkdir -p "$sources/mate" "$sources/edge"
if [ ${#files[@]} -eq 0 ]; then
    shopt -s globstar nullglob
    for f in /usr/share/backgrounds/mate/**/*.jpg; do cp "$f" "$sources/mate/"; done
    # The edge files of the JPEG fuzz seeds: a seed is a choice byte before a whole file.
    for f in tests/fuzz/corpus/jpeg_image/*; do
        if tail -c +2 "$f" | head -c 2 | cmp -s - <(printf '\xff\xd8'); then
            tail -c +2 "$f" >"$sources/edge/$(basename "$f").jpg"
        fi
    done
else
    for f in "${files[@]}"; do cp "$f" "$sources/mate/"; done
fi
count=$(find "$sources" -name '*.jpg' | wc -l)

option_sets=(
    ""
    "--ratio 25"
    "--ratio 100"
    "--ratio 130"
    "--ratio 7"
    "--fit 1600x1600"
    "--fit 7x5"
    "--quality 75"
    "--filter lanczos --ratio 25"
    "--filter lanczos --fit 800x800"
    "--keep-metadata"
    "--keep-metadata --filter lanczos --fit 300x300 --quality 60"
    "--jobs 1"
    "--dry-run"
)
differences=0
for options in "${option_sets[@]}"; do
    for side in old new; do
        bin=$old
        [ "$side" = new ] && bin=$program
        out=$work/out-$side
        rm -rf "$out"
        mkdir -p "$out"
        # The photos in one run; each edge file in a run of its own, since a file that
        # cannot be read ends a run.
        # shellcheck disable=SC2086
        status=0
        "$bin" $options --fixed-folder "$out" "$sources/mate" \
            >"$work/stdout-$side" 2>"$work/stderr-$side" || status=$?
        echo "$status" >"$work/status-$side"
        for f in "$sources"/edge/*.jpg; do
            [ -e "$f" ] || continue
            status=0
            # shellcheck disable=SC2086
            "$bin" $options --fixed-folder "$out" "$f" \
                >>"$work/stdout-$side" 2>>"$work/stderr-$side" || status=$?
            echo "$(basename "$f") $status" >>"$work/status-$side"
        done
        # Messages name the output folder: make them comparable.
        sed -i "s|$out|OUT|g" "$work/stdout-$side" "$work/stderr-$side"
    done
    label=${options:-(defaults)}
    if ! diff -r -q "$work/out-old" "$work/out-new" >"$work/diff" ||
        ! cmp -s "$work/status-old" "$work/status-new" ||
        ! cmp -s "$work/stdout-old" "$work/stdout-new" ||
        ! diff -q <(sort "$work/stderr-old") <(sort "$work/stderr-new") >/dev/null; then
        differences=$((differences + 1))
        echo "DIFFERENT  $label"
        head -5 "$work/diff"
        diff <(sort "$work/stderr-old") <(sort "$work/stderr-new") | head -5 || true
    else
        copies=$(find "$work/out-new" -type f | wc -l)
        echo "same       $label: $copies copies, statuses $(cut -d' ' -f2 "$work/status-new" |
            sort | uniq -c | awk '{printf "%s%s x %s", (NR > 1 ? ", " : ""), $1, $2}')"
    fi
done
echo "$count files, ${#option_sets[@]} option sets against $rev: $differences differ"
[ "$window" -eq 1 ] || exit $((differences != 0))

# The window's run: one window_bench run drops its files on a new window, presses Start and
# waits for the run's end; it exits 1 when a line is not marked or a failure box came, as
# the edge files that fail do, so only the old and new statuses are compared. The photos go
# in one run. A file that cannot be read ends a window's run, and with two workers the
# other may or may not have taken the next file by then: in a group of edge files what is
# written after a failing one would depend on timing, so each edge file has a run of its
# own (about a third of a second each), and every one of them is reached.
# window_run SIDE RATIO OUTPUT FILE...: the run's exit status, and its own messages (Qt's
# warnings left out), beside OUTPUT.
window_run() {
    local side=$1 ratio=$2 out=$3
    shift 3
    local bin=$window_program ratio_option=(--ratio "$ratio") status=0
    if [ "$side" = old ]; then
        bin=$old_window
        [ "$old_ratio" = option ] || ratio_option=()
    fi
    mkdir -p "$out"
    COMPARE_RATIO=$ratio QT_QPA_PLATFORM=offscreen \
        "$bin" run --jobs 2 "${ratio_option[@]}" "$out" "$@" \
        >/dev/null 2>"$out.stderr" || status=$?
    { echo "status $status"; grep '^window_bench:' "$out.stderr" | sed "s|$out|OUT|g" || true; } \
        >"$out.result"
    rm -f "$out.stderr"
}
shopt -s nullglob
photos=("$sources"/mate/*.jpg)
edges=("$sources"/edge/*.jpg)
runs=0
window_differences=0
for ratio in "${window_ratios[@]}"; do
    for side in old new; do
        top=$work/window-$side/$ratio
        rm -rf "$top"
        mkdir -p "$top"
        [ ${#photos[@]} -eq 0 ] || window_run "$side" "$ratio" "$top/photos" "${photos[@]}"
        for f in "${edges[@]}"; do
            window_run "$side" "$ratio" "$top/edge-$(basename "$f" .jpg)" "$f"
        done
    done
    ratio_runs=0
    ratio_differences=0
    for result in "$work/window-old/$ratio"/*.result; do
        name=$(basename "$result" .result)
        ratio_runs=$((ratio_runs + 1))
        old_out=$work/window-old/$ratio/$name
        new_out=$work/window-new/$ratio/$name
        if ! cmp -s "$result" "$new_out.result" ||
            ! diff -r -q "$old_out" "$new_out" >/dev/null 2>&1; then
            ratio_differences=$((ratio_differences + 1))
            echo "DIFFERENT  window ratio $ratio, run $name"
            diff "$result" "$new_out.result" | sed 's/^/    /' || true
            diff <(cd "$old_out" && find . -type f | sort) \
                <(cd "$new_out" && find . -type f | sort) | sed 's/^/    /' || true
            diff -r -q "$old_out" "$new_out" | grep '^Files' |
                sed "s|$work/window-||g; s/^/    /" || true
        fi
    done
    runs=$((runs + ratio_runs))
    window_differences=$((window_differences + ratio_differences))
    if [ "$ratio_differences" -eq 0 ]; then
        copies=$(find "$work/window-new/$ratio" -type f ! -name '*.result' | wc -l)
        echo "same       window ratio $ratio: $ratio_runs runs, $copies copies, statuses $(
            cat "$work/window-new/$ratio"/*.result | grep '^status' | cut -d' ' -f2 |
                sort | uniq -c | awk '{printf "%s%s x %s", (NR > 1 ? ", " : ""), $1, $2}')"
    fi
done
echo "window: $((${#photos[@]} + ${#edges[@]})) files, $runs runs against $rev:" \
    "$window_differences differ"
[ "$differences" -eq 0 ] && [ "$window_differences" -eq 0 ]
