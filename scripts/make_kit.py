#!/usr/bin/env python3
"""Writes the templates of the customers, staff and robot (assets/Templates/Characters) and
their animator controllers (assets/Animators) from the primitives kit: capsule bodies with a
head and hair shapes (shaggy before a cut, neat after), simple procedural clips (bob, lean,
sit, lie, dance sway).

    scripts/make_kit.py            # writes them
    scripts/make_kit.py --check    # fails when a written file differs from what this makes
"""
import json
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_worlds import ball, box, cyl, node, ref  # noqa: E402  (the same template helpers)

ROOT = Path(__file__).resolve().parent.parent

SKIN = ["#F6C9A8", "#D9A07B", "#A8704C", "#F3D2BC"]
HAIR = ["#4A3426", "#E0B04A", "#B5482E", "#2E2A28", "#8F6BB8"]


# ---------------------------------------------------------------- characters
def shaggy_hair(color):
    tufts = [ball("Tuft%d" % i, (math.cos(i * 1.05) * 1.2, 9.3 + (i % 3) * 0.35, math.sin(i * 1.05) * 1.2),
                  (1.6, 1.3, 1.6), color) for i in range(6)]
    return node("HairBefore", children=tufts + [ball("Crown", (0, 9.7, 0), (2.4, 1.4, 2.4), color),
                                                 ball("Fringe", (0, 8.9, -1.3), (2.4, 0.9, 0.8), color)])


def neat_hair(color, active=False):
    return node("HairAfter", active=active, children=[
        ball("Cap", (0, 9.15, 0.15), (3.3, 1.9, 3.3), color),
        box("Part", (0.5, 9.95, 0), (0.15, 0.1, 2.0), "#FFFFFF")])


def customer_hair(color):
    """The customer's hairstyles: shaggy ones before the cut (one is worn), neat ones after (one
    is drawn), and the wet look between the wash and the cut (a towel with foam)."""
    before = [
        shaggy_hair(color),
        node("HairBefore2", active=False, children=[
            ball("Mop", (0, 9.5, 0.2), (3.6, 2.4, 3.6), color),
            ball("Fringe", (0, 8.8, -1.35), (2.8, 1.0, 0.8), color),
            ball("Back", (0, 8.4, 1.3), (3.0, 2.2, 1.2), color)]),
        node("HairBefore3", active=False, children=[
            ball("Spike%d" % i, (math.cos(i * 0.9) * 1.3, 10.0 + (i % 2) * 0.4, math.sin(i * 0.9) * 1.3),
                 (0.9, 1.8, 0.9), color) for i in range(7)] + [ball("Base", (0, 9.3, 0), (3.0, 1.2, 3.0), color)]),
    ]
    after = [
        neat_hair(color),
        node("HairAfter2", active=False, children=[
            ball("Bob", (0, 9.0, 0.25), (3.5, 2.3, 3.4), color),
            box("Fringe", (0, 9.1, -1.45), (2.8, 0.35, 0.2), color)]),
        node("HairAfter3", active=False, children=[
            ball("Top", (0, 9.7, 0.1), (2.6, 1.2, 2.8), color),
            ball("Quiff", (0, 9.9, -1.0), (1.6, 0.9, 1.0), color)]),
    ]
    wet = node("WaitHair", active=False, children=[
        ball("Towel", (0, 9.4, 0.1), (3.6, 2.0, 3.6), "#FFFFFF"),
        ball("Foam1", (-0.8, 10.3, 0), 1.0, "#DFF4FF"),
        ball("Foam2", (0.7, 10.4, 0.4), 0.8, "#DFF4FF")])
    return [node("CutBeforeHairList", children=before), node("CutAfterHairList", children=after), wet]


def face(with_mask):
    parts = [
        node("OpenEye", children=[ball("EyeL", (-0.55, 8.1, -1.45), 0.38, "#2B2B2B"),
                                  ball("EyeR", (0.55, 8.1, -1.45), 0.38, "#2B2B2B")]),
        node("CloseEye", active=False, children=[box("LidL", (-0.55, 8.05, -1.5), (0.5, 0.1, 0.1), "#2B2B2B"),
                                                 box("LidR", (0.55, 8.05, -1.5), (0.5, 0.1, 0.1), "#2B2B2B")]),
        ball("Mouth", (0, 7.45, -1.45), (0.6, 0.2, 0.2), "#C0504D"),
    ]
    if with_mask:
        parts.append(node("mianmo", active=False, children=[ball("Mask", (0, 7.9, -1.2), (2.4, 2.0, 0.8), "#9FD9A5")]))
    return parts


