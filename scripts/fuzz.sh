#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 60):
#
#   bash scripts/fuzz.sh [SECONDS]
#
# Each target works on its own corpus under build/fuzz/corpus/, which starts
# as a copy of the committed seeds in fuzz/corpus/ and keeps what earlier
# runs found, so longer or repeated runs go on where the last one stopped.
# Nothing is written into the repository. Exits non-zero when a target
# crashes, fails a check or hangs, after naming the file that holds the
# input that did it; run the target's binary on that file to see it again.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
case "$seconds" in
  '' | *[!0-9]*) echo "usage: bash scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_diagram fuzz_point_reader

build=build/fuzz
# A short allocation stack keeps the many small allocations of a diagram
# cheap to record (about twice the runs per second); run a saved input
# again without it for full stacks.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=4}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=0
run() { # name, then extra libFuzzer options
  local name=$1
  shift
  local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name" log="$build/logs/$name.log"
  mkdir -p "$corpus" "$artifacts" "$build/logs"
  cp -r "fuzz/corpus/$name/." "$corpus/"
  echo "== $name: ${seconds} s"
  local status=0
  "$build/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -timeout=60 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$@" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "!! $name failed (exit status $status); the end of its log ($log):"
    tail -n 60 "$log"
    local saved
    saved=$(grep -oE '(Test unit|artifact) written to [^ ]+' "$log" | sed -E 's/.* written to //' || true)
    if [ -n "$saved" ]; then
      echo "!! the input that did it was saved as: $saved"
      echo "!! see it again with: $build/fuzz/fuzz_$name $saved"
    fi
  fi
}

run diagram -max_len=512
run point_reader -dict=fuzz/point_reader.dict

exit "$failed"
