#include "scene/mask_entity_child.h"

void MaskEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    WorkModuleChild::AnswerGuide(gameEvent, answer);
    using Names = ConstClassValue;
    if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_UnlockMask) &&
        gameEvent == UnlockGameEventInfo) {
        if (ID() > 1) GuideTargetAnswers::CameraTo(answer, UnlockPoint());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_MaskTip)) {
        AnswerFirstService(answer, CompleteWork);
        answer.Start = WorkType().Value() == WorkTypeValue::WaitWork;
        GuideTargetAnswers::CameraTo(answer, WorkSpot());
    }
    // The mask stations move the camera for resumed events too, and show the tip exactly
    // while the marker shows.
    answer.CameraOnResume = true;
    answer.TipFollowsTimer = false;
}
