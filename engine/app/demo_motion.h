/*
 * Keeps a list of transforms to spin and a list of images with their periods; the Add calls append
 * to them, and Update and VisitReferences walk both.
 */
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

namespace engine {

class Image;
class Transform;

// Keeps the demo scene alive: spins some objects and runs fills round.
class DemoMotion final : public Behaviour {
public:
    void AddSpinner(Transform* transform) { m_Spinners.push_back(transform); }
    // secondsPerRound becomes a divisor in Update, so it must not be zero.
    void AddFill(Image* image, float secondsPerRound) {
        m_Fills.push_back({image, secondsPerRound});
    }
    void Update() override;
    void VisitReferences(ReferenceVisitor& visitor) override;

private:
    struct Fill {
        ObjectRef<Image> image;
        float period;
    };
    std::vector<ObjectRef<Transform>> m_Spinners;
    std::vector<Fill> m_Fills;
};

}  // namespace engine
