#pragma once

#include <string>

#include "framework/core/fsm/variable.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/runtime/saved/bindable_long_save.h"

// A use counter that starts from zero on every new UTC day. Its saved keys are the save key
// followed by "Count", "LastTime" and "LastRecrdTime " (that key ends with a space).
class DayResetData final : public Loomkit::Variable {
public:
    static DayResetData* Create(const std::string& saveKey, int maxCount);

    // Resets the count when the day of the last reset or use is not today.
    void CheckData();
    void AddUseCount();

    int MaxCount() const { return m_MaxCount; }
    int CurrentCount() const { return m_CurrentCount->Value(); }
    int LeftCount() const { return m_MaxCount - CurrentCount(); }
    bool CanUse() const { return CurrentCount() < m_MaxCount; }
    std::int64_t LastTime() const { return m_LastTime->Value(); }
    std::int64_t LastRecrdTime() const { return m_LastRecrdTime->Value(); }

    const Loomkit::Type& Type() const override;
    std::any GetValue() const override { return CurrentCount(); }
    void SetValue(const std::any&) override {}
    std::string ToString() const override;
    void Clear() override;

private:
    std::string m_saveKey;
    int m_MaxCount = 0;
    LoomkitRuntime::BindableIntSave* m_CurrentCount = nullptr;
    LoomkitRuntime::BindableLongSave* m_LastTime = nullptr;
    LoomkitRuntime::BindableLongSave* m_LastRecrdTime = nullptr;
};
