/*
 * Switches objects on and off as animation states are entered and left. ReadFields turns the
 * template's parallel lists into one entry per key, and the two state callbacks then search these
 * entries by key. Keys must be read first, since their number fixes how long each list has to be.
 */
#include "scene/effects/animator_show_obj_component.h"

#include <stdexcept>
#include <string>

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"

namespace {

using ObjectList = std::vector<engine::GameObject*>;

void SetShown(const ObjectList& objects, bool shown) {
    for (engine::GameObject* object : objects)
        if (object != nullptr) object->SetActive(shown);
}

// One list of reference lists, one entry per key; absent means empty lists.
void ReadLists(engine::FieldReader& reader, const char* name, std::size_t keys,
               std::vector<AnimatorShowInfo>& infos, ObjectList AnimatorShowInfo::*list) {
    std::vector<ObjectList> lists;
    reader.Field(name, lists);
    // An absent field leaves the entries' lists as they are, while a present one must match the
    // keys exactly: 2 lists for 3 keys throws instead of pairing objects with the wrong state.
    if (!reader.Has(name)) return;
    if (lists.size() != keys)
        throw std::runtime_error(std::string("AnimatorShowObjComponent ") + name + ": " +
                                 std::to_string(lists.size()) + " lists for " +
                                 std::to_string(keys) + " keys");
    for (std::size_t i = 0; i < keys; ++i) infos[i].*list = std::move(lists[i]);
}

}  // namespace

void AnimatorShowObjComponent::ReadFields(engine::FieldReader& reader,
                                          AnimatorShowObjComponent& component) {
    std::vector<std::string> keys;
    reader.Field("keys", keys);
    std::vector<AnimatorShowInfo>& infos = component.AnimatorShowInfoList;
    if (reader.Has("keys")) {
        // Replacing all entries stops lists from an earlier read surviving under new keys.
        infos.assign(keys.size(), AnimatorShowInfo{});
        for (std::size_t i = 0; i < keys.size(); ++i) infos[i].key = keys[i];
    }
    ReadLists(reader, "OnlyStateShowObjList", infos.size(), infos,
              &AnimatorShowInfo::OnlyStateShowObjList);
    ReadLists(reader, "OnlyStateHideObjList", infos.size(), infos,
              &AnimatorShowInfo::OnlyStateHideObjList);
    ReadLists(reader, "StateShowObjList", infos.size(), infos, &AnimatorShowInfo::StateShowObjList);
    ReadLists(reader, "StateHideObjList", infos.size(), infos, &AnimatorShowInfo::StateHideObjList);
}

void AnimatorShowObjComponent::OnEnterState(std::string_view key) {
    for (const AnimatorShowInfo& info : AnimatorShowInfoList) {
        // The search goes on after a match, so entries with the same key all apply, in list order.
        if (info.key != key) continue;
        SetShown(info.OnlyStateShowObjList, true);
        SetShown(info.StateShowObjList, true);
        // Hiding comes after showing, so an object in both kinds of list ends up hidden.
        SetShown(info.OnlyStateHideObjList, false);
        SetShown(info.StateHideObjList, false);
    }
}

void AnimatorShowObjComponent::OnLeaveState(std::string_view key) {
    for (const AnimatorShowInfo& info : AnimatorShowInfoList) {
        if (info.key != key) continue;
        // Leaving sets fixed values and does not restore what was there before: an object that was
        // already hidden on entry is shown afterwards if it is in the hide list. The State lists
        // are left alone, which makes their effect last.
        SetShown(info.OnlyStateShowObjList, false);
        SetShown(info.OnlyStateHideObjList, true);
    }
}

void AnimatorShowObjComponent::VisitReferences(engine::ReferenceVisitor& visitor) {
    for (AnimatorShowInfo& info : AnimatorShowInfoList) {
        // The lists are passed themselves, not copies, so the visitor works on the stored
        // pointers.
        visitor(info.OnlyStateShowObjList);
        visitor(info.OnlyStateHideObjList);
        visitor(info.StateShowObjList);
        visitor(info.StateHideObjList);
    }
}
