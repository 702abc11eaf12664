/*
 * Restores a saved answer at construction, decides on request whether one is still needed, and
 * gets it from the command line or the dialog. Both sources end in Record, which saves the answer
 * and then calls the pending callback. Answers that need no player input come from a routine that
 * yields first. The form step relies on the status set by RequestConsentInfoUpdate, so that call
 * comes first.
 */
#include "sdk/consent/desktop_consent_service.h"

#include <string>
#include <utility>

#include "engine/app/command_line.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/localization/i_localization_manager.h"
#include "framework/core/localization/localized_string.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/ui_form_config_info.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/bundle/kiv_co_delegator.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"
#include "sdk/consent/ui_consent.h"

namespace Kivrano {
namespace {

ConsentChoice PresetChoice() {
    const std::string& preset = engine::CommandLine::Current().consent;
    if (preset == "accept") return ConsentChoice::Accept;
    if (preset == "decline") return ConsentChoice::Decline;
    return ConsentChoice::None;
}

}  // namespace

DesktopConsentService::DesktopConsentService() {
    if (engine::PlayerPrefs::GetInt(StatusKey, 0) == static_cast<int>(ConsentStatus::Obtained)) {
        // Both values must fit: status 3 with choice 1 or 2 is restored, while status 3 with
        // choice 0 leaves the status Unknown.
        const int choice = engine::PlayerPrefs::GetInt(ChoiceKey, 0);
        if (choice == static_cast<int>(ConsentChoice::Accept) ||
            choice == static_cast<int>(ConsentChoice::Decline)) {
            m_Status = ConsentStatus::Obtained;
            m_Choice = static_cast<ConsentChoice>(choice);
        }
    }
}

DesktopConsentService::~DesktopConsentService() {
    // The routines use this object, so a running one must not outlive it; HasInstance avoids
    // asking for a delegator that is already gone.
    if (m_Running.IsRunning() && KivCoDelegator::HasInstance())
        KivCoDelegator::Instance()->StopRoutine(m_Running);
}

void DesktopConsentService::Run(engine::Routine routine) {
    m_Running = KivCoDelegator::Instance()->RunRoutine(std::move(routine));
}

void DesktopConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters&,
                                                     Answer onUpdated) {
    // NotRequired is set in memory only, so a saved answer stays in the preferences for the next
    // launch. With consent required, Obtained is kept and any other status becomes Required.
    if (!SDKBundle::SDKSettings().consentRequired) {
        m_Status = ConsentStatus::NotRequired;
    } else if (m_Status != ConsentStatus::Obtained) {
        m_Status = ConsentStatus::Required;
    }
    Run(AnswerLater(std::move(onUpdated)));
}

void DesktopConsentService::LoadAndShowConsentFormIfRequired(Answer onDismissed) {
    if (m_Status != ConsentStatus::Required) {
        Run(AnswerLater(std::move(onDismissed)));
        return;
    }
    // Stored before the preset is tried, because Record takes the callback from here; with a
    // preset it runs before this call returns. A saved answer wins over the command line, since
    // Obtained has already returned above.
    m_PendingDismiss = std::move(onDismissed);
    if (const ConsentChoice preset = PresetChoice(); preset != ConsentChoice::None) {
        Record(preset);
        return;
    }
    Run(ShowWhenReady());
}

void DesktopConsentService::Record(ConsentChoice choice) {
    if (choice == ConsentChoice::None) return;
    m_Status = ConsentStatus::Obtained;
    m_Choice = choice;
    engine::PlayerPrefs::SetInt(StatusKey, static_cast<int>(m_Status));
    engine::PlayerPrefs::SetInt(ChoiceKey, static_cast<int>(m_Choice));
    KivLog::Log("ConsentMgr",
                choice == ConsentChoice::Accept ? "Consent accepted" : "Consent declined");
    // Emptied before the call, so a second Record cannot answer twice. The new status is already
    // in place when the callback reads it.
    if (Answer dismissed = std::exchange(m_PendingDismiss, nullptr)) dismissed(nullptr);
}

void DesktopConsentService::Reset() {
    m_Status = ConsentStatus::Unknown;
    m_Choice = ConsentChoice::None;
    // Were the keys left, the constructor would restore the old answer at the next launch.
    engine::PlayerPrefs::DeleteKey(StatusKey);
    engine::PlayerPrefs::DeleteKey(ChoiceKey);
}

// Taking the callback by value keeps it in the coroutine frame across the yield.
engine::Routine DesktopConsentService::AnswerLater(Answer answer) {
    co_yield nullptr;
    if (answer) answer(nullptr);
}

// Polled while the game starts, so a missing piece means not yet rather than an error.
bool DesktopConsentService::FormCanOpen() {
    if (LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>() == nullptr)
        return false;
    auto* tables = Loomkit::LoomkitEntry::FindModule<Loomkit::IDataTableManager>();
    if (tables == nullptr || !tables->HasDataTable<Loomkit::UIFormConfigInfo>()) return false;
    // The dialog's texts are there once the title key reads as a text.
    auto* texts = Loomkit::LoomkitEntry::FindModule<Loomkit::ILocalizationManager>();
    if (texts == nullptr) return false;
    try {
        return texts->GetString(::UIConsent::TitleKey) !=
               Loomkit::LocalizedString::Compose(::UIConsent::TitleKey, nullptr);
    } catch (const std::exception&) {
        return false;  // no localization helper yet
    }
}

engine::Routine DesktopConsentService::ShowWhenReady() {
    co_yield engine::WaitUntil{[] { return FormCanOpen(); }};
    auto* ui = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    // The form unpacks this from a std::any, which matches exact types, so a bare lambda would not
    // be recognised there.
    std::function<void(ConsentChoice)> answer = [this](ConsentChoice choice) { Record(choice); };
    KivLog::Log("ConsentMgr", "Showing the consent dialog");
    if (ui == nullptr || ui->OpenUIForm<::UIConsent>(answer) == nullptr) {
        // The error lives only in this block, so the callback must not keep the pointer. The
        // status stays Required and nothing is saved.
        const ConsentFormError error{"The consent dialog cannot be opened."};
        if (Answer dismissed = std::exchange(m_PendingDismiss, nullptr)) dismissed(&error);
    }
}

}  // namespace Kivrano
