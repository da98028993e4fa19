#!/usr/bin/env bash
# Runs the monkey (tests/app/test_monkey.cpp) over every screen, one process a screen and
# several side by side, with EVENTS random events each, and lists the events and the time
# of each screen. Exits non-zero when any screen failed (its log is printed).
# Usage: scripts/monkey-all.sh EVENTS [BUILD_FOLDER]   (default build-sanitize)
#   MONKEY_JOBS: screens at once (default: the cores); ZELVORY_MONKEY_SEED: the seed
set -uo pipefail
cd "$(dirname "$0")/.."
events=${1:?usage: scripts/monkey-all.sh EVENTS [BUILD_FOLDER]}
build=${2:-build-sanitize}
binary="$build/tests/test_monkey"
[ -x "$binary" ] || { echo "No $binary: build the target test_monkey first" >&2; exit 1; }
logs=$(mktemp -d)
export ZELVORY_MONKEY_EVENTS=$events ZELVORY_RESOURCES=$PWD
export QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/offscreen_screen.json"
# A screen of a long run takes longer than Qt Test's five minutes for a test function.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-7200000}
# Qt keeps some memory for the life of the process: leaks are not looked for.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
"$binary" -datatags 2>/dev/null | awk '$3 ~ /^scenes\// {print $3}' >"$logs/screens"
[ -s "$logs/screens" ] || { echo "The monkey lists no screens" >&2; exit 1; }
xargs -P "${MONKEY_JOBS:-$(nproc)}" -I{} sh -c \
  'log="$1/$(echo "$2" | tr / _).log"; start=$(date +%s); "$3" "every_screen_outlives_random_fingers:$2" >"$log" 2>&1; echo "rc=$? seconds=$(( $(date +%s) - start ))" >>"$log"' \
  sh "$logs" {} "$binary" <"$logs/screens"
failed=0
passed=0
printf '%-30s %8s %8s\n' screen events seconds
while read -r screen; do
  log="$logs/$(echo "$screen" | tr / _).log"
  seconds=$(grep -o 'seconds=[0-9]*' "$log" | cut -d= -f2)
  if grep -q '^rc=0 ' "$log"; then
    passed=$((passed + 1))
    printf '%-30s %8s %8s\n' "$screen" "$events" "$seconds"
  else
    failed=$((failed + 1))
    printf '%-30s %8s %8s  FAILED\n' "$screen" "$events" "$seconds"
    grep -v '^PASS' "$log" | tail -40 | sed 's/^/    /'
  fi
done <"$logs/screens"
rm -rf "$logs"
echo "monkey: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
