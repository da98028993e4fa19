#!/bin/sh
# Runs the settings fuzz target for a fixed number of inputs from the seed corpus. What it
# finds goes to a scratch folder, never into the committed corpus. Exit 77 means skipped.
# Usage: run_fuzz.sh BINARY SCRATCH_FOLDER CORPUS_FOLDER RUNS
# A longer hunt by hand: BINARY -max_total_time=600 SCRATCH_FOLDER CORPUS_FOLDER
binary=$1
scratch=$2
corpus=$3
runs=$4
if [ ! -x "$binary" ]; then
  echo "No fuzz target: clang++ with libFuzzer was not found when this build was configured. Skipped."
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
# Short stacks and a small quarantine keep a run of a few thousand inputs to seconds.
ASAN_OPTIONS="malloc_context_size=4:quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}" exec "$binary" -runs="$runs" -seed=1 -max_len=2048 -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
  "$scratch" "$corpus"
