#pragma once

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Kivrano {

// The bootstrap's frame-rate overlay: the frame-rate text at x 40, y 0 and "Dev Test" at
// x 40, y 60 (screen pixels from the top left, 200 x 100 each), bold green at size 40, above
// every other canvas.
class FpsOverlay {
public:
    static constexpr const char* DevText = "Dev Test";
    static constexpr int SortingOrder = 32000;

    // Builds the overlay under parent, hidden.
    void Build(engine::GameObject& parent);
    void Show(bool shown, const std::string& fpsText);
    bool Shown() const;
    const engine::Text* FpsLabel() const { return m_Fps; }
    const engine::Text* DevLabel() const { return m_Dev; }

private:
    engine::Text* Label(const char* name, float y);

    engine::GameObject* m_Root = nullptr;
    engine::Text* m_Fps = nullptr;
    engine::Text* m_Dev = nullptr;
};

}  // namespace Kivrano
