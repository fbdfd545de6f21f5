#!/usr/bin/env bash
# Fuzzes the readers of the three INI files (profile file, saved game,
# records) with libFuzzer under ASan and UBSan. Builds on its own, outside
# the CMake build, into build-fuzz/.
#   bash scripts/fuzz.sh [seconds per target, default 20]
# Fails on the first crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-20}"
out="build-fuzz"
mkdir -p "$out"

cxx="${CXX_FUZZ:-clang++}"
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I.
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -DPELM_FUZZ_SKIP_FSYNC)
sources=(storage/atomic_file.cpp storage/cp1251.cpp storage/profile_file.cpp
         storage/records_table.cpp storage/saved_game.cpp storage/score_text.cpp
         game/state.cpp)

targets=(profile_file_fuzz saved_game_fuzz records_fuzz)
echo "== build ${targets[*]}"
pids=()
for target in "${targets[@]}"; do
  "$cxx" "${flags[@]}" "fuzz/$target.cpp" "${sources[@]}" -o "$out/$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in "${targets[@]}"; do
  echo "== run $target for ${seconds}s"
  work="$out/corpus-$target"
  mkdir -p "$work"
  # The seeds stay as they are; what the fuzzer finds goes to the work folder.
  "$out/$target" "$work" fuzz/corpus -max_total_time="$seconds" -max_len=8192 \
      -timeout=10 -artifact_prefix="$out/$target-" -print_final_stats=1 2>"$out/$target.log" || {
    tail -n 60 "$out/$target.log"
    echo "fuzz: $target FAILED (log: $out/$target.log)"
    exit 1
  }
  runs=$(grep -m1 '^stat::number_of_executed_units' "$out/$target.log" | awk '{print $2}')
  echo "$target: ${runs:-?} runs, no crash"
done
echo "fuzz: all targets passed"
