/*
 * Declares the settings form and its parts. Clicks travel out through m_System, and the displayed
 * state comes back through data nodes found by name, so the two paths meet only in the saved
 * values.
 */
#pragma once

#include <any>
#include <string>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/core/base/module_ref.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

namespace engine {
class GameObject;
}
namespace LoomkitRuntime {
class BindableBoolSave;
}

class DataSystem;
namespace Loomkit {
class IDataNodeManager;
}

class UISettingBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    // Each switch is a pair of objects of which ShowSwitch activates one and hides the other; a
    // null one is skipped.
    engine::GameObject* Sound_on = nullptr;
    engine::GameObject* Sound_off = nullptr;
    engine::GameObject* Vibration_on = nullptr;
    engine::GameObject* Vibration_off = nullptr;
};

// The sound and vibration switches. The saved switches are watched while the panel is open,
// so a change from anywhere shows at once.
class UISetting final : public LoomkitRuntime::UIFormLogicBindBehaviour<UISettingBind> {
public:
    // These names must match the data nodes that hold the saved values, or the switch is not
    // watched.
    static constexpr const char* SoundNode = "isSound";
    static constexpr const char* VibrationNode = "isVibration";

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClick(const std::string& name, engine::Button* button) override;

private:
    static void ShowSwitch(engine::GameObject* on, engine::GameObject* off, bool value);
    void Watch(const char* nodeName, engine::GameObject* on, engine::GameObject* off);

    // Set in OnInit; while it is null, clicks on the switches do nothing.
    DataSystem* m_System = nullptr;
    Loomkit::ModuleRef<Loomkit::IDataNodeManager> m_Nodes;
};
