/*
 * Shows how much running time the robot has left and refills it. OnOpen finds the ads and world
 * data and fills the panel once; nothing updates the figures while it stays open. Both buttons
 * lead to Refill, which sets the time to the maximum and closes the panel, so the figures need no
 * refresh afterwards.
 */
#include "ui/ui_robot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/widgets/custom_label.h"
#include "world/data_world.h"
#include "world/world_info.h"

float& UIRobot::RobotMaxTime() {
    // One value shared by all callers, who can write it through the reference; it is 300 until
    // someone does.
    static float maxTime = 300.f;
    return maxTime;
}

void UIRobot::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    m_DataWorld = LoomkitRuntime::DataComponent::Find<DataWorld>();
    ShowInfo();
}

void UIRobot::OnClick(const std::string& name, engine::Button* button) {
    if (name == "btn_Ad") {
        // The callback holds this, so the form object has to outlive the ad. Refill looks the
        // world up again, so the time goes to the world current when the ad ends.
        if (DataAdvertising* ads = m_Ads.Get())
            ads->ShowRewardAD([this] { ShowADFinish(); }, false);
    } else if (name == "btn_Free") {
        // The flag turns true once the free refill is spent, so a second click does nothing.
        if (WorldInfo* world = World(); world != nullptr && !world->isFirstUseRobot().Value()) {
            world->isFirstUseRobot().Value(true);
            Refill();
        }
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

float UIRobot::LeftShare(float leftTime, float maxTime) {
    // A maximum of zero or less gives 0 instead of a division. With 75 of 300 seconds left the
    // share is 0.25, shown as 25%.
    return maxTime > 0.f ? std::max(0.f, leftTime / maxTime) : 0.f;
}

std::string UIRobot::AllTimeText(float maxTime) {
    // Integer division drops the seconds: both 300 and 330 give "5min".
    return std::to_string(static_cast<int>(maxTime) / 60) + "min";
}

WorldInfo* UIRobot::World() const {
    const DataWorld* world = m_DataWorld.Get();
    return world != nullptr ? world->WorldInfo() : nullptr;
}

void UIRobot::ShowInfo() {
    WorldInfo* world = World();
    if (world == nullptr) return;
    const float maxTime = RobotMaxTime();
    const float share = LeftShare(world->RobotLeftTime().Value(), maxTime);
    UIRobotBind& bind = *Bind();
    if (bind.lb_AllTime != nullptr) bind.lb_AllTime->text(AllTimeText(maxTime));
    if (bind.lb_progress != nullptr)
        bind.lb_progress->text(std::to_string(static_cast<int>(std::floor(share * 100.f))) + "%");
    if (bind.progress != nullptr) bind.progress->FillAmount(share);
    const bool used = world->isFirstUseRobot().Value();
    if (bind.btn_Free != nullptr) bind.btn_Free->SetActive(!used);
    if (bind.btn_Ad != nullptr) bind.btn_Ad->SetActive(used);
}

void UIRobot::Refill() {
    if (WorldInfo* world = World()) world->RobotLeftTime().Value(RobotMaxTime());
    // The ad can end after the panel has closed, so it is closed only while visible and not
    // already closing.
    if (Visible() && !IsClosing()) CloseForm();
}

// A watched ad refills the robot even if the panel was closed meanwhile.
void UIRobot::ShowADFinish() { Refill(); }
