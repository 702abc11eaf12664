/*
 * Builds, combines and inverts 4x4 transforms. Elements are stored column by column, so row r of
 * column c is m[c * 4 + r] and a translation sits in m[12] to m[14]. Vectors are columns
 * multiplied from the right, which means that in a * b the matrix b acts first. TRS makes the
 * object transforms, Ortho and Perspective the projections, and MultiplyPoint applies either kind,
 * including the division by w.
 */
#include "engine/math/matrix4x4.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::zero() {
    Matrix4x4 r;
    r.m.fill(0.0f);
    return r;
}

// Scales first, then rotates, then translates. The first three columns are the rotated axes, each
// multiplied by its own scale. The quaternion must have unit length, or the result is no pure
// rotation. For 90 degrees about z, zz and wz are both 0.5, so the first column is (0, 1, 0): x
// turns into y.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m = {(1.0f - 2.0f * (yy + zz)) * s.x,
           2.0f * (xy + wz) * s.x,
           2.0f * (xz - wy) * s.x,
           0.0f,
           2.0f * (xy - wz) * s.y,
           (1.0f - 2.0f * (xx + zz)) * s.y,
           2.0f * (yz + wx) * s.y,
           0.0f,
           2.0f * (xz + wy) * s.z,
           2.0f * (yz - wx) * s.z,
           (1.0f - 2.0f * (xx + yy)) * s.z,
           0.0f,
           position.x,
           position.y,
           position.z,
           1.0f};
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
Matrix4x4 Matrix4x4::Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

// Maps the box to -1..1 on each axis, looking along negative z: z = -zNear gives -1 and z = -zFar
// gives 1. With left 0 and right 800, x = 800 gives 2 - 1 = 1. Opposite sides must differ, since
// their distance is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    // The entries not set below have to come from an identity matrix, in particular the 1 at (3,
    // 3).
    Matrix4x4 r;
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    // The angle is the vertical field of view: 90 degrees gives f = 1, and a narrower angle gives
    // a larger f and so a larger image.
    const float f = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zero because (3, 3) must be 0 here for w to be exactly -z.
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later division by w shrinks distant points. It also brings z = -zNear
    // to -1 and z = -zFar to 1.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// Takes 0 to 3; for a TRS matrix column 3 is the position with w = 1.
Vector4 Matrix4x4::GetColumn(int col) const {
    const std::size_t c = static_cast<std::size_t>(col) * 4;
    return {m[c], m[c + 1], m[c + 2], m[c + 3]};
}

// Divides the transposed cofactors by the determinant. This works for projections as well as for
// affine matrices, as nothing is assumed about the bottom row.
Matrix4x4 Matrix4x4::Inverse() const {
    const auto& a = m;
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Reuses the cofactors: the first row of inv times the first column of the matrix is the
    // determinant.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A matrix that cannot be inverted, such as one with a zero scale, yields the zero matrix and
    // no error. The limit is absolute: a uniform scale of 0.001 has a determinant of 1e-9 and
    // still inverts.
    if (std::fabs(det) < 1e-30f) return zero();
    Matrix4x4 r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector3 affine = MultiplyPoint3x4(p);
    // The bottom row gives w. It is 1 for affine matrices, so the division changes nothing there;
    // for w = 0 the undivided point is returned.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w != 0.0f ? affine / w : affine;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = Matrix4x4::zero();
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

// Shortcut for matrices whose bottom row is 0, 0, 0, 1; it ignores that row in both inputs, so do
// not pass a projection. It needs 36 multiplications where the general product needs 64.
Matrix4x4 Matrix4x4::MultiplyAffine(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    const auto& x = a.m;
    const auto& y = b.m;
    for (std::size_t col = 0; col < 4; ++col) {
        const float b0 = y[col * 4], b1 = y[col * 4 + 1], b2 = y[col * 4 + 2];
        r.m[col * 4] = x[0] * b0 + x[4] * b1 + x[8] * b2;
        r.m[col * 4 + 1] = x[1] * b0 + x[5] * b1 + x[9] * b2;
        r.m[col * 4 + 2] = x[2] * b0 + x[6] * b1 + x[10] * b2;
        r.m[col * 4 + 3] = 0.0f;
    }
    // The last column of b has an implied w of 1, which brings in the translation of a; the other
    // columns have 0 and get none. Translating by (1, 0, 0) after (0, 2, 0) gives (1, 2, 0).
    r.m[12] += x[12];
    r.m[13] += x[13];
    r.m[14] += x[14];
    // Replaces the 0 the loop wrote into the corner.
    r.m[15] = 1.0f;
    return r;
}

// Does not divide by w, unlike MultiplyPoint. With w = 1 a vector picks up the translation, with w
// = 0 it acts as a direction and does not.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

}  // namespace engine
