/*
 * Turns the scene's list of module class names into registered, initialised data modules.
 * ReadFields builds dataItems from the template, Awake fetches the data manager, and Start creates
 * the enabled modules, hands them to the manager and initialises them. Awake has to run before
 * Start, because DataManager() throws while no manager is held.
 */
#include "framework/runtime/data/data_component.h"

#include <algorithm>

#include "engine/assets/field_reader.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/utility/utility_assembly.h"

namespace LoomkitRuntime {

void DataComponent::Awake() {
    LoomkitComponent::Awake();
    m_DataManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataManager>();
    if (!m_DataManager) { Log::Fatal("Data manager is invalid."); }
}

void DataComponent::Start() {
    // Modules are collected here first, so one bad entry means that none of the list is
    // registered.
    std::vector<std::unique_ptr<Loomkit::Data>> created;
    if (!CreateListedData(created)) return;
    // All get priority 0, and every module is added before InitAllData starts initialising.
    for (auto& data : created) DataManager().AddData(std::move(data), 0);
    DataManager().InitAllData();
}

void DataComponent::ReadFields(engine::FieldReader& reader, DataComponent& component) {
    std::vector<std::string> names;
    std::vector<std::string> disabled;
    reader.Field("dataItems", names);
    reader.Field("disabledDataItems", disabled);
    // Without "dataItems" the component keeps its present list, and the disabled names are not
    // checked either.
    if (!reader.Has("dataItems")) return;
    component.dataItems.clear();
    for (std::string& name : names) {
        // With dataItems A, B and disabledDataItems B, A becomes enabled and B disabled. This must
        // be worked out before name is moved from below.
        const bool enable = std::find(disabled.begin(), disabled.end(), name) == disabled.end();
        component.dataItems.push_back(DataItem{enable, std::move(name)});
    }
    // A disabled name that matches no entry is only logged; the list stays usable.
    for (const std::string& name : disabled) {
        if (std::none_of(component.dataItems.begin(), component.dataItems.end(),
                         [&name](const DataItem& item) { return item.dataTypeName == name; })) {
            Log::Error("Disabled data type '{0}' is not in dataItems.", name);
        }
    }
}

// Stops at the first entry that fails and returns false; modules made up to then stay in created,
// and Start drops them.
bool DataComponent::CreateListedData(std::vector<std::unique_ptr<Loomkit::Data>>& created) const {
    created.reserve(dataItems.size());
    for (const DataItem& item : dataItems) {
        // Skipped before the type lookup, so a disabled entry may name an unknown class without an
        // error.
        if (!item.enable) continue;
        const auto* dataType =
            item.dataTypeName.empty() ? nullptr : Utility::Assembly::GetType(item.dataTypeName);
        if (dataType == nullptr) {
            Log::Error("Can not find data type '{0}'.", item.dataTypeName);
            return false;
        }
        // The name is registered, but the class is not a Data or has no create function.
        if (!engine::TypeRegistry::IsA<Loomkit::Data>(item.dataTypeName) || !dataType->create) {
            Log::Error("Can not create data instance '{0}'.", item.dataTypeName);
            return false;
        }
        created.push_back(engine::TypeRegistry::Create<Loomkit::Data>(item.dataTypeName));
    }
    return true;
}

Loomkit::IDataManager& DataComponent::DataManager() const {
    Loomkit::IDataManager* manager = m_DataManager.Get();
    if (manager == nullptr) { throw Loomkit::LoomkitException("Data manager is invalid."); }
    return *manager;
}

}  // namespace LoomkitRuntime
