"""The game's sound outputs on a sound server: CPU and wake-ups paused and in
play with the music on and off, which threads wake, and the close (SIGTERM)
to the exit.

Run by scripts/measure-sound.sh inside Xvfb with a private PulseAudio; see
there. Every figure is the median of a few runs.
"""
import glob
import os
import signal
import statistics
import subprocess
import sys
import time

bin_dir = sys.argv[1]
game_exe = os.path.join(bin_dir, "pelm-balls")
RUNS = int(os.environ.get("PELM_MEASURE_RUNS", "3"))
SAMPLE_S = float(os.environ.get("PELM_MEASURE_SECONDS", "5"))


def threads(pid):
    """{thread id: (name, CPU ns, context switches)}."""
    result = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            with open(f"{task}/comm") as f:
                name = f.read().strip()
            with open(f"{task}/schedstat") as f:
                cpu = int(f.read().split()[0])
            switches = 0
            with open(f"{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
            result[os.path.basename(task)] = (name, cpu, switches)
        except (FileNotFoundError, ProcessLookupError):
            pass
    return result


def write_options(music):
    with open(os.path.join(bin_dir, "options.ini"), "w") as f:
        f.write(f"[options]\nmusic={1 if music else 0}\nsound=1\n")


def run(state, music):
    """CPU % of a core and wake-ups/s of the whole game, and wake-ups/s by
    thread name, over SAMPLE_S seconds once it is paused or in play."""
    write_options(music)
    switch = {"paused": "PELM_MEASURE_IDLE", "play": "PELM_MEASURE_PLAY"}[state]
    word = {"paused": "idle", "play": "playing"}[state]
    proc = subprocess.Popen([game_exe], cwd=bin_dir, env=dict(os.environ, **{switch: "1"}),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    for line in proc.stdout:
        if line.startswith(word):
            break
    time.sleep(1.5)
    # The effects' output's thread ends when it rests and a new one starts
    # with the next effect: the threads are read every 20 ms, each one's last
    # reading kept, so a thread that ends in between loses 20 ms at most.
    before = threads(proc.pid)
    after = dict(before)
    t0 = time.monotonic()
    while time.monotonic() - t0 < SAMPLE_S:
        time.sleep(0.02)
        after.update(threads(proc.pid))
    seconds = time.monotonic() - t0
    start = time.monotonic()
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    close_ms = (time.monotonic() - start) * 1000
    cpu = switches = 0
    by_name = {}
    for tid, (name, c1, s1) in after.items():
        _, c0, s0 = before.get(tid, (name, 0, 0))
        cpu += c1 - c0
        switches += s1 - s0
        by_name[name] = by_name.get(name, 0) + (s1 - s0) / seconds
    return {"cpu": cpu / 1e9 / seconds * 100, "wakeups": switches / seconds, "close": close_ms,
            "threads": by_name}


def main():
    rows = []
    for state, music in (("paused", True), ("paused", False), ("play", True), ("play", False)):
        results = [run(state, music) for _ in range(RUNS)]
        cpu = statistics.median(r["cpu"] for r in results)
        wakeups = statistics.median(r["wakeups"] for r in results)
        close = statistics.median(r["close"] for r in results)
        names = sorted({n for r in results for n in r["threads"]})
        busy = {n: statistics.median(r["threads"].get(n, 0) for r in results) for n in names}
        top = ", ".join(f"{n} {w:.1f}" for n, w in sorted(busy.items(), key=lambda x: -x[1])[:5] if w >= 0.5)
        rows.append((f"{state}, music {'on' if music else 'off'}", cpu, wakeups, close, top))
    print(f"{'state (median of runs)':22} {'CPU %':>7} {'wake-ups/s':>11} {'close ms':>9}  threads' wake-ups/s")
    for name, cpu, wakeups, close, top in rows:
        print(f"{name:22} {cpu:7.3f} {wakeups:11.1f} {close:9.1f}  {top}")


main()
