#!/usr/bin/env bash
# What --max-size costs: pixmora-batch over the MATE photos (/usr/share/backgrounds/mate/**/*.jpg)
# plain, then with --max-size at sizes most copies fit in and most do not; prints the best
# wall and CPU time of each and its ratio to the plain run's, and how many copies came out
# below the plain run's size (those took more than one encoding).
# Usage: bench/max_size_bench.sh [--program PATH] [--jobs N] [--repeats N] [SIZE]...
#   --program PATH   pixmora-batch to measure (default build/cli/pixmora-batch)
#   --jobs N         jobs of every run (default 1)
#   --repeats N      rounds, the best of which counts (default 3)
#   SIZE             --max-size values to time (default 300K 100K 30K)
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/cli/pixmora-batch
jobs=1
repeats=3
sizes=()
while [ $# -gt 0 ]; do
    case $1 in
        --program) program=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        --repeats) repeats=$2; shift 2 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) sizes+=("$1"); shift ;;
    esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(300K 100K 30K)
shopt -s globstar nullglob
photos=(/usr/share/backgrounds/mate/**/*.jpg)
[ ${#photos[@]} -gt 0 ] || { echo "no MATE photos" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best wall and CPU seconds of repeats runs of the program with the options given.
best_of() {
    local best_wall= best_cpu=
    for _ in $(seq "$repeats"); do
        rm -rf "$work/out" && mkdir "$work/out"
        /usr/bin/time -f '%e %U %S' -o "$work/time" \
            "$program" --jobs "$jobs" --fixed-folder "$work/out" "$@" "${photos[@]}" \
            >/dev/null 2>&1 || true
        read -r wall user sys < <(tail -1 "$work/time")
        cpu=$(echo "$user + $sys" | bc)
        if [ -z "$best_wall" ] || [ "$(echo "$wall < $best_wall" | bc)" = 1 ]; then best_wall=$wall; fi
        if [ -z "$best_cpu" ] || [ "$(echo "$cpu < $best_cpu" | bc)" = 1 ]; then best_cpu=$cpu; fi
    done
    echo "$best_wall $best_cpu"
}

echo "${#photos[@]} MATE photos, --jobs $jobs, best of $repeats; load $(cut -d' ' -f1-3 /proc/loadavg)"
read -r plain_wall plain_cpu < <(best_of)
mkdir -p "$work/plain" && cp -r "$work/out/." "$work/plain/"
printf '%-16s %8s %8s %8s %8s %s\n' run wall_s cpu_s x_wall x_cpu "smaller than plain / failed"
printf '%-16s %8s %8s %8s %8s\n' plain "$plain_wall" "$plain_cpu" 1.00 1.00
for size in "${sizes[@]}"; do
    read -r wall cpu < <(best_of --max-size "$size")
    smaller=0
    failed=0
    while IFS= read -r -d '' copy; do
        written=$work/out/${copy#"$work/plain/"}
        if [ ! -f "$written" ]; then failed=$((failed + 1))
        elif [ "$(stat -c %s "$written")" -lt "$(stat -c %s "$copy")" ]; then smaller=$((smaller + 1)); fi
    done < <(find "$work/plain" -type f -print0)
    printf '%-16s %8s %8s %8.2f %8.2f %s\n' "--max-size $size" "$wall" "$cpu" \
        "$(echo "$wall / $plain_wall" | bc -l)" "$(echo "$cpu / $plain_cpu" | bc -l)" \
        "$smaller / $failed of ${#photos[@]}"
done
