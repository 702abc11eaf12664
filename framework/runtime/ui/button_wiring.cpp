/*
 * Attaches click and close behaviour to lists of buttons and holds the application-wide hooks that
 * those clicks use. The public wiring methods build a listener for each button and share Wire for
 * the loop and the missing-button check. Hooks and sound names are read when a click happens, so
 * they can be set after the buttons are wired.
 */
#include "framework/runtime/ui/button_wiring.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/sound/sound_component.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"

namespace LoomkitRuntime {

// Returns a reference to a static that starts empty, so callers assign through it and must test it
// before calling. The other three accessors work the same way.
std::function<void()>& ButtonWiring::ButtonPressCounter() {
    static std::function<void()> counter;
    return counter;
}

std::function<void()>& ButtonWiring::SelectionHaptic() {
    static std::function<void()> haptic;
    return haptic;
}

std::string& ButtonWiring::BtnClockSoundName() {
    static std::string name;
    return name;
}

std::string& ButtonWiring::BtnCloseSoundName() {
    static std::string name;
    return name;
}

// Calls makeListener once per present button and adds the result. Listeners accumulate, so wiring
// the same button twice makes one click run both.
template <class TListener>
void ButtonWiring::Wire(const std::vector<engine::Button*>& buttons, TListener&& makeListener) {
    for (engine::Button* button : buttons) {
        if (button == nullptr) {
            Log::Error("当前有按钮丢失 检测面板");
            continue;
        }
        button->OnClick().AddListener(makeListener(button));
    }
}

void ButtonWiring::WireClicks(const std::vector<engine::Button*>& buttons,
                              const ClickHandler& handler) {
    // The outer lambda may borrow the handler because it lives only during Wire. The listener it
    // returns outlives this call and therefore copies it.
    Wire(buttons, [&handler](engine::Button* button) {
        return [handler, button]() {
            if (ButtonPressCounter()) ButtonPressCounter()();
            PlaySound(BtnClockSoundName());
            // The object name is read at click time, so a button renamed after wiring reports its
            // new name.
            handler(button->GetGameObject()->Name(), button);
        };
    });
}

void ButtonWiring::WirePlainClicks(const std::vector<engine::Button*>& buttons,
                                   const ClickHandler& handler) {
    Wire(buttons, [&handler](engine::Button* button) {
        return [handler, button]() { handler(button->GetGameObject()->Name(), button); };
    });
}

void ButtonWiring::WireCloses(const std::vector<engine::Button*>& buttons,
                              const std::function<void()>& close) {
    Wire(buttons, [&close](engine::Button*) {
        return [close]() {
            PlaySound(BtnCloseSoundName());
            close();
        };
    });
}

// Removes all listeners of each button, not just those wired here, so other code that listens to
// the same button has to add its own again.
void ButtonWiring::RemoveClicks(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* button : buttons) {
        if (button == nullptr) {
            Log::Error("当前有按钮丢失 检测面板");
            continue;
        }
        button->OnClick().RemoveAllListeners();
    }
}

void ButtonWiring::WireHolder(UIBindMonBehaviour* holder, const ClickHandler& handler) {
    if (holder == nullptr) { throw Loomkit::LoomkitException("Bind holder is missing."); }
    // InitButton has to come first, since it gathers the buttons that the next line reads.
    holder->InitButton();
    WireClicks(holder->addBtnListenerList, handler);
}

void ButtonWiring::UnhandledClick(const std::string& name) {
    Log::Warning("有按钮被响应但是方法没有被重写:" + name);
}

// An empty name means no sound, and without a sound component the call does nothing, so clicks
// work in scenes that have no audio.
void ButtonWiring::PlaySound(const std::string& soundName) {
    if (soundName.empty()) return;
    if (auto* sound = GameEntry::GetComponent<SoundComponent>()) sound->PlaySound(soundName, "EFF");
}

}  // namespace LoomkitRuntime
