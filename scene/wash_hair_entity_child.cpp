#include "scene/wash_hair_entity_child.h"

void WashHairEntityChild::Clear() {
    CompleteWork = false;
    canUnlock = false;
    WorkModuleChild::Clear();
}
