# shellcheck shell=bash
# A scratch copy of a bin folder for a measuring run, sourced after
# x-server.sh (whose cleanup_path removes it when the script ends):
#
#   scratch_bin TOOL BIN   checks that BIN/pelm-balls has the measuring hooks
#                          (TOOL names the script in the message), copies BIN
#                          to a new temporary folder without the game's own
#                          files (records, options, saved game) and sets
#                          scratch_dir to that folder; the copy is BIN's name
#                          "bin" inside it.
scratch_bin() {
    local tool=$1 bin=$2
    grep -qa PELM_MEASURE_TICKS "$bin/pelm-balls" ||
        { echo "$tool: $bin/pelm-balls has no measuring hooks: build it with -DPELM_TEST_HOOKS=ON" >&2; return 1; }
    scratch_dir=$(mktemp -d)
    cleanup_path "$scratch_dir"
    cp -r "$bin" "$scratch_dir/bin"
    # The fresh copy's pages are dirty in the page cache until written back,
    # and /proc/PID/smaps counts a mapped dirty file page as private dirty:
    # write them first.
    sync "$scratch_dir/bin/pelm-balls"
    rm -f "$scratch_dir/bin/scores.ini" "$scratch_dir/bin/options.ini" "$scratch_dir/bin/game.ini"
}
