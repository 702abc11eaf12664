/*
 * Simulates an ad network by queuing requests and working them off in Update, in a fixed order:
 * the init callback, due loads, failed shows, then the ad on show. Loads wait in m_Loads, failed
 * shows in m_FailedShows, and the one accepted show sits in m_Showing until Finish ends it.
 * Without calls to Update no load is answered and no show opens or fails. CloseShownAd and
 * ClickBanner instead call their listeners at once.
 */
#include "sdk/ads/desktop_ad_network.h"

#include <cmath>
#include <utility>

#include "sdk/ads/desktop_banner_view.h"
#include "sdk/ads/desktop_full_screen_ad.h"
#include "sdk/ads/i_house_ad_screen.h"

namespace Kivrano {

DesktopAdNetwork::DesktopAdNetwork(DesktopAdSettings settings, unsigned seed)
    : m_Settings(std::move(settings)), m_Random(seed == 0 ? 1u : seed) {}

// The screen may already be gone: its forms end with the scene.
DesktopAdNetwork::~DesktopAdNetwork() = default;

const std::string& DesktopAdNetwork::NetworkName() const {
    static const std::string name = kNetworkName;
    return name;
}

void DesktopAdNetwork::Initialize(std::function<void()> onComplete) {
    m_InitCallback = std::move(onComplete);
}

void DesktopAdNetwork::LoadFullScreenAd(AdFormat format, const std::string& adUnitId,
                                        LoadCallback callback) {
    m_Loads.push_back({format, adUnitId, m_Settings.latency, std::move(callback), {}});
}

std::shared_ptr<BannerView> DesktopAdNetwork::CreateBanner(const std::string&) {
    auto banner = std::make_shared<DesktopBannerView>(*this);
    m_Banner = banner;
    return banner;
}

void DesktopAdNetwork::LoadBanner(std::shared_ptr<DesktopBannerView> banner) {
    m_Loads.push_back({AdFormat::Banner, {}, m_Settings.latency, {}, banner});
}

void DesktopAdNetwork::Update(float realDeltaTime) {
    // The callback leaves the member before it runs, so it runs once and may itself call
    // Initialize again.
    if (m_InitCallback) std::exchange(m_InitCallback, {})();
    AnswerDueLoads(realDeltaTime);
    FailDueShows();
    RunShownAd(realDeltaTime);
}

// Shares of 0 and 1 are decided without a draw and leave the generator where it was. Otherwise the
// draw is scaled to 0..1 with both ends included, so without the early return a draw of 1.0 would
// miss share 1.
bool DesktopAdNetwork::Roll(float share) {
    if (share <= 0.f) return false;
    if (share >= 1.f) return true;
    const double draw = static_cast<double>(m_Random() - std::minstd_rand::min()) /
                        static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
    return draw < share;
}

ResponseInfo DesktopAdNetwork::NewResponse() {
    return {kAdapterClassName, "house-" + std::to_string(m_NextResponse++)};
}

// The amount is in millionths of a currency unit, rounded to the nearest: 0.004 becomes 4000 and
// 0.0005 becomes 500.
AdValue DesktopAdNetwork::Revenue(AdFormat format) const {
    const double amount = format == AdFormat::Rewarded       ? m_Settings.revenueReward
                          : format == AdFormat::Interstitial ? m_Settings.revenueInter
                                                             : m_Settings.revenueBanner;
    return {std::llround(amount * 1e6), m_Settings.currency, AdValue::PrecisionType::Estimated};
}

// Due loads are moved out of m_Loads before they are answered, since a callback may add to m_Loads
// and invalidate the iterators. With a latency of 1.5 and frames of 0.5 s, a load is answered in
// the third Update after it.
void DesktopAdNetwork::AnswerDueLoads(float realDeltaTime) {
    std::vector<PendingLoad> due;
    for (auto it = m_Loads.begin(); it != m_Loads.end();) {
        it->left -= realDeltaTime;
        if (it->left <= 0.f) {
            due.push_back(std::move(*it));
            it = m_Loads.erase(it);
        } else {
            ++it;
        }
    }
    // Answers may ask for new loads; those wait for the next frame.
    for (PendingLoad& load : due) Answer(load);
}

void DesktopAdNetwork::Answer(PendingLoad& load) {
    const bool filled = Roll(m_Settings.fill);
    if (load.format == AdFormat::Banner) {
        std::shared_ptr<DesktopBannerView> banner = load.banner.lock();
        if (banner == nullptr) return;
        if (!filled) {
            banner->OnBannerAdLoadFailed.Invoke(AdError{3, "No fill."});
            return;
        }
        banner->Loaded(NewResponse());
        return;
    }
    if (!filled) {
        // The error lives only until the callback returns, so a callback that needs it later must
        // copy it.
        const AdError error{3, "No fill."};
        load.callback(nullptr, &error);
        return;
    }
    load.callback(std::make_shared<DesktopFullScreenAd>(*this, load.format, NewResponse()),
                  nullptr);
}

// One ad shows at a time: a second show fails without a roll. An accepted ad is only stored here,
// and RunShownAd opens it. In instant mode the countdown is 0, which counts as finished at once.
void DesktopAdNetwork::Present(std::shared_ptr<DesktopFullScreenAd> ad,
                               std::function<void()> onReward) {
    if (m_Showing != nullptr || Roll(m_Settings.failShow)) {
        FailShow(std::move(ad));
        return;
    }
    m_Showing = std::make_unique<Showing>();
    m_Showing->ad = std::move(ad);
    m_Showing->onReward = std::move(onReward);
    m_Showing->state.format = m_Showing->ad->Format();
    m_Showing->state.countdown = m_Settings.instant ? 0.f : m_Settings.countdown;
    m_Showing->state.personalized = m_Personalized;
}

void DesktopAdNetwork::FailShow(std::shared_ptr<DesktopFullScreenAd> ad) {
    m_FailedShows.push_back(std::move(ad));
}

void DesktopAdNetwork::FailDueShows() {
    // Taking the list first lets a listener show again; if that fails too, it waits for the next
    // Update.
    std::vector<std::shared_ptr<DesktopFullScreenAd>> failed = std::move(m_FailedShows);
    m_FailedShows.clear();
    for (const auto& ad : failed)
        ad->OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad could not be shown."});
}

const DesktopAdNetwork::ShownAd* DesktopAdNetwork::Shown() const {
    return m_Showing != nullptr && m_Showing->opened ? &m_Showing->state : nullptr;
}

void DesktopAdNetwork::RunShownAd(float realDeltaTime) {
    if (m_Showing == nullptr) return;
    Showing& showing = *m_Showing;
    if (!showing.opened) {
        // Set before the screen opens, so that Shown() already returns the ad by then.
        showing.opened = true;
        if (m_Screen != nullptr && !m_Settings.instant) m_Screen->OpenAd(*this);
        const std::shared_ptr<DesktopFullScreenAd> ad = showing.ad;
        ad->OnAdFullScreenContentOpened.Invoke();
        ad->OnAdPaid.Invoke(Revenue(ad->Format()));
    } else {
        // The opening frame adds no time, so the countdown runs from the opening.
        showing.state.elapsed += realDeltaTime;
    }
    if (m_Showing == nullptr || !showing.state.Finished()) return;
    if (showing.state.format == AdFormat::Rewarded && !showing.state.rewardEarned) {
        // Set before the callback, so that later frames do not reward the same ad again.
        showing.state.rewardEarned = true;
        if (showing.onReward) showing.onReward();
    }
    if (m_Showing != nullptr && (m_Settings.instant || m_Settings.autoClose)) Finish();
}

void DesktopAdNetwork::CloseShownAd() {
    if (Shown() != nullptr) Finish();
}

void DesktopAdNetwork::Finish() {
    // The slot is emptied before the listeners run, so a listener of the close may present the
    // next ad without being refused as a second one.
    const std::unique_ptr<Showing> showing = std::move(m_Showing);
    if (m_Screen != nullptr && !m_Settings.instant) m_Screen->CloseAd();
    showing->ad->OnAdFullScreenContentClosed.Invoke();
}

void DesktopAdNetwork::BannerVisible(bool visible) {
    if (m_Screen == nullptr || m_Settings.instant) return;
    if (visible) {
        m_Screen->ShowBanner(*this);
    } else {
        m_Screen->HideBanner();
    }
}

void DesktopAdNetwork::ClickBanner() {
    std::shared_ptr<DesktopBannerView> banner = m_Banner.lock();
    if (banner == nullptr || !banner->Visible()) return;
    banner->OnAdFullScreenContentOpened.Invoke();
    banner->OnAdFullScreenContentClosed.Invoke();
}

}  // namespace Kivrano
