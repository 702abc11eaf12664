/*
 * Spins by the frame delta but derives fills from absolute time, skipping references that test
 * false.
 */
#include "engine/app/demo_motion.h"

#include <cmath>

#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace engine {

void DemoMotion::Update() {
    for (const ObjectRef<Transform>& t : m_Spinners)
        if (t) t->Rotate({0.0f, 45.0f * Time::DeltaTime(), 0.0f});
    const auto now = static_cast<float>(Time::TimeSinceStart());
    // fmod keeps the fraction below 1: at 9 seconds with a period of 6, 1.5 becomes 0.5.
    for (const Fill& f : m_Fills)
        if (f.image) f.image->FillAmount(std::fmod(now / f.period, 1.0f));
}

void DemoMotion::VisitReferences(ReferenceVisitor& visitor) {
    visitor(m_Spinners);
    for (Fill& f : m_Fills) visitor(f.image);
}

}  // namespace engine
