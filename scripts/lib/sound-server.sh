# shellcheck shell=bash
# A private PulseAudio server with a silent sink, for measuring the game's
# sound outputs on a real sound server (SDL's silent driver takes one device
# only). Source after scripts/lib/x-server.sh, which ends it with the script:
#
#   sound_server_start   installs pulseaudio when absent (scripts/setup.sh
#                        sound), starts it in a temporary runtime folder with
#                        a null sink as its default, waits until it answers and
#                        exports PULSE_SERVER, XDG_RUNTIME_DIR and
#                        SDL_AUDIODRIVER=pulseaudio.

sound_server_start() {
    if ! command -v pulseaudio >/dev/null; then
        "$(dirname "${BASH_SOURCE[0]}")/../setup.sh" sound
    fi
    local runtime
    runtime=$(mktemp -d)
    cleanup_path "$runtime"
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    export PULSE_SERVER="unix:$runtime/native"
    # No configuration of the machine's: only the modules named here. Root
    # (as in a container) needs --system=no spelled out to run per user.
    HOME=$runtime helper_start pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=no \
        --disallow-exit --use-pid-file=no -L "module-null-sink sink_name=silent" \
        -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
        >"$runtime/server.log" 2>&1
    for _ in $(seq 100); do
        [ -S "$runtime/native" ] && break
        sleep 0.1
    done
    [ -S "$runtime/native" ] || { echo "sound-server: pulseaudio did not start:" >&2; cat "$runtime/server.log" >&2; return 1; }
    export SDL_AUDIODRIVER=pulseaudio
}
