#!/usr/bin/env python3
"""Writes a save that stands at a given guide row, for window checks and tests that must
start at a later step of the guide.

    scripts/make_save.py --world 1 --row 12 > /tmp/row12.json
    build/bin/salon-save /tmp/s.db import /tmp/row12.json

or in one step with --save (runs salon-save import):

    scripts/make_save.py --world 1 --row 12 --save /tmp/s.db
    scripts/make_save.py --world 1 --all --save /tmp/all.db      # everything bought

Every guide row before --row is Finish and what it bought is bought (stations unlocked, the
level-ups done, the cashier and the first employee hired, robot time), the world level is
the one those build actions reach, row --row is Start and the later rows wait. --all
finishes every row and unlocks and levels every station. The world's money is --gold
(default 1000); the starting pile counts as picked up once "CollectGold" is finished or with
--take-start-money. --hire-level N buys the HR room and sets its hire level (N employees,
0 to 4) whatever the row. The keys are those of the game's saved records ("<Root>.World1.Room.Unlock",
...); tests/scene/prepared_save_test.cpp checks them against the records.
"""
import argparse
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
COUNTS = {"WashHair": 3, "CutHair": 7, "Mask": 3, "Area": 4}
ROBOT_TIME = 300.0
HIRE_LEVELS = 4


def rows_of(table):
    return json.loads((ROOT / "assets" / "Config" / (table + ".json")).read_text())["rows"]


class Save:
    def __init__(self, world):
        self.world = world
        self.keys = {}
        self.unlocked = set()
        self.levelled = set()
        self.build_actions = 0

    def key(self, *parts):
        return ".".join(["<Root>", "World%d" % self.world] + list(parts))

    def put(self, key, kind, value):
        self.keys[key] = {"type": kind, "value": value}

    def unlock(self, node):
        if node in self.unlocked:
            return
        self.unlocked.add(node)
        self.build_actions += 1
        self.put(self.key(node, "Unlock"), "int", 1)

    def level(self, node):
        if node in self.levelled or node not in self.unlocked:
            return
        self.levelled.add(node)
        self.build_actions += 1
        self.put(self.key(node, "WorldLevel"), "int", 1)

    def hire_cashier(self):
        if "CashierHire" not in self.unlocked:
            self.unlocked.add("CashierHire")
            self.build_actions += 1
            self.put(self.key("CashierDesk", "CashierUnlock"), "int", 1)

    def world_level(self):
        """The level and experience the build actions reach (every action grants buildExp)."""
        levels = {row["Level"]: row for row in rows_of("LevelConfig")}
        level, exp = 1, 0
        for _ in range(self.build_actions):
            row = levels.get(level)
            if row is None:
                break
            exp += row["buildExp"]
            if row["upgradeExp"] > 0 and exp >= row["upgradeExp"]:
                exp -= row["upgradeExp"]
                level += 1
        return level, exp


def nodes(kind, ids):
    return ["%s_%d" % (kind, i) for i in ids]


def apply(save, row):
    """Buys what finishing the row's guide event bought."""
    name, ids = row["GameEventName"], row.get("UserDataList", [])
    first = ids[:1] or [1]
    unlocks = {
        "UnlockDoor": ["Room"], "UnlockCashierDesk": ["CashierDesk"], "UnlockHr": ["HRRoom"],
        "UnlockVipRoom": ["VipRoom"], "UnlockWaishHair": nodes("WashHair", ids),
        "UnlockCutHair": nodes("CutHair", ids), "UnlockCutHair2": nodes("CutHair", ids),
        "UnlockArea": nodes("Area", ids), "UnlockMask": nodes("Mask", ids),
    }
    levels = {
        "LevelUpWashHair": nodes("WashHair", ids), "LevelUpCutHair": nodes("CutHair", ids),
        "LevelUpCutHair2": nodes("CutHair", ids), "LevelUpMask": nodes("Mask", ids),
        "UpLevelWashierAndCashier": nodes("WashHair", first) + ["CashierDesk"],
        "LevelCutAndHair": nodes("CutHair", first) + nodes("WashHair", first),
    }
    for node in unlocks.get(name, []):
        save.unlock(node)
    for node in levels.get(name, []):
        save.level(node)
    if name == "HireCashier":
        save.hire_cashier()
    elif name == "StaffRecruitment":
        save.put(save.key("HRRoom", "HR_Level_HireInfo"), "int", 1)
    elif name == "UnlockClearRobot":
        # The step is finished by the free first refill.
        save.put(save.key("Robot"), "float", ROBOT_TIME)
        save.put(save.key("Robot", "RobotUse"), "int", 1)
    elif name == "CollectGold":
        save.put(save.key("InitialCapital"), "int", 1)


