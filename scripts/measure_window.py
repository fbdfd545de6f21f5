"""The window's figures next to an empty Qt window's, measured in one run.

Run by scripts/measure-window.sh inside Xvfb; see there. Every figure is the
median of a few runs; the ratio is game / floor.
"""
import glob
import json
import os
import signal
import statistics
import subprocess
import sys
import time

bin_dir, floor_exe, bench_exe = sys.argv[1:4]
game_exe = os.path.join(bin_dir, "pelm-balls")
RUNS = int(os.environ.get("PELM_MEASURE_RUNS", "3"))
SAMPLE_S = float(os.environ.get("PELM_MEASURE_SECONDS", "5"))


def env(**extra):
    e = dict(os.environ)
    e.update(extra)
    return e


def launch(exe, **extra):
    return subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env(**extra),
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def wait_line(proc, prefix):
    for line in proc.stdout:
        if line.startswith(prefix):
            return line
    raise RuntimeError(f"{prefix!r} never printed")


def first_frame(exe):
    """From the launch to the first paint, stamped by the program on the same
    monotonic clock, and the part of it before main() (the loader and the
    shared objects' set-up): ms, ms."""
    start = time.monotonic_ns()
    proc = launch(exe, PELM_EXIT_AFTER_FIRST_FRAME="1")
    line = wait_line(proc, "first frame")
    proc.wait()
    whole = (int(line.split(" at ")[1]) - start) / 1e6
    after_main = float(line.split(" after ")[1].split()[0])
    return {"first": whole, "before_main": whole - after_main}


def tasks(pid):
    return glob.glob(f"/proc/{pid}/task/*")


