#pragma once

#include <functional>

#include "framework/core/data/bindable_property.h"
#include "framework/core/data/data.h"

namespace LoomkitRuntime {
class BindableIntSave;
}

class WorldInfo;

// The salon's world module: the highest world reached, the world being played and the
// record of that world. Every start resumes the highest world.
class DataWorld final : public Loomkit::Data {
public:
    static constexpr const char* MaxWorldIDKey = "ArcadeIdle_MaxWorldID";
    static constexpr int WashHairCount = 3;
    static constexpr int CutHairCount = 7;
    static constexpr int AreaCount = 4;
    static constexpr int MaskCount = 3;

    // Told the number of a world the player has just finished, when the next world opens.
    using FinishedWorldReporter = std::function<void(int finishedWorldID)>;

    ~DataWorld() override;

    // The analytics module connects here to report finished worlds.
    static void SetFinishedWorldReporter(FinishedWorldReporter reporter);

    void Init() override;
    void Load() override;
    void Shutdown() override {}

    LoomkitRuntime::BindableIntSave& MaxWorldID() const { return *m_MaxWorldID; }
    Loomkit::BindableProperty<int>& CurrentWorldID() { return m_CurrentWorldID; }
    ::WorldInfo* WorldInfo() const { return m_WorldInfo; }

    void InitWorldInfo();
    // Walking speed of the player character, slower while carrying unless the speed buff runs.
    float GetClientMoveSpeed(bool isTake) const;
    float GetCustomMoveSpeed() const;
    // Leaves the current world for the next one, opening it when this is the highest world.
    void UnlockNextWorld();
    // Goes back one world; in world 1 its record is built again.
    void ShowLastWorld();

private:
    void RemoveCurrentWorldNode();
    void ReportFinishedWorld(int finishedWorldID);

    static inline FinishedWorldReporter s_FinishedWorldReporter;

    LoomkitRuntime::BindableIntSave* m_MaxWorldID = nullptr;
    Loomkit::BindableProperty<int> m_CurrentWorldID;
    ::WorldInfo* m_WorldInfo = nullptr;
};
