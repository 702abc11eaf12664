#include "scene/line_up_child.h"

#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/line_up_data.h"
#include "scene/random_point_component.h"

void LineUpChild::OnShow(const std::any& userData) {
    EntityChildView::OnShow(userData);
    const auto* data = std::any_cast<LineUpData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
}

void LineUpChild::Clear() {
    lineUpList.clear();
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
    EntityChildView::Clear();
}

int LineUpChild::GetLineupIndex(const ICanLineInterface* member) const {
    for (std::size_t i = 0; i < lineUpList.size(); ++i)
        if (member != nullptr && lineUpList[i] == member) return static_cast<int>(i);
    return -1;
}

TransformStruct LineUpChild::GetLinePos(int index, bool isSit) const {
    const RandomPointComponent* places = Data != nullptr ? Data->LineupHire : nullptr;
    if (places == nullptr || places->Count() == 0) return TransformStruct::Zero();
    const int count = places->Count();
    if (index < count) {
        engine::Transform* place = places->Item(index);
        if (isSit && place->ChildCount() > 0) place = place->GetChild(0);
        return TransformStruct(place->Position(), place->EulerAngles());
    }
    const engine::Transform* last = places->Item(count - 1);
    const float back = PlaceSpacing * static_cast<float>(index - count + 1);
    return TransformStruct(last->Position() - last->Forward() * back, last->EulerAngles());
}
