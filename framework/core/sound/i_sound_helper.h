#pragma once

#include <memory>

namespace Loomkit {

// The sound module's scene-side helper.
class ISoundHelper {
public:
    virtual ~ISoundHelper() = default;
    virtual void ReleaseSoundAsset(const std::shared_ptr<const void>& soundAsset) = 0;
};

}  // namespace Loomkit
