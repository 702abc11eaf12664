#include "app/autoplay/bot_hands.h"

#include "engine/ui/event_system.h"

BotHands::BotHands(engine::ScriptInputBackend& backend) : m_Pointer(backend) {}

bool BotHands::FinishTap() {
    if (!m_Tapping) return false;
    m_Pointer.Release();
    m_Tapping = false;
    return true;
}

void BotHands::Tap(engine::Vector2 screen) {
    m_Pointer.Release();
    m_Pointer.Press(screen);
    m_Tapping = true;
}

void BotHands::Steer(engine::Vector2 stick) {
    if (stick.Magnitude() < 1e-4f) {
        LetGo();
        return;
    }
    // A thumb put down on a panel or a loading screen moves nothing: wait until the place is free.
    if (!m_Pointer.Held() && OverUI(m_Pointer.StickAnchor())) return;
    m_Pointer.Steer(stick);
}

bool BotHands::OverUI(engine::Vector2 screen) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return events != nullptr && !events->RaycastAll(screen).empty();
}

void BotHands::LetGo() { m_Pointer.Release(); }

void BotHands::PlaceStick(int screenWidth, int screenHeight) {
    // Low in the middle, where no button lies, as a thumb would.
    m_Pointer.StickAnchor({screenWidth * 0.5f, screenHeight * 0.2f}, screenWidth * 0.15f);
}
