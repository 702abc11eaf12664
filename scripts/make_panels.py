#!/usr/bin/env python3
"""Writes the form templates of the salon's panels and overlays (level reward, HR office,
robot dock, ad offer, confirm dialog, settings, effects overlay) into assets/Templates/UI."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Templates", "UI")
TEXT = "#5A3D5C"


def rect(pos=(0, 0), size=(100, 100), stretch=False, anchor=None):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}
    fields = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if anchor is not None:
        fields["anchorMin"] = fields["anchorMax"] = list(anchor)
    return {"type": "RectTransform", "fields": fields}


def image(sprite, color="#FFFFFF", touch=False, sliced=False):
    fields = {"sprite": "Sprites/" + sprite, "color": color, "raycastTarget": touch}
    if sliced:
        fields["type"] = "Sliced"
    return {"type": "Image", "fields": fields}


def text(size=36, color=TEXT, bold=False, align="MiddleCenter", value=""):
    fields = {"fontSize": size, "alignment": align, "color": color, "raycastTarget": False,
              "text": value}
    if bold:
        fields["fontStyle"] = "Bold"
    return {"type": "Text", "fields": fields}


def node(name, components, children=None, active=True):
    out = {"name": name, "components": components}
    if not active:
        out["active"] = False
    if children:
        out["children"] = children
    return out


def label(name, pos, box, key=None, **style):
    comps = [rect(pos, box), text(**style), {"type": "CustomLabel"}]
    if key:
        comps.append({"type": "LocalizeText", "fields": {"dictionaryKey": key}})
    return node(name, comps)


def button(name, pos, size, color, key=None, listener=None, extra=None, children=None, icon=None):
    """With an icon, the icon sits at the left end and the text is centred in the room beside it."""
    listen = {"type": "AutoAddListenerButton"}
    if listener:
        listen["fields"] = {"listenerType": listener}
    comps = [rect(pos, size), image("ui_button", color, touch=True, sliced=True),
             {"type": "Button"}, extra if extra else listen]
    kids = list(children or [])
    if icon:
        kids.append(node("Ad", [rect((-size[0] / 2 + 40, 0), (50, 50)), image(icon)]))
    if key:
        place = rect((35, 0), (size[0] - 80, size[1])) if icon else rect(stretch=True)
        kids.append(node("Text", [place, text(36, "#FFFFFF", True),
                                  {"type": "LocalizeText", "fields": {"dictionaryKey": key}}]))
    return node(name, comps, kids)


def close_button(pos):
    return node("btnClose", [rect(pos, (80, 80)), image("ui_close", touch=True),
                             {"type": "Button"},
                             {"type": "AutoAddListenerButton", "fields": {"listenerType": "Close"}}])


def take_button(name, pos, size, color, icon=None):
    """A greying button of a card (BtnTakeTextComponent): its clicks go to the card holder."""
    kids = []
    task = {"type": "TextTaskImageComponent", "fields": {"lb_Text": {"ref": "lb_Text"}}}
    if icon:
        kids.append(node("Icon", [rect((-size[0] / 2 + 40, 0), (56, 56)), image(icon)]))
        task["fields"]["Video" if icon == "ui_ad" else "Gold"] = {"ref": "Icon"}
    kids.append(node("lb_Text", [rect((20 if icon else 0, 0), (size[0] - 60, size[1])),
                                 text(30, "#FFFFFF", True), {"type": "CustomLabel"}]))
    comps = [rect(pos, size), image("ui_button", color, touch=True, sliced=True),
             {"type": "Button"},
             {"type": "BtnTakeTextComponent", "fields": {"image": {"ref": "."}, "target": {"ref": ".."}}},
             task]
    return node(name, comps, kids)


def form(name, window, bind, children, anim="Scale", block=True, extra=None):
    comps = [rect(stretch=True), {"type": "CanvasGroup", "fields": {"alpha": 1,
                                                                  "blocksRaycasts": True}},
             {"type": "WindowInfo", "fields": {"mBlockCtrl": block, "windowType": window,
                                               "openAnimType": anim, "closeAnimType": "None",
                                               "animTime": 0.2}}]
    comps += extra or []
    comps.append(bind)
    return {"name": name, "active": False, "components": comps, "children": children}


def panel(size, children, title_key=None, title_name="Title", close=True):
    kids = []
    if title_key is not None or title_name != "Title":
        kids.append(label(title_name, (0, size[1] / 2 - 70), (size[0] - 120, 80), title_key,
                          size=46, bold=True))
    kids += children
    if close:
        kids.append(close_button((size[0] / 2 - 50, size[1] / 2 - 50)))
    return node("Panel", [rect((0, 0), size), image("ui_panel", touch=True, sliced=True)], kids)


def ui_confirm():
    body = panel((600, 420), [
        label("lb_message", (0, 40), (520, 200), size=34),
        button("btnConfirm", (0, -130), (320, 96), "#7BC67B", "Confirm_Ok")],
        title_key="Confirm_Title")
    # The cross answers "no": it is the cancel button.
    body["children"][-1]["name"] = "btnClose"
    body["children"][-1]["components"][-1] = {"type": "AutoAddListenerButton"}
    return form("UIConfirmMessage", "Modal",
                {"type": "UIConfirmMessageBind", "fields": {"lb_message": {"ref": "Panel/lb_message"}}},
                [body])


def switch_row(name, y, key):
    on = node("on", [rect((120, 0), (150, 70)), image("ui_button", "#7BC67B", sliced=True)],
              [label("Text", (0, 0), (150, 70), "Setting_On", size=30, color="#FFFFFF", bold=True)])
    off = node("off", [rect((120, 0), (150, 70)), image("ui_button", "#B9B4C0", sliced=True)],
               [label("Text", (0, 0), (150, 70), "Setting_Off", size=30, color="#FFFFFF", bold=True)])
    return node(name, [rect((0, y), (480, 100)), image("ui_white", "#00000000", touch=True),
                       {"type": "Button"}, {"type": "AutoAddListenerButton"}],
                [label("Label", (-90, 0), (260, 70), key, size=34, align="MiddleLeft"), on, off])


def ui_setting():
    body = panel((560, 480), [switch_row("Btn_Sound", 50, "Setting_Sound"),
                              switch_row("Btn_vibration", -90, "Setting_Vibration")],
                 title_key="Main_Setting")
    fields = {k: {"ref": "Panel/" + v} for k, v in {
        "Sound_on": "Btn_Sound/on", "Sound_off": "Btn_Sound/off",
        "Vibration_on": "Btn_vibration/on", "Vibration_off": "Btn_vibration/off"}.items()}
    return form("UISetting", "Modal", {"type": "UISettingBind", "fields": fields}, [body])


def ui_effect():
    icons = [node(n, [rect((0, 0), (64, 64)), image(s)], active=False)
             for n, s in (("Gold", "ui_coin"), ("Diamond", "ui_star"), ("Exp", "ui_level_up"))]
    comps = [rect(stretch=True), {"type": "CanvasGroup", "fields": {"alpha": 1, "blocksRaycasts": False}},
             {"type": "WindowInfo", "fields": {"mBlockCtrl": False, "windowType": "System",
                                               "openAnimType": "None", "closeAnimType": "None"}},
             {"type": "UIEffectBind", "fields": {n: {"ref": n} for n in ("Gold", "Diamond", "Exp")}}]
    return {"name": "UIEffect", "active": False, "components": comps, "children": icons}


def ui_upgrade():
    unlock = node("upgradeUnlockBind", [rect((0, 0), (460, 76)),
                                        {"type": "UpgradeUnlockBind", "fields": {
                                            "icon": {"ref": "icon"}, "lb_content": {"ref": "lb_content"}}}],
                  [node("icon", [rect((-180, 0), (68, 68)), image("upgradeIcon_1")]),
                   label("lb_content", (50, 0), (360, 70), size=32, align="MiddleLeft")])
    reward = node("upgradeRewardBind", [rect((0, 0), (220, 90)),
                                        {"type": "UpgradeRewardBind", "fields": {
                                            "icon": {"ref": "icon"}, "lb_count": {"ref": "lb_count"}}}],
                  [node("icon", [rect((-60, 0), (80, 80)), image("upgradeReward_Gold")]),
                   label("lb_count", (50, 0), (140, 80), size=38, bold=True, align="MiddleLeft")])
    body = panel((640, 900), [
        # The level reached, on the star the main screen shows the level on.
        node("LevelBadge", [rect((0, 250), (190, 190)), image("ui_star")],
             [label("lb_Level", (0, -2), (120, 90), size=60, bold=True)]),
        label("Unlocks", (0, 130), (520, 60), "Upgrade_Unlocks", size=32, bold=True),
        node("upGradeUnlockParent", [rect((0, 60), (460, 90))], [unlock]),
        label("Rewards", (0, -185), (520, 60), "Upgrade_Reward", size=32, bold=True),
        node("RewardParent", [rect((0, -250), (220, 90))], [reward]),
        button("btn_free", (-150, -360), (260, 100), "#7BC67B", "Upgrade_Take"),
        button("btn_ad", (150, -360), (260, 100), "#F0A33C", "Upgrade_Double", icon="ui_ad")],
        title_key="Upgrade_Title")
    fields = {"lb_Level": "Panel/LevelBadge/lb_Level", "upGradeUnlockParent": "Panel/upGradeUnlockParent",
              "RewardParent": "Panel/RewardParent",
              "upgradeUnlockBind": "Panel/upGradeUnlockParent/upgradeUnlockBind",
              "upgradeRewardBind": "Panel/RewardParent/upgradeRewardBind",
              "btn_free": "Panel/btn_free", "btn_ad": "Panel/btn_ad", "lb_NoReward": "Panel/lb_NoReward"}
    body["children"].insert(5, label("lb_NoReward", (0, -250), (520, 80), "Upgrade_NoReward", size=32))
    return form("UIUpgrade", "Modal", {"type": "UIUpgradeBind",
                                       "fields": {k: {"ref": v} for k, v in fields.items()}}, [body])


def hire_card(kind, y, icon, key):
    star = node("child", [rect((0, 0), (40, 40)), image("ui_star", "#5E566480")],
                [node("Empty", [rect((0, 0), (40, 40))]),
                 node("Full", [rect((0, 0), (40, 40)), image("ui_star", "#FFC83D")])])
    return node("Card_" + kind, [rect((0, y), (620, 200)), image("ui_button", "#F7F1FA", sliced=True),
                                 {"type": "HireOffCardBind", "fields": {
                                     "Type": kind, "btn_Ad": {"ref": "btn_Ad"}, "btn_Level": {"ref": "btn_Level"},
                                     "LevelLayout": {"ref": "LevelLayout"}, "child": {"ref": "LevelLayout/child"}}}],
                [node("Icon", [rect((-240, 10), (110, 110)), image(icon)]),
                 label("Name", (-20, 55), (300, 60), key, size=34, bold=True, align="MiddleLeft"),
                 node("LevelLayout", [rect((-20, 0), (300, 40))], [star]),
                 take_button("btn_Level", (-40, -55), (230, 74), "#7BC67B", "ui_coin"),
                 take_button("btn_Ad", (190, -55), (190, 74), "#F0A33C", "ui_ad")])


def ui_hire():
    body = panel((680, 860), [hire_card("Hire", 190, "icon_hire", "Hire_Hire"),
                              hire_card("Upgrade", -20, "icon_speed", "Hire_Upgrade"),
                              hire_card("InCome", -230, "icon_income", "Hire_InCome")],
                 title_key="Hire_Title")
    return form("UIHire", "Modal", {"type": "UIHireBind"}, [body])


def ui_robot():
    body = panel((600, 640), [
        node("Icon", [rect((0, 130), (160, 160)), image("icon_robot")]),
        label("lb_AllTime", (0, 20), (400, 60), size=34, bold=True),
        node("Bar", [rect((0, -45), (440, 44)), image("ui_white", "#E4DDEA")],
             [node("progress", [rect(stretch=True), {"type": "Image", "fields": {
                 "sprite": "Sprites/ui_white", "color": "#7BC67B", "raycastTarget": False,
                 "type": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}}]),
              label("lb_progress", (0, 0), (200, 44), size=30, bold=True)]),
        button("btn_Free", (0, -190), (320, 100), "#7BC67B", "Robot_Free"),
        button("btn_Ad", (0, -190), (320, 100), "#F0A33C", "Robot_Ad", icon="ui_ad")],
        title_key="Robot_Title")
    fields = {"lb_AllTime": "Panel/lb_AllTime", "lb_progress": "Panel/Bar/lb_progress",
              "progress": "Panel/Bar/progress", "btn_Free": "Panel/btn_Free", "btn_Ad": "Panel/btn_Ad"}
    return form("UIRobot", "Modal", {"type": "UIRobotBind",
                                     "fields": {k: {"ref": v} for k, v in fields.items()}}, [body])


def ui_ad_reward():
    time_task = {"type": "TextTaskImageComponent", "fields": {"lb_Text": {"ref": "lb_Text"}}}
    body = panel((600, 640), [
        label("lb_Title", (0, 250), (480, 80), size=46, bold=True),
        node("Icon", [rect((0, 100), (170, 170)), image("MoneyIcon")]),
        node("text_time", [rect((0, -10), (300, 56)), time_task],
             [label("lb_Text", (0, 0), (300, 56), size=34, bold=True, color="#F0A33C")]),
        label("lb_Content", (0, -90), (500, 90), size=34),
        button("btn_ad", (0, -220), (340, 100), "#F0A33C", "AdReward_Watch", icon="ui_ad")])
    fields = {"lb_Title": "Panel/lb_Title", "lb_Content": "Panel/lb_Content", "Icon": "Panel/Icon",
              "text_time": "Panel/text_time"}
    bind = {"type": "UIAdRewardBind", "fields": {k: {"ref": v} for k, v in fields.items()}}
    bind["fields"].update({"MoneyIcon": "MoneyIcon", "SpeedIcon": "SpeedIcon",
                           "WorkSpeedIcon": "WorkSpeedIcon"})
    return form("UIAdReward", "Modal", bind, [body])


def main():
    for make in (ui_confirm, ui_setting, ui_effect, ui_upgrade, ui_hire, ui_robot, ui_ad_reward):
        template = make()
        with open(os.path.join(OUT, template["name"] + ".json"), "w") as f:
            json.dump(template, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
