#include "scene/guide_target_answers.h"

#include <string>

#include "economy/time_keep_data.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/log.h"
#include "world/game_event_info.h"

namespace {

std::string NameOf(const GameEventInfo* gameEvent) {
    return gameEvent != nullptr ? gameEvent->GameEventName() : std::string();
}

}  // namespace

bool GuideTargetAnswers::IsDelayRunning(const GameEventInfo* gameEvent) {
    TimeKeepData* delay = gameEvent != nullptr ? gameEvent->delayStartTimeKeepData() : nullptr;
    return delay != nullptr && delay->Progress() < 1.f;
}

bool GuideTargetAnswers::TipVisible(const GameEventInfo* gameEvent, bool markerVisible) {
    TimeKeepData* tip = gameEvent != nullptr ? gameEvent->TipTimeKeepData() : nullptr;
    return tip != nullptr ? tip->Progress() < 1.f : markerVisible;
}

bool GuideTargetAnswers::NotDealt(const GameEventInfo* gameEvent, const char* operation) {
    LoomkitRuntime::Log::Warning("gameEventName:" + NameOf(gameEvent) + " " + operation +
                                 " is not deal");
    return false;
}

void GuideTargetAnswers::CameraNotDealt(const GameEventInfo* gameEvent) {
    LoomkitRuntime::Log::Warning("GetCameraMoveNode gameEventName:" + NameOf(gameEvent) +
                                 " is not deal");
}

engine::Vector3 GuideTargetAnswers::Above(const engine::Transform* point, float height) {
    const engine::Vector3 base = point != nullptr ? point->Position() : engine::Vector3::zero();
    return base + engine::Vector3(0.f, height, 0.f);
}
