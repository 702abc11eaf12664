#pragma once

#include <functional>

#include "sdk/advertising/advertising_type.h"

// One ad kind of the game's ad module: whether it is ready, its per-frame step and its skip
// rule (a predicate the module installs; by default nothing is skipped).
class BaseAdvertisingInfo {
public:
    using PassFun = std::function<bool()>;

    virtual ~BaseAdvertisingInfo() = default;

    AdvertisingType AdType() const { return m_AdType; }
    void AddPassFun(PassFun passFun) { canPassFun = std::move(passFun); }

    virtual bool AdvertisingIsReady() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual bool CanPassAdvertising() { return canPassFun && canPassFun(); }

protected:
    explicit BaseAdvertisingInfo(AdvertisingType adType) : m_AdType(adType) {}

    PassFun canPassFun = [] { return false; };

private:
    AdvertisingType m_AdType;
};
