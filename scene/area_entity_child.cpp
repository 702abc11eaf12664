/*
 * Gates a purchasable area by the world level. On show, an area whose level is already met just
 * hides its lock; otherwise it shows the lock and watches the level and one game event. The level
 * handler switches the lock, and the event handler sets the flag that the unlock guide answer
 * reads.
 */
#include "scene/area_entity_child.h"

#include "engine/ui/text.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "world/level_info.h"
#include "world/recover_show_game_event.h"

void AreaEntityChild::OnShow(const std::any& userData) {
    isCloseUI = false;
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
    BaseModuleChild::OnShow(userData);
    if (Data == nullptr) return;
    if (ShowCanUnlock()) {
        // On this path neither handler is attached, so later events do not set isCloseUI for this
        // showing.
        ShowLevelLock(false);
        return;
    }
    ShowLevelLock(true);
    if (Data->levelInfo() != nullptr)
        Register(Data->levelInfo()->Level(), [this](const int&) { OnValueChange_WorldLevel(); });
    Subscribe(RecoverShowGameEvent::EventId(),
              Loomkit::GameEventHandler::Bind(
                  this, [this](void*, Loomkit::GameEventArgs&) { OnRecoverShowGameEvent(); }));
}

void AreaEntityChild::Clear() {
    isCloseUI = false;
    BaseModuleChild::Clear();
}

int AreaEntityChild::WorldLevel() const {
    return Data != nullptr && Data->levelInfo() != nullptr ? Data->levelInfo()->Level().Value() : 0;
}

// Without a record both levels read 0 and 0 >= 0 would pass, hence the Data test. With unlock
// level 3, world level 2 fails and 3 passes.
bool AreaEntityChild::ShowCanUnlock() { return Data != nullptr && WorldLevel() >= UnlockLevel(); }

void AreaEntityChild::ShowLevelLock(bool show) {
    const AreaBind* bind = Bind();
    if (bind == nullptr) return;
    SetObjectActive(bind->LevelLock, show);
    if (!show || bind->LevelLockText == nullptr) return;
    auto* label = bind->LevelLockText->GetComponentInChildren<engine::Text>(true);
    LoomkitRuntime::LocalizationComponent* texts = m_Texts.Get();
    if (label != nullptr && texts != nullptr)
        label->SetText(texts->GetString(LevelShowKey, UnlockLevel()));
}

void AreaEntityChild::OnValueChange_WorldLevel() {
    // The unlock point shows itself from then on: it asks ShowCanUnlock every frame.
    ShowLevelLock(!ShowCanUnlock());
}

void AreaEntityChild::OnRecoverShowGameEvent() {
    // An event that comes below the unlock level or after the purchase leaves the flag alone.
    if (ShowCanUnlock() && Data != nullptr && !Data->Unlocked()) isCloseUI = true;
}

void AreaEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    // UnlockGameEventInfo is null while no event is attached, so a null argument must not match
    // it.
    if (gameEvent != nullptr && gameEvent == UnlockGameEventInfo) {
        GuideTargetAnswers::UnlockArea(answer, gameEvent, ShowCanUnlock(), isCloseUI,
                                       NothingPaidIn(), Unlocked(), UnlockPoint());
        return;
    }
    BaseModuleChild::AnswerGuide(gameEvent, answer);
}
