#!/usr/bin/python3
"""Runs the autoplay bot for several seeds and writes build/balance/report.md: gold and level
over game time (a plot), when each guide step, level and new salon came, the longest stretch with
nothing affordable to buy, the longest the bot stood idle with nothing to do (no one to serve,
nothing to collect, carry, sweep, settle or buy), and the shipped tables' targets met or missed.

Uses Debian's python3 (python3-matplotlib, installed by scripts/install_deps.sh)."""

import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Targets for the shipped tables (adjust the tables, not the bot, when they are missed).
FIRST_CUSTOMER_WITHIN = 90
LEVEL_7_FROM, LEVEL_7_TO = 30 * 60, 60 * 60
LONGEST_IDLE = 3 * 60

PROGRESS = re.compile(
    r"Autoplay (\d+):(\d\d):(\d\d): world (\d+), level (\d+), gold (\S+), guide (\d+)/(\d+)"
    r"(?: (\S+))?, customers served (\d+)")
REACHED = re.compile(r"Autoplay reached (.+) at (\d+):(\d\d):(\d\d) \(wall ([\d.]+) s\)")
IDLE = re.compile(r"Autoplay longest stretch with nothing affordable to buy: "
                  r"(\d+):(\d\d):(\d\d) from (\d+):(\d\d):(\d\d)")
NOTHING_TO_DO = re.compile(r"Autoplay longest stretch with nothing to do: "
                           r"(\d+):(\d\d):(\d\d) from (\d+):(\d\d):(\d\d)")
UNITS = ["", "K", "M", "B", "T"]


def seconds(h, m, s):
    return int(h) * 3600 + int(m) * 60 + int(s)


def clock(total):
    total = int(total)
    return f"{total // 3600}:{total // 60 % 60:02d}:{total % 60:02d}"


def amount(text):
    """The number behind the game's large-number text ("1.23K", "4.5aa")."""
    match = re.fullmatch(r"(-?[\d.]+)([a-zA-Z]*)", text)
    if not match:
        raise ValueError(f"not an amount: {text!r}")
    value, unit = float(match.group(1)), match.group(2)
    if unit in UNITS:
        return value * 1000 ** UNITS.index(unit)
    if len(unit) == 2 and unit.islower():
        index = 5 + (ord(unit[0]) - ord("a")) * 26 + (ord(unit[1]) - ord("a"))
        return value * 1000 ** index
    raise ValueError(f"unknown unit in {text!r}")


def parse(log_text):
    run = {"progress": [], "reached": [], "idle": None, "idle_from": None,
           "nothing_to_do": None, "nothing_to_do_from": None}
    for line in log_text.splitlines():
        if m := PROGRESS.search(line):
            run["progress"].append({
                "t": seconds(*m.group(1, 2, 3)), "world": int(m.group(4)), "level": int(m.group(5)),
                "gold": amount(m.group(6)), "guide": int(m.group(7)), "guides": int(m.group(8)),
                "step": m.group(9) or "", "served": int(m.group(10))})
        elif m := REACHED.search(line):
            run["reached"].append({"what": m.group(1), "t": seconds(*m.group(2, 3, 4)),
                                   "wall": float(m.group(5))})
        elif m := IDLE.search(line):
            run["idle"] = seconds(*m.group(1, 2, 3))
            run["idle_from"] = seconds(*m.group(4, 5, 6))
        elif m := NOTHING_TO_DO.search(line):
            run["nothing_to_do"] = seconds(*m.group(1, 2, 3))
            run["nothing_to_do_from"] = seconds(*m.group(4, 5, 6))
    return run


def play(salon, seed, game_seconds, folder):
    save = os.path.join(folder, f"seed{seed}.db")
    log = os.path.join(folder, f"seed{seed}.log")
    for leftover in (save, save + "-wal", save + "-shm", log):
        if os.path.exists(leftover):
            os.remove(leftover)
    command = [salon, "--headless", "--autoplay", "--consent", "accept", "--seed", str(seed),
               "--seconds", str(game_seconds), "--utc", "2026-12-30T08:00:00Z", "--save", save,
               "--log", log]
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(log, encoding="utf-8") as f:
        text = f.read()
    run = parse(text)
    run["seed"] = seed
    run["status"] = done.returncode
    run["errors"] = [line for line in text.splitlines() if " ERROR " in line]
    return run


def first(run, what):
    return next((r["t"] for r in run["reached"] if r["what"] == what), None)


def when(run, what):
    t = first(run, what)
    return clock(t) if t is not None else "–"


def stretch(run, key):
    """A longest stretch of the run and where it began, "–" when the log has none."""
    if run[key] is None:
        return "–"
    return f"{clock(run[key])} from {clock(run[key + '_from'])}"


def verdict(ok):
    return "met" if ok else "**missed**"


