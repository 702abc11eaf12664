/*
 * Drives the consent flow and turns its outcome into ad switches. Init applies what the service
 * already knows, then asks for an update; the answer either ends the flow or leads to the form,
 * and both routes meet in FinishGathering. No status is cached here: the checks read the service
 * each time.
 */
#include "sdk/consent/consent_mgr.h"

#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/consent/desktop_consent_service.h"

namespace Kivrano {
namespace {

const char* StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

// Obtained means answered, not agreed: after a decline CanRequestAds is true while
// CanPersonalizeAds is false.
bool Settled(ConsentStatus status) {
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

}  // namespace

ConsentMgr::ConsentMgr() : ConsentMgr(std::make_unique<DesktopConsentService>()) {}

ConsentMgr::ConsentMgr(std::unique_ptr<IConsentService> service) : m_Service(std::move(service)) {}

void ConsentMgr::Init() {
    // The switches go first, so listeners find them set. With a settled status the event is raised
    // here and again once gathering ends, so handlers must cope with two calls.
    ApplyAdSwitches();
    if (CanRequestAds()) ConsentCallBack();
    GatherConsent();
}

bool ConsentMgr::CanRequestAds() const { return Settled(m_Service->GetConsentStatus()); }

bool ConsentMgr::CanPersonalizeAds() const {
    const ConsentStatus status = m_Service->GetConsentStatus();
    return status == ConsentStatus::NotRequired ||
           (status == ConsentStatus::Obtained && m_Service->GetChoice() == ConsentChoice::Accept);
}

void ConsentMgr::ApplyAdSwitches() {
    AdSdkSwitches switches;
    switches.pauseAppWhileBackgrounded = true;
    switches.raiseAdEventsOnMainThread = true;
    switches.personalizedAds = CanPersonalizeAds();
    SDKBundle::SetAdSwitches(switches);
}

void ConsentMgr::GatherConsent() {
    KivLog::Log(TAG, "Gathering consent");
    m_Service->RequestConsentInfoUpdate({false}, [this](const ConsentFormError* error) {
        if (error != nullptr || CanRequestAds()) {
            FinishGathering(error);
            return;
        }
        m_Service->LoadAndShowConsentFormIfRequired(
            [this](const ConsentFormError* formError) { FinishGathering(formError); });
    });
}

void ConsentMgr::FinishGathering(const ConsentFormError* error) {
    if (error != nullptr) {
        KivLog::LogE(TAG, "Failed to gather consent with error: " + error->Message);
    } else {
        KivLog::Log(TAG,
                    std::string("Consent status: ") + StatusName(m_Service->GetConsentStatus()));
    }
    // Reached after a failure too, so the event alone does not mean that ads are allowed. The
    // status may have changed since Init, and the switches must follow it before listeners run.
    ApplyAdSwitches();
    ConsentCallBack();
}

}  // namespace Kivrano
