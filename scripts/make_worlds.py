#!/usr/bin/env python3
"""Writes the salon world templates assets/Templates/World1..3.json from the compact floor
plans below. Every world uses the same kit of primitives; the plans differ in where the
stations stand and in colours. Run it again after changing a plan or the kit:

    scripts/make_worlds.py            # writes the three templates
    scripts/make_worlds.py --check    # fails when a written template differs from its plan

The plan is checked before anything is written: footprints inside the floor and apart.
"""
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FLOOR_W, FLOOR_D = 110, 80          # x by z, centred on the origin; the door is on the front (-z)
WALL_H, FRONT_WALL_H, WALL_T = 8.0, 2.5, 0.6
DOOR_GAP = 12.0
QUARREL_PLACE = 3                   # the washing queue place that quarrels with the quarrel spot
STREET_SHOWN = 12.0                 # how much of the street in front of the salon the camera shows

# ---------------------------------------------------------------- palettes (one per world)
PALETTES = {
    1: {"light": "#FCE8EC", "dark": "#E4F3EA", "wall": "#FAFAF7", "trim": "#F2C6D0", "street": "#D9D6D0",
        "wood": "#C89A6A", "accent": "#FF8FA3", "vipWall": "#EBDDF5"},
    2: {"light": "#EFE8FA", "dark": "#FDEBDD", "wall": "#FBF9F6", "trim": "#CDB8EC", "street": "#D6D8DC",
        "wood": "#B7865A", "accent": "#9F86E0", "vipWall": "#FFE7D1"},
    3: {"light": "#E5F1FB", "dark": "#F6EEDC", "wall": "#F8FAFB", "trim": "#B5D4EE", "street": "#D3D3CF",
        "wood": "#A8794E", "accent": "#5FA8E0", "vipWall": "#DDF1E8"},
}

# Station kinds: footprint (w along x, d along z) and their colours.
KIND = {
    "wash": {"w": 6, "d": 9, "pad": "#BDEDE6", "main": "#3FB8AF"},
    "cut": {"w": 6, "d": 7, "pad": "#FFD6CC", "main": "#E8534A"},
    "mask": {"w": 6, "d": 11, "pad": "#E4D7FA", "main": "#A98BE8"},
    "vip": {"w": 8, "d": 8, "pad": "#F5E1A4", "main": "#7A3FA0"},
    "desk": {"w": 12, "d": 5, "pad": "#F4E3C8", "main": "#C89A6A"},
    "hr": {"w": 12, "d": 10, "pad": "#D3E4F7", "main": "#4C7CC2"},
    "area": {"w": 10, "d": 10, "pad": "#E3F1D6", "main": "#6DBE6A"},
    "shelf": {"w": 6, "d": 3, "pad": "#F7EED8", "main": "#C89A6A"},
    "trash": {"w": 3, "d": 3, "pad": "#E5E5E5", "main": "#8C959C"},
    "robot": {"w": 5, "d": 5, "pad": "#D6ECF7", "main": "#3D8FD1"},
}

# ---------------------------------------------------------------- floor plans
# Positions are station centres (x, z); "yaw" turns a station (0: its front faces the door side).
WORLD1 = {
    "door": (0, -40),
    "spawnManage": (0, -22), "spawnUnmanage": (0, -20),
    "customSpawn": (0, -53), "customLeave": (14, -53),
    # Further from the door ring than the player is wide: money picked up on the way is not paid
    # into the door.
    "initMoney": (-13.5, -31.5),
    "desk": (-16, -24),
    "deskQueue": [(-16, -31), (-22, -35), (-27, -35), (-32, -35), (-37, -35), (-42, -35)],
    "readyLine": (-7, -31),
    "wash": [(-46, 30), (-34, 30), (-22, 30)],
    "cut": [(-9, 31), (3, 31), (15, 31), (-9, 8), (3, 8), (15, 8), (27, 8)],
    "vip": (42, 31),
    "vipRoom": {"x": 26, "z": 16, "gap": (21, 29)},
    "mask": [(21, -11), (33, -11), (45, -11)],
    "hr": (47, -34),
    "hrSpawn": [(42, -36), (45.5, -36), (49, -36), (52.5, -36)],
    "shelf": (-51.5, 17),
    "trash": (-52.5, 10),
    "robot": (-50.5, -4),
    "washQueue": [(-28, 14), (-28, 9), (-28, 4), (-28, -1), (-28, -6), (-28, -11), (-28, -16)],
    "quarrel": (-35, -2),
    "maskQueue": [(10, -13), (10, -18), (10, -23), (10, -28)],
    "areas": [(-41, 6), (40, 3), (-38, -22), (26, -30)],
    "adReward": [(-16, 0), (28, -20), (-4, -14), (-38, 18)],
}


def mirrored(plan):
    """The same plan seen in a mirror (x -> -x): the second salon."""
    def flip(value):
        if isinstance(value, tuple) and len(value) == 2 and all(isinstance(v, (int, float)) for v in value):
            return (-value[0], value[1])
        if isinstance(value, list):
            return [flip(v) for v in value]
        return value
    out = {key: flip(value) for key, value in plan.items() if key != "vipRoom"}
    room = plan["vipRoom"]
    out["vipRoom"] = {"x": -room["x"], "z": room["z"], "gap": room["gap"]}
    return out


WORLD2 = mirrored(WORLD1)
WORLD2.update({"customLeave": (-14, -53), "initMoney": (13.5, -31.5)})

# The third salon puts the washing row in the middle and the cutting rows at the back.
WORLD3 = dict(WORLD1)
WORLD3.update({
    "wash": [(-9, 8), (3, 8), (15, 8)],
    "cut": [(-46, 30), (-34, 30), (-22, 30), (-9, 31), (3, 31), (15, 31), (-44, 8)],
    "washQueue": [(-2, -4), (-6, -8), (-10, -12), (-14, -16), (-18, -20), (-22, -20), (-26, -20)],
    "quarrel": (-19, -11),
    "areas": [(28, 4), (40, 3), (-38, -22), (26, -30)],
    "shelf": (27, 12), "trash": (27, 5),
    "adReward": [(-30, 16), (28, -20), (-22, -4), (10, 20)],
})
WORLD3["areas"] = [(-30, -4), (39, 4), (-40, -22), (26, -30)]
WORLD3["shelf"] = (22, 1)
WORLD3["trash"] = (27, -1)
WORLD3["robot"] = (-51, 17)

PLANS = {1: WORLD1, 2: WORLD2, 3: WORLD3}