def plot(runs, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, (gold_axis, level_axis) = plt.subplots(2, 1, figsize=(9, 7), sharex=True)
    for run in runs:
        minutes = [p["t"] / 60 for p in run["progress"]]
        gold_axis.plot(minutes, [p["gold"] for p in run["progress"]], label=f"seed {run['seed']}")
        level_axis.step(minutes, [p["level"] + 10 * (p["world"] - 1) for p in run["progress"]],
                        where="post", label=f"seed {run['seed']}")
    gold_axis.set_ylabel("gold in the purse")
    gold_axis.set_yscale("symlog")
    level_axis.set_ylabel("level (+10 per salon)")
    level_axis.set_xlabel("game time (minutes)")
    for axis in (gold_axis, level_axis):
        axis.grid(True, alpha=0.3)
        axis.legend(loc="upper left", fontsize="small")
    fig.suptitle("Autoplay: gold and level over game time")
    fig.tight_layout()
    fig.savefig(path, dpi=100)
    plt.close(fig)


def report(runs, game_seconds, plot_name):
    lines = ["# Balance report (autoplay bot)", "",
             f"Seeds {', '.join(str(r['seed']) for r in runs)}; {clock(game_seconds)} of game time "
             "each, headless at 1/60 s, from a new save.", "", f"![gold and level]({plot_name})", "",
             "| seed | first customer | level 7 | world 2 | guide steps done | longest with nothing "
             "to buy | longest with nothing to do | errors |", "|---|---|---|---|---|---|---|---|"]
    for run in runs:
        last = run["progress"][-1] if run["progress"] else None
        cells = [str(run["seed"]), when(run, "first customer"), when(run, "world 1 level 7"),
                 when(run, "world 2"), f"{last['guide']}/{last['guides']}" if last else "–",
                 stretch(run, "idle"), stretch(run, "nothing_to_do"),
                 str(len(run["errors"]))]
        lines.append("| " + " | ".join(cells) + " |")
    lines += ["", "## Targets", "", "| target | " + " | ".join(f"seed {r['seed']}" for r in runs) + " |",
              "|---|" + "---|" * len(runs)]
    rows = [
        (f"first customer within {FIRST_CUSTOMER_WITHIN} s",
         lambda r: first(r, "first customer") is not None and first(r, "first customer") <= FIRST_CUSTOMER_WITHIN),
        (f"level 7 within {LEVEL_7_FROM // 60}–{LEVEL_7_TO // 60} min",
         lambda r: first(r, "world 1 level 7") is not None and LEVEL_7_FROM <= first(r, "world 1 level 7") <= LEVEL_7_TO),
        (f"never more than {LONGEST_IDLE // 60} min with nothing to buy",
         lambda r: r["idle"] is not None and r["idle"] <= LONGEST_IDLE),
        (f"never more than {LONGEST_IDLE // 60} min with nothing to do",
         lambda r: r["nothing_to_do"] is not None and r["nothing_to_do"] <= LONGEST_IDLE),
    ]
    for name, test in rows:
        lines.append(f"| {name} | " + " | ".join(verdict(test(r)) for r in runs) + " |")
    lines += ["", "## Milestones (game time, wall time)", ""]
    for run in runs:
        lines.append(f"### Seed {run['seed']}" + ("" if run["status"] == 0 else f" (exit {run['status']})"))
        lines.append("")
        lines += [f"- {r['what']}: {clock(r['t'])} (wall {r['wall']:.1f} s)" for r in run["reached"]] or ["- none"]
        lines += [f"- ERROR: {e.split(' ERROR ', 1)[1]}" for e in run["errors"][:5]]
        lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", default="1-5", help="seeds, as 1-5 or 1,3,7 (default 1-5)")
    parser.add_argument("--minutes", type=float, default=120, help="game minutes a run (default 120)")
    parser.add_argument("--salon", default=os.path.join(ROOT, "build", "bin", "salon"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "balance"))
    parser.add_argument("--jobs", type=int, default=2, help="runs at once (default 2)")
    args = parser.parse_args()
    if "-" in args.seeds:
        low, high = args.seeds.split("-", 1)
        seeds = list(range(int(low), int(high) + 1))
    else:
        seeds = [int(s) for s in args.seeds.split(",")]
    if not os.access(args.salon, os.X_OK):
        sys.exit(f"balance_report: no salon program at {args.salon} (build first)")
    if args.minutes <= 0:
        sys.exit("balance_report: --minutes must be above 0")
    os.makedirs(args.out, exist_ok=True)
    game_seconds = int(args.minutes * 60)
    with tempfile.TemporaryDirectory(prefix="salon-balance-") as folder:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            runs = list(pool.map(lambda s: play(args.salon, s, game_seconds, folder), seeds))
    plot_name = "gold_level.png"
    plot(runs, os.path.join(args.out, plot_name))
    path = os.path.join(args.out, "report.md")
    with open(path, "w", encoding="utf-8") as f:
        f.write(report(runs, game_seconds, plot_name) + "\n")
    print(path)


if __name__ == "__main__":
    main()
