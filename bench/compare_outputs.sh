#!/usr/bin/env bash
# Shows that a change keeps every output byte: builds pixmora-batch at an earlier commit
# (default: the first parent of HEAD's merge base with its upstream, or HEAD~1) in a
# worktree of its own, runs it and this build's pixmora-batch over the same files with each
# option set, and compares the copies byte for byte, with the exit statuses and messages.
# Files: the MATE background photos (baseline and progressive, up to 5640 x 3172), the
# edge files the test suite makes (gray, CMYK, orientations, colour profiles, Exif, damaged
# data, 1 x 1), unless files are given.
# Usage: bench/compare_outputs.sh [--base REV] [--program PATH] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

base=HEAD~1
program=build/cli/pixmora-batch
files=()
while [ $# -gt 0 ]; do
    case "$1" in
        --base) base=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) files+=("$1"); shift ;;
    esac
done
[ -x "$program" ] || { echo "no $program: build pixmora-batch first" >&2; exit 2; }
program=$(realpath "$program")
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

echo "building pixmora-batch at $rev" >&2
git worktree add -q --detach "$tree" "$base"
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$tree" -B "$tree/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIXMORA_BUILD_UI=OFF >/dev/null
cmake --build "$tree/build" --target pixmora-batch -j "$(nproc)" >/dev/null
old=$tree/build/cli/pixmora-batch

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
[ "$differences" -eq 0 ]
