#!/usr/bin/env bash
# Fuzzes the readers and writers of the three INI files (profile file, saved
# game, records), the replay files (read, written and played) and the music files' wave header check with libFuzzer under
# ASan and UBSan. The targets work on the bytes in memory
# (ProfileFile::FromBytes, CheckWaveHeader), no file per run. Builds on its
# own, outside the CMake build, into build-fuzz/.
#   bash scripts/fuzz.sh [seconds per target, default 20]
#   FUZZ_JOBS=n   parallel fuzzing processes per target (default 4)
# Fails on the first crash, leak or sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"

seconds="${1:-20}"
jobs="${FUZZ_JOBS:-4}"
out="$top/build-fuzz"
mkdir -p "$out"

cxx="${CXX_FUZZ:-clang++}"
flags=(-std=c++20 -O2 -g -fno-omit-frame-pointer -I.
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -DPELM_FUZZ_SKIP_FSYNC)
# The whole storage library (a new file of it comes along by itself), the
# rules it reads into and plays replays with, and the music-file check.
sources=(storage/*.cpp game/*.cpp media/wave_header_check.cpp)

targets=(profile_read_fuzz profile_file_fuzz saved_game_fuzz records_fuzz replay_fuzz wave_header_fuzz)
echo "== build ${targets[*]}"
pids=()
for target in "${targets[@]}"; do
  "$cxx" "${flags[@]}" "fuzz/$target.cpp" "${sources[@]}" -o "$out/$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

# A small quarantine still catches a use after a recent free, and spares the
# fresh pages a large one costs on every allocation.
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:quarantine_size_mb=16
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
total=0
for target in "${targets[@]}"; do
  echo "== run $target for ${seconds}s, $jobs processes"
  work="$out/corpus-$target"
  logs="$out/logs-$target"
  mkdir -p "$work"
  rm -rf "$logs" && mkdir -p "$logs"
  # The seeds stay as they are; what the fuzzer finds goes to the work
  # folder, which the processes share. Each process writes logs/fuzz-<n>.log.
  # The music targets start from waves, the replay's from replays, the others from INI files.
  seeds="$top/fuzz/corpus"
  case "$target" in wave_*) seeds="$top/fuzz/corpus-wave" ;; replay_*) seeds="$top/fuzz/corpus-replay" ;; esac
  status=0
  (cd "$logs" && "$out/$target" "$work" "$seeds" -jobs="$jobs" -workers="$jobs" \
      -max_total_time="$seconds" -max_len=8192 -timeout=10 -artifact_prefix="$out/$target-" \
      -print_final_stats=1 >"$out/$target.log" 2>&1) || status=$?
  if [ "$status" -ne 0 ] || grep -lqE 'ERROR: |runtime error|deadly signal' "$logs"/*.log; then
    for log in "$logs"/*.log; do
      if grep -qE 'ERROR: |runtime error|deadly signal' "$log"; then tail -n 60 "$log"; fi
    done
    echo "fuzz: $target FAILED (logs: $logs)"
    exit 1
  fi
  runs=$(cat "$logs"/*.log | awk '/^stat::number_of_executed_units/ {s += $2} END {print s + 0}')
  total=$((total + runs))
  echo "$target: $runs runs in ${seconds}s ($((runs / seconds))/s over $jobs processes), no crash"
done
echo "fuzz: all targets passed, $total runs in all"
