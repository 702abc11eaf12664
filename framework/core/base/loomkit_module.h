#pragma once

namespace Loomkit {

// Base of every framework module. The entry steps modules once per frame, highest
// priority first, and shuts them down in the same order.
class LoomkitModule {
public:
    virtual ~LoomkitModule() = default;

    virtual int Priority() const { return 0; }
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

}  // namespace Loomkit
