#!/usr/bin/env bash
# Builds and runs every test twice: an optimised build, then one under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails;
# then runs each fuzz target for a minute.
#
# Stops at the first stage that fails, and ends with every stage's outcome
# (passed, failed, or not run), so that a stage skipped after a failure is
# never mistaken for one that passed. Exits non-zero unless all passed.
set -uo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
stages=(dependencies "release build" "release tests" "asan build" "asan tests" fuzz)
declare -A outcome took
current=""

run_stage() { # name, then the command that is the stage
  local name=$1 start=$SECONDS status
  shift
  echo "== $name"
  current=$name
  "$@"
  status=$?
  current=""
  took[$name]=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then outcome[$name]=passed; else outcome[$name]=failed; fi
  return "$status"
}

# The configuration's report is only worth reading when it fails.
build() { # preset
  local report
  if ! report=$(cmake --preset "$1" 2>&1); then
    echo "$report"
    return 1
  fi
  cmake --build --preset "$1" -j "$jobs"
}

summary() {
  echo "== stages"
  local name time
  for name in "${stages[@]}"; do
    time=""
    [ -n "${took[$name]:-}" ] && time=$(printf '%d min %02d s' $((took[$name] / 60)) $((took[$name] % 60)))
    printf '%-11s %-14s %s\n' "${outcome[$name]:-not run}" "$name" "$time" | sed 's/ *$//'

  done
}
trap summary EXIT
trap '[ -n "$current" ] && outcome[$current]=interrupted; exit 130' INT TERM

run_stage dependencies bash scripts/install-deps.sh || exit 1
# In a terminal, ctest shows its progress on one line that it rewrites,
# rather than a line per test padded to the longest test name; a log still
# gets a line per test. Failures and the summary show either way.
for preset in release asan; do
  run_stage "$preset build" build "$preset" || exit 1
  run_stage "$preset tests" ctest --preset "$preset" -j "$jobs" --progress || exit 1
done
run_stage fuzz bash scripts/fuzz.sh 60 || exit 1
