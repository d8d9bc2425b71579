#!/usr/bin/python3
"""Times the client's start: from exec to its first frame, under Xvfb.

    tools/startup_time.py [PROGRAM ...] [--runs N] [--sizes phone,tablet] [--floor FLOOR]

Starts one virtual X server (its own start is timed apart, as it is no part of
the client's), then runs each PROGRAM (default build/release/vuro-online) N
times in turn on a fresh settings folder with --screenshot, which draws the
first frame, writes it to a PNG and ends. The time from exec to the PNG's
modification time is reported: an upper bound of the first frame, as it also
holds reading the frame back and writing it (uncompressed, as a BMP). Programs run in turn so that
a machine busy with other work weighs on each alike. Run it from the
repository's root, where the resources are.

--sizes runs each program at those sizes (--phone, --tablet); --floor adds the
bare-window program (bench/startup, first_frame_floor) to the same runs and
sets each program's median beside its median at the same size.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def start_display():
    display = ":%d" % (200 + os.getpid() % 50)
    started = time.monotonic()
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while subprocess.run(["xdpyinfo", "-display", display],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
        if server.poll() is not None:
            raise SystemExit("Xvfb did not start")
        time.sleep(0.005)
    return server, display, (time.monotonic() - started) * 1000


def first_frame_ms(program, display, size=None):
    folder = tempfile.mkdtemp()
    try:
        picture = os.path.join(folder, "first.bmp")
        env = dict(os.environ, DISPLAY=display, VURO_RESOURCES=os.path.abspath("resources"))
        started = time.time_ns()
        command = [program, "--config-dir", folder, "--screenshot", picture] + (["--" + size] if size else [])
        subprocess.run(command, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60, check=False)
        if not os.path.exists(picture):
            raise SystemExit("%s wrote no picture" % program)
        return (os.stat(picture).st_mtime_ns - started) / 1e6
    finally:
        shutil.rmtree(folder)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("programs", nargs="*", default=["build/release/vuro-online"])
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--sizes", default="", help="comma-separated: phone, tablet")
    parser.add_argument("--floor", help="the bare-window program, timed in the same runs")
    arguments = parser.parse_args()
    sizes = [size for size in arguments.sizes.split(",") if size] or [None]
    programs = ([arguments.floor] if arguments.floor else []) + arguments.programs

    server, display, server_ms = start_display()
    times = {(program, size): [] for size in sizes for program in programs}
    try:
        for _ in range(arguments.runs):
            for size in sizes:
                for program in programs:
                    times[(program, size)].append(first_frame_ms(program, display, size))
    finally:
        server.terminate()
        server.wait()
    print("Xvfb, start until it answers: %.0f ms" % server_ms)
    for (program, size), runs in times.items():
        line = ("%s%s: exec to first frame written: median %.0f ms, fastest %.0f, slowest %.0f (%d runs)"
                % (program, " --" + size if size else "", statistics.median(runs), min(runs), max(runs), len(runs)))
        if arguments.floor and program != arguments.floor:
            floor = statistics.median(times[(arguments.floor, size)])
            line += "; %.2fx the floor (%.0f ms)" % (statistics.median(runs) / floor, floor)
        print(line)


if __name__ == "__main__":
    main()
