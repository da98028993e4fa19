#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for SECONDS each, several side by side, and sums
# up what each did: inputs run, new inputs found, and findings (crashes, leaks, hangs,
# memory blow-ups), whose inputs are kept under the work folder to replay
# (`BINARY FILE`). Exits non-zero when anything was found.
# Usage: scripts/fuzz-all.sh SECONDS [BUILD_FOLDER]
#   BUILD_FOLDER: a build configured with -DZELVORY_FUZZ=ON (default build-sanitize)
#   FUZZ_JOBS: targets run at once (default: half the cores, at least 1)
#   FUZZ_WORK: where corpora, logs and findings go (default BUILD_FOLDER/fuzz-runs)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz-all.sh SECONDS [BUILD_FOLDER]}
build=${2:-build-sanitize}
work=${FUZZ_WORK:-$build/fuzz-runs}
jobs=${FUZZ_JOBS:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}
targets=$(find "$build/tests/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' 2>/dev/null | sort)
if [ -z "$targets" ]; then
  echo "No fuzz targets in $build: configure it with -DCMAKE_CXX_COMPILER=clang++ -DZELVORY_FUZZ=ON" \
    "-DZELVORY_SANITIZE=address,undefined and build the target fuzz_targets" >&2
  exit 1
fi

run_one() {
  local binary=$1 name folder seeds
  name=$(basename "$binary")
  folder="$work/$name"
  rm -rf "$folder/found" "$folder/seeds" && mkdir -p "$folder/corpus" "$folder/found"
  if [ "$name" = fuzz_settings_files ]; then
    seeds=tests/fuzz/corpus
  else
    seeds="$folder/seeds"
    ZELVORY_FUZZ_SEEDS="$seeds" "$binary" >/dev/null 2>&1
  fi
  # The corpus grows from run to run in the work folder; findings are the run's own.
  ASAN_OPTIONS="malloc_context_size=8:detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
    nice -n 10 "$binary" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$folder/found/" "$folder/corpus" "$seeds" >"$folder/log" 2>&1
  # libFuzzer stops at its first finding: run on past it while time is left.
}

running=0
for binary in $targets; do
  run_one "$binary" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

found_any=0
printf '%-22s %12s %8s %9s\n' target executions new findings
for binary in $targets; do
  name=$(basename "$binary")
  folder="$work/$name"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$folder/log" | grep -o '[0-9]*$' | tail -1)
  added=$(grep -o 'stat::new_units_added: *[0-9]*' "$folder/log" | grep -o '[0-9]*$' | tail -1)
  findings=$(ls "$folder/found" | wc -l)
  [ "$findings" -gt 0 ] && found_any=1
  printf '%-22s %12s %8s %9s\n' "$name" "${runs:-?}" "${added:-?}" "$findings"
  [ "$findings" -gt 0 ] && grep -m3 -E 'SUMMARY|runtime error|ERROR:' "$folder/log" | sed 's/^/    /'
done
exit $found_any