def body(name, skin, cloth, hair, shaggy=True, extra=None, with_mask=False, apron=None, hairstyles=False):
    model = [
        node("Torso", (0, 3.6, 0), scale=(3.0, 2.6, 2.4), children=None),
        ball("Head", (0, 8.1, 0), 3.2, skin),
        node("ArmL", (-1.9, 5.6, 0), children=[node("Arm", (0, -1.4, 0), scale=(0.9, 1.4, 0.9),
                                                    children=None)]),
        node("ArmR", (1.9, 5.6, 0), children=[node("Arm", (0, -1.4, 0), scale=(0.9, 1.4, 0.9), children=None)]),
    ]
    model[0]["components"] = [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "color": cloth}}]
    for arm in model[2:4]:
        arm["children"][0]["components"] = [{"type": "MeshRenderer", "fields": {"mesh": "Capsule", "color": cloth}}]
    model += face(with_mask)
    if hairstyles:
        model += customer_hair(hair)
    elif hair is not None:
        # Staff wear their neat hair; a shaggy head keeps the neat one hidden for after the cut.
        model.append(shaggy_hair(hair) if shaggy else neat_hair(hair, active=True))
        if shaggy:
            model.append(neat_hair(hair))
    if apron:
        model.append(box("Apron", (0, 3.6, -1.25), (2.4, 3.0, 0.2), apron))
    model += extra or []
    return model


def character(name, controller, model, extra_children=None, comps=None, binds=None):
    components = (binds or []) + [{"type": "Animator", "fields": {"controller": controller}}, {"type": "AnimationEventRelay"},
                  {"type": "BlobShadow", "fields": {"radius": 2.2, "opacity": 0.25}}]
    return node(name, comps=components + (comps or []), children=[node("Model", children=model)] + (extra_children or []))


def bubble():
    faces = [
        ball("Happy1", (0, 0, -0.4), 1.4, "#FFD23F"),
        ball("Happy2", (0, 0, -0.4), 1.4, "#FF8FB8"),
        ball("Wait1", (0, 0, -0.4), 1.4, "#B8C4CC"),
        ball("Wait2", (0, 0, -0.4), (1.0, 1.5, 1.0), "#7FB8E6"),
        ball("Angry1", (0, 0, -0.4), 1.4, "#E84A3C"),
        ball("Angry2", (0, 0, -0.4), 1.4, "#F58A2A"),
    ]
    for face in faces[1:]:
        face["active"] = False
    # Turned to the camera every frame: a customer facing sideways (quarrelling, lying) would
    # otherwise show the flat bubble edge on.
    look = {"type": "LookCamera", "fields": {"isLookBack": True, "needUpdateRefresh": True}}
    return node("WorkUI", (0, 13.5, 0), active=False, comps=[{"type": "CustomTipUibind"}, look], children=[
        ball("Bubble", (0, 0, 0), (3.6, 3.0, 0.6), "#FFFFFF"),
        node("WashTip", children=[ball("Foam", (0, 0, -0.4), 1.4, "#BFE9FF")]),
        node("MaskTip", active=False, children=[ball("Leaf", (0, 0, -0.4), (1.6, 1.0, 0.3), "#7CC46B")]),
        node("FaceTip", active=False, children=faces),
        node("Progress", (-1.2, -1.9, -0.3), scale=(0, 1, 1), children=[box("Bar", (1.2, 0, 0), (2.4, 0.3, 0.2), "#7ED957")]),
    ])


def facing_forward(parts):
    """The parts turned to face +z, the way the character walks, sits and lies (the clips lean
    it that way) and stands at a work spot; the body is drawn facing -z."""
    for part in parts:
        t = part.get("transform", {})
        if "position" in t:
            t["position"][2] = -t["position"][2]
        if "rotation" in t:
            t["rotation"] = [-t["rotation"][0], -t["rotation"][1], t["rotation"][2]]
        facing_forward(part.get("children") or [])
    return parts


def customer(index, vip=False):
    skin = SKIN[index % len(SKIN)]
    cloth = ["#7ED0E8", "#FF8FA3", "#FFD23F", "#9FD9A5"][index % 4] if not vip else "#7A3FA0"
    extra = [ball("Crown", (0, 11.0, 0), (1.6, 0.8, 1.6), "#F7C948")] if vip else None
    return character("VipCustomer" if vip else "Customer%d" % (index + 1), "Animators/Customer",
                     facing_forward(body("Customer", skin, cloth, HAIR[index % len(HAIR)], True, extra,
                                         with_mask=True, hairstyles=True)),
                     extra_children=[bubble(),
                                     node("FinishEffect", (0, 12, 0), active=False,
                                          children=[ball("Heart", (0, 0, 0), 1.4, "#FF5C8A")]),
                                     node("SleepEffect", (1.5, 11, 0), active=False,
                                          children=[box("Z", (0, 0, 0), (1.0, 1.0, 0.2), "#A98BE8")])],
                     binds=[{"type": "CharacterBind"}, {"type": "CustomBind"}])


