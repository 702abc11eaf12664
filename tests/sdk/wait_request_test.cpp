/*
 * Checks the gate that spaces out ad requests after failures. Short scripts of failures, successes
 * and elapsed seconds are played against a fresh gate and the remaining wait is compared after
 * each step. A second test covers when the gate opens and that time no longer lowers a wait that
 * has run out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sdk/ads/wait_request.h"

using Kivrano::RequestType;
using Kivrano::WaitRequest;

namespace {

// Each step: a failure ('f'), a success ('s') or an elapsed second ('t'); the wait the
// gate holds after it.
struct BackOffCase {
    const char* name;
    const char* steps;
    std::vector<float> waits;
};

}  // namespace

TEST(WaitRequestTest, ConsecutiveFailuresBackOffByPowersOfTwoAndASuccessResets) {
    // Each failure adds to what is left of the wait rather than replacing it. In "fftftf" the
    // failures add 0 and 1, a second passes (0), the third adds 2, a second passes (1), and the
    // fourth adds 4, giving 5. Elapsed time lowers the wait but not the failure count.
    const BackOffCase cases[] = {
        {"first failure waits nothing", "f", {0}},
        {"each failure adds 0, 1, 2, 4, 8", "fffff", {0, 1, 3, 7, 15}},
        {"waits run down between failures", "fftftf", {0, 1, 0, 2, 1, 5}},
        {"success resets wait and count", "fffsf", {0, 1, 3, 0, 0}},
        {"after a reset the next failures start over", "fffsff", {0, 1, 3, 0, 0, 1}},
    };
    for (const BackOffCase& c : cases) {
        WaitRequest gate(RequestType::Reward);
        std::vector<float> waits;
        for (const char* step = c.steps; *step != '\0'; ++step) {
            if (*step == 'f') gate.AddFailTime();
            if (*step == 's') gate.RemoveFailTime();
            if (*step == 't') gate.Update(1.f);
            waits.push_back(gate.waitTime);
        }
        // Exact comparison works because these waits are small whole numbers, which a float holds
        // exactly.
        EXPECT_EQ(waits, c.waits) << c.name;
    }
}

TEST(WaitRequestTest, TheGateOpensOnceItsWaitHasRunOutAndUpdateStopsAtZeroOrBelow) {
    WaitRequest gate(RequestType::Inter);
    EXPECT_TRUE(gate.IsReadyRequest());
    // Each call adds one second, independent of failures.
    gate.AddDelayTime();
    gate.AddDelayTime();
    EXPECT_FLOAT_EQ(gate.waitTime, 2.f);
    gate.Update(1.5f);
    EXPECT_FALSE(gate.IsReadyRequest());
    // Half a second was left and a full one passes. Whether the wait ends at zero or slightly
    // below is left open, so the value is remembered and must simply stay put.
    gate.Update(1.f);
    EXPECT_TRUE(gate.IsReadyRequest());
    const float spent = gate.waitTime;
    gate.Update(1.f);
    EXPECT_FLOAT_EQ(gate.waitTime, spent);
    EXPECT_EQ(gate.CurType, RequestType::Inter);
}
