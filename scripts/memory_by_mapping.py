"""Private dirty memory of the paused game and of the empty Qt window, by
mapping group, from /proc/PID/smaps: medians of a few runs.

Run by scripts/memory-by-mapping.sh inside Xvfb; see there. Each program is
launched with PELM_MEASURE_IDLE=1 and read a second after it prints "idle".
Groups: the main heap ([heap], brk), malloc's other arenas (anonymous maps
that start on a 64 MiB boundary with their unused reserve after them), thread
stacks (anonymous maps with a guard page just below), the main stack, other
anonymous maps (mmap'd blocks of malloc, the X server's images, SDL's buffers),
each shared object (its relocations and data), and the rest.
"""
import collections
import os
import signal
import statistics
import subprocess
import sys
import time

RUNS = int(os.environ.get("PELM_MEASURE_RUNS", "5"))
ARENA = 64 * 1024 * 1024


def parse_smaps(pid):
    """Yields (start, end, perms, path, {field: kB}) per mapping."""
    maps = []
    with open(f"/proc/{pid}/smaps") as f:
        current = None
        for line in f:
            head = line.split()
            if "-" in head[0] and len(head) >= 5 and not head[0].endswith(":"):
                start, end = (int(x, 16) for x in head[0].split("-"))
                current = [start, end, head[1], " ".join(head[5:]) if len(head) > 5 else "", {}]
                maps.append(current)
            elif current is not None and head[0].endswith(":") and len(head) >= 2 and head[1].isdigit():
                current[4][head[0][:-1]] = int(head[1])
    return maps


def group_of(i, maps):
    start, end, perms, path, _ = maps[i]
    if path == "[heap]":
        return "heap (brk)"
    if path == "[stack]":
        return "main stack"
    if path.startswith("["):
        return path
    if path:
        name = os.path.basename(path.split(" (deleted)")[0])
        if path.startswith("/memfd:") or path.startswith("/dev/shm") or path.startswith("/SYSV"):
            return "shared memory: " + name
        return name
    # Anonymous.
    below = maps[i - 1] if i > 0 else None
    above = maps[i + 1] if i + 1 < len(maps) else None
    if start % ARENA == 0 and above is not None and above[0] == end and above[2].startswith("---"):
        return "malloc arenas (threads)"
    if below is not None and below[1] == start and below[2].startswith("---") and not below[3] \
            and below[1] - below[0] <= 64 * 1024 and "rw" in perms:
        return "thread stacks"
    return "anonymous"


def groups(pid):
    maps = parse_smaps(pid)
    totals = collections.Counter()
    counts = collections.Counter()
    for i, m in enumerate(maps):
        g = group_of(i, maps)
        totals[g] += m[4].get("Private_Dirty", 0)
        counts[g] += 1
    return totals, counts


def measure(exe):
    env = dict(os.environ, PELM_MEASURE_IDLE="1")
    proc = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    for line in proc.stdout:
        if line.startswith("idle"):
            break
    else:
        raise RuntimeError(f"{exe} never printed idle")
    time.sleep(1.0)
    totals, counts = groups(proc.pid)
    threads = len(os.listdir(f"/proc/{proc.pid}/task"))
    proc.send_signal(signal.SIGTERM)
    proc.wait()
    return totals, counts, threads


def median_groups(exe):
    runs = [measure(exe) for _ in range(RUNS)]
    names = set().union(*(r[0] for r in runs))
    med = {n: statistics.median(r[0].get(n, 0) for r in runs) for n in names}
    counts = {n: max(r[1].get(n, 0) for r in runs) for n in names}
    return med, counts, statistics.median(r[2] for r in runs)


def main():
    programs = {"game": sys.argv[1], "floor": sys.argv[2]}
    results = {k: median_groups(v) for k, v in programs.items()}
    names = set(results["game"][0]) | set(results["floor"][0])
    rows = sorted(names, key=lambda n: -max(results["game"][0].get(n, 0), results["floor"][0].get(n, 0)))
    print(f"private dirty by mapping group, kB (median of {RUNS} runs; maps counted in the game)")
    print(f"{'group':44} {'game':>8} {'floor':>8} {'game-floor':>10} {'maps':>5}")
    for n in rows:
        g = results["game"][0].get(n, 0)
        f = results["floor"][0].get(n, 0)
        if g == 0 and f == 0:
            continue
        print(f"{n[:44]:44} {g:8.0f} {f:8.0f} {g - f:10.0f} {results['game'][1].get(n, 0):5}")
    tg = sum(results["game"][0].values())
    tf = sum(results["floor"][0].values())
    print(f"{'total (sum of the medians)':44} {tg:8.0f} {tf:8.0f} {tg - tf:10.0f}")
    print(f"threads: game {results['game'][2]:.0f}, floor {results['floor'][2]:.0f}")


main()
