/*
 * Builds the loading screen in code and keeps two parts of it for later changes: the bar and the
 * message line. Progress drives the bar, and Update copies the application's failure reason into
 * the message once a run has failed.
 */
#include "ui/loading_background.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/ui_panel_builder.h"

void LoadingBackground::Awake() {
    engine::Transform* canvas = UiPanelBuilder::Canvas(*GetGameObject(), 100);
    UiPanelBuilder::Stretch("Background", canvas, engine::Color(0.96f, 0.87f, 0.90f, 1.f));
    engine::Text* name = UiPanelBuilder::Label("Title", canvas, {0, 120}, {700, 140}, title, 96);
    name->SetColor(engine::Color(0.36f, 0.22f, 0.33f, 1.f));
    engine::Image* track = UiPanelBuilder::Picture("ProgressBack", canvas, {0, -180}, {520, 36},
                                                   engine::Color(1.f, 1.f, 1.f, 0.85f));
    // The bar is a child of its track and slightly smaller, 500 by 24 against 520 by 36, so a rim
    // of the track stays visible.
    m_Bar = UiPanelBuilder::Picture("ProgressBar", track->GetTransform(), {0, 0}, {500, 24},
                                    engine::Color(0.95f, 0.45f, 0.62f, 1.f));
    m_Bar->SetType(engine::Image::Type::Filled);
    m_Bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    m_Bar->FillOriginValue(engine::Image::Left);
    m_Message = UiPanelBuilder::Label("Message", canvas, {0, -420}, {700, 300}, "", 28);
    m_Message->SetColor(engine::Color(0.62f, 0.12f, 0.18f, 1.f));
    // Progress may have been set before the bar existed; this applies the stored value.
    Progress(m_Progress);
}

void LoadingBackground::Update() {
    if (m_Message == nullptr || !engine::Application::Failed()) return;
    const std::string& reason = engine::Application::FailureReason();
    // The text is set only when it differs, so a lasting failure does not set it again every
    // frame.
    if (m_Message->GetText() != reason) m_Message->SetText(reason);
}

// Values outside the range are clamped, so 1.4 is stored and drawn as 1.
void LoadingBackground::Progress(float progress) {
    m_Progress = std::clamp(progress, 0.f, 1.f);
    if (m_Bar != nullptr) m_Bar->FillAmount(m_Progress);
}

void LoadingBackground::ReadFields(engine::FieldReader& reader, LoadingBackground& background) {
    reader.Field("title", background.title);
}
