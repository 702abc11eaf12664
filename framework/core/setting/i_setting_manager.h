#pragma once

#include "framework/core/setting/i_setting_helper.h"

namespace Loomkit {

// Settings by name. Every call checks its name first ("Setting name is invalid." for an
// empty one) and needs a helper ("Setting helper is invalid." without one).
class ISettingManager : public ISettingHelper {
public:
    // The helper is not owned.
    virtual void SetSettingHelper(ISettingHelper* settingHelper) = 0;
    // Forgets the helper if it is this one (it is going away).
    virtual void DetachSettingHelper(const ISettingHelper* settingHelper) = 0;
};

}  // namespace Loomkit