# ---------------------------------------------------------------- template helpers
def node(name, pos=None, rot=None, scale=None, comps=None, children=None, active=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    t = {}
    if pos is not None:
        t["position"] = [round(v, 3) for v in pos]
    if rot is not None:
        t["rotation"] = [round(v, 3) for v in rot]
    if scale is not None:
        t["scale"] = [round(v, 3) for v in scale]
    if t:
        n["transform"] = t
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def mesh(kind, color):
    return {"type": "MeshRenderer", "fields": {"mesh": kind, "color": color}}


def box(name, pos, size, color, rot=None, active=None):
    return node(name, pos, rot, size, [mesh("Cube", color)], active=active)


def cyl(name, pos, diameter, height, color, rot=None):
    return node(name, pos, rot, (diameter, height / 2.0, diameter), [mesh("Cylinder", color)])


def ball(name, pos, size, color):
    if not isinstance(size, (list, tuple)):
        size = (size, size, size)
    return node(name, pos, None, size, [mesh("Sphere", color)])


def ref(path):
    return {"ref": path}


def trigger(size=(3, 2, 3), center=(0, 1, 0)):
    return {"type": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": True}}


def solid(size, center=(0, 0, 0)):
    return [{"type": "BoxCollider", "fields": {"size": list(size), "center": list(center)}},
            {"type": "NavObstacle"}]


# ---------------------------------------------------------------- kit pieces
def ring_spot(name, pos, color="#FFFFFF", fill="#7ED957"):
    """A floor ring with an icon over it: the unlock, level and hire points. Standing on it
    fills the ring (TouchProgressComponent); the icon is a coin, or a video for ad spots."""
    return node(name, pos, comps=[
        {"type": "ProgressUIBind", "fields": {"UI": ref(""), "content": ref("Icon"), "progress": ref("Fill")}},
        {"type": "TouchProgressComponent", "fields": {"isShowScale": True, "speed": 1, "triggerType": "InputMoney"}},
        trigger((6, 2, 6))], children=[
        cyl("Ring", (0, 0.06, 0), 6.4, 0.12, color),
        cyl("Hole", (0, 0.1, 0), 5.0, 0.12, "#B4B4BE"),
        node("Fill", (0, 0.14, 0), scale=(0, 1, 0), children=[cyl("Disc", (0, 0, 0), 5.0, 0.08, fill)]),
        node("Icon", (0, 2.2, 0), children=[
            node("Coin", children=[cyl("Face", (0, 0, 0), 1.8, 0.3, "#F7C948", rot=(90, 0, 0)),
                                   box("Mark", (0, 0, -0.18), (0.3, 1.0, 0.05), "#D99A1E")]),
            node("Video", active=False, children=[box("Screen", (0, 0, 0), (2.0, 1.4, 0.3), "#E8534A"),
                                                  box("Play", (0, 0, -0.18), (0.5, 0.6, 0.05), "#FFFFFF")]),
            label("Label", (0, 2.2, 0))]),
    ])


def label(name, pos, text="", color="#4A3426", size=56, width=300, rot=(50, 0, 0), scale=0.04, height=80):
    """A text floating in the world, by default turned to the camera (which looks down at 50
    degrees)."""
    return node(name, pos, rot=rot, scale=(scale, scale, scale), comps=[
        {"type": "RectTransform", "fields": {"sizeDelta": [width, height]}},
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}}], children=[
        {"name": "Text", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "Text", "fields": {"text": text, "fontSize": size, "color": color, "fontStyle": "Bold",
                                        "alignment": "MiddleCenter", "raycastTarget": False}}]}])


def work_spot(pos, color):
    return node("TouchWork", pos, comps=[{"type": "TriggerComponent"}, trigger()], children=[
        cyl("Spot", (0, 0.05, 0), 2.6, 0.08, color)])


def work_bar(pos):
    return node("WorkUI", pos, active=False, children=[
        box("Back", (0, 0, 0), (6, 0.8, 0.3), "#3C3C46"),
        node("Fill", (-2.9, 0, -0.05), scale=(0, 1, 1), children=[box("Bar", (2.9, 0, 0), (5.8, 0.6, 0.3), "#7ED957")]),
    ])


def show_effect(name):
    """A spot that plays assets/Templates/Effects/<name> (its children are the editor's stand-ins)."""
    return {"type": "ShowEffectComponent", "fields": {"ShowEffect": {"template": "Templates/Effects/" + name}}}


def effects():
    sparkle = [ball("Spark%d" % i, (math.cos(i * 1.3) * 2.5, 4 + i * 0.7, math.sin(i * 1.3) * 2.5), 0.6, "#FFE27A")
               for i in range(5)]
    return node("Effects", children=[
        node("Show", active=False, comps=[show_effect("Sparkle")], children=sparkle),
        node("Level", active=False, comps=[show_effect("LevelUp")], children=[ball("Star%d" % i, (i * 1.5 - 3, 7, 0), 0.8, "#FFD23F") for i in range(5)]),
        node("Working", active=False, children=[ball("Bubble%d" % i, (i - 1.5, 5.5 + (i % 2), -1), 0.7, "#BFE9FF") for i in range(4)]),
    ])


def pile_trigger(lines, columns, speed=2):
    """The pick-up spot of a money pile, the size of its tray: standing on it takes money every
    1/speed seconds."""
    return [{"type": "TouchProgressComponent", "fields": {"speed": speed, "triggerType": "GetMoney"}},
            trigger((round(columns * 2.2 + 0.6, 2), 2, round(lines * 1.4 + 0.6, 2)))]


def money_spot(pos, lines=3, columns=2):
    return node("Money", pos, comps=[{"type": "MoneyKuangBind", "fields": {"lineCount": lines, "lieCount": columns}}]
                + pile_trigger(lines, columns),
                children=[box("Tray", (0, 0.04, 0), (columns * 2.2 + 0.6, 0.08, lines * 1.4 + 0.6), "#E9F7EC")])


