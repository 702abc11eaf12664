#include "scene/vip_cut_hair_entity_child.h"

void VipCutHairEntityChild::Clear() {
    CompleteWork = false;
    WorkModuleChild::Clear();
}
