# shellcheck shell=bash
# The servers and programs a check starts beside the game (an X server, a
# compositor, a bus, the game itself), and their end. Sourced by the scripts
# that run the real game:
#
#   x_server_start [WxHxD]  starts Xvfb on a display that no other server holds
#                           and waits (up to 30 s) until it answers; exports
#                           DISPLAY and sets x_server_pid. The server runs with
#                           -noreset: by default an X server resets when its
#                           last client leaves and drops a client that is half-way
#                           through connecting, and a check makes such short-lived
#                           clients (xdotool, xdpyinfo, the bus launcher) around
#                           the game's start.
#   helper_start CMD...     runs CMD in the background, in a process group of its
#                           own (so whatever it starts goes with it); sets
#                           helper_pid. Redirections of the call apply to CMD.
#   helper_stop PID         ends that group: TERM, then KILL after 5 s; reaps it.
#   cleanup_path PATH       removes PATH when the script ends.
#
# When the script ends, and on INT, TERM or HUP, every group still running is
# ended and the paths removed. Every helper stays a child of the script (no
# double fork), so ctest, which kills a timed-out test's whole process tree,
# ends them with it.

_helper_groups=()
_cleanup_paths=()

# _running PID: true while PID exists and is not a zombie.
_running() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# _end_groups PID...: TERM to each group, up to 5 s for their leaders, then KILL.
_end_groups() {
    local pid left
    [ $# -gt 0 ] || return 0
    for pid in "$@"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    for _ in $(seq 50); do
        left=0
        for pid in "$@"; do _running "$pid" && left=1; done
        [ "$left" = 0 ] && break
        sleep 0.1
    done
    for pid in "$@"; do
        kill -KILL -- "-$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

helper_start() {
    setsid "$@" &
    helper_pid=$!
    _helper_groups+=("$helper_pid")
}

helper_stop() {
    local kept=() pid
    _end_groups "$1"
    for pid in "${_helper_groups[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    _helper_groups=("${kept[@]}")
}

cleanup_path() {
    _cleanup_paths+=("$1")
}

_cleanup() {
    local i reversed=()
    for ((i = ${#_helper_groups[@]} - 1; i >= 0; i--)); do reversed+=("${_helper_groups[i]}"); done
    _end_groups "${reversed[@]}"
    _helper_groups=()
    [ ${#_cleanup_paths[@]} -eq 0 ] || rm -rf "${_cleanup_paths[@]}"
    _cleanup_paths=()
}
trap _cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# _display_free N: no server holds display N, nor has left its socket behind.
_display_free() {
    [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]
}

x_server_start() {
    local screen=${1:-1280x1024x24} n ready tries=0
    command -v Xvfb >/dev/null || { echo "x-server: Xvfb is missing (scripts/setup.sh)" >&2; return 2; }
    command -v xdpyinfo >/dev/null || { echo "x-server: xdpyinfo is missing (scripts/setup.sh)" >&2; return 2; }
    ready=$(mktemp)
    cleanup_path "$ready"
    n=99
    while [ "$tries" -lt 20 ]; do
        while ! _display_free "$n"; do n=$((n + 1)); done
        tries=$((tries + 1))
        : >"$ready"
        # Xvfb writes the display number to -displayfd once it accepts clients;
        # it exits at once when another server took the display meanwhile.
        helper_start Xvfb ":$n" -noreset -nolisten tcp -screen 0 "$screen" -displayfd 3 3>"$ready" \
            >/dev/null 2>&1 </dev/null
        x_server_pid=$helper_pid
        for _ in $(seq 300); do
            [ -s "$ready" ] && break
            _running "$x_server_pid" || break
            sleep 0.1
        done
        if [ -s "$ready" ] && _running "$x_server_pid"; then
            export DISPLAY=":$n"
            for _ in $(seq 300); do
                if xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
                    # Answered by this server, not by one that took the display first.
                    _running "$x_server_pid" && return 0
                    break
                fi
                sleep 0.1
            done
        fi
        helper_stop "$x_server_pid"
        n=$((n + 1))
    done
    echo "x-server: no Xvfb came up (tried up to display :$n)" >&2
    return 1
}