def hair_pile(pos):
    tufts = [ball("Tuft%d" % i, (math.cos(i * 2.1) * 1.3, 0.15, math.sin(i * 2.1) * 1.0), (1.6, 0.3, 1.2), "#4A3426")
             for i in range(6)]
    return node("Rubbish", pos, comps=[{"type": "RubbishWorkBind", "fields": {
        "TouchWork": ref("Touch"), "HairRubbish": ref("Hair"), "WorkPos": ref("WorkPos"),
        "WorkUI": ref("WorkUI"), "WorkProgress": ref("WorkUI/Fill"), "WorkingEffect": ref("Broom")}}], children=[
        node("Touch", comps=[{"type": "TriggerComponent"}, trigger((3, 2, 3))]),
        node("Hair", active=False, children=tufts),
        node("WorkPos", (2.2, 0, 0), rot=(0, -90, 0)),
        work_bar((0, 8, 0)),
        node("Broom", active=False, children=[box("Stick", (1.2, 2, 0), (0.2, 4, 0.2), "#B07A45", rot=(0, 0, 20)),
                                              box("Brush", (0.5, 0.3, 0), (1.4, 0.5, 0.6), "#F2D04A")]),
    ])


# Furniture, in the station's own frame (front towards -z, door side).
def wash_look(k, lvl):
    parts = [
        box("Base", (0, 0.6, -0.5), (2.4, 1.2, 3.6), "#8C959C"),
        box("Seat", (0, 1.5, -1.2), (3.2, 0.8, 4.0), k["main"]),
        box("Back", (0, 2.5, 1.7), (3.2, 0.7, 3.2), k["main"], rot=(-35, 0, 0)),
        cyl("Stand", (0, 1.5, 3.6), 1.2, 3.0, "#E8E8EC"),
        ball("Basin", (0, 3.3, 3.6), (3.0, 1.3, 2.4), "#FFFFFF"),
        cyl("Tap", (0, 4.2, 4.5), 0.3, 1.2, "#B8C4CC"),
    ]
    if lvl:
        parts += [box("Towel", (0, 2.0, -2.0), (2.6, 0.25, 1.4), "#FFFFFF"),
                  box("Trim", (0, 3.3, 2.6), (3.4, 0.3, 0.3), "#F7C948")]
    return parts


def cut_look(k, lvl):
    parts = [
        box("Counter", (0, 1.6, 2.6), (5.2, 0.5, 1.6), "#C89A6A"),
        box("Cabinet", (0, 0.8, 2.6), (4.8, 1.6, 1.4), "#A77D52"),
        box("Frame", (0, 4.6, 3.2), (4.4, 5.6, 0.4), "#6B4A2F"),
        box("Glass", (0, 4.7, 2.98), (3.8, 4.8, 0.1), "#CDEBFA"),
        cyl("Pole", (0, 0.8, -0.8), 1.0, 1.6, "#B8C4CC"),
        box("Seat", (0, 1.9, -0.8), (2.8, 0.8, 2.6), k["main"]),
        box("Back", (0, 3.3, 0.3), (2.8, 2.4, 0.6), k["main"]),
        box("Foot", (0, 0.3, -2.6), (2.2, 0.3, 1.0), "#8C959C"),
    ]
    if lvl:
        parts += [ball("Lamp", (0, 7.7, 3.1), 1.0, "#FFE27A"),
                  cyl("Pot", (2.4, 2.3, 2.6), 0.8, 0.9, "#E37B52"), ball("Leaves", (2.4, 3.2, 2.6), 1.2, "#5DB85A")]
    return parts


def mask_look(k, lvl):
    parts = [
        box("Bed", (0, 0.9, 0), (4.0, 1.8, 9.0), k["main"]),
        box("Mattress", (0, 2.1, 0), (3.8, 0.6, 8.8), "#FFFFFF"),
        box("Pillow", (0, 2.6, 3.4), (2.6, 0.6, 1.6), "#FFC2D4"),
        box("Table", (2.6, 1.0, 4.6), (1.4, 2.0, 1.4), "#C89A6A"),
        cyl("Cucumber", (2.6, 2.05, 4.6), 0.8, 0.15, "#7CC46B"),
    ]
    if lvl:
        parts += [cyl("Candle", (-2.6, 1.2, 4.4), 0.5, 2.4, "#FFF3D6"), ball("Flame", (-2.6, 2.6, 4.4), 0.35, "#FFB23F"),
                  box("Blanket", (0, 2.45, -1.6), (3.9, 0.2, 4.0), "#FFD9E6")]
    return parts


def vip_look(k, lvl):
    return [
        box("Carpet", (0, 0.05, 0), (8.0, 0.1, 8.0), "#B57FD1"),
        box("Frame", (0, 5.0, 3.6), (5.4, 7.0, 0.5), "#F7C948"),
        box("Glass", (0, 5.1, 3.32), (4.6, 6.0, 0.1), "#E3F4FF"),
        cyl("Pole", (0, 0.8, -0.6), 1.4, 1.6, "#F7C948"),
        box("Seat", (0, 2.0, -0.6), (3.8, 1.0, 3.4), k["main"]),
        box("ArmL", (-2.1, 2.7, -0.6), (0.6, 1.2, 3.0), "#F7C948"),
        box("ArmR", (2.1, 2.7, -0.6), (0.6, 1.2, 3.0), "#F7C948"),
        box("Back", (0, 4.0, 0.8), (3.8, 3.6, 0.8), k["main"]),
        ball("Crown", (0, 6.2, 0.8), (1.4, 0.8, 0.8), "#F7C948"),
    ]


def desk_look(k, lvl):
    parts = [
        box("Counter", (0, 1.6, -0.4), (12.0, 3.2, 2.4), "#C89A6A"),
        box("Top", (0, 3.3, -0.4), (12.4, 0.3, 2.8), "#FFFFFF"),
        box("Stripe", (0, 1.8, -1.65), (12.0, 0.6, 0.1), "#FF8FA3"),
        box("Till", (2.6, 4.0, -0.2), (2.2, 1.2, 1.8), "#5A6470"),
        box("Screen", (2.6, 5.0, 0.3), (1.8, 1.2, 0.15), "#2B3A42", rot=(-15, 0, 0)),
        box("Drawer", (2.6, 3.5, -1.2), (2.0, 0.5, 0.4), "#8C959C"),
    ]
    if lvl:
        parts += [box("Till2", (-2.6, 4.0, -0.2), (2.2, 1.2, 1.8), "#5A6470"),
                  cyl("Pot", (-5.2, 3.9, -0.4), 0.8, 0.9, "#E37B52"), ball("Leaves", (-5.2, 4.8, -0.4), 1.3, "#5DB85A")]
    return parts


