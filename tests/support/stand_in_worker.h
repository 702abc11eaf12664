#pragma once

#include <vector>

#include "scene/i_pick_up_interface.h"

class IAddSharmpooInterface;
class MoneyKuangChild;
class ICanWorkModuleInterface;
namespace LoomkitRuntime {
class ChildViewOwner;
}

namespace testsupport {

// A worker everywhere at once: every frame it works each place of the shown world that waits
// for work (stations, the till, rubbish points, the quarrel spot), as a worker standing on its
// spot would, brings a shampoo bottle to a washing station that stopped for lack of one and
// picks up the money of every pile (as the player walking over it would).
// For tests and benchmarks that need customers served without walking a worker.
class StandInWorker final : public IPickUpInterface {
public:
    // The places under owner (the world entity), found once.
    explicit StandInWorker(const LoomkitRuntime::ChildViewOwner& owner);
    void Work(float seconds);
    // Leaves place alone from now on (a test that wants its work to wait).
    void Skip(const ICanWorkModuleInterface* place);
    const std::vector<ICanWorkModuleInterface*>& Places() const { return m_Places; }

    engine::Vector3 GetPickToPos(Space space) const override;
    engine::Transform* GetPickTransform() const override;

private:
    void Collect(const LoomkitRuntime::ChildViewOwner& owner);

    void BringSharmpoo(IAddSharmpooInterface& station);

    std::vector<ICanWorkModuleInterface*> m_Places;
    std::vector<MoneyKuangChild*> m_Piles;
    engine::Transform* m_Hands = nullptr;
};

}  // namespace testsupport
