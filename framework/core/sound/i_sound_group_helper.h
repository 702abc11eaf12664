#pragma once

namespace Loomkit {

// The scene-side object of one sound group (agents hang below it).
class ISoundGroupHelper {
public:
    virtual ~ISoundGroupHelper() = default;
};

}  // namespace Loomkit
