#pragma once

namespace Loomkit {

// An easing curve over 0..1 (callers clamp x first).
class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Evaluate(float x) const = 0;
};

}  // namespace Loomkit
