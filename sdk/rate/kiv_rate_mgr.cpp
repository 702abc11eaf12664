/*
 * Opens the UIRatePrompt form for both calls; when the UI component is missing or the form does
 * not open, the only sign is an error log.
 */
#include "sdk/rate/kiv_rate_mgr.h"

#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/rate/ui_rate_prompt.h"

namespace Kivrano {

void KivRateMgr::ShowRate() {
    auto* ui = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    if (ui == nullptr || ui->OpenUIForm<::UIRatePrompt>() == nullptr)
        KivLog::LogE("KivRateMgr", "The rating dialog cannot be opened.");
}

void KivRateMgr::ShowJumpRate() { ShowRate(); }

}  // namespace Kivrano
