#pragma once

#include "framework/core/data/data.h"
#include "framework/runtime/saved/bindable_bool_save.h"

class SpinConfigInfo;

// The lucky-spin reward picker.
class DataSpin final : public Loomkit::Data {
public:
    static constexpr const char* spinFirstStr = "spinIsFirst";

    void Init() override;
    void Load() override;
    void Shutdown() override {}

    bool IsFirstSpin() const { return m_IsFirstSpin->Value(); }
    // Stores only a changed value.
    void IsFirstSpin(bool value);

    const SpinConfigInfo* GetSpinConfigInfo(int id) const;
    // A uniformly random row of the spin table; none, with an error, when it has no rows.
    const SpinConfigInfo* GetReward() const;

private:
    LoomkitRuntime::BindableBoolSave* m_IsFirstSpin = nullptr;
};
