#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace LoomkitRuntime {

class UIBindMonBehaviour;

// Wires holder buttons. A click of a wired button first counts towards the interstitial-ad
// button presses, then plays the click sound in group "EFF", then calls the handler; a close
// button plays the close sound and closes, without counting.
class ButtonWiring {
public:
    using ClickHandler = std::function<void(const std::string& name, engine::Button* button)>;

    // Filled by the ads module: counts one button press.
    static std::function<void()>& ButtonPressCounter();
    // Filled by the system settings: plays the selection haptic when vibration is on.
    static std::function<void()>& SelectionHaptic();
    // The application's click and close sounds (none when empty).
    static std::string& BtnClockSoundName();
    static std::string& BtnCloseSoundName();

    // Each button gets a click listener calling handler with the button object's name; a
    // missing button logs an error and is skipped.
    static void WireClicks(const std::vector<engine::Button*>& buttons,
                           const ClickHandler& handler);
    // Clicks go straight to the handler: no counter, no sound.
    static void WirePlainClicks(const std::vector<engine::Button*>& buttons,
                                const ClickHandler& handler);
    static void WireCloses(const std::vector<engine::Button*>& buttons,
                           const std::function<void()>& close);
    static void RemoveClicks(const std::vector<engine::Button*>& buttons);
    // Collects the holder's buttons and wires its click buttons; a missing holder fails
    // (the scene must provide it).
    static void WireHolder(UIBindMonBehaviour* holder, const ClickHandler& handler);
    // The handler every holder class starts with.
    static void UnhandledClick(const std::string& name);
    static void PlaySound(const std::string& soundName);

private:
    template <class TListener>
    static void Wire(const std::vector<engine::Button*>& buttons, TListener&& makeListener);
};

}  // namespace LoomkitRuntime
