#include "scene/hr_room_entity_child.h"

void HRRoomEntityChild::OnShow(const std::any& userData) {
    BaseModuleChild::OnShow(userData);
    if (Bind() != nullptr && Bind()->TouchWork != nullptr) Bind()->TouchWork->SendTargetView(this);
}

void HRRoomEntityChild::Clear() {
    if (Bind() != nullptr && Bind()->TouchWork != nullptr) Bind()->TouchWork->SendTargetView(nullptr);
    BaseModuleChild::Clear();
}
