#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/base/type_name_pair.h"
#include "framework/core/fsm/i_fsm_manager.h"

namespace Loomkit {

// The state machine module (priority 1). Steps every machine once per frame in creation
// order; machines created during the step wait for the next frame, machines destroyed
// during it are skipped if not yet reached.
class FsmManager final : public LoomkitModule, public IFsmManager {
public:
    int Priority() const override { return 1; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Shuts every machine down.
    void Shutdown() override;

    using IFsmManager::DestroyFsm;
    using IFsmManager::GetFsm;
    using IFsmManager::HasFsm;
    int Count() const override { return static_cast<int>(m_Fsms.size()); }
    bool HasFsm(const Type* ownerType, std::string_view name = {}) const override;
    FsmBase* GetFsm(const Type* ownerType, std::string_view name = {}) const override;
    std::vector<FsmBase*> GetAllFsms() const override;
    void GetAllFsms(std::vector<FsmBase*>& results) const override;
    bool DestroyFsm(const Type* ownerType, std::string_view name = {}) override;
    bool DestroyFsm(FsmBase* fsm) override;
    bool DestroyFsm(FsmBase* fsm, std::uint64_t serial) override;

protected:
    void CheckNotExisting(const Type* ownerType, std::string_view name) const override;
    void AddFsm(FsmBase* fsm) override;

private:
    using Index = std::unordered_map<TypeNamePair, FsmBase*, TypeNamePair::Hash>;
    void Destroy(Index::iterator found);

    Index m_Index;
    std::vector<Index::node_type> m_SpareIndex;  // entries of destroyed machines, for reuse
    std::vector<FsmBase*> m_Fsms;  // creation order
    std::vector<std::pair<FsmBase*, std::uint64_t>> m_TempFsms;
    std::uint64_t m_NextSerial = 1;
};

}  // namespace Loomkit
