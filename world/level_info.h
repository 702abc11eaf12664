#pragma once

#include <string>

#include "framework/core/base/module_ref.h"
#include "framework/core/data/data_node_variable.h"

class LevelConfigInfo;

namespace Loomkit {
class IDataTableManager;
class IEventManager;
}  // namespace Loomkit

namespace LoomkitRuntime {
class BindableIntSave;
}

// The world's level and the experience collected towards the next one. Every build action
// (an unlock or a station level-up) grants the experience of the current level's row.
class LevelInfo final : public Loomkit::DataNodeVariable {
public:
    static LevelInfo* Create(Loomkit::DataNode* parent);

    LoomkitRuntime::BindableIntSave& Level() const { return *m_Level; }
    LoomkitRuntime::BindableIntSave& Exp() const { return *m_Exp; }
    // The configuration row of the current level, or nullptr.
    const ::LevelConfigInfo* LevelConfigInfo() const { return m_LevelConfigInfo; }
    // Experience needed to leave the current level; 0 when there is no next level.
    int UpgradeExp() const;

    void Init();
    void InitOtherInfo();
    // Adds one build action's experience and gains at most one level; announces the change.
    void AddBuildExp();

    std::string ToDataString() const override { return "LevelInfo"; }
    void Clear() override;

private:
    LoomkitRuntime::BindableIntSave* m_Level = nullptr;
    LoomkitRuntime::BindableIntSave* m_Exp = nullptr;
    const ::LevelConfigInfo* m_LevelConfigInfo = nullptr;
    Loomkit::ModuleRef<Loomkit::IDataTableManager> m_Tables;
    Loomkit::ModuleRef<Loomkit::IEventManager> m_Events;
};
