#!/bin/bash
# Frame time, draw calls, triangles, start-up and memory of the windowed game on one level, under
# Xvfb at 720 x 1280 (Mesa's software rasteriser), on all cores and on two (taskset -c 0,1).
#
#   scripts/frame-bench.sh [--peer] [--frames N] [--runs R] [--build DIR] LEVEL_FILE
#
# LEVEL_FILE is a level text (as in resources/Data/); it is played as level 1: the Play button is
# tapped, then a block is held and moved by 0.05 cells every frame, as the Godot peer moves one.
# With --peer the Godot peer of ../shared/bench/godot (Debian's godot3) runs interleaved with
# the game, and the table gains the ratios. Needs xvfb-run, taskset and /usr/bin/time.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
peer="" frames=600 runs=1 build="$here/build"
while [ $# -gt 1 ]; do
  case $1 in
    --peer) peer="$here/../shared/bench/godot"; shift ;;
    --frames) frames=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) break ;;
  esac
done
level=${1:?usage: scripts/frame-bench.sh [--peer] [--frames N] [--runs R] [--build DIR] LEVEL_FILE}
[ -x "$build/cupslide" ] || { echo "no $build/cupslide: build first" >&2; exit 1; }
[ -z "$peer" ] || command -v godot3 >/dev/null || { echo "--peer needs godot3 (apt-get install godot3)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$here/resources" "$work/res"
cp "$level" "$work/res/Data/1.txt"
# Tap Play, press on the block at cell (9, 0), then move it to and fro every frame.
total=$((frames + 40))
{
  echo "10 tap UiMenu.ClickPlay"
  echo "30 down 9 0"
  for ((f = 31; f <= total; f++)); do
    if ((f % 2)); then echo "$f move 9.05 0"; else echo "$f move 9 0"; fi
  done
} > "$work/drag.txt"

xvfb=(xvfb-run -a -s "-screen 0 720x1280x24")
# cupslide NAME [PREFIX...]: one run of the game; prints "frame_ms median p90 calls tris start rss"
cupslide() {
  local out="$work/$1.out"; shift
  "$@" "${xvfb[@]}" "$build/cupslide" --resources "$work/res" --prefs "$work/prefs.sqlite" \
    --script "$work/drag.txt" --frames "$total" --unpaced --stats > "$out" 2>&1
  awk '/^stats: frame ms/ {mean=$5; median=$7; p90=$9}
       /^stats: draw calls/ {calls=$6; tris=$10}
       /^stats: start to first frame/ {start=$7}
       /^stats: peak resident/ {rss=$5}
       END {printf "%s %s %s %s %s %s %s\n", mean, median, p90, calls, tris, start, rss}' "$out"
}
# godot NAME [PREFIX...]: one run of the peer, the same figures (median and p90: not reported).
godot() {
  local out="$work/$1.out"; shift
  local t0
  t0=$(date +%s%3N)
  PEER_FRAMES=$frames "$@" "${xvfb[@]}" /usr/bin/time -v -o "$out.time" \
    godot3 --audio-driver Dummy --resolution 720x1280 --path "$peer" > "$out" 2>&1 || true
  local first
  first=$(grep -o 'unix_msec=[0-9]*' "$out" | head -1 | cut -d= -f2)
  awk -v start=$((first - t0)) -v rss="$(awk -F': ' '/Maximum resident/{print $2}' "$out.time")" '
       /^RESULT/ {for (i = 1; i <= NF; i++) {split($i, kv, "="); v[kv[1]] = kv[2]}}
       END {printf "%s - - %s - %s %.1f\n", v["frame_avg_ms"], v["draw_calls"], start, rss / 1024}' "$out"
}

results="$work/results"
: > "$results"
for ((r = 1; r <= runs; r++)); do
  echo "cupslide all $(cupslide c_all_$r)" >> "$results"
  [ -z "$peer" ] || echo "godot all $(godot g_all_$r)" >> "$results"
  echo "cupslide 2 $(cupslide c_two_$r taskset -c 0,1)" >> "$results"
  [ -z "$peer" ] || echo "godot 2 $(godot g_two_$r taskset -c 0,1)" >> "$results"
done

echo "$(basename "$level"), $frames frames at 720 x 1280 under Xvfb, $(nproc) cores; medians of $runs run(s)"
awk -v peer="$peer" '
  function median(list,   n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) {t = a[i]; a[i] = a[j]; a[j] = t}
    return n ? a[int((n + 1) / 2)] : "-"
  }
  { key = $1 " " $2; seen[key] = 1; for (f = 3; f <= 9; f++) col[key, f] = col[key, f] " " $f }
  END {
    printf "| program | cores | frame ms mean | median | p90 | draw calls | triangles | start to 1st frame ms | peak RSS MiB |\n"
    printf "| --- | --- | --- | --- | --- | --- | --- | --- | --- |\n"
    split("cupslide all,godot all,cupslide 2,godot 2", keys, ",")
    for (k = 1; k <= 4; k++) {
      key = keys[k]; if (!(key in seen)) continue
      split(key, kp, " ")
      printf "| %s | %s |", kp[1], kp[2] == "all" ? "all" : "2 (taskset -c 0,1)"
      for (f = 3; f <= 9; f++) { m[key, f] = median(col[key, f]); printf " %s |", m[key, f] }
      printf "\n"
    }
    if (peer != "") {
      printf "\nframe time, Cupslide / Godot: all cores %.2f, 2 cores %.2f\n",
             m["cupslide all", 3] / m["godot all", 3], m["cupslide 2", 3] / m["godot 2", 3]
    }
  }' "$results"
