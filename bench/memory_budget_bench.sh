#!/usr/bin/env bash
# Whether pixmora-batch keeps --max-memory with many jobs: 16 copies (hard links) of one
# large photo, made once by enlarging the largest MATE background (made baseline by
# ImageMagick) with pixmora-batch itself, resized at 50 % with --jobs 64 and --max-memory
# 300M, then 600M; reports the peak resident memory of the process (/usr/bin/time %M)
# against the budget, and the wall time.
# Usage: bench/memory_budget_bench.sh [--program PATH] [--baseline PATH] [--copies N]
#                                     [--ratio R]
#   --program PATH   pixmora-batch to measure (default build/cli/pixmora-batch)
#   --baseline PATH  an earlier pixmora-batch measured beside it
#   --copies N       copies of the photo (default 16)
#   --ratio R        the enlargement that makes the photo from the largest background
#                    (default 355: 5640 x 3172 becomes 20022 x 11260)
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/cli/pixmora-batch
baseline=
copies=16
ratio=355
while [ $# -gt 0 ]; do
    case $1 in
        --program) program=$2; shift 2 ;;
        --baseline) baseline=$2; shift 2 ;;
        --copies) copies=$2; shift 2 ;;
        --ratio) ratio=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
cache=build/bench/memory_budget_cache
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$cache"
largest=$(ls -S /usr/share/backgrounds/mate/*/*.jpg | head -1)
photo=$cache/large_$ratio.jpg
if [ ! -f "$photo" ]; then
    mkdir -p "$work/make"
    # A camera's photo is baseline, and the enlargement is encoded as its source is.
    convert "$largest" -interlace none -quality 95 "$work/baseline.jpg"
    "$program" --ratio "$ratio" --fixed-folder "$work/make" "$work/baseline.jpg" >/dev/null
    mv "$(find "$work/make" -name '*.jpg' | head -1)" "$photo"
fi
mkdir -p "$work/in" "$work/out"
for i in $(seq "$copies"); do ln "$photo" "$work/in/p$i.jpg" 2>/dev/null || cp "$photo" "$work/in/p$i.jpg"; done
echo "photo: $(identify -format '%w x %h' "$photo" 2>/dev/null || echo '?'), $(($(stat -c %s "$photo") / 1048576)) MiB, $copies copies"
printf '%-12s %-8s %6s %10s %12s %8s\n' program budget jobs "peak MiB" "x budget" "wall s"
row() {  # LABEL PROGRAM BUDGET JOBS
    rm -rf "$work/out"/*
    read -r wall peak < <(/usr/bin/time -f '%e %M' "$2" --jobs "$4" --max-memory "$3" --ratio 50 \
        --fixed-folder "$work/out" "$work/in"/*.jpg 2>&1 >/dev/null | tail -1)
    local budget_mib=${3%M}
    printf '%-12s %-8s %6s %10.0f %12.2f %8.1f\n' "$1" "$3" "$4" "$(awk "BEGIN { print $peak / 1024 }")" \
        "$(awk "BEGIN { print $peak / 1024 / $budget_mib }")" "$wall"
}
for budget in 300M 600M; do
    row pixmora "$program" "$budget" 64
    [ -z "$baseline" ] || row baseline "$baseline" "$budget" 64
done
