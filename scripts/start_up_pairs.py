"""Launch to first frame of two builds (A, B) and the empty Qt window, in turn.

Run by scripts/start-up-pairs.sh inside Xvfb; see there. Prints each
program's median and range, each build's ratio to the empty window, and the
median of the paired differences A - B.
"""
import os
import statistics
import subprocess
import sys
import time

rounds = int(sys.argv[1])
game_a, game_b, floor = sys.argv[2:5]
names = {game_a: "A", game_b: "B", floor: "empty window"}


def first_frame(exe):
    """Launch to the first paint, stamped by the program on the same monotonic
    clock, and the part of it before main(): ms, ms."""
    env = dict(os.environ, PELM_EXIT_AFTER_FIRST_FRAME="1")
    start = time.monotonic_ns()
    proc = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    line = next((line for line in proc.stdout if line.startswith("first frame")), None)
    proc.wait()
    if line is None:
        raise RuntimeError(f"{exe} printed no first frame")
    whole = (int(line.split(" at ")[1]) - start) / 1e6
    return whole, whole - float(line.split(" after ")[1].split()[0])


def spread(values):
    return f"median {statistics.median(values):.1f} ms, range {min(values):.1f}-{max(values):.1f}"


programs = [game_a, game_b, floor]
for exe in programs:
    first_frame(exe)  # warm the caches
runs = {exe: [] for exe in programs}
for i in range(rounds):
    for exe in programs if i % 2 == 0 else programs[::-1]:
        runs[exe].append(first_frame(exe))

print(f"== launch to first frame, {rounds} rounds ==")
for exe in programs:
    print(f"{names[exe]}: first frame {spread([r[0] for r in runs[exe]])}; "
          f"before main() {spread([r[1] for r in runs[exe]])}")
floor_median = statistics.median(r[0] for r in runs[floor])
for exe in (game_a, game_b):
    print(f"{names[exe]} / empty window: {statistics.median(r[0] for r in runs[exe]) / floor_median:.2f}")
for part, index in (("first frame", 0), ("before main()", 1)):
    diff = [a[index] - b[index] for a, b in zip(runs[game_a], runs[game_b])]
    print(f"A - B, {part}: {spread(diff)}; B earlier in {sum(d > 0 for d in diff)} of {rounds}")
