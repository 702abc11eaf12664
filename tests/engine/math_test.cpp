/*
 * Checks the rotation, matrix and scalar maths against values worked out by hand, so that a change
 * of axis convention, turn order or rounding shows up as a failed case. Vector results go through
 * ExpectNear, with a looser tolerance where angles are recovered from a quaternion. The tests
 * share no state and may run in any order.
 */
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The tolerance is absolute and applies to x, y and z separately, so it does not bound the
// distance between the two vectors.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(Quaternion, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        Vector3 euler, input, expected;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 180, 0}, Vector3::right(), Vector3::left()},
        // Z first, then X, then Y: right -> up (Z 90) -> forward (X 90) -> right (Y 90).
        {{90, 90, 90}, Vector3::right(), Vector3::right()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler.ToString());
        ExpectNear(c.expected, Quaternion::Euler(c.euler) * c.input);
    }
}

TEST(Quaternion, EulerAnglesRoundTripInPositiveDegrees) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},       {{0, 370, 0}, {0, 10, 0}},
        {{45, 135, 300}, {45, 135, 300}}, {{0, -90, 0}, {0, 270, 0}},
        {{89, 10, 5}, {89, 10, 5}},       {{300, 200, 100}, {300, 200, 100}},
        {{90, 30, 0}, {90, 30, 0}},  // straight down: all the turn about Y goes to Y
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.ToString());
        ExpectNear(c.out, Quaternion::Euler(c.in).EulerAngles(), 2e-2f);
        // Turns of -10 and 350 degrees have half angles of -5 and 175, whose sines and cosines are
        // opposite in sign, yet the two must compare equal as one rotation.
        EXPECT_TRUE(Quaternion::Euler(c.out) == Quaternion::Euler(c.in));
    }
}

TEST(Quaternion, LookRotationInverseAndSlerp) {
    // The direction is not of unit length; only its heading counts, and equal x and z give 45
    // degrees about Y.
    const Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(Vector3{0, 45, 0}, look.EulerAngles(), 1e-2f);
    ExpectNear(Vector3::forward(), Quaternion::Inverse(look) * (look * Vector3::forward()));
    const Quaternion half =
        Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    ExpectNear(Vector3{0, 45, 0}, half.EulerAngles(), 1e-2f);
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)),
                1e-3f);
    ExpectNear(Vector3::up(),
               Quaternion::FromToRotation(Vector3::right(), Vector3::up()) * Vector3::right());
}

TEST(Matrix4x4, TrsInverseTakesPointsBack) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 50, 80), {2, 3, 0.5f});
    const Vector3 p{4, -5, 6};
    // Scale differs per axis, so the inverse has to undo translation, rotation and scale in the
    // reverse order to bring the point back.
    ExpectNear(p, m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)));
    ExpectNear(Vector3{1, 2, 3}, m.GetPosition());
}

TEST(Mathf, PhoneEngineSemantics) {
    EXPECT_EQ(2, Mathf::RoundToInt(2.5f));  // rounds half to even
    EXPECT_EQ(4, Mathf::RoundToInt(3.5f));
    EXPECT_EQ(-4, Mathf::FloorToInt(-3.5f));
    EXPECT_FLOAT_EQ(1.0f, Mathf::Lerp(0, 1, 3));
    EXPECT_FLOAT_EQ(3.0f, Mathf::LerpUnclamped(0, 1, 3));
    EXPECT_FLOAT_EQ(0.5f, Mathf::InverseLerp(10, 20, 15));
    // The raw difference of 340 degrees wraps to the shorter turn, -20.
    EXPECT_FLOAT_EQ(-20.0f, Mathf::DeltaAngle(10, 350));
    // The result stays in the range from 0 up to 5 for negative input too: -8 plus two lengths of
    // 5 is 2.
    EXPECT_FLOAT_EQ(2.0f, Mathf::Repeat(-8, 5));
    EXPECT_FLOAT_EQ(3.0f, Mathf::MoveTowards(1, 10, 2));
    // The value climbs to 2 and comes back, so 3 is one past the top and gives 1.
    EXPECT_FLOAT_EQ(1.0f, Mathf::PingPong(3, 2));
    ExpectNear(Vector3{3, 0, 0}, Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 3));
    ExpectNear(Vector3{10, 0, 0}, Vector3::MoveTowards(Vector3::zero(), {10, 0, 0}, 30));
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({0, 0, 0}, {3, 4, 0}));
    // A vector this short has no usable direction, so the result is zero and not a unit vector.
    ExpectNear(Vector3::zero(), Vector3::Normalize({1e-7f, 0, 0}));
}

}  // namespace
}  // namespace engine
