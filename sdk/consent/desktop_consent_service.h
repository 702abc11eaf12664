#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "sdk/consent/i_consent_service.h"

namespace Kivrano {

// The desktop consent service. Whether consent is needed comes from the SDK settings
// (consentRequired); the question is the game's consent dialog (UIConsent), opened once the
// game's forms and texts are loaded, or answered by --consent accept|decline. The answer is
// kept in the player preferences; an unanswered question is asked again next launch.
class DesktopConsentService final : public IConsentService {
public:
    static constexpr const char* StatusKey = "KivSDK_CONSENT_STATUS";
    static constexpr const char* ChoiceKey = "KivSDK_CONSENT_CHOICE";

    DesktopConsentService();
    ~DesktopConsentService() override;

    ConsentStatus GetConsentStatus() const override { return m_Status; }
    ConsentChoice GetChoice() const override { return m_Choice; }
    void RequestConsentInfoUpdate(const ConsentRequestParameters& request,
                                  Answer onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Answer onDismissed) override;

    // The player's answer: saved, and the pending form answered.
    void Record(ConsentChoice choice);
    // Forgets the saved answer (the settings panel's "ask again", tests).
    void Reset();

private:
    engine::Routine AnswerLater(Answer answer);
    engine::Routine ShowWhenReady();
    static bool FormCanOpen();
    void Run(engine::Routine routine);

    ConsentStatus m_Status = ConsentStatus::Unknown;
    ConsentChoice m_Choice = ConsentChoice::None;
    Answer m_PendingDismiss;
    engine::RoutineHandle m_Running;
};

}  // namespace Kivrano