def staff(name, cloth, apron, hair):
    # Two carry slots in front of the chest: slot i holds the i-th bottle.
    carry = node("ItemParent", children=[node("Slot0", (0, 4.4, 2.3)), node("Slot1", (0, 6.0, 2.3))])
    return character(name, "Animators/Staff",
                     facing_forward(body(name, SKIN[1], cloth, hair, shaggy=False, apron=apron,
                                         extra=[box("Badge", (0.8, 5.2, -1.25), (0.6, 0.6, 0.1), "#FFD23F")])),
                     extra_children=[carry, node("LevelEffect", (0, 12, 0), active=False,
                                                 children=[ball("Star", (0, 0, 0), 1.4, "#FFD23F")])],
                     binds=[{"type": "CharacterBind"}])


def robot():
    model = [
        cyl("Base", (0, 0.8, 0), 3.6, 1.2, "#3D8FD1"),
        cyl("Body", (0, 2.0, 0), 3.0, 1.6, "#E8F1F8"),
        ball("Dome", (0, 3.0, 0), (2.6, 1.4, 2.6), "#7ED0E8"),
        ball("Eye", (0, 3.1, -1.3), (0.8, 0.4, 0.4), "#2B3A42"),
        node("Brush", (0, 0.3, -1.6), children=[cyl("Bristles", (0, 0, 0), 1.6, 0.4, "#F2D04A")]),
    ]
    return character("Robot", "Animators/Robot", facing_forward(model))


# ---------------------------------------------------------------- animators
def key(t, v):
    return {"time": round(t, 3), "value": [round(x, 3) for x in v]}


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": keys}


