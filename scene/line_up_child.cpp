/*
 * Keeps customers in queue order and turns a queue index into a place to stand or sit. LeaveLine
 * moves members up and may leave null holes, which RefreshLine later squeezes out; both then
 * announce the change under the queue type held in Data. The list stores plain pointers and never
 * deletes its members.
 */
#include "scene/line_up_child.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/i_can_line_interface.h"
#include "scene/line_up_data.h"
#include "scene/lineup_has_change_event.h"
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
    // Holes are stored as null, so a null member must not match one; it gives -1 like an unknown
    // member.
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
        if (place == nullptr) return TransformStruct::Zero();
        // The list's own object is a place whose children are the other places, not seats.
        const bool listItself = place == places->GetTransform();
        if (isSit && !listItself && place->ChildCount() > 0) place = place->GetChild(0);
        return TransformStruct(place->Position(), place->EulerAngles());
    }
    const engine::Transform* last = places->Item(count - 1);
    // With 3 places, index 4 stands 5 * (4 - 3 + 1) = 10 units behind the last one.
    const float back = PlaceSpacing * static_cast<float>(index - count + 1);
    return TransformStruct(last->Position() - last->Forward() * back, last->EulerAngles());
}

void LineUpChild::LeaveLine(const ICanLineInterface* member) {
    int slot = GetLineupIndex(member);
    // Each pass fills the free slot from the one behind it. If A leaves A, B, C and only B can go,
    // the result is B, hole, C. A hole behind stops the move as well, and the list shrinks only
    // when the free slot reaches the end.
    while (slot >= 0) {
        const std::size_t here = static_cast<std::size_t>(slot);
        if (here + 1 >= lineUpList.size()) {
            lineUpList.erase(lineUpList.begin() + slot);
            break;
        }
        ICanLineInterface* behind = lineUpList[here + 1];
        if (behind == nullptr || !behind->CanGo()) {
            lineUpList[here] = nullptr;
            break;
        }
        lineUpList[here] = behind;
        ++slot;
    }
    FireChange();
}

void LineUpChild::RefreshLine() {
    lineUpList.erase(std::remove(lineUpList.begin(), lineUpList.end(), nullptr), lineUpList.end());
    FireChange();
}

void LineUpChild::FireChange() {
    auto* events = Loomkit::LoomkitEntry::FindModule<Loomkit::IEventManager>();
    if (events == nullptr || Data == nullptr) return;
    events->Fire(this, LineupHasChangeEvent::Create(Data->LineUpType));
}
