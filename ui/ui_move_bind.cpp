/*
 * Finds the joystick's ring and knob by their paths under the form, so those names must match the
 * object tree.
 */
#include "ui/ui_move_bind.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace {

engine::RectTransform* RectAt(engine::Transform& root, const char* path) {
    engine::Transform* found = root.Find(path);
    // A missing path gives null, which UIMove checks before using either part.
    return found != nullptr ? found->GetGameObject()->GetComponent<engine::RectTransform>()
                            : nullptr;
}

}  // namespace

void UIMoveBind::GetBindInfoByPath() {
    engine::Transform& root = *GetGameObject()->GetTransform();
    Control = RectAt(root, "Control");
    MoveNode = RectAt(root, "Control/MoveNode");
}
