#include "scene/mask_entity_child.h"

void MaskEntityChild::Clear() {
    CompleteWork = false;
    WorkModuleChild::Clear();
}