def hr_look(k, lvl):
    return [
        box("Carpet", (0, 0.05, 0), (12.0, 0.1, 10.0), "#BFD5F0"),
        box("Desk", (0, 1.3, 1.5), (6.0, 2.6, 2.4), "#4C7CC2"),
        box("DeskTop", (0, 2.7, 1.5), (6.4, 0.2, 2.8), "#FFFFFF"),
        box("Board", (0, 4.5, 4.6), (8.0, 4.5, 0.4), "#F5F0E6"),
        ball("Face1", (-2.4, 5.2, 4.35), 1.0, "#F6C9A8"), ball("Face2", (0, 5.2, 4.35), 1.0, "#D9A07B"),
        ball("Face3", (2.4, 5.2, 4.35), 1.0, "#F6C9A8"),
        box("Chair", (0, 1.0, 3.6), (1.8, 2.0, 1.8), "#2F4E7A"),
    ]


def area_look(index, k):
    looks = [
        [box("Sofa", (0, 1.0, 2.5), (7.0, 2.0, 2.6), "#F28C8C"), box("SofaBack", (0, 2.4, 3.6), (7.0, 2.6, 0.8), "#E06F6F"),
         box("Table", (0, 0.8, -1.0), (3.4, 1.6, 2.0), "#C89A6A"),
         cyl("Pot", (-3.8, 0.7, -3.2), 1.4, 1.4, "#E37B52"), ball("Plant", (-3.8, 2.4, -3.2), 2.4, "#5DB85A")],
        [cyl("Pot%d" % i, (-3.6 + i * 2.4, 0.7, 0), 1.4, 1.4, "#E37B52") for i in range(4)]
        + [ball("Plant%d" % i, (-3.6 + i * 2.4, 2.3 + (i % 2) * 0.6, 0), 2.2, "#4FAE5A") for i in range(4)],
        [box("Bench", (0, 0.9, 2.0), (7.0, 1.8, 2.2), "#6B8FD6"), box("Rack", (3.5, 2.0, -2.5), (2.0, 4.0, 1.0), "#C89A6A"),
         box("Mag1", (3.5, 3.4, -3.05), (1.6, 1.0, 0.1), "#FF8FA3"), box("Mag2", (3.5, 2.0, -3.05), (1.6, 1.0, 0.1), "#7ED0E8")],
        [box("Tank", (0, 2.2, 2.0), (6.0, 3.6, 2.2), "#7FD3F0"), box("Stand", (0, 0.5, 2.0), (6.4, 1.0, 2.4), "#6B4A2F"),
         ball("Fish1", (-1.2, 2.4, 1.8), (0.9, 0.5, 0.3), "#FF9F45"), ball("Fish2", (1.4, 2.9, 1.9), (0.9, 0.5, 0.3), "#FFD23F"),
         cyl("Pot", (3.6, 0.7, -2.6), 1.4, 1.4, "#E37B52"), ball("Plant", (3.6, 2.4, -2.6), 2.4, "#5DB85A")],
    ]
    return looks[index % len(looks)]


LOOKS = {"wash": wash_look, "cut": cut_look, "mask": mask_look, "vip": vip_look, "desk": desk_look}


# ---------------------------------------------------------------- stations
def footprint_components(bind_type, fields, k):
    return [{"type": bind_type, "fields": fields},
            {"type": "BoxCollider", "fields": {"size": [k["w"], 2, k["d"]], "center": [0, 1, 0], "isTrigger": True}},
            {"type": "ChangeGraphSize"}]


def pad(k):
    return box("Pad", (0, 0.03, 0), (k["w"], 0.06, k["d"]), k["pad"])


# The customer's points at a station: it walks up to the stand in front of it (facing the
# station), then sits on the seat, child 0 (cutting chairs), or sits on the edge at child 1 with
# its back to the bed and lies back onto child 0 (washing chairs, mask beds). Lying turns the
# body back about its feet, so the lying point is where the feet go: the head (HEAD_HEIGHT up the
# body) then rests on the basin or the pillow (`head`, z in the station's frame) and the back
# (BACK_DEPTH behind the body's middle) on the cushion (`cushion`, its top).
HEAD_HEIGHT, BACK_DEPTH, LIE_LIFT = 8.1, 1.2, 3.2    # the character kit's head, torso and lying pose
SIT_HEIGHT = 2.6                                     # a seat point: the sitting pose sinks 2.4 below it
BEDS = {"wash": {"head": 2.9, "cushion": 1.9}, "mask": {"head": 3.4, "cushion": 2.4}}


def customer_stand(kind, d):
    front = -(d / 2 + 1.5)
    bed = BEDS.get(kind)
    if bed is None:
        return node("CustomStand", (0, 0, front), children=[
            node("Seat", (0, SIT_HEIGHT, d / 2 + 0.5)), node("Second", (0, 0, -1.5))])
    feet = bed["head"] - HEAD_HEIGHT
    lift = bed["cushion"] + BACK_DEPTH - LIE_LIFT
    return node("CustomStand", (0, 0, front), children=[
        node("Seat", (0, max(lift, 0.0), feet - front), rot=(0, 180, 0)),
        node("Second", (0, SIT_HEIGHT, feet + 0.8 - front), rot=(0, 180, 0))])


def work_station(kind, bind_type, ident, pos, extra_fields=None, extra_children=None, name=None):
    k = KIND[kind]
    w, d = k["w"], k["d"]
    levels = [node("Level0", children=LOOKS[kind](k, False)), node("Level1", active=False, children=LOOKS[kind](k, True))]
    fields = {"ID": ident, "UnlockUIBind": ref("UnlockUI"), "Unlock": ref("Unlock"), "ShowEffect": ref("Effects/Show"),
              "UpObjectList": [ref("Unlock/Level0"), ref("Unlock/Level1")], "LevelEffect": ref("Effects/Level"),
              "CustomStand": ref("CustomStand"), "WorkUI": ref("WorkUI"), "WorkProgress": ref("WorkUI/Fill"),
              "TouchWork": ref("TouchWork"), "WorkingEffect": ref("Effects/Working")}
    fields.update(extra_fields or {})
    children = [
        pad(k),
        node("Unlock", active=False, children=levels),
        ring_spot("UnlockUI", (0, 0, -(d / 2 + 5))),
        work_spot((-(w / 2 + 2.5), 0, 0), k["pad"]),
        customer_stand(kind, d),
        money_spot((w / 2 + 2.6, 0, -(d / 2 + 2))),
        work_bar((0, 12, 0)),
        effects(),
    ] + (extra_children or [])
    return node(name or "%s%d" % (bind_type.replace("Bind", ""), ident), (pos[0], 0, pos[1]),
                comps=footprint_components(bind_type, fields, k), children=children)


