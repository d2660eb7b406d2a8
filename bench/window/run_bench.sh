#!/usr/bin/env bash
# Measures the real program in a real X window (Xvfb): tick intervals while
# animating, CPU while animating (alone and with "Pomiary" open) and while
# still, start to first frame, peak resident memory,
# and the memory growth of a 100,000-frame soak.
#
# Usage: bench/window/run_bench.sh [build-dir]   (default: build)
# Needs a built kulomir (and app_soak from the tests), Xvfb, xdotool,
# ImageMagick and python3 (to take the launch time on the monotonic clock).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build}
program=$build/src/app/kulomir
soak=$build/tests/app/app_soak
[ -x "$program" ] || { echo "no $program; build first (bash scripts/test.sh)" >&2; exit 1; }
run_seconds=10
start_runs=10

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "scripts/xvfb.sh"
# Room for "Pomiary" beside the main window.
XVFB_SCREEN=1920x1080x24 start_xvfb
export QT_QPA_PLATFORM=xcb
export QT_LOGGING_RULES="kulomir.timer.debug=true"

# Starts the program with its launch time (monotonic, microseconds) as the
# first line of the log; the process that writes it becomes the program.
launch() {
  python3 -c 'import os, sys, time
print(time.monotonic_ns() // 1000, flush=True)
os.execv(sys.argv[1], sys.argv[1:])' "$program" >"$1" 2>&1 &
  app_pid=$!
}

find_window() {
  wid=$(wait_for_window 'Kulomir 1D') || { echo "no window" >&2; exit 1; }
}

stop_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

percentile() { # p file(sorted numbers)
  awk -v p="$1" '{ a[NR] = $1 } END { i = int(p * NR + 0.999999); if (i < 1) i = 1; print a[i] }' "$2"
}

# 1. Start to first frame.
: >"$work/starts"
for i in $(seq "$start_runs"); do
  launch "$work/start$i.log"
  for _ in $(seq 200); do
    grep -q 'first frame painted' "$work/start$i.log" && break
    sleep 0.02
  done
  awk 'NR == 1 { t0 = $1 } /first frame painted at/ { for (i = 1; i <= NF; ++i) if ($i == "at") print ($(i + 1) - t0) / 1000 }' \
    "$work/start$i.log" >>"$work/starts"
  stop_program
done
sort -n "$work/starts" >"$work/starts.sorted"
echo "start to first frame [ms], $start_runs runs: median $(percentile 0.5 "$work/starts.sorted"), all: $(tr '\n' ' ' <"$work/starts.sorted")"

# 1b. Idle: CPU with the window open and still (no animation), the way it
# waits between lessons.
idle() {
  launch "$work/idle.log"
  find_window
  sleep 1
  local c0 t0 c1 t1
  c0=$(cpu_ns)
  t0=$(date +%s%N)
  sleep "$run_seconds"
  c1=$(cpu_ns)
  t1=$(date +%s%N)
  stop_program
  echo "idle: CPU with the window open and still: $(awk -v c="$((c1 - c0))" -v ns="$((t1 - t0))" 'BEGIN { printf "%.3f", 100 * c / ns }') % of one core over ${run_seconds} s"
}

# 2. Animation: Start from the menu bar, then run_seconds of ticks; once with
# the main window alone, once with "Pomiary" open beside it (chosen from the
# menu bar before Start).
# Time on a CPU in nanoseconds, summed over the program's threads, from the
# scheduler's own accounting (/proc/.../schedstat). utime and stime of
# /proc/PID/stat are sampled at the 100 Hz clock tick, which is too coarse
# for a program that runs half a millisecond every 30 ms.
cpu_ns() { cat /proc/"$app_pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%d", s }'; }

animate() { # $1: label, $2: "pomiary" to open Pomiary first
  launch "$work/run-$1.log"
  find_window
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  menu_h=$((HEIGHT - 426))
  sleep 0.5
  mapfile -t centres < <(menu_bar_centres "$wid" "$WIDTH" "$menu_h")
  if [ "${2:-}" = pomiary ]; then
    xdotool mousemove --window "$wid" "${centres[4]}" $((menu_h / 2)) click 1
    wait_for_window Pomiary >/dev/null || { echo "Pomiary did not open" >&2; exit 1; }
    sleep 0.5
  fi
  xdotool mousemove --window "$wid" "${centres[0]}" $((menu_h / 2)) click 1
  sleep 1 # the first second settles caches; measure the rest
  local c0 t0 c1 t1
  c0=$(cpu_ns)
  t0=$(date +%s%N)
  sleep "$run_seconds"
  c1=$(cpu_ns)
  t1=$(date +%s%N)
  hwm=$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")
  stop_program
  cpu=$(awk -v c="$((c1 - c0))" -v ns="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * c / ns }')

  grep -o 'tick [0-9]*' "$work/run-$1.log" | awk '{ print $2 }' |
    awk 'NR > 1 { printf "%.3f\n", ($1 - prev) / 1000 } { prev = $1 }' >"$work/intervals"
  local n
  n=$(wc -l <"$work/intervals")
  [ "$n" -gt 10 ] || { echo "too few ticks ($n): did Start reach the program?" >&2; exit 1; }
  sort -n "$work/intervals" >"$work/intervals.sorted"
  local mean
  mean=$(awk '{ s += $1 } END { printf "%.3f", s / NR }' "$work/intervals")
  echo "$1: tick intervals [ms], $n: mean $mean, p50 $(percentile 0.5 "$work/intervals.sorted"), p99 $(percentile 0.99 "$work/intervals.sorted"), max $(tail -n1 "$work/intervals.sorted")   (goal: mean 30.00 +- 0.05, p99 <= 31.5)"
  echo "$1: CPU while animating: $cpu % of one core over ${run_seconds} s   (goal: $3)"
  echo "$1: peak resident memory: $((hwm / 1024)) MiB ($hwm KiB)   (goal: <= 35 MB)"
}
idle
animate "main window" "" "<= 2 %"
animate "with Pomiary" pomiary "<= 3 %"

# 3. Soak: 100,000 frames through the window's frame routine.
if [ -x "$soak" ]; then
  QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES= "$soak" 100000 2>/dev/null | sed 's/^/soak: /'
  echo "   (goal: growth under 1 MB)"
fi
