#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (built by scripts/sanitize.sh into build-sanitize/fuzz/),
# each for SECONDS (default 600), as many at once as there are cores. Each target starts from a
# corpus of the shipped files (level texts, their object lists, templates, scenes, definitions)
# and from the inputs of bugs it found before (fuzz/regressions/<target>/), and keeps what it
# learns in build-sanitize/fuzz-corpus/<target>/. A crash leaves its input in
# build-sanitize/fuzz-crashes/ and fails the run.
#   scripts/fuzz.sh [SECONDS] [TARGET...]       .ci/run: scripts/fuzz.sh 30
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"
seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi
[ -x "$build/fuzz/${targets[0]}" ] || { echo "fuzz: build the targets first (scripts/sanitize.sh)"; exit 1; }

corpus="$build/fuzz-corpus"
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"

# seed TARGET NAME PREFIX FILE: FILE's bytes, after the byte PREFIX (a target's first input byte
# picks what the rest is read as; "" for none).
seed() {
  mkdir -p "$corpus/$1"
  { [ -z "$3" ] || printf "\\x$3"; cat "$4"; } > "$corpus/$1/seed-$2"
}
plain="$build/fuzz-plain-levels"
mkdir -p "$plain"
for f in "$root"/resources/Data/*.txt; do
  n=$(basename "$f" .txt)
  "$build/cupslide-levels" decrypt "$f" > "$plain/$n.json" 2>/dev/null || rm -f "$plain/$n.json"
done
for f in "$root"/resources/Data/*.txt; do
  n=$(basename "$f" .txt)
  seed fuzz_level_text "base64-$n" 00 "$f"
  seed fuzz_level_text "cipher-$n" 01 "$f"
  seed fuzz_level_text "level-$n" 03 "$f"
done
for f in "$plain"/*.json; do
  n=$(basename "$f" .json)
  seed fuzz_level_text "json-$n" 02 "$f"
  seed fuzz_object_list "$n" "" "$f"
done
# Records read every object of their input as every type: the small tutorial levels carry
# each kind of record, the big ones would only slow each run.
for n in 1 2 3 4 5; do
  [ -f "$plain/$n.json" ] && seed fuzz_records "$n" "" "$plain/$n.json"
done
for f in "$root"/resources/ObjCreateLevel/*.json "$root"/resources/Prefabs/*.json \
         "$root"/resources/Customers/*.json "$root"/resources/Scriptable/*/*.json; do
  n=$(basename "$f" .json)
  seed fuzz_template "$n" 00 "$f"
  seed fuzz_records "template-$n" "" "$f"
done
for f in "$root"/resources/Animations/*/*.json; do
  seed fuzz_data_assets "clip-$(basename "$f" .json)" 00 "$f"
done
for f in "$root"/resources/Materials/*.json; do
  seed fuzz_data_assets "material-$(basename "$f" .json)" 01 "$f"
done
for f in "$root"/resources/Scriptable/Inside/*.json; do
  seed fuzz_data_assets "inside-$(basename "$f" .json)" 02 "$f"
done
for f in "$root"/resources/Scriptable/"Data Shape"/*.json; do
  seed fuzz_data_assets "shape-$(basename "$f" .json)" 03 "$f"
done
for f in "$root"/resources/Scenes/*.json; do
  seed fuzz_template "scene-$(basename "$f" .json)" 01 "$f"
done
i=0
for text in True false " 12 " -2147483648 0.5 1e-07 -0 nan "" "Ann"; do
  for type in 00 01 02 03; do
    mkdir -p "$corpus/fuzz_prefs_value"
    { printf "\\x$type"; printf '%s' "$text"; } > "$corpus/fuzz_prefs_value/seed-$((i++))"
  done
done

jobs=$(nproc 2>/dev/null || echo 2)
run_one() {
  local t=$1
  local dirs=("$corpus/$t")
  [ -d "$root/fuzz/regressions/$t" ] && dirs+=("$root/fuzz/regressions/$t")
  mkdir -p "$corpus/$t"
  if "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$crashes/$t-" "${dirs[@]}" > "$build/fuzz-$t.log" 2>&1; then
    echo "fuzz: $t: $(grep -m1 'stat::number_of_executed_units' "$build/fuzz-$t.log" | awk '{print $2}') runs, no crash"
  else
    echo "fuzz: $t FAILED (build-sanitize/fuzz-$t.log):"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$build/fuzz-$t.log" | head -5
    return 1
  fi
}
export -f run_one
export build corpus crashes seconds root
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
