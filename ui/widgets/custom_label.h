#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

// One text of a form, plain or rich: reads and writes go to the plain text when there is
// one, else to the rich one. A label with neither warns and keeps quiet.
class CustomLabel final : public engine::Behaviour {
public:
    engine::Text* lb_text = nullptr;
    engine::Text* lb_tmpText = nullptr;
    bool isInit = false;

    static void ReadFields(engine::FieldReader& reader, CustomLabel& label);

    void Awake() override { Init(); }

    std::string text();
    void text(const std::string& value);
    engine::Color color();
    void color(engine::Color value);

private:
    void Init();
    // The text component acted on; nullptr (with the warning) when there is none.
    engine::Text* Target();
};
