#!/usr/bin/python3
"""Measures every figure of the speed table in one run, and prints it with the load average before and after.

    scripts/benchmark_table.py [--build build] [--yardstick ../shared/yardstick] [--runs 3] [--no-race]

Run it from the project's root after `cmake --preset release` and a build of lumetra4 and lumetra_bench, on an
otherwise idle machine. It measures, one after another:

- the first pass of the yardstick's `assembly` (two million triangles in 400 parts), as the whole `lumetra4 -server`
  process, and that process's peak memory;
- 128 passes of the yardstick's `studio` with 1 and with 8 render threads, each as the whole process;
- `lumetra_bench parts`: the tile and the realtime renderer on many small parts, and moving, hiding and changing the
  material of one of them;
- unless `--no-race` is given or Blender is missing, `yardstick speed`: the time to equal error against Cycles.

The table that it prints is the one that docs/benchmark.md shows.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.dont_write_bytecode = True

ASSEMBLY_FIRST_PASS = 0.45  # seconds
ASSEMBLY_MEMORY = 300  # MB
THREAD_SPEEDUP = 7.5
STUDIO_PASSES = 128


def load_average():
    return ", ".join(f"{value:.2f}" for value in os.getloadavg())


# A child's peak resident memory starts at that of the process that started it, and this one holds the scenes that it
# wrote, often more than the renderer needs. So a small process of its own starts the program and reports on it: its
# seconds from the start to the end, and its peak memory in kB.
MEASURER = """
import os, sys, time
start = time.perf_counter()
child = os.fork()
if child == 0:
    os.dup2(os.open(os.devnull, os.O_WRONLY), 1)
    os.execv(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(child, 0)
print(time.perf_counter() - start, usage.ru_maxrss)
sys.exit(os.waitstatus_to_exitcode(status))
"""


def run_process(command, environment):
    """Returns the seconds and the peak resident memory in MB of a whole process."""
    run = subprocess.run(
        [sys.executable, "-c", MEASURER, *map(str, command)], env=environment, capture_output=True, text=True
    )
    if run.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed ({run.returncode}):\n{run.stderr}")
    seconds, peak = run.stdout.split()
    return float(seconds), int(peak) / 1024


class Jobs:
    """Writes the yardstick's scenes as jobs for `lumetra4 -server`, in a folder of their own."""

    def __init__(self, yardstick, folder):
        sys.path.insert(0, str(yardstick))
        import numpy
        import OpenImageIO
        import scenes

        self.scenes, self.numpy, self.oiio, self.folder = scenes, numpy, OpenImageIO, folder

    def write(self, name, passes, threads=0):
        folder = self.folder / name
        folder.mkdir(exist_ok=True)
        scene = self.scenes.SCENES[name]()
        sky = folder / "sky.exr"
        if not sky.exists():
            pixels = self.oiio.ImageBuf(self.numpy.ascontiguousarray(scene.environment, self.numpy.float32))
            pixels.write(str(sky), self.oiio.FLOAT)
        job = folder / f"job-{passes}-{threads}.zsn"
        self.scenes.write_job(scene, job, sky, folder / f"image-{passes}-{threads}.exr", passes)
        if threads:
            text = job.read_bytes()
            marker = b'"render_standalone" on,'
            if marker not in text:
                sys.exit(f"the yardstick's job for {name} no longer has {marker.decode()}")
            job.write_bytes(text.replace(marker, marker + b' "render_threads" %d,' % threads, 1))
        return job


def measure_server(program, job, runs):
    environment = os.environ | {"LUMETRA4": str(job.parent), "QT_QPA_PLATFORM": "offscreen"}
    results = [run_process([program, "-server", job], environment) for _ in range(runs)]
    return statistics.median(r[0] for r in results), statistics.median(r[1] for r in results)


def row(figure, measured, asked, reached):
    return f"| {figure} | {measured} | {asked} | {'yes' if reached else 'no'} |"


def measure_assembly(options, jobs):
    seconds, memory = measure_server(options.program, jobs.write("assembly", 1), options.runs)
    return [
        row("First pass of 2 million triangles in 400 parts (yardstick's assembly), whole lumetra4 -server process",
            f"{seconds:.2f} s", f"{ASSEMBLY_FIRST_PASS:.2f} s", seconds <= ASSEMBLY_FIRST_PASS),
        row("Peak memory of that process", f"{memory:.0f} MB", f"{ASSEMBLY_MEMORY} MB", memory <= ASSEMBLY_MEMORY),
    ]


def measure_threads(options, jobs):
    one, _ = measure_server(options.program, jobs.write("studio", STUDIO_PASSES, 1), options.runs)
    many, _ = measure_server(options.program, jobs.write("studio", STUDIO_PASSES, options.threads), options.runs)
    speedup = one / many
    return [
        row(f"{options.threads} threads against 1, {STUDIO_PASSES} passes of studio, whole process",
            f"{speedup:.2f} ({many:.2f} s against {one:.2f} s)", f"{THREAD_SPEEDUP}", speedup >= THREAD_SPEEDUP)
    ]


def measure_parts(options):
    command = [options.build / "bin" / "lumetra_bench", "--runs", str(options.runs), "parts"]
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode:
        sys.exit(f"lumetra_bench failed ({run.returncode}):\n{run.stderr[-4000:]}")
    return [line for line in run.stdout.splitlines() if line.startswith("| ") and not line.startswith("| Figure")]


def measure_race(options):
    command = [options.yardstick / "yardstick", "speed", "--program", options.program]
    run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return [f"    {line}" for line in run.stdout.splitlines()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=Path("build"), help="the build folder")
    parser.add_argument("--yardstick", type=Path, default=Path("../shared/yardstick"))
    parser.add_argument("--runs", type=int, default=3, help="each figure is the median of this many runs")
    parser.add_argument("--threads", type=int, default=8, help="compared with one thread")
    parser.add_argument("--no-race", action="store_true", help="leaves out the time to equal error against Cycles")
    options = parser.parse_args()
    options.program = (options.build / "bin" / "lumetra4").resolve()
    options.yardstick = options.yardstick.resolve()
    if not options.program.exists():
        sys.exit(f"{options.program} is missing: build lumetra4 and lumetra_bench first")
    if not (options.yardstick / "scenes.py").exists():
        sys.exit(f"the yardstick is not in {options.yardstick}: give --yardstick")

    before, started = load_average(), time.perf_counter()
    print(f"Load average before: {before}", flush=True)
    with tempfile.TemporaryDirectory(prefix="lumetra-figures-") as scratch:
        jobs = Jobs(options.yardstick, Path(scratch))
        rows = measure_assembly(options, jobs) + measure_threads(options, jobs)
    rows += measure_parts(options)
    race = [] if options.no_race or not shutil.which("blender") else measure_race(options)

    print("\n| Figure | Measured (median) | Asked | Reached |\n|---|---|---|---|")
    print("\n".join(rows))
    if race:
        print("\nTime to equal error against Cycles (yardstick speed):\n")
        print("\n".join(race))
    print(
        f"\nMedians of {options.runs} runs on {os.cpu_count()} processors, in {time.perf_counter() - started:.0f} s; "
        f"load average before {before}, after {load_average()}."
    )


if __name__ == "__main__":
    main()
