#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

#include <array>

namespace engine {

// 4x4 matrix stored column by column (element (row, col) at [col * 4 + row]); points are
// column vectors, so A * B applies B first.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 zero();
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);
    // Projection matrices into clip space with z from -1 (near) to 1 (far).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);

    float& operator()(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    float operator()(int row, int col) const { return m[static_cast<std::size_t>(col * 4 + row)]; }

    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    Vector4 GetColumn(int col) const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (ignores the projective row).
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // a * b for two affine matrices (bottom rows 0 0 0 1), as transform hierarchies have.
    static Matrix4x4 MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
};

}  // namespace engine
