#!/usr/bin/env bash
# A second `pixmora-batch --tree --update` run over an unchanged library against `find`
# listing the same tree, the sources it opens counted with strace, and the memory of a
# --tree dry run over many files.
# The library: FILES small photos (default 10000, 64 x 48) spread over a tree 5 levels
# deep; the first run writes their copies, the second finds them all up to date. For the
# memory: MANY empty files named .jpg (default 100000), listed with --tree (the run, which
# ends at the first, and the dry run, which plans them all): the peak resident memory.
# Usage: bench/tree_update_bench.sh [--files N] [--many N] [--program PATH]
set -euo pipefail
cd "$(dirname "$0")/.."

files=10000
many=100000
program=build/cli/pixmora-batch
while [ $# -gt 0 ]; do
    case "$1" in
        --files) files=$2; shift 2 ;;
        --many) many=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -x "$program" ] || { echo "no $program: build pixmora-batch first" >&2; exit 2; }
program=$(realpath "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One small photo, copied 4 times into every bottom folder of a tree 5 levels deep
# (aN/bN/cN/dN/e: 40 x 4 x 4 x 4 bottom folders, room for 10240 photos).
# The photo comes from the program itself: a MATE photo shrunk to 64 pixels wide.
mkdir -p "$work/seed"
cp /usr/share/backgrounds/mate/nature/Aqua.jpg "$work/seed/"
"$program" --fit 64x64 "$work/seed" >/dev/null 2>&1
photo="$work/seed/seed/Aqua.jpg"
n=0
for a in $(seq 0 39); do for b in 0 1 2 3; do for c in 0 1 2 3; do for d in 0 1 2 3; do
    dir="$work/Lib/a$a/b$b/c$c/d$d/e"
    mkdir -p "$dir"
    for f in 0 1 2 3; do
        [ "$n" -lt "$files" ] || break 4
        cp "$photo" "$dir/p$f.jpg"
        n=$((n + 1))
    done
done; done; done; done
# Copies made now are newer than photos last written long ago, whatever the clock's grain.
find "$work/Lib" -type f -exec touch -d 2020-01-01 {} +
echo "library: $n photos below $work/Lib, 5 levels"

# GNU time's figure (format $1) for the command after it, whatever its exit status.
measure() {
    local format=$1
    shift
    /usr/bin/time -o "$work/time" -f "$format" "$@" >/dev/null 2>>"$work/measured.err" || true
    tail -1 "$work/time"
}
strace -f -e trace=openat -o "$work/first.trace" "$program" --tree --update --jobs 2 \
    "$work/Lib" >/dev/null 2>"$work/first.err"
echo "photos or copies opened by the first run (strace openat):" \
    "$(grep -cE '/Lib/a[0-9]+/.*\.jpg"' "$work/first.trace" || true)"
tail -1 "$work/first.err"
sync
find "$work/Lib" >/dev/null  # the tree in the cache for both
find_time=$(measure %e find "$work/Lib" -path "$work/Lib/Lib" -prune -o -type f \
    \( -iname '*.jpg' -o -iname '*.jpeg' \) -print)
: >"$work/measured.err"
second_time=$(measure %e "$program" --tree --update "$work/Lib")
cp "$work/measured.err" "$work/second.err"
tail -1 "$work/second.err"
echo "find over the tree: ${find_time} s; second --tree --update run: ${second_time} s"
strace -f -e trace=openat -o "$work/trace" "$program" --tree --update "$work/Lib" \
    >/dev/null 2>&1
opened=$(grep -cE '/Lib/a[0-9]+/.*\.jpg"' "$work/trace" || true)
echo "photos or copies opened by the second run (strace openat): $opened"

mkdir -p "$work/Many"
python3 - "$work/Many" "$many" <<'PY'
import os, sys
root, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    folder = os.path.join(root, "y%02d" % (i % 50), "m%02d" % (i // 50 % 40), "d%d" % (i % 7))
    os.makedirs(folder, exist_ok=True)
    open(os.path.join(folder, "photo_with_a_name_of_some_length_%07d.jpg" % i), "w").close()
PY
# The run ends at the first file (none is a JPEG): its peak is the walk's and the list's.
for mode in "" --dry-run; do
    peak=$(measure %M "$program" --tree $mode "$work/Many")
    echo "--tree ${mode:-(run)} over $many files: peak resident memory $((peak / 1024)) MiB"
done