def wash_station(ident, pos):
    bottles = node("Bottles", (2.2, 0, 3.8), comps=[{"type": "RandomPointComponent"}], children=[
        node("B1", (0, 0, 0.9)), node("B2", (0, 0, 1.8))])
    tip = node("LackTip", (0, 9, 0), active=False, children=[ball("Bubble", (0, 0, 0), 2.2, "#FFFFFF"),
                                                            cyl("Bottle", (0, 0, -0.9), 0.7, 1.4, "#FF5C8A")])
    return work_station("wash", "WashHairBind", ident, pos,
                        {"SharmpooParent": ref("Bottles"), "LackSharmpooTip": ref("LackTip")}, [bottles, tip])


def cut_station(ident, pos, bind="CutHairBind"):
    return work_station("cut" if bind == "CutHairBind" else "vip", bind, ident, pos,
                        {"RubbishWork": ref("Rubbish")}, [hair_pile((0, 0, -(KIND["cut" if bind == "CutHairBind" else "vip"]["d"] / 2) + 0.2))])


def facing(pts, i, first_towards=None):
    """Yaw of queue place i: facing the place in front of it (place 0 faces first_towards)."""
    if i == 0:
        ahead = first_towards if first_towards is not None else (2 * pts[0][0] - pts[1][0], 2 * pts[0][1] - pts[1][1])
    else:
        ahead = pts[i - 1]
    return math.degrees(math.atan2(ahead[0] - pts[i][0], ahead[1] - pts[i][1]))


def local_in(parent_yaw, dx, dz):
    """A world offset expressed in the frame of a parent turned by parent_yaw degrees."""
    t = math.radians(parent_yaw)
    return (dx * math.cos(t) - dz * math.sin(t), 0, dx * math.sin(t) + dz * math.cos(t))


def point_children(pts, parent_yaw, seats=()):
    children = []
    for i, (x, z) in enumerate(pts[1:], start=1):
        seat = [node("Seat", (2.6, 0, 0), children=[box("Stool", (0, 0.7, 0), (2.0, 1.4, 2.0), "#F2C6D0")])] \
            if i in seats else None
        children.append(node("P%d" % i, local_in(parent_yaw, x - pts[0][0], z - pts[0][1]),
                             rot=(0, facing(pts, i) - parent_yaw, 0), children=seat))
    return children


def desk(pos, queue, ready):
    k = KIND["desk"]
    queue_yaw = facing(queue, 0, pos)
    queue_points = point_children(queue, queue_yaw)
    fields = {"ID": 1, "UnlockUIBind": ref("UnlockUI"), "Unlock": ref("Unlock"), "ShowEffect": ref("Effects/Show"),
              "UpObjectList": [ref("Unlock/Level0"), ref("Unlock/Level1")], "LevelEffect": ref("Effects/Level"),
              "LineupHire": ref("Queue"), "ReadyLinePos": ref("ReadyLine"), "UnlockHireUI": ref("HireUI")}
    return node("CashierDesk", (pos[0], 0, pos[1]), comps=footprint_components("CashierDeskBind", fields, k), children=[
        pad(k),
        node("Unlock", active=False, children=[node("Level0", children=desk_look(k, False)),
                                               node("Level1", active=False, children=desk_look(k, True))]),
        ring_spot("UnlockUI", (11, 0, 0)),
        ring_spot("HireUI", (8, 0, 7), fill="#7ED0E8"),
        node("Till", (2.6, 0, 3.2), rot=(0, 180, 0), comps=[{"type": "TriggerComponent"}, trigger()],
             children=[cyl("Spot", (0, 0.05, 0), 2.6, 0.08, k["pad"])]),
        node("Queue", (queue[0][0] - pos[0], 0, queue[0][1] - pos[1]), rot=(0, queue_yaw, 0),
             comps=[{"type": "RandomPointComponent"}], children=queue_points),
        node("ReadyLine", (ready[0] - pos[0], 0, ready[1] - pos[1])),
        money_spot((-8.5, 0, 1.0)),
        effects(),
    ])


def simple_station(kind, bind_type, name, pos, fields, children, yaw=0):
    k = KIND[kind]
    return node(name, (pos[0], 0, pos[1]), rot=(0, yaw, 0) if yaw else None,
                comps=footprint_components(bind_type, fields, k), children=[pad(k)] + children)


def hr_room(pos, spawns):
    k = KIND["hr"]
    fields = {"ID": 1, "UnlockUIBind": ref("UnlockUI"), "Unlock": ref("Unlock"), "ShowEffect": ref("Effects/Show"),
              "TouchWork": ref("TouchWork"), "HireSpawn": ref("HireSpawn")}
    first = spawns[0]
    spawn_points = node("HireSpawn", (first[0] - pos[0], 0, first[1] - pos[1]), comps=[{"type": "RandomPointComponent"}],
                        children=[node("S%d" % i, (x - first[0], 0, z - first[1])) for i, (x, z) in enumerate(spawns[1:], 1)])
    return simple_station("hr", "HRRoomBind", "HRRoom", pos, fields, [
        node("Unlock", active=False, children=hr_look(k, False)),
        ring_spot("UnlockUI", (-10 if pos[0] > 0 else 10, 0, 4)),    # on the room's open side
        work_spot((0, 0, 8), k["pad"]),
        spawn_points,
        effects()])


def area(index, pos):
    k = KIND["area"]
    fields = {"ID": index + 1, "UnlockUIBind": ref("UnlockUI"), "Unlock": ref("Unlock"), "ShowEffect": ref("Effects/Show"),
              "LevelLock": ref("LevelLock"), "LevelLockText": ref("LevelLock/Board/Label")}
    return simple_station("area", "AreaBind", "Area%d" % (index + 1), pos, fields, [
        node("Unlock", active=False, children=area_look(index, k)),
        ring_spot("UnlockUI", (0, 0, 0)),
        # The sign leans back towards the camera so that its two lines read from above; the
        # post stands behind it.
        node("LevelLock", (0, 0, 0), active=False, children=[
            box("Post", (0, 1.5, 0.35), (0.4, 3.0, 0.4), "#8C959C"),
            node("Board", (0, 3.8, 0), rot=(40, 0, 0), children=[
                box("Sign", (0, 0, 0), (9.4, 3.6, 0.2), "#FFFFFF"),
                label("Label", (0, 0, -0.15), size=64, width=430, height=160, rot=(0, 0, 0), scale=0.02)])]),
        effects()])


