/*
 * Component access, length and clamped blending for Vector4.
 */
#include "engine/math/vector4.h"

#include "engine/math/mathf.h"

namespace engine {

// No range check: any index other than 0, 1 or 2 refers to w.
float& Vector4::operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
float Vector4::operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    t = Mathf::Clamp01(t);
    return a + (b - a) * t;
}

}  // namespace engine
