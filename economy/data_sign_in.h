#pragma once

#include <cstdint>

#include "framework/core/data/data.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/runtime/saved/bindable_long_save.h"

// A daily sign-in counter cycling through the rows of the sign-in table.
class DataSignIn final : public Loomkit::Data {
public:
    enum class SiginState { Init = 0, SignIned = 1 };

    void Init() override;
    void Load() override;
    void Shutdown() override {}

    SiginState GetSiginState() const;
    // The day shown to the player: the next one before signing in today, today's after.
    int CurrentSiginDay() const;
    void Siginin();
    void ClearSignin();

    std::int64_t LastSigninTime() const { return lastSigninTimeInfo->Value(); }
    int SigninCount() const { return signinCountInfo->Value(); }

private:
    static int SigninDayCount();

    LoomkitRuntime::BindableLongSave* lastSigninTimeInfo = nullptr;
    LoomkitRuntime::BindableIntSave* signinCountInfo = nullptr;
};
