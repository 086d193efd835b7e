#!/usr/bin/env bash
# Runs each fuzz target for the given seconds from the seed corpus in tests/data/fuzz, keeping
# what it learns in <build>/corpus and what it finds in <build>/findings; prints a summary.
set -uo pipefail
build="${1:-build-fuzz}"
seconds="${2:-120}"
seeds="tests/data/fuzz"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export QT_QPA_PLATFORM=offscreen
# The settings target writes Puzzle.ini on every input; on a disk each write waits for fsync.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
summary=()
for target in picture wav settings; do
  bin="$build/fuzz/fuzz_$target"
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  echo "== fuzz_$target for ${seconds}s"
  # One input may take at most 10 s and one allocation at most 200 MB: the game's budget for a
  # picture is 128 MiB, so anything larger is a finding too.
  "$bin" -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=200 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds/$target" \
    2>"$build/fuzz_$target.log"
  rc=$?
  grep -E "^(stat::|Done|==[0-9]+==ERROR|SUMMARY)" "$build/fuzz_$target.log" || true
  found=$(find "$findings" -type f | wc -l)
  units=$(find "$corpus" -type f | wc -l)
  summary+=("fuzz_$target: ${seconds}s, corpus $units files (+ $(find "$seeds/$target" -type f | wc -l) seeds), findings $found")
  if [ $rc -ne 0 ] || [ "$found" -ne 0 ]; then status=1; fi
done
printf '%s\n' "${summary[@]}"
exit $status
