/*
 * Tests the consent manager alone, with a scripted service in place of a consent SDK. Start hands
 * the service to a new manager and initialises it; the manager then leaves its answer callbacks
 * with the service, and the test fires them when it likes. What is checked is how often the
 * manager calls back, whether it shows a form, and what it then allows for ads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdk/consent/consent_mgr.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::ConsentChoice;
using Kivrano::ConsentFormError;
using Kivrano::ConsentMgr;
using Kivrano::ConsentStatus;

// A consent SDK whose answers the test gives.
struct ScriptedConsent final : Kivrano::IConsentService {
    ConsentStatus status = ConsentStatus::Unknown;
    ConsentChoice choice = ConsentChoice::None;
    ConsentStatus afterUpdate = ConsentStatus::Required;
    // Filled in by the manager's requests and fired by the test. Each may be called only after the
    // matching request has been made.
    Answer updated, dismissed;
    int formsShown = 0;

    ConsentStatus GetConsentStatus() const override { return status; }
    ConsentChoice GetChoice() const override { return choice; }
    void RequestConsentInfoUpdate(const Kivrano::ConsentRequestParameters& request,
                                  Answer onUpdated) override {
        EXPECT_FALSE(request.TagForUnderAgeOfConsent);
        updated = std::move(onUpdated);
    }
    void LoadAndShowConsentFormIfRequired(Answer onDismissed) override {
        ++formsShown;
        dismissed = std::move(onDismissed);
    }
    // A null error means success, and only then does the status move to afterUpdate; a failed
    // update leaves the stored status as it was.
    void AnswerUpdate(const ConsentFormError* error = nullptr) {
        if (error == nullptr) status = afterUpdate;
        updated(error);
    }
};

class ConsentMgrTest : public sdktest::SdkTest {
protected:
    ConsentMgr& Start(ConsentStatus stored, ConsentChoice choice = ConsentChoice::None) {
        auto service = std::make_unique<ScriptedConsent>();
        // The raw pointer is taken before the service moves into the manager, which owns it from
        // then on. A second Start replaces both, so the pointer follows the new service.
        consent = service.get();
        consent->status = stored;
        consent->choice = choice;
        manager = std::make_unique<ConsentMgr>(std::move(service));
        // Added before Init, because a stored answer calls back during Init and would otherwise be
        // missed.
        manager->ConsentCallBackEvent.Add([this] { ++callbacks; });
        manager->Init();
        return *manager;
    }
    ScriptedConsent* consent = nullptr;
    std::unique_ptr<ConsentMgr> manager;
    int callbacks = 0;
};

TEST_F(ConsentMgrTest, AStoredAnswerCallsBackAtOnceAndAgainAfterTheUpdate) {
    Start(ConsentStatus::Obtained, ConsentChoice::Decline);
    // No update has been answered yet, so this first call comes from the stored status alone. A
    // declined choice still permits ads, just not personalised ones.
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(manager->CanRequestAds());
    EXPECT_FALSE(manager->CanPersonalizeAds());
    EXPECT_FALSE(Kivrano::SDKBundle::AdSwitches().personalizedAds);
    // The update confirms the stored status, so the manager calls back a second time and has no
    // form to show.
    consent->afterUpdate = ConsentStatus::Obtained;
    consent->AnswerUpdate();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(consent->formsShown, 0);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Consent status: Obtained"));
}

TEST_F(ConsentMgrTest, ARequiredFormCallsBackOnceWhenDismissed) {
    Start(ConsentStatus::Unknown);
    EXPECT_EQ(callbacks, 0);
    consent->AnswerUpdate();
    EXPECT_EQ(consent->formsShown, 1);
    // Showing the form is not an answer; the callback waits until it is dismissed.
    EXPECT_EQ(callbacks, 0);
    // Status and choice are set before the dismissal is fired, since the manager reads them from
    // the service at that moment.
    consent->status = ConsentStatus::Obtained;
    consent->choice = ConsentChoice::Accept;
    consent->dismissed(nullptr);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(Kivrano::SDKBundle::AdSwitches().personalizedAds);
}

TEST_F(ConsentMgrTest, ErrorsAreLoggedAndTreatedAsAFinishedConsent) {
    const ConsentFormError error{"network down"};
    Start(ConsentStatus::Unknown);
    consent->AnswerUpdate(&error);
    // A failed update skips the form and still calls back, so waiting code is not stuck, yet the
    // status stays Unknown and ads may not be requested.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(consent->formsShown, 0);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Failed to gather consent with error: network down"));
    EXPECT_FALSE(manager->CanRequestAds());

    Start(ConsentStatus::Unknown);
    consent->AnswerUpdate();
    const ConsentFormError formError{"form closed by the system"};
    consent->dismissed(&formError);
    // The counter belongs to the test and is not reset by the second Start: one call from the
    // failed update plus one from the failed form.
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "Failed to gather consent with error: form closed by the system"));
}

}  // namespace
