#!/bin/sh
# Runs a fuzz target for a fixed number of inputs from its seeds. What it finds goes to a
# scratch folder, never into the committed corpus. Exit 77 means skipped.
# Usage: run_fuzz.sh BINARY SCRATCH_FOLDER CORPUS_FOLDER RUNS
# An empty CORPUS_FOLDER asks the target for its seeds, made from the shipped files.
# A longer hunt: scripts/fuzz-all.sh SECONDS
binary=$1
scratch=$2
corpus=$3
runs=$4
if [ ! -x "$binary" ]; then
  echo "No fuzz target: clang++ with libFuzzer was not found when this build was configured. Skipped."
  exit 77
fi
rm -rf "$scratch" && mkdir -p "$scratch/found" || exit 1
if [ -z "$corpus" ]; then
  corpus="$scratch/seeds"
  ZELVORY_FUZZ_SEEDS="$corpus" "$binary" >/dev/null 2>&1
  [ -n "$(ls "$corpus" 2>/dev/null)" ] || { echo "The target wrote no seeds"; exit 1; }
fi
# Short stacks and a small quarantine keep a run of a few thousand inputs to seconds. Qt
# keeps some memory for the life of the process: leaks are not looked for.
ASAN_OPTIONS="malloc_context_size=4:quarantine_size_mb=16:detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
  exec "$binary" -runs="$runs" -seed=1 -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$scratch/found/" "$scratch/found" "$corpus"