def clip(name, length, loop, curves, events=None):
    c = {"name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        c["events"] = [{"time": t, "name": n} for t, n in events]
    return c


def bob(name, length, height, lean=0.0, arm_swing=0.0):
    steps = 8
    pos = [key(length * i / steps, (0, abs(math.sin(math.pi * 2 * i / steps)) * height, 0)) for i in range(steps + 1)]
    rot = [key(0, (lean, 0, 0)), key(length, (lean, 0, 0))]
    curves = [curve("Model", "localPosition", pos), curve("Model", "localRotation", rot)]
    if arm_swing:
        for side, sign in (("ArmL", 1), ("ArmR", -1)):
            curves.append(curve("Model/" + side, "localRotation",
                                [key(length * i / steps, (sign * arm_swing * math.sin(math.pi * 2 * i / steps), 0, 0))
                                 for i in range(steps + 1)]))
    return clip(name, length, True, curves)


def pose(name, length, y, pitch, loop=True, events=None, start=(0, 0)):
    curves = [curve("Model", "localPosition", [key(0, (0, start[0], 0)), key(length, (0, y, 0))]),
              curve("Model", "localRotation", [key(0, (start[1], 0, 0)), key(length, (pitch, 0, 0))])]
    return clip(name, length, loop, curves, events)


def sway(name, length, events=None, loop=False, roll=15.0, arms=True):
    steps = 8
    rot = [key(length * i / steps, (0, 0, roll * math.sin(math.pi * 2 * i / steps * 2))) for i in range(steps + 1)]
    pos = [key(length * i / steps, (0, abs(math.sin(math.pi * 2 * i / steps * 2)) * 0.8, 0)) for i in range(steps + 1)]
    waving = [curve("Model/ArmL", "localRotation", [key(0, (0, 0, 0)), key(length / 2, (0, 0, -120)), key(length, (0, 0, 0))]),
              curve("Model/ArmR", "localRotation", [key(0, (0, 0, 0)), key(length / 2, (0, 0, 120)), key(length, (0, 0, 0))])]
    return clip(name, length, loop, [curve("Model", "localRotation", rot), curve("Model", "localPosition", pos)] +
                (waving if arms else []), events)


def work(name, length, arm_pitch, lean=10.0):
    return clip(name, length, True, [
        curve("Model", "localRotation", [key(0, (lean, 0, 0)), key(length, (lean, 0, 0))]),
        curve("Model/ArmR", "localRotation", [key(0, (-arm_pitch, 0, 0)), key(length / 2, (-arm_pitch - 35, 0, 0)),
                                               key(length, (-arm_pitch, 0, 0))]),
        curve("Model/ArmL", "localRotation", [key(0, (-arm_pitch * 0.6, 0, 0)), key(length / 2, (-arm_pitch * 0.6 + 20, 0, 0)),
                                               key(length, (-arm_pitch * 0.6, 0, 0))])])


def cond(parameter, mode, threshold=0):
    c = {"parameter": parameter, "mode": mode}
    if mode in ("greater", "less", "equals", "notEqual"):
        c["threshold"] = threshold
    return c


def go(frm, to, *conditions, duration=0.1, exit_time=None):
    t = {"from": frm, "to": to, "duration": duration, "conditions": list(conditions)}
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    return t


def any_to(to, *conditions, duration=0.1):
    return {"to": to, "duration": duration, "conditions": list(conditions)}


def customer_controller():
    params = [("Speed", "float"), ("IsVip", "bool"), ("IsSit", "bool"), ("IsSitHair", "bool"), ("Islie", "bool"),
              ("IsQuarel", "bool"), ("StartSit", "trigger"), ("StartLie", "trigger"), ("idle", "trigger"),
              ("DanceIndex", "int"), ("idleIndex", "int")]
    clips = [
        bob("idle", 2.0, 0.15),
        bob("look around", 1.6, 0.1, lean=-6),
        bob("walk", 0.6, 0.7, lean=6, arm_swing=30),
        bob("walk vip", 0.8, 0.5, lean=-4, arm_swing=15),
        pose("sit down", 0.5, -2.4, -12, loop=False, events=[(0.05, "StartSit"), (0.5, "SitFinish")]),
        pose("sitting", 1.0, -2.4, -12, start=(-2.4, -12)),
        pose("lie down", 0.8, 3.2, -90, loop=False, events=[(0.05, "StartLie"), (0.8, "LieFinish")]),
        pose("lying", 1.0, 3.2, -90, start=(3.2, -90)),
        sway("dance", 1.6, events=[(1.6, "DanceFinish")]),
        sway("quarrel", 0.5, loop=True, roll=6),
    ]
    states = ["idle", "look around", "walk", "walk vip", "sit down", "sitting", "lie down", "lying", "dance", "quarrel"]
    transitions = [
        go("idle", "walk", cond("Speed", "greater", 0.1), cond("IsVip", "false")),
        go("idle", "walk vip", cond("Speed", "greater", 0.1), cond("IsVip", "true")),
        go("look around", "walk", cond("Speed", "greater", 0.1), cond("IsVip", "false")),
        go("look around", "walk vip", cond("Speed", "greater", 0.1), cond("IsVip", "true")),
        go("walk", "idle", cond("Speed", "less", 0.1)),
        go("walk vip", "idle", cond("Speed", "less", 0.1)),
        go("idle", "look around", cond("idle", "trigger")),
        go("look around", "idle", duration=0.2, exit_time=1.0),
        go("idle", "sitting", cond("IsSitHair", "true"), duration=0.25),
        go("sit down", "sitting", duration=0.05, exit_time=1.0),
        go("sitting", "idle", cond("IsSit", "false"), cond("IsSitHair", "false"), duration=0.2),
        go("lie down", "lying", duration=0.05, exit_time=1.0),
        go("lying", "idle", cond("Islie", "false"), duration=0.3),
        go("dance", "idle", cond("DanceIndex", "less", 1), duration=0.2),
        go("quarrel", "idle", cond("IsQuarel", "false"), duration=0.2),
    ]
    any_state = [
        any_to("sit down", cond("StartSit", "trigger")),
        any_to("lie down", cond("StartLie", "trigger")),
        any_to("dance", cond("DanceIndex", "greater", 0)),
        any_to("quarrel", cond("IsQuarel", "true")),
    ]
    return controller(params, clips, states, transitions, any_state)


def staff_controller():
    params = [("Speed", "float"), ("IsTake", "bool"), ("WorkType", "int")]
    work_states = [("show hr", 0), ("wash hair", 1), ("cut hair", 2), ("clear", 3), ("pay", 4), ("mask", 5), ("settle", 6)]
    clips = [bob("idle", 2.0, 0.15), bob("walk", 0.6, 0.7, lean=6, arm_swing=30),
             bob("take idle", 2.0, 0.1, lean=-3), bob("take walk", 0.6, 0.6, lean=-3),
             work("wash hair", 0.8, 60), work("cut hair", 0.5, 80, lean=4), work("clear", 0.7, 40, lean=20),
             work("pay", 0.6, 50, lean=6), work("mask", 0.9, 55), sway("settle", 0.8, loop=True, roll=5),
             work("show hr", 1.0, 30, lean=0)]
    states = ["idle", "walk", "take idle", "take walk"] + [name for name, _ in work_states]
    transitions = [
        go("idle", "walk", cond("Speed", "greater", 0.1), cond("IsTake", "false")),
        go("idle", "take walk", cond("Speed", "greater", 0.1), cond("IsTake", "true")),
        go("walk", "idle", cond("Speed", "less", 0.1)),
        go("walk", "take walk", cond("IsTake", "true")),
        go("take walk", "walk", cond("IsTake", "false")),
        go("take walk", "take idle", cond("Speed", "less", 0.1)),
        go("take idle", "take walk", cond("Speed", "greater", 0.1)),
        go("take idle", "idle", cond("IsTake", "false")),
        go("idle", "take idle", cond("IsTake", "true")),
    ]
    for name, value in work_states:
        if value == 0:
            continue
        transitions.append(go("idle", name, cond("WorkType", "equals", value), cond("Speed", "less", 0.1)))
        transitions.append(go(name, "idle", cond("WorkType", "notEqual", value)))
        transitions.append(go(name, "walk", cond("Speed", "greater", 0.1)))
    return controller(params, clips, states, transitions, [])


def robot_controller():
    params = [("Speed", "float"), ("WorkType", "int")]
    clips = [bob("idle", 2.0, 0.05), bob("walk", 0.4, 0.2), sway("work", 0.6, loop=True, roll=4, arms=False)]
    transitions = [go("idle", "walk", cond("Speed", "greater", 0.1)), go("walk", "idle", cond("Speed", "less", 0.1)),
                   go("idle", "work", cond("WorkType", "greater", 0), cond("Speed", "less", 0.1)),
                   go("work", "idle", cond("WorkType", "less", 1)), go("work", "walk", cond("Speed", "greater", 0.1))]
    return controller(params, clips, ["idle", "walk", "work"], transitions, [])


def controller(params, clips, states, transitions, any_state):
    clip_names = {c["name"] for c in clips}
    return {"parameters": [{"name": n, "type": t, "default": 0} for n, t in params],
            "defaultState": states[0],
            "states": [{"name": s, "clip": s} if s in clip_names else {"name": s} for s in states],
            "anyStateTransitions": any_state,
            "transitions": transitions,
            "clips": clips}


# ---------------------------------------------------------------- output
def outputs():
    files = {}
    for i in range(4):
        files["Templates/Characters/Customer%d.json" % (i + 1)] = customer(i)
    files["Templates/Characters/VipCustomer.json"] = customer(0, vip=True)
    files["Templates/Characters/Staff.json"] = staff("Staff", "#4C7CC2", "#FFFFFF", HAIR[3])
    files["Templates/Characters/Cashier.json"] = staff("Cashier", "#3FB8AF", "#FFE1EA", HAIR[1])
    files["Templates/Characters/Robot.json"] = robot()
    files["Animators/Customer.json"] = customer_controller()
    files["Animators/Staff.json"] = staff_controller()
    files["Animators/Robot.json"] = robot_controller()
    return files


def nodes(item, active=True):
    """Every node under item with whether it and all above it are shown."""
    shown = active and item.get("active", True)
    yield item, shown
    for child in item.get("children") or []:
        yield from nodes(child, shown)


def check(files):
    """Faults a player would see: a character that walks backwards (its eyes not on the +z side
    its clips and path face) or a person with no hair shown."""
    problems = []
    for relative, content in files.items():
        if not relative.startswith("Templates/Characters/"):
            continue
        parts = list(nodes(content))
        eyes = [n for n, _ in parts if n["name"].startswith("Eye")]
        for eye in eyes:
            if eye["transform"]["position"][2] <= 0:
                problems.append("%s: %s is on the back (-z) of a model that faces +z" % (relative, eye["name"]))
        if not eyes:
            problems.append("%s: no eye to tell its front by" % relative)
        heads = [n for n, _ in parts if n["name"] == "Head"]
        hair = [n for n, shown in parts if shown and n["name"].startswith("Hair")]
        if heads and not hair:
            problems.append("%s: a head with no hair shown" % relative)
    return problems


def main():
    check_only = "--check" in sys.argv[1:]
    files = outputs()
    problems = check(files)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    status = 0
    for relative, content in files.items():
        path = ROOT / "assets" / relative
        text = json.dumps(content, indent=1) + "\n"
        if check_only:
            if not path.exists() or path.read_text() != text:
                print("%s differs: run scripts/make_kit.py" % path, file=sys.stderr)
                status = 1
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        print("wrote assets/%s" % relative)
    return status


if __name__ == "__main__":
    sys.exit(main())
