#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "framework/core/ui/open_anim_type.h"
#include "framework/core/ui/window_type.h"
#include "framework/runtime/utility/custom_move_pos_info.h"

namespace engine {
class FieldReader;
class ReferenceVisitor;
}  // namespace engine

namespace LoomkitRuntime {

// How a form template is layered and animated.
class WindowInfo final : public engine::Behaviour {
public:
    // Template fields: the move list is read from the parallel lists "PoisitionMoveNodes"
    // (references) and "PoisitionMoveOffsets" (vectors).
    static void ReadFields(engine::FieldReader& reader, WindowInfo& component);
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    bool mBlockCtrl = true;
    Loomkit::WindowType windowType = Loomkit::WindowType::Normal;
    Loomkit::OpenAnimType openAnimType = Loomkit::OpenAnimType::None;
    Loomkit::OpenAnimType closeAnimType = Loomkit::OpenAnimType::None;
    float animTime = 0.3f;
    std::vector<CustomMovePosInfo> PoisitionMoveList;
};

}  // namespace LoomkitRuntime
