/*
 * Counts gifts in one integer: each AddGift raises it by one, Shutdown sets it back to zero, and
 * Update leaves it alone.
 */
#pragma once

#include "framework/core/base/loomkit_module.h"
#include "framework/core/services/i_gift_manager.h"

namespace Loomkit {

// The gift module (priority 0).
class GiftManager final : public LoomkitModule, public IGiftManager {
public:
    int Priority() const override { return 0; }
    void Update(float, float) override {}
    void Shutdown() override { m_GiftCount = 0; }

    int GiftCount() const override { return m_GiftCount; }
    void AddGift() override { ++m_GiftCount; }

private:
    int m_GiftCount = 0;
};

}  // namespace Loomkit
