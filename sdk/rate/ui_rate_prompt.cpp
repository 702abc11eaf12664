/*
 * Runs the rating dialog from opening to closing. OnOpen clears the last answer and shows the
 * stars; a star click stores the rating, swaps the stars for the thanks and leaves the closing to
 * a routine, while "btnLater" stores 0 and closes at once. m_Answered admits one answer per
 * opening.
 */
#include "sdk/rate/ui_rate_prompt.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/player_prefs.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/rate/kiv_rate_mgr.h"

void UIRatePrompt::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    m_Answered = false;
    ShowThanks(false);
}

void UIRatePrompt::OnClick(const std::string& name, engine::Button* button) {
    // The form stays open while the thanks show, so a second click here would overwrite the rating
    // and start another closing routine.
    if (m_Answered) return;
    // The size test comes first, so name[4] exists. "star3" gives '3' - '0' = 3; "star0", "star6"
    // and "star10" end up in the base class.
    if (name.size() == 5 && name.rfind("star", 0) == 0 && name[4] >= '1' && name[4] <= '5') {
        const int stars = name[4] - '0';
        m_Answered = true;
        engine::PlayerPrefs::SetInt(Kivrano::KivRateMgr::RateStarsKey, stars);
        Kivrano::KivLog::Log("KivRateMgr", "Rated " + std::to_string(stars) + " stars");
        ShowThanks(true);
        StartRoutine(CloseAfterThanks());
    } else if (name == "btnLater") {
        m_Answered = true;
        engine::PlayerPrefs::SetInt(Kivrano::KivRateMgr::RateStarsKey, 0);
        CloseForm();
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

void UIRatePrompt::ShowThanks(bool shown) {
    engine::Transform* panel = GetGameObject()->GetTransform()->Find("Panel");
    // A template without the panel or one of its children only loses that visual change; the
    // answer is still saved and the form still closes.
    if (panel == nullptr) return;
    if (engine::Transform* thanks = panel->Find("Thanks"))
        thanks->GetGameObject()->SetActive(shown);
    if (engine::Transform* stars = panel->Find("Stars")) stars->GetGameObject()->SetActive(!shown);
}

engine::Routine UIRatePrompt::CloseAfterThanks() {
    co_yield engine::WaitForSecondsRealtime{ThanksSeconds};
    CloseForm();
}
