#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "sdk/ads/ad_sdk_types.h"
#include "sdk/ads/desktop_ad_settings.h"
#include "sdk/ads/i_ad_sdk.h"

namespace Kivrano {

class DesktopBannerView;
class DesktopFullScreenAd;
class IHouseAdScreen;

// The ad SDK of the desktop build: a network that serves the salon's own house ads. Loads are
// answered after the settings' latency, with an ad as often as the fill rate says; a shown
// ad fails as often as fail-show says, else it runs its countdown on the screen. A rewarded
// ad rewards once its countdown has ended, so closing it earlier earns nothing. In instant
// mode (headless) there is no screen and every ad runs to its end within one frame, with
// the same callbacks in the same order. Outcomes come from a generator of its own, seeded
// from the run's seed, so ads do not shift the game's random sequence.
class DesktopAdNetwork final : public IAdSdk {
public:
    static constexpr const char* kNetworkName = "SalonHouseAds";
    static constexpr const char* kAdapterClassName = "SalonHouseAdsAdapter";
    static constexpr float kBannerHeight = 100.f;

    // What the screen shows of the ad on it.
    struct ShownAd {
        AdFormat format = AdFormat::Interstitial;
        float countdown = 0.f;
        float elapsed = 0.f;
        bool rewardEarned = false;
        bool personalized = true;
        float Remaining() const { return countdown > elapsed ? countdown - elapsed : 0.f; }
        bool Finished() const { return elapsed >= countdown; }
    };

    DesktopAdNetwork(DesktopAdSettings settings, unsigned seed);
    ~DesktopAdNetwork() override;

    const std::string& NetworkName() const override;
    void Initialize(std::function<void()> onComplete) override;
    void SetPersonalizedAds(bool personalized) override { m_Personalized = personalized; }
    void LoadFullScreenAd(AdFormat format, const std::string& adUnitId,
                          LoadCallback callback) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    void Update(float realDeltaTime) override;

    // None when no screen is given (instant mode needs none).
    void Screen(IHouseAdScreen* screen) { m_Screen = screen; }
    const DesktopAdSettings& Settings() const { return m_Settings; }
    DesktopAdSettings& Settings() { return m_Settings; }
    bool Personalized() const { return m_Personalized; }

    // The ad on the screen, or null.
    const ShownAd* Shown() const;
    // The player closed the ad on the screen.
    void CloseShownAd();
    // The player clicked the banner strip.
    void ClickBanner();
    int PendingLoadCount() const { return static_cast<int>(m_Loads.size()); }

    // Called by the ad objects.
    void Present(std::shared_ptr<DesktopFullScreenAd> ad, std::function<void()> onReward);
    // The show fails in the next frame.
    void FailShow(std::shared_ptr<DesktopFullScreenAd> ad);
    void LoadBanner(std::shared_ptr<DesktopBannerView> banner);
    void BannerVisible(bool visible);
    AdValue Revenue(AdFormat format) const;

private:
    struct PendingLoad {
        AdFormat format;
        std::string adUnitId;
        float left;
        LoadCallback callback;
        std::weak_ptr<DesktopBannerView> banner;
    };
    struct Showing {
        std::shared_ptr<DesktopFullScreenAd> ad;
        std::function<void()> onReward;
        ShownAd state;
        bool opened = false;
    };

    bool Roll(float share);
    ResponseInfo NewResponse();
    void AnswerDueLoads(float realDeltaTime);
    void Answer(PendingLoad& load);
    void FailDueShows();
    void RunShownAd(float realDeltaTime);
    void Finish();

    DesktopAdSettings m_Settings;
    std::minstd_rand m_Random;
    IHouseAdScreen* m_Screen = nullptr;
    bool m_Personalized = true;
    std::function<void()> m_InitCallback;
    std::vector<PendingLoad> m_Loads;
    std::vector<std::shared_ptr<DesktopFullScreenAd>> m_FailedShows;
    std::unique_ptr<Showing> m_Showing;
    std::weak_ptr<DesktopBannerView> m_Banner;
    int m_NextResponse = 1;
};

}  // namespace Kivrano
