#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/module_ref.h"
#include "framework/core/data/data.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/data/data_item.h"

namespace engine {
class FieldReader;
}

namespace LoomkitRuntime {

// The scene side of the data module registry. In the first frame it creates the modules the
// scene lists (by full class name), registers them in list order and initialises them; the
// preload step loads them later.
class DataComponent : public LoomkitComponent {
public:
    std::vector<DataItem> dataItems;

    void Awake() override;
    void Start() override;

    // Data module T of the registered data component, nullptr while there is no component or
    // no such module. Views fetch it once when they show and keep it in a Loomkit::ModuleRef.
    template <class T>
    static T* Find() {
        auto* component = GameEntry::GetComponent<DataComponent>();
        Loomkit::IDataManager* manager =
            component != nullptr ? component->m_DataManager.Get() : nullptr;
        return manager != nullptr ? static_cast<T*>(manager->FindData(Loomkit::Type::Of<T>()))
                                  : nullptr;
    }

    // Template fields: "dataItems", the list of module class names, and "disabledDataItems",
    // the names among them the scene keeps disabled.
    static void ReadFields(engine::FieldReader& reader, DataComponent& component);

    Loomkit::IDataManager& DataManager() const;

    int DataCount() const { return DataManager().DataCount(); }
    template <class T>
    T* GetData() const {
        return DataManager().GetData<T>();
    }
    Loomkit::Data* GetData(const std::string& name) const { return DataManager().GetData(name); }
    template <class T>
    bool HasData() const {
        return DataManager().HasData<T>();
    }
    bool HasData(const std::string& name) const { return DataManager().HasData(name); }
    std::vector<Loomkit::Data*> GetAllData() const { return DataManager().GetAllData(); }
    void GetAllData(std::vector<Loomkit::Data*>& results) const {
        DataManager().GetAllData(results);
    }
    template <class T>
    T* AddData(int priority = 0) {
        return DataManager().AddData<T>(priority);
    }
    Loomkit::Data* AddData(std::unique_ptr<Loomkit::Data> data, int priority = 0) {
        return DataManager().AddData(std::move(data), priority);
    }
    template <class T>
    bool RemoveData() {
        return DataManager().RemoveData<T>();
    }
    bool RemoveData(const Loomkit::Data* data) { return DataManager().RemoveData(data); }
    void InitAllData() { DataManager().InitAllData(); }
    void LoadAllData() { DataManager().LoadAllData(); }

private:
    // The modules of dataItems, or nothing when an entry cannot be made (logged).
    bool CreateListedData(std::vector<std::unique_ptr<Loomkit::Data>>& created) const;

    // Read as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IDataManager> m_DataManager;
};

}  // namespace LoomkitRuntime
