#include "scene/cut_hair_entity_child.h"

void CutHairEntityChild::Clear() {
    CompleteWork = false;
    canUnlock = false;
    WorkModuleChild::Clear();
}