def door(pos, palette):
    fields = {"ID": 1, "UnlockUIBind": ref("UnlockUI"), "Unlock": ref("Unlock"), "ShowEffect": ref("Effects/Show")}
    half = DOOR_GAP / 2
    # The rope across the doorway belongs to the unlock spot, so it goes with it.
    closed_ring = ring_spot("UnlockUI", (0, 0, 6))
    closed_ring["children"].append(node("Closed", (0, 0, -6), children=[
        box("Rope", (0, 2.2, -0.4), (DOOR_GAP - 1, 0.25, 0.25), "#E8534A"),
        box("Sign", (0, 3.2, -0.5), (3.2, 1.4, 0.2), "#FFFFFF")]))
    return node("Door", (pos[0], 0, pos[1]), comps=[{"type": "DoorBind", "fields": fields}], children=[
        box("PostL", (-half, 3.5, 0), (0.8, 7.0, 0.8), palette["wood"]),
        box("PostR", (half, 3.5, 0), (0.8, 7.0, 0.8), palette["wood"]),
        box("Lintel", (0, 7.2, 0), (DOOR_GAP + 0.8, 0.8, 0.8), palette["wood"]),
        box("Mat", (0, 0.04, 2.5), (8.0, 0.08, 3.0), palette["accent"]),
        node("Unlock", active=False, children=[
            box("LeafL", (-half + 0.6, 3.2, -2.2), (0.3, 6.0, 4.6), "#CDEBFA", rot=(0, -15, 0)),
            box("LeafR", (half - 0.6, 3.2, -2.2), (0.3, 6.0, 4.6), "#CDEBFA", rot=(0, 15, 0)),
            box("Open", (0, 8.4, 0), (4.0, 1.2, 0.3), "#7ED957")]),
        closed_ring,
        effects(),
    ])


def shelf(pos):
    k = KIND["shelf"]
    colors = ["#FF5C8A", "#5FB7E8", "#7ED957", "#FFB23F", "#A98BE8"]
    bottles = [cyl("Bottle%d_%d" % (row, i), (-2.2 + i * 1.1, 1.6 + row * 1.6, -0.2), 0.7, 1.2, colors[(i + row) % 5])
               for row in range(3) for i in range(5)]
    # An open shelf (back, sides, top) whose boards show the bottles; its front, where the
    # player takes a bottle, faces away from the side wall it stands by.
    return simple_station("shelf", "SharmpooProvideBind", "SharmpooProvide", pos, {"SharmpooSpawn": ref("Spawn")}, [
        box("Frame", (0, 2.8, 1.3), (6.0, 5.6, 0.4), "#C89A6A"),
        box("SideL", (-2.85, 2.8, 0.2), (0.3, 5.6, 2.6), "#C89A6A"),
        box("SideR", (2.85, 2.8, 0.2), (0.3, 5.6, 2.6), "#C89A6A"),
        box("Top", (0, 5.7, 0.2), (6.0, 0.2, 2.6), "#B7865A"),
        box("Board0", (0, 1.0, 0.1), (5.4, 0.2, 2.0), "#E8D2B0"),
        box("Board1", (0, 2.6, 0.1), (5.4, 0.2, 2.0), "#E8D2B0"),
        box("Board2", (0, 4.2, 0.1), (5.4, 0.2, 2.0), "#E8D2B0"),
        node("Bottles", children=bottles),
        node("Spawn", (0, 2.0, -2.0)),
        node("Touch", (0, 0, -3.0), comps=[{"type": "TriggerComponent"}, trigger()],
             children=[cyl("Spot", (0, 0.05, 0), 2.6, 0.08, "#FFE1EA")]),
    ], yaw=-90 if pos[0] < 0 else 90)


def trash(pos):
    return simple_station("trash", "TrashCanBind", "TrashCan", pos, {"RubbishEnd": ref("Mouth"), "ShowEffet": ref("Puff")}, [
        cyl("Bin", (0, 1.6, 0), 2.6, 3.2, "#8C959C"),
        cyl("Band", (0, 2.2, 0), 2.7, 0.5, "#7ED957"),
        cyl("Lid", (0, 3.3, 0), 2.9, 0.3, "#5A6470"),
        node("Mouth", (0, 3.6, 0)),
        node("Puff", (0, 4.5, 0), active=False, comps=[show_effect("Puff")],
             children=[ball("Cloud", (0, 0, 0), 1.6, "#EEEEEE")]),
        node("Touch", (0, 0, -3.0) if pos[0] > 0 else (2.8, 0, 0), comps=[{"type": "TriggerComponent"}, trigger()],
             children=[cyl("Spot", (0, 0.05, 0), 2.6, 0.08, "#E5E5E5")]),
    ])


def robot_dock(pos):
    """The dock with its cleaning robot (the character kit's template) parked at Home."""
    robot = {"name": "Robot", "template": "Templates/Characters/Robot"}
    return simple_station("robot", "RobotEntityBind", "RobotDock", pos,
                          {"Stand": ref("Stand"), "MoveChild": ref("Home/Robot")}, [
        cyl("Pad", (0, 0.1, 0), 4.6, 0.2, "#3D8FD1"),
        box("Charger", (0, 1.5, 2.0), (1.6, 3.0, 0.8), "#5A6470"),
        ball("Light", (0, 3.2, 2.0), 0.6, "#7ED957"),
        node("Home", (0, 0.2, 0), children=[robot]),
        node("Stand", (3.6, 0, 0) if pos[0] < 0 else (-3.6, 0, 0), comps=[{"type": "TriggerComponent"}, trigger()],
             children=[cyl("Spot", (0, 0.05, 0), 2.6, 0.08, "#D6ECF7")]),
    ])


