#pragma once

#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/runtime/entity/base_mon_behaviour.h"

namespace engine {
class GameObject;
}

class DataAdvertising;
class ShowAdvertisingLoadSuccessArg;

// Shows its objects (an ad offer's video badge, a "watch" button) exactly while a rewarded ad
// is ready, checking again whenever one finishes loading.
class AdReadyShowComponent final : public LoomkitRuntime::BaseMonBehaviour {
public:
    std::vector<engine::GameObject*> ADShowList;

    void OnEnable() override;
    void OnDisable() override { UnEventSubscriberAll(); }

    void Refresh();

private:
    void OnAdLoaded(void* sender, ShowAdvertisingLoadSuccessArg& e);

    Loomkit::ModuleRef<DataAdvertising> m_Ads;
};
