#pragma once

#include <any>

#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/runtime/utility/coin_flight.h"
#include "framework/runtime/utility/coin_fly_info.h"

namespace LoomkitRuntime {

// A coin icon entity shown with a CoinFlyInfo: flies out to a random bend point and in to
// its end on scaled time, calls the info's callback with its object on landing, then hides
// itself. The info goes back to the pool when the coin is hidden.
class CoinComponent : public EntityLogic {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    // The game's end destroys coins still in flight without hiding them: the info goes back too.
    void OnDestroy() override;

    CoinFlyInfo* m_CoinFlyInfo = nullptr;
    engine::RectTransform* m_RectTransform = nullptr;

private:
    engine::Routine Fly();
    void Place(engine::Vector2 anchoredPosition);
    void HideSelf();
    void ReleaseFlyInfo();

    CoinFlight m_Flight;
};

}  // namespace LoomkitRuntime