def quarrel(pos, place):
    """The quarrel spot beside queue place `place`: the quarrelling customer stands on the mark
    facing that place; the player settles the quarrel on the spot half-way between them, shown
    only while a quarrel is on. The bar over the two of them shakes with the quarreller's face."""
    dx, dz = place[0] - pos[0], place[1] - pos[1]
    yaw = math.degrees(math.atan2(dx, dz))
    face = node("Face", (-4.2, 0, -0.2), scale=(0.02, 0.02, 0.02), comps=[
        {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
        {"type": "Canvas", "fields": {"renderMode": "WorldSpace"}},
        {"type": "LookCamera", "fields": {"isLookBack": True}}], children=[
        {"name": "Image", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
            {"type": "Image", "fields": {"sprite": "Sprites/face_angry", "raycastTarget": False}}]}])
    return node("Quarrel", (pos[0], 0, pos[1]), comps=[{"type": "QuarrelChildBind", "fields": {
        "WorkUI": ref("WorkUI"), "WorkProgress": ref("WorkUI/Fill"), "FaceImage": ref("WorkUI/Face/Image"),
        "sp_waitWork": "Sprites/face_angry", "sp_working": "Sprites/face_wait"}}], children=[
        node("Stand", rot=(0, yaw, 0), children=[cyl("Mark", (0, 0.04, 0), 3.2, 0.06, "#FFD6CC")]),
        node("Touch", (dx / 2, 0, dz / 2), active=False, comps=[{"type": "TriggerComponent"}, trigger((4, 2, 4))],
             children=[cyl("Spot", (0, 0.05, 0), 2.6, 0.08, "#FF8F5A")]),
        {"name": "WorkUI", "active": False, "transform": {"position": [round(dx / 2, 3), 16, round(dz / 2, 3)]},
         "children": [
            box("Back", (0, 0, 0), (6, 0.8, 0.3), "#3C3C46"),
            node("Fill", (-2.9, 0, -0.05), scale=(0, 1, 1), children=[box("Bar", (2.9, 0, 0), (5.8, 0.6, 0.3), "#FF8F5A")]),
            face]},
    ])


def points(name, pts, seats=()):
    """A point list whose first point is the object itself; seats are child 0 of a point."""
    yaw = facing(pts, 0) if len(pts) > 1 else 0
    return node(name, (pts[0][0], 0, pts[0][1]), rot=(0, yaw, 0), comps=[{"type": "RandomPointComponent"}],
                children=point_children(pts, yaw, seats))


def walls(plan, palette):
    hw, hd = FLOOR_W / 2, FLOOR_D / 2
    half_gap = DOOR_GAP / 2
    door_x = plan["door"][0]

    def wall(name, center, size, color):
        return node(name, center, comps=[mesh("Cube", color)] + solid((1, 1, 1)), scale=size)
    out = [
        wall("BackWall", (0, WALL_H / 2, hd + WALL_T / 2), (FLOOR_W + 2 * WALL_T, WALL_H, WALL_T), palette["wall"]),
        wall("LeftWall", (-hw - WALL_T / 2, WALL_H / 2, 0), (WALL_T, WALL_H, FLOOR_D), palette["wall"]),
        wall("RightWall", (hw + WALL_T / 2, WALL_H / 2, 0), (WALL_T, WALL_H, FLOOR_D), palette["wall"]),
    ]
    left_len = door_x - half_gap + hw
    right_len = hw - (door_x + half_gap)
    out.append(wall("FrontWallL", (-hw + left_len / 2, FRONT_WALL_H / 2, -hd - WALL_T / 2),
                    (left_len + WALL_T, FRONT_WALL_H, WALL_T), palette["trim"]))
    out.append(wall("FrontWallR", (hw - right_len / 2, FRONT_WALL_H / 2, -hd - WALL_T / 2),
                    (right_len + WALL_T, FRONT_WALL_H, WALL_T), palette["trim"]))
    room = plan["vipRoom"]
    x, z0, (g0, g1) = room["x"], room["z"], room["gap"]
    outer = hw if x > 0 else -hw
    span = abs(outer - x)
    out.append(wall("VipWallFront", ((x + outer) / 2, WALL_H * 0.4, z0), (span, WALL_H * 0.8, WALL_T), palette["vipWall"]))
    out.append(wall("VipWallSide1", (x, WALL_H * 0.4, (z0 + g0) / 2), (WALL_T, WALL_H * 0.8, g0 - z0), palette["vipWall"]))
    out.append(wall("VipWallSide2", (x, WALL_H * 0.4, (g1 + hd) / 2), (WALL_T, WALL_H * 0.8, hd - g1), palette["vipWall"]))
    return out


# ---------------------------------------------------------------- the world
def camera_bounds():
    """What the camera may show: the floor, the tops of the walls and a strip of the street out
    front (customers step into view from just below it), so a player by the door does not look
    at half a screen of pavement and empty ground."""
    hw, hd = FLOOR_W / 2, FLOOR_D / 2
    front = -hd - STREET_SHOWN
    return node("CameraBounds", comps=[{"type": "CameraConfiner", "fields": {
        "min": [-hw - WALL_T, 0, front], "max": [hw + WALL_T, WALL_H, hd + WALL_T]}}])


def world(world_id):
    plan, palette = PLANS[world_id], PALETTES[world_id]
    hd = FLOOR_D / 2
    street_d = 18.0
    children = [
        node("Floor", comps=[
            {"type": "WorldFloor", "fields": {"width": FLOOR_W, "depth": FLOOR_D, "tileSize": 10, "wallHeight": 0,
                                              "lightTile": palette["light"], "darkTile": palette["dark"]}},
            {"type": "NavFloor", "fields": {"size": [FLOOR_W, 0, FLOOR_D]}}]),
        node("Street", (0, 0, -hd - street_d / 2 + 0.5), comps=[
            {"type": "NavFloor", "fields": {"size": [44, 0, street_d + 1]}}],
            children=[box("Pavement", (0, -0.06, 0), (44, 0.1, street_d + 1), palette["street"])]),
        node("Walls", children=walls(plan, palette)),
        camera_bounds(),
        door(plan["door"], palette),
        desk(plan["desk"], plan["deskQueue"], plan["readyLine"]),
    ]
    children += [wash_station(i + 1, p) for i, p in enumerate(plan["wash"])]
    children += [shelf(plan["shelf"]), trash(plan["trash"]), robot_dock(plan["robot"])]
    children += [cut_station(i + 1, p) for i, p in enumerate(plan["cut"])]
    children.append(cut_station(1, plan["vip"], bind="VipCutHairBind"))
    children += [work_station("mask", "MaskBind", i + 1, p) for i, p in enumerate(plan["mask"])]
    children.append(hr_room(plan["hr"], plan["hrSpawn"]))
    children += [area(i, p) for i, p in enumerate(plan["areas"])]
    children.append(quarrel(plan["quarrel"], plan["washQueue"][QUARREL_PLACE]))
    children.append(points("WashQueue", plan["washQueue"], seats=(1, 2)))
    children.append(points("MaskQueue", plan["maskQueue"], seats=(1, 2)))
    children.append(points("ADRewardSpawn", plan["adReward"]))
    children.append(node("InitMoney", (plan["initMoney"][0], 0, plan["initMoney"][1]),
                         comps=[{"type": "MoneyKuangBind", "fields": {"lineCount": 6, "lieCount": 7}}]
                         + pile_trigger(6, 7)))
    for key, name in (("spawnManage", "ClientSpawnManage"), ("spawnUnmanage", "ClientSpawnUnmanage"),
                      ("customSpawn", "CustomSpawn"), ("customLeave", "CustomLeave")):
        children.append(node(name, (plan[key][0], 0, plan[key][1])))
    bind = {"InitMoney": ref("InitMoney"), "ClientSpawnManage": ref("ClientSpawnManage"),
            "ClientSpawnUnmanage": ref("ClientSpawnUnmanage"), "CustomSpawn": ref("CustomSpawn"),
            "CustomLeave": ref("CustomLeave"), "Quarrel": ref("Quarrel/Stand"), "LineupHire": ref("WashQueue"),
            "MaskLineupHire": ref("MaskQueue"), "ADRewardSpawn": ref("ADRewardSpawn")}
    return {"name": "World%d" % world_id,
            "components": [{"type": "WorldBind", "fields": bind}, {"type": "WorldEntity"}],
            "children": children}


