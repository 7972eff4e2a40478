#!/usr/bin/env bash
# Fuzzes the INI store (ini) and the room loader (room) with libFuzzer, built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz.
# Usage: tools/fuzz.sh [ini|room|all] [seconds] [libFuzzer flags...]   (default: all, 180 s a target)
#        tools/fuzz.sh quick     each target for a fixed number of inputs from a fixed seed; fails on
#                                any crash, sanitizer report or hang (tools/test.sh runs this)
# e.g.   tools/fuzz.sh room 1800 -fork=4 -ignore_crashes=1    (go on past the first crash)
# Inputs that fail land in build/fuzz/crashes/<target>/ (named in the output); new interesting inputs
# collect in build/fuzz/corpus/<target>/. A failing input belongs, minimised with
#   build/fuzz/tests/fuzz/fuzz_<target> -minimize_crash=1 -runs=20000 FILE
# in tests/fuzz/<target>_regressions/, which every test build replays (ctest Fuzz.<target>_replay).
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target in the quick mode: about half a minute each on an 8-core machine.
quick_runs_ini=30000
quick_runs_room=70000

mode=${1:-all}
build=${BRIXO_FUZZ_BUILD:-build/fuzz}
case "$mode" in
  quick) targets=(ini room) ;;
  all) targets=(ini room) ;;
  ini | room) targets=("$mode") ;;
  *) sed -n '2,11p' "$0" >&2; exit 2 ;;
esac
seconds=${2:-180}
extra=("${@:3}")

tools/deps.sh native
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DBRIXO_LIBFUZZER=ON >/dev/null
cmake --build "$build" -j"${BRIXO_JOBS:-$(nproc)}" --target fuzz_ini fuzz_room

# What each target starts from besides its own corpus: its seeds and kept regressions, and for
# rooms every room the game ships.
inputs_ini=(tests/fuzz/ini_seeds tests/fuzz/ini_regressions)
inputs_room=(assets/rooms tests/fuzz/room_seeds tests/fuzz/room_regressions)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
fixed_addresses=()
if [ "$mode" = quick ] && setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed_addresses=(setarch "$(uname -m)" -R)
fi
failed=()
for t in "${targets[@]}"; do
  crashes=$build/crashes/$t
  mkdir -p "$crashes"
  if [ "$mode" = quick ]; then
    # A fresh corpus every time, so that a run depends only on the committed inputs.
    corpus=$build/quick/$t
    rm -rf "$corpus"
    runs_var=quick_runs_$t
    # Same inputs every run: a fixed seed, no rereading of the corpus on a clock, and fixed
    # addresses (compared pointers feed the mutations too).
    limits=(-runs="${!runs_var}" -seed=1 -reload=0)
  else
    corpus=$build/corpus/$t
    limits=(-max_total_time="$seconds")
  fi
  mkdir -p "$corpus"
  inputs_var=inputs_$t[@]
  log=$build/$t.log
  marker=$build/$t.started
  touch "$marker"
  echo "== fuzz $t: ${limits[*]}"
  start=$SECONDS
  run=("${fixed_addresses[@]}" "$build/tests/fuzz/fuzz_$t" "${limits[@]}" -timeout=10 -dict="tests/fuzz/$t.dict"
       -artifact_prefix="$crashes/" "${extra[@]}" "$corpus" "${!inputs_var}")
  # The quick mode keeps its output for a failure; a long run shows it as it goes.
  if [ "$mode" = quick ]; then "${run[@]}" >"$log" 2>&1; else "${run[@]}" 2>&1 | tee "$log"; fi && status=0 || status=$?
  if [ "$status" = 0 ]; then
    inputs=$(grep -oE '^#[0-9]+' "$log" | tail -n 1 | tr -d '#' || true)
    echo "== fuzz $t: clean after $((SECONDS - start)) s, ${inputs:-?} inputs"
  else
    [ "$mode" = quick ] && tail -n 60 "$log"
    echo "== fuzz $t: FAILED (status $status) after $((SECONDS - start)) s; whole log in $log"
    failed+=("$t")
  fi
  find "$crashes" -type f -newer "$marker" -printf '   written: %p\n'
done

if ((${#failed[@]})); then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