def cpu_ns_and_switches(pid):
    cpu = switches = 0
    for task in tasks(pid):
        try:
            with open(f"{task}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"{task}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return cpu, switches


def memory_mb(pid):
    """PSS, the pages only this process holds (PSS also moves with what
    other processes share of the same libraries), and of those the ones it
    wrote (heap, stacks, buffers: no file pages, steadier on a shared machine)."""
    pss = private = dirty = 0
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                pss = int(line.split()[1])
            elif line.startswith(("Private_Clean:", "Private_Dirty:")):
                private += int(line.split()[1])
            if line.startswith("Private_Dirty:"):
                dirty = int(line.split()[1])
    return pss / 1024, private / 1024, dirty / 1024


def shared_objects(pid):
    """The count of shared objects mapped."""
    with open(f"/proc/{pid}/maps") as f:
        return len({line.split()[5] for line in f if len(line.split()) >= 6 and ".so" in line.split()[5]})


def idle_run(exe, state="idle", **extra):
    """Paused (or, state "playing", running) after start-up: CPU % of a core,
    wake-ups/s, PSS MB, private MB, shared objects, close-to-exit ms."""
    switch = {"idle": "PELM_MEASURE_IDLE", "playing": "PELM_MEASURE_PLAY"}[state]
    proc = launch(exe, **{switch: "1"}, **extra)
    wait_line(proc, state)
    time.sleep(1.0)
    pss, private, dirty = memory_mb(proc.pid)
    objects = shared_objects(proc.pid)
    cpu0, sw0 = cpu_ns_and_switches(proc.pid)
    t0 = time.monotonic()
    time.sleep(SAMPLE_S)
    cpu1, sw1 = cpu_ns_and_switches(proc.pid)
    seconds = time.monotonic() - t0
    start = time.monotonic()
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    close_ms = (time.monotonic() - start) * 1000
    return {"cpu": (cpu1 - cpu0) / 1e9 / seconds * 100, "wakeups": (sw1 - sw0) / seconds,
            "pss": pss, "private": private, "dirty": dirty, "objects": objects, "close": close_ms}


def median_runs(fn, *args, runs=RUNS, **kw):
    results = [fn(*args, **kw) for _ in range(runs)]
    return {k: statistics.median(r[k] for r in results) for k in results[0]}


def write_options(music):
    with open(os.path.join(bin_dir, "options.ini"), "w") as f:
        f.write(f"[options]\nmusic={1 if music else 0}\nsound=1\n")


def tick_period(interval, **extra):
    means = []
    for _ in range(RUNS):
        out = subprocess.run([game_exe], cwd=bin_dir, env=env(PELM_MEASURE_TICKS=f"{interval},1000", **extra),
                             capture_output=True, text=True, check=True).stdout
        line = next(l for l in out.splitlines() if "mean tick period" in l)
        means.append(float(line.split("mean tick period")[1].split()[0]))
    return statistics.median(means)


def paint_us():
    out = subprocess.run([bench_exe, "--benchmark_format=json", "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true",
                          "--benchmark_filter=BM_PaintFieldFullWell|BM_PaintFieldColumnStep|BM_CopyOneFrame"],
                         env=env(QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True, check=True).stdout
    result = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            result[b["run_name"]] = b["real_time"]
    return result


def main():
    for exe in (game_exe, floor_exe):
        first_frame(exe)  # warm-up: the file cache
    game_first = median_runs(first_frame, game_exe, runs=RUNS + 2)
    floor_first = median_runs(first_frame, floor_exe, runs=RUNS + 2)

    write_options(music=False)
    game_off = median_runs(idle_run, game_exe)
    write_options(music=True)
    game_on = median_runs(idle_run, game_exe)
    # Both with MIT-SHM off, as the game sets it (see the rows "MIT-SHM on").
    floor = median_runs(idle_run, floor_exe, QT_XCB_NO_MITSHM="1")
    # In play: the game at its first level (a tick every 200 ms), the floor
    # repainting one cell as often.
    write_options(music=False)
    play_off = median_runs(idle_run, game_exe, state="playing")
    write_options(music=True)
    play_on = median_runs(idle_run, game_exe, state="playing")
    floor_play = median_runs(idle_run, floor_exe, state="playing", PELM_REPAINT_EVERY_MS="200", QT_XCB_NO_MITSHM="1")
    # The game forces QT_XCB_NO_MITSHM=1 unless the variable is set; "0"
    # lets Qt use shared memory images.
    write_options(music=False)
    game_shm = median_runs(idle_run, game_exe, QT_XCB_NO_MITSHM="0")
    floor_shm = median_runs(idle_run, floor_exe)

    paint = paint_us()
    tick = tick_period(2)
    tick_shm = tick_period(2, QT_XCB_NO_MITSHM="0")

    def ratio(a, b):
        return f"{a / b:8.2f}" if b > 0 else "       -"

    rows = [
        ("CPU paused, music off (% core)", game_off["cpu"], floor["cpu"], "<= 0.01"),
        ("wake-ups/s paused, music off", game_off["wakeups"], floor["wakeups"], "<= 1"),
        ("CPU paused, music on (% core)", game_on["cpu"], floor["cpu"], "<= 0.15"),
        ("wake-ups/s paused, music on", game_on["wakeups"], floor["wakeups"], "<= 10"),
        ("CPU in play, music off (% core)", play_off["cpu"], floor_play["cpu"], "<= 1.2x"),
        ("wake-ups/s in play, music off", play_off["wakeups"], floor_play["wakeups"], ""),
        ("CPU in play, music on (% core)", play_on["cpu"], floor_play["cpu"], "<= 1.2x"),
        ("wake-ups/s in play, music on", play_on["wakeups"], floor_play["wakeups"], ""),
        ("full-well paint (us)", paint["BM_PaintFieldFullWell"], paint["BM_CopyOneFrame"], "<= 35"),
        ("column-step paint (us)", paint["BM_PaintFieldColumnStep"], paint["BM_CopyOneFrame"], "<= 15"),
        ("mean tick period at 2 ms (ms)", tick, 2.0, "<= 2.1"),
        ("the same, MIT-SHM on (ms)", tick_shm, 2.0, ""),
        ("close to exit (ms)", game_off["close"], floor["close"], "<= 25"),
        ("PSS after start-up (MB)", game_off["pss"], floor["pss"], "<= 11"),
        ("private memory (MB)", game_off["private"], floor["private"], ""),
        ("private dirty memory (MB)", game_off["dirty"], floor["dirty"], ""),
        ("the same, music on (MB)", game_on["dirty"], floor["dirty"], ""),
        ("PSS, MIT-SHM on (MB)", game_shm["pss"], floor_shm["pss"], "both SHM on"),
        ("private memory, MIT-SHM on (MB)", game_shm["private"], floor_shm["private"], "both SHM on"),
        ("private dirty, MIT-SHM on (MB)", game_shm["dirty"], floor_shm["dirty"], "both SHM on"),
        ("shared objects mapped", game_off["objects"], floor["objects"], ""),
        ("launch to first frame (ms)", game_first["first"], floor_first["first"], "<= 1.5x"),
        ("launch to main() (ms)", game_first["before_main"], floor_first["before_main"], ""),
    ]
    print(f"{'figure (median of runs)':34} {'game':>10} {'floor':>10} {'ratio':>8}  aim")
    for name, g, f, aim in rows:
        print(f"{name:34} {g:10.3f} {f:10.3f} {ratio(g, f)}  {aim}")
    print("floors: empty Qt window (CPU, wake-ups, close, PSS, shared objects, first frame; in play it repaints"
          " a cell every 200 ms), MIT-SHM off like the game but in the rows that say otherwise; one 363x495 copy"
          " (paint); the interval (tick). The music rows ran on SDL's silent driver, which gives one sound output:"
          " the two outputs show on a sound server (below, or scripts/measure-sound.sh)")


main()
