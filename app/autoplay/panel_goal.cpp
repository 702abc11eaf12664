#include "app/autoplay/panel_goal.h"

#include <array>
#include <vector>

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "framework/runtime/ui/ui_form.h"
#include "sdk/ads/ui_house_ad.h"

namespace {

struct PanelAnswer {
    const char* form;
    std::vector<std::string> buttons;  // in the order a player tries them
};

// Panels with a choice; any other panel with a close button is closed.
const std::array<PanelAnswer, 8>& Answers() {
    static const std::array<PanelAnswer, 8> answers = {{
        {"UIConsent", {"btnAccept"}},
        {"UIUpgrade", {"btn_ad", "btn_free"}},
        {"UIAdReward", {"btn_ad", "btnClose"}},
        {"UIConfirmMessage", {"btnConfirm", "btnClose"}},
        {"UINewWorld", {"btn_Free", "btnClose"}},
        {"UIRobot", {"btn_Free", "btn_Ad", "btnClose"}},
        {"UIRate", {"btnLater", "btnNo"}},
        // The HR office: a level for gold, else for an ad, then away.
        {"UIHire", {"btn_Level", "btn_Ad", "btnClose"}},
    }};
    return answers;
}

// The buttons that play a rewarded ad: with none loaded they only bring up a toast.
bool PlaysAnAd(const std::string& button) { return button == "btn_ad" || button == "btn_Ad"; }

const std::vector<std::string>& ButtonsFor(const std::string& formName) {
    static const std::vector<std::string> close = {"btnClose"};
    for (const PanelAnswer& answer : Answers())
        if (formName.find(answer.form) != std::string::npos) return answer.buttons;
    return close;
}

}  // namespace

bool PanelGoal::Choose(const BotSight& sight, BotAction& action) {
    for (LoomkitRuntime::UIForm* form : sight.OpenForms()) {
        // An ad on the screen is watched to its end: closing it earlier forfeits the reward.
        if (const auto* ad = dynamic_cast<const Kivrano::UIHouseAd*>(form->Logic());
            ad != nullptr && !ad->CountdownOver()) {
            action = {};
            action.what = "watches the ad";
            return true;
        }
        const std::vector<std::string>& buttons = ButtonsFor(form->UIFormAssetName());
        if (form->SerialId() != m_FormSerial) {
            m_FormSerial = form->SerialId();
            m_Tries = 0;
        }
        // Each try starts from the next answer, so a refused one is not tapped for ever.
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const std::string& name = buttons[(m_Tries + i) % buttons.size()];
            engine::Vector2 screen;
            if (PlaysAnAd(name) && !sight.RewardedAdReady()) continue;
            if (!sight.ButtonPoint(*form, name, screen)) continue;
            ++m_Tries;
            action = BotAction::Tap(screen, form->UIFormAssetName() + " " + name);
            return true;
        }
    }
    return false;
}
