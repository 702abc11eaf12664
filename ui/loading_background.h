#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class Image;
class Text;
}  // namespace engine

// The full-screen loading panel: the game's name over a progress bar. It builds its own
// canvas under its object when it wakes.
class LoadingBackground final : public engine::Behaviour {
public:
    std::string title = "Salon";

    void Awake() override;
    // Once the run has failed, the reason shows under the bar.
    void Update() override;
    // 0..1; the bar fills from the left.
    void Progress(float progress);
    float Progress() const { return m_Progress; }

    static void ReadFields(engine::FieldReader& reader, LoadingBackground& background);

private:
    engine::Image* m_Bar = nullptr;
    engine::Text* m_Message = nullptr;
    float m_Progress = 0.f;
};