def everything(save):
    for node in ["Room", "CashierDesk", "HRRoom", "VipRoom"] + [n for k, c in COUNTS.items()
                                                              for n in nodes(k, range(1, c + 1))]:
        save.unlock(node)
    save.hire_cashier()
    for node in ["CashierDesk"] + [n for k in ("WashHair", "CutHair", "Mask") for n in nodes(k, range(1, COUNTS[k] + 1))]:
        save.level(node)


def hire(save, level):
    """The HR room bought with `level` employees hired."""
    save.unlock("HRRoom")
    save.put(save.key("HRRoom", "HR_Level_HireInfo"), "int", level)


def build(world, row, all_rows, gold, take_start_money, hire_level=None):
    rows = sorted(rows_of("GameEventConfig"), key=lambda r: r["ID"])
    if not all_rows and not 1 <= row <= len(rows):
        raise SystemExit("make_save.py: --row %d: the guide has rows 1 to %d" % (row, len(rows)))
    save = Save(world)
    for r in rows:
        if all_rows or r["ID"] < row:
            apply(save, r)
            progress = "Finish"
        elif r["ID"] == row:
            progress = "Start"
        else:
            continue
        save.put(save.key("GameEvent_%d" % r["ID"], "ArcadeIdle_CurrentProgress"), "string", progress)
    if all_rows:
        everything(save)
    if take_start_money:
        save.put(save.key("InitialCapital"), "int", 1)
    if hire_level is not None:
        hire(save, hire_level)
    level, exp = save.world_level()
    save.put(save.key("LevelInfo", "WorldLevel"), "int", level)
    save.put(save.key("LevelInfo", "Exp"), "int", exp)
    save.put("Good_Gold_%d_Gold" % world, "string", repr(float(gold)) if gold != int(gold) else str(int(gold)))
    if world > 1:
        save.put("ArcadeIdle_MaxWorldID", "int", world)
    return save.keys


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--world", type=int, default=1, help="the world (1, 2, 3); it becomes the highest world reached")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--row", type=int, help="the guide row that stands started")
    group.add_argument("--all", action="store_true", help="every row finished, every station bought and levelled")
    parser.add_argument("--gold", type=float, default=1000, help="the world's money (default 1000)")
    parser.add_argument("--take-start-money", action="store_true", help="the starting pile counts as picked up")
    parser.add_argument("--hire-level", type=int, help="the HR room bought with this many employees (0 to 4)")
    parser.add_argument("--save", help="import into this save file with salon-save instead of printing")
    parser.add_argument("--salon-save", default=str(ROOT / "build" / "bin" / "salon-save"),
                        help="the salon-save program (default build/bin/salon-save)")
    args = parser.parse_args()
    if args.world < 1:
        parser.error("--world %d: worlds start at 1" % args.world)
    if args.hire_level is not None and not 0 <= args.hire_level <= HIRE_LEVELS:
        parser.error("--hire-level %d: the HR room hires 0 to %d employees" % (args.hire_level, HIRE_LEVELS))
    keys = build(args.world, args.row or 0, args.all, args.gold, args.take_start_money, args.hire_level)
    text = json.dumps(keys, indent=1) + "\n"
    if args.save is None:
        sys.stdout.write(text)
        return 0
    return subprocess.run([args.salon_save, args.save, "import", "-"], input=text.encode()).returncode


if __name__ == "__main__":
    sys.exit(main())
