/*
 * Decides which text component a label acts on and forwards text and colour to it. The accessors
 * all go through Target(), which runs Init() itself, so a label works even before its Awake.
 */
#include "ui/widgets/custom_label.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/runtime/components/log.h"

void CustomLabel::ReadFields(engine::FieldReader& reader, CustomLabel& label) {
    reader.Field("lb_text", label.lb_text);
    reader.Field("lb_tmpText", label.lb_tmpText);
}

void CustomLabel::Init() {
    // The lookup is done once, even when it found nothing.
    if (isInit) return;
    isInit = true;
    // One text given by the fields is enough to skip the search on this object.
    if (lb_text != nullptr || lb_tmpText != nullptr) return;
    if (engine::Text* own = GetComponent<engine::Text>()) {
        if (own->SupportRichText())
            lb_tmpText = own;
        else
            lb_text = own;
    }
}

engine::Text* CustomLabel::Target() {
    Init();
    if (lb_text != nullptr) return lb_text;
    if (lb_tmpText != nullptr) return lb_tmpText;
    LoomkitRuntime::Log::Warning("not find any text Component");
    return nullptr;
}

std::string CustomLabel::text() {
    engine::Text* target = Target();
    // Without a target a read gives an empty string, or white for the colour, and a write is
    // dropped.
    return target != nullptr ? target->GetText() : std::string();
}

void CustomLabel::text(const std::string& value) {
    if (engine::Text* target = Target()) target->SetText(value);
}

engine::Color CustomLabel::color() {
    engine::Text* target = Target();
    return target != nullptr ? target->GetColor() : engine::Color::white();
}

void CustomLabel::color(engine::Color value) {
    if (engine::Text* target = Target()) target->SetColor(value);
}
