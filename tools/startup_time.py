#!/usr/bin/python3
"""Times the client's start: from exec to its first frame, under Xvfb.

    tools/startup_time.py [PROGRAM ...] [--runs N]

Starts one virtual X server (its own start is timed apart, as it is no part of
the client's), then runs each PROGRAM (default build/release/vuro-online) N
times in turn on a fresh settings folder with --screenshot, which draws the
first frame, writes it to a PNG and ends. The time from exec to the PNG's
modification time is reported: an upper bound of the first frame, as it also
holds reading the frame back and writing it (uncompressed, as a BMP). Programs run in turn so that
a machine busy with other work weighs on each alike. Run it from the
repository's root, where the resources are.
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


def first_frame_ms(program, display):
    folder = tempfile.mkdtemp()
    try:
        picture = os.path.join(folder, "first.bmp")
        env = dict(os.environ, DISPLAY=display, VURO_RESOURCES=os.path.abspath("resources"))
        started = time.time_ns()
        subprocess.run([program, "--config-dir", folder, "--screenshot", picture], env=env,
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
    arguments = parser.parse_args()

    server, display, server_ms = start_display()
    times = {program: [] for program in arguments.programs}
    try:
        for _ in range(arguments.runs):
            for program in arguments.programs:
                times[program].append(first_frame_ms(program, display))
    finally:
        server.terminate()
        server.wait()
    print("Xvfb, start until it answers: %.0f ms" % server_ms)
    for program, runs in times.items():
        print("%s: exec to first frame written: median %.0f ms, fastest %.0f, slowest %.0f (%d runs)"
              % (program, statistics.median(runs), min(runs), max(runs), len(runs)))


if __name__ == "__main__":
    main()