# ---------------------------------------------------------------- plan check
def footprints(template):
    """(name, x0, z0, x1, z1) of every object with a ChangeGraphSize, in world units."""
    out = []
    for child in template["children"]:
        types = [c["type"] for c in child.get("components", [])]
        if "ChangeGraphSize" not in types:
            continue
        size = next(c["fields"]["size"] for c in child["components"] if c["type"] == "BoxCollider")
        x, _, z = child["transform"]["position"]
        yaw = child["transform"].get("rotation", [0, 0, 0])[1]
        w, d = (size[2], size[0]) if abs(yaw) % 180 == 90 else (size[0], size[2])
        out.append((child["name"], x - w / 2, z - d / 2, x + w / 2, z + d / 2))
    return out


def touch_spots(item, offset=(0.0, 0.0), out=None):
    """(name, x0, z0, x1, z1) of every floor spot (TouchProgressComponent), in world units."""
    out = [] if out is None else out
    pos = item.get("transform", {}).get("position", [0, 0, 0])
    x, z = offset[0] + pos[0], offset[1] + pos[2]
    comps = item.get("components", [])
    if any(c["type"] == "TouchProgressComponent" for c in comps):
        size = next(c["fields"]["size"] for c in comps if c["type"] == "BoxCollider")
        out.append((item["name"], x - size[0] / 2, z - size[2] / 2, x + size[0] / 2, z + size[2] / 2))
    if item.get("transform", {}).get("rotation", [0, 0, 0])[1] % 360 == 0:
        for child in item.get("children", []):
            touch_spots(child, (x, z), out)
    return out


RING_RADIUS, PLAYER_RADIUS = 3.2, 1.1


def placed(node, at=(0.0, 0.0), yaw=0.0, path=""):
    """(path, x, z, child) of every object under node, in world units (turned with its parents)."""
    for child in node.get("children", []):
        t = child.get("transform", {})
        x, _, z = t.get("position", [0, 0, 0])
        turn = math.radians(yaw)
        wx = at[0] + x * math.cos(turn) + z * math.sin(turn)
        wz = at[1] - x * math.sin(turn) + z * math.cos(turn)
        name = path + "/" + child["name"] if path else child["name"]
        yield name, wx, wz, child
        yield from placed(child, (wx, wz), yaw + t.get("rotation", [0, 0, 0])[1], name)


def has(child, component):
    return any(c["type"] == component for c in child.get("components", []))


def rings(template):
    """(name, x, z) of every floor ring (unlock, level and hire points)."""
    return [(name, x, z) for name, x, z, child in placed(template) if has(child, "ProgressUIBind")]


def stood_on(template):
    """(name, x, z) of every spot a character stands on: rings, work spots, the shelf's and the
    trash can's touch spots, stands."""
    return [(name, x, z) for name, x, z, child in placed(template)
            if has(child, "ProgressUIBind") or has(child, "TriggerComponent")]


def check(template):
    problems = []
    spots = [spot for child in template["children"] for spot in touch_spots(child)]
    for i, a in enumerate(spots):
        for b in spots[i + 1:]:
            if a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]:
                problems.append("%s at (%.1f, %.1f) and %s at (%.1f, %.1f): floor spots overlap"
                                % (a[0], (a[1] + a[3]) / 2, (a[2] + a[4]) / 2, b[0], (b[1] + b[3]) / 2, (b[2] + b[4]) / 2))
    starts = [(c["name"], c["transform"]["position"]) for c in template["children"]
              if c["name"] in ("ClientSpawnManage", "ClientSpawnUnmanage")]
    for name, (x, _, z) in starts:
        for ring, rx, rz in rings(template):
            if math.hypot(x - rx, z - rz) < RING_RADIUS + PLAYER_RADIUS:
                problems.append("%s: the player would start on the ring %s" % (name, ring))
    hw, hd = FLOOR_W / 2, FLOOR_D / 2
    for name, x, z in stood_on(template):
        if abs(x) > hw - PLAYER_RADIUS or abs(z) > hd - PLAYER_RADIUS:
            problems.append("%s at (%.1f, %.1f): a spot to stand on against the wall" % (name, x, z))
    prints = footprints(template)
    for name, x0, z0, x1, z1 in prints:
        if x0 < -hw or x1 > hw or z0 < -hd or z1 > hd:
            problems.append("%s: footprint leaves the floor" % name)
    for i, a in enumerate(prints):
        for b in prints[i + 1:]:
            if a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]:
                problems.append("%s and %s: footprints overlap" % (a[0], b[0]))
    return problems


def main():
    check_only = "--check" in sys.argv[1:]
    status = 0
    for world_id in PLANS:
        template = world(world_id)
        problems = check(template)
        for problem in problems:
            print("World%d: %s" % (world_id, problem), file=sys.stderr)
        if problems:
            status = 1
            continue
        path = ROOT / "assets" / "Templates" / ("World%d.json" % world_id)
        text = json.dumps(template, separators=(",", ":")) + "\n"
        if check_only:
            if not path.exists() or path.read_text() != text:
                print("%s differs from its plan: run scripts/make_worlds.py" % path, file=sys.stderr)
                status = 1
        else:
            path.write_text(text)
            print("wrote %s (%d bytes)" % (path.relative_to(ROOT), len(text)))
    return status


if __name__ == "__main__":
    sys.exit(main())
