#pragma once

#include <any>
#include <memory>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/i_touch_progress_data_interface.h"
#include "scene/service_binds.h"

class DataAdvertising;
class DataWorld;
class GoodInfo;
class TimeKeepData;
class TouchProgressComponent;
namespace LoomkitRuntime {
class EntityComponent;
class LocalizationComponent;
}

// What the unlock and level points share: a floor spot whose ring fills while the player
// stands on it, paying the price bit by bit from the world's purse (or asking for a rewarded
// ad), with coins flying from the player into the spot. The two points say what is bought.
class ProgressUIChildBase : public LoomkitRuntime::EntityChildViewBindBehaviour<ProgressUIBind>,
                            public ITouchProgressDataInterface {
public:
    // The coin effect: one coin at most this often, and only while this much filling is left.
    static constexpr float kCoinInterval = 0.1f;
    static constexpr float kCoinLeadTime = 0.4f;
    static constexpr float kCoinJumpHeight = 9.f;
    static constexpr float kCoinJumpTime = 0.4f;
    static constexpr float kCoinScale = 1.2f;
    static constexpr float kCoinScaleTime = 0.2f;
    // The money item's entity logic, registered by name by the characters layer.
    static constexpr const char* MoneyLogicName = "MoneyEntity";

    TouchProgressComponent* touchProgressComponent = nullptr;
    TimeKeepData* timeKeepData = nullptr;
    // A rewarded ad has been asked for at this visit (a visit ends when the player steps off).
    bool isWatchAd = false;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

    float GetMaxProgress() override;
    bool CanAddValue() override;
    void RefreshProgress(float currentProgress, IPickUpInterface* picker) override;
    void OnEnter() override {}
    void OnExit() override;
    // The rewarded ad's reward: bought at no cost.
    void ShowAdFinish();
    // This visit already had its ad (the point before on this spot was bought by one while the
    // player stood here): an ad point asks again only after the player stepped off and on.
    void AdWatchedAtThisVisit();

    // The price and what has been paid toward it.
    virtual double Price() const = 0;
    virtual double PaidIn() const = 0;

protected:
    // Points the spot at this point and fills the ring with what has been paid.
    void AttachSpot();
    void SetSpotProgress(float progress);
    void SetRing(float progress);
    void SetUIActive(bool active);
    // The label: what is left to pay, or the free-by-ad text.
    void RefreshLabel();
    // After the purchase: build experience and its flight to the main screen.
    void GrantBuildExp();

    virtual bool AdMode() const = 0;
    virtual bool CanShowPoint() const = 0;
    // Nothing more to buy here (unlocked, or at the maximum level).
    virtual bool IsFinished() const = 0;
    virtual bool PaymentsHeld() const { return false; }
    virtual GoodInfo* Purse() const = 0;
    // Pays up to amount (already limited by the purse).
    virtual void PayIn(double amount) = 0;
    virtual bool PaysAt(double paidIn, double target) const { return paidIn < target; }
    virtual void GrantAdReward() = 0;
    bool StoodOn() const;
    virtual void OnLeaveSpot() {}
    virtual bool UIVisible() const = 0;

private:
    double PurseCount() const;
    void RequestAd();
    void UpdateCoinEffect();
    void ReleaseCoinTimer();
    void FlyCoin(IPickUpInterface& picker);

    // Taken back on Clear, so that an ad finishing after the point is gone grants nothing.
    std::shared_ptr<char> m_AdToken;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
    Loomkit::ModuleRef<DataAdvertising> m_Ads;
    Loomkit::ModuleRef<DataWorld> m_DataWorld;
};
