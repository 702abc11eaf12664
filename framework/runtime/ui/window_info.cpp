/*
 * Fills a form's layering and animation settings from template fields and reports the nodes they
 * refer to. The move list is stored as one list of node and offset pairs but read as two parallel
 * lists, so reading splits it, reads both halves and joins them again.
 */
#include "framework/runtime/ui/window_info.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"

namespace LoomkitRuntime {

namespace {

using Loomkit::OpenAnimType;
using Loomkit::WindowType;

// Shared by the open and close fields, so both accept the same names. At namespace scope the
// list's backing array lives as long as the list itself.
const std::initializer_list<std::pair<std::string_view, OpenAnimType>> kAnimNames = {
    {"None", OpenAnimType::None},
    {"Position", OpenAnimType::Position},
    {"Scale", OpenAnimType::Scale},
    {"Alpha", OpenAnimType::Alpha},
    {"ScaleAndAlpha", OpenAnimType::ScaleAndAlpha},
    {"Custom", OpenAnimType::Custom},
    {"FromTop", OpenAnimType::FromTop},
    {"FromBottom", OpenAnimType::FromBottom},
    {"FromLeft", OpenAnimType::FromLeft},
    {"FromRight", OpenAnimType::FromRight},
    {"CustomScale", OpenAnimType::CustomScale},
};

}  // namespace

void WindowInfo::ReadFields(engine::FieldReader& reader, WindowInfo& component) {
    reader.Field("mBlockCtrl", component.mBlockCtrl);
    reader.Field("windowType", component.windowType,
                 {{"Normal", WindowType::Normal},
                  {"Modal", WindowType::Modal},
                  {"Coins", WindowType::Coins},
                  {"ModalUpCoins", WindowType::ModalUpCoins},
                  {"Tips", WindowType::Tips},
                  {"System", WindowType::System}});
    reader.Field("openAnimType", component.openAnimType, kAnimNames);
    reader.Field("closeAnimType", component.closeAnimType, kAnimNames);
    reader.Field("animTime", component.animTime);
    std::vector<engine::Transform*> nodes;
    std::vector<engine::Vector3> offsets;
    // Both lists start from the present entries, so whatever the reader leaves untouched is
    // written back unchanged below.
    for (const auto& info : component.PoisitionMoveList) {
        nodes.push_back(info.MoveNode.Get());
        offsets.push_back(info.OfficePos);
    }
    reader.Field("PoisitionMoveNodes", nodes);
    reader.Field("PoisitionMoveOffsets", offsets);
    // The longer list sets the size and the shorter is padded: three nodes with two offsets give
    // three entries, the last with a default offset, while an offset without a node gets a null
    // node.
    component.PoisitionMoveList.resize(std::max(nodes.size(), offsets.size()));
    for (std::size_t i = 0; i < component.PoisitionMoveList.size(); ++i) {
        component.PoisitionMoveList[i].MoveNode = i < nodes.size() ? nodes[i] : nullptr;
        component.PoisitionMoveList[i].OfficePos =
            i < offsets.size() ? offsets[i] : engine::Vector3();
    }
}

void WindowInfo::VisitReferences(engine::ReferenceVisitor& visitor) {
    for (auto& info : PoisitionMoveList) visitor(info.MoveNode);
}

}  // namespace LoomkitRuntime
