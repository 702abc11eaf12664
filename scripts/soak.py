#!/usr/bin/python3
"""Soak run: the autoplay bot plays a new save headless for many hours of game time (10 by
default) while the process's memory (RSS), the reference pools' in-use counts and the save
file's size are sampled every game minute. Writes build/soak/samples.csv, build/soak/soak.png
and build/soak/report.md; once the salon has filled, all three should stay flat.

Not part of the tests (it takes minutes). Uses Debian's python3 (python3-matplotlib)."""

import argparse
import csv
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PROGRESS = re.compile(r"Autoplay (\d+):(\d\d):(\d\d): world (\d+), level (\d+)")
POOLS = re.compile(r"Autoplay pools in use:(.*)")
# Debug lines come wrapped in colour tags for the console.
COLOUR = re.compile(r"</?color[^>]*>")


def seconds(h, m, s):
    return int(h) * 3600 + int(m) * 60 + int(s)


def clock(total):
    total = int(total)
    return f"{total // 3600}:{total // 60 % 60:02d}:{total % 60:02d}"


def rss_kb(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def file_bytes(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def pools(text):
    counts = {}
    for word in text.split():
        name, _, count = word.rpartition("=")
        if name:
            counts[name] = int(count)
    return counts


def follow(process, log):
    """Yields the log's lines as the running program writes them, then the rest."""
    while not os.path.exists(log):
        if process.poll() is not None:
            return
        time.sleep(0.05)
    with open(log, encoding="utf-8", errors="replace") as f:
        pending = ""
        while True:
            chunk = f.read()
            if chunk:
                pending += chunk
                *lines, pending = pending.split("\n")
                yield from lines
            elif process.poll() is not None:
                rest = f.read()
                yield from (pending + rest).split("\n")
                return
            else:
                time.sleep(0.02)


def soak(salon, hours, seed, folder):
    save = os.path.join(folder, "soak.db")
    log = os.path.join(folder, "soak.log")
    command = [salon, "--headless", "--autoplay", "--verbose", "--consent", "accept", "--seed",
               str(seed), "--seconds", str(int(hours * 3600)), "--utc", "2026-12-30T08:00:00Z",
               "--save", save, "--log", log]
    began = time.monotonic()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples, errors, sample = [], [], None
    for line in follow(process, log):
        line = COLOUR.sub("", line)
        if " ERROR " in line:
            errors.append(line)
        if m := PROGRESS.search(line):
            # Sampled as the minute's line appears: the program runs on meanwhile, so a sample
            # is a fraction of a game second late, which a minute's grid does not notice.
            sample = {"t": seconds(*m.group(1, 2, 3)), "world": int(m.group(4)),
                      "level": int(m.group(5)), "rss_kb": rss_kb(process.pid),
                      "save_bytes": file_bytes(save), "wal_bytes": file_bytes(save + "-wal"),
                      "pools": {}}
            samples.append(sample)
        elif (m := POOLS.search(line)) and sample is not None:
            sample["pools"] = pools(m.group(1))
    status = process.wait()
    return samples, errors, status, time.monotonic() - began


def write_csv(samples, path):
    names = sorted({name for s in samples for name in s["pools"]})
    with open(path, "w", newline="", encoding="utf-8") as f:
        out = csv.writer(f)
        out.writerow(["game_seconds", "world", "level", "rss_kb", "save_bytes", "wal_bytes",
                      "pools_in_use"] + names)
        for s in samples:
            out.writerow([s["t"], s["world"], s["level"], s["rss_kb"], s["save_bytes"],
                          s["wal_bytes"], sum(s["pools"].values())] +
                         [s["pools"].get(n, 0) for n in names])


def plot(samples, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    hours = [s["t"] / 3600 for s in samples]
    fig, axes = plt.subplots(3, 1, figsize=(9, 8), sharex=True)
    series = [([(s["rss_kb"] or 0) / 1024 for s in samples], "RSS (MiB)"),
              ([sum(s["pools"].values()) for s in samples], "pool objects in use"),
              ([(s["save_bytes"] + s["wal_bytes"]) / 1024 for s in samples],
               "save + journal (KiB)")]
    for axis, (values, label) in zip(axes, series):
        axis.plot(hours, values)
        axis.set_ylabel(label)
        axis.grid(True, alpha=0.3)
    axes[-1].set_xlabel("game time (hours)")
    fig.suptitle("Soak: the autoplay bot on a new save")
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def spread(samples, key, since):
    values = [key(s) for s in samples if s["t"] >= since and key(s) is not None]
    return (min(values), max(values), values[-1]) if values else (None, None, None)


def report(samples, errors, status, wall, hours, settle_hours):
    since = settle_hours * 3600
    lines = ["# Soak report (autoplay bot)", "",
             f"{clock(hours * 3600)} of game time from a new save, headless at 1/60 s; "
             f"{len(samples)} samples (one a game minute), wall {wall:.0f} s, exit {status}, "
             f"{len(errors)} error lines; world {samples[-1]['world']} level {samples[-1]['level']} "
             "at the end.", "", "![soak](soak.png)", "",
             f"After {settle_hours:g} h of game time (the salon filled):", "",
             "| measure | min | max | last |", "|---|---|---|---|"]
    measures = [("RSS (KiB)", lambda s: s["rss_kb"]),
                ("save file (bytes)", lambda s: s["save_bytes"]),
                ("save journal, -wal (bytes)", lambda s: s["wal_bytes"]),
                ("pool objects in use", lambda s: sum(s["pools"].values()) if s["pools"] else None)]
    for name, key in measures:
        low, high, last = spread(samples, key, since)
        lines.append(f"| {name} | {low} | {high} | {last} |")
    # The pools that grew the most between the settling point and the end.
    start = next((s for s in samples if s["t"] >= since and s["pools"]), None)
    end = next((s for s in reversed(samples) if s["pools"]), None)
    if start is not None and end is not None:
        growth = sorted(((end["pools"].get(n, 0) - start["pools"].get(n, 0), n)
                         for n in set(start["pools"]) | set(end["pools"])), reverse=True)[:8]
        lines += ["", f"Pools that grew most from {clock(start['t'])} to {clock(end['t'])}:", ""]
        lines += [f"- {name}: {start['pools'].get(name, 0)} → {end['pools'].get(name, 0)}"
                  for grew, name in growth if grew > 0] or ["- none grew"]
    lines += [""] + [f"- ERROR: {e.split(' ERROR ', 1)[1]}" for e in errors[:10]]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--hours", type=float, default=10, help="game hours (default 10)")
    parser.add_argument("--settle", type=float, default=2,
                        help="game hours after which the salon counts as filled (default 2)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--salon", default=os.path.join(ROOT, "build", "bin", "salon"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "soak"))
    args = parser.parse_args()
    if not os.access(args.salon, os.X_OK):
        sys.exit(f"soak: no salon program at {args.salon} (build first)")
    if args.hours <= 0:
        sys.exit("soak: --hours must be above 0")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="salon-soak-") as folder:
        samples, errors, status, wall = soak(args.salon, args.hours, args.seed, folder)
    if not samples:
        sys.exit(f"soak: the run wrote no progress line (exit {status})")
    write_csv(samples, os.path.join(args.out, "samples.csv"))
    plot(samples, os.path.join(args.out, "soak.png"))
    path = os.path.join(args.out, "report.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write(report(samples, errors, status, wall, args.hours, min(args.settle, args.hours / 2))
                + "\n")
    print(path)


if __name__ == "__main__":
    main()
