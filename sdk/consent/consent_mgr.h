#pragma once

#include <memory>
#include <string>

#include "framework/core/base/callback_list.h"
#include "sdk/bundle/singleton.h"
#include "sdk/consent/i_consent_service.h"

namespace Kivrano {

// Asks the consent service whether ads may be requested and personalised, shows its form
// when one is needed, and tells the bootstrap (ConsentCallBackEvent) once it is settled.
class ConsentMgr final : public Singleton<ConsentMgr> {
public:
    static constexpr const char* TAG = "ConsentMgr";

    ConsentMgr();
    explicit ConsentMgr(std::unique_ptr<IConsentService> service);

    // Raised at Init for a status already settled, and when gathering finishes.
    Loomkit::CallbackList<> ConsentCallBackEvent;

    void Init();
    bool CanRequestAds() const;
    // Whether ads may be personalised: consent not required, or the player accepted.
    bool CanPersonalizeAds() const;
    void ConsentCallBack() { ConsentCallBackEvent.Invoke(); }

    IConsentService& Service() { return *m_Service; }

private:
    void GatherConsent();
    void FinishGathering(const ConsentFormError* error);
    void ApplyAdSwitches();

    std::unique_ptr<IConsentService> m_Service;
};

}  // namespace Kivrano
