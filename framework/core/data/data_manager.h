/*
 * Declares the registry of data modules, which can be reached by class and are also kept in one
 * sequence. The map allows a lookup by Type, while the list gives the module count and the order
 * in which Update and Shutdown walk. Both containers hold plain DataInfo pointers, so erasing an
 * element from one neither frees the record nor touches the other.
 */
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_module.h"
#include "framework/core/data/data_info.h"
#include "framework/core/data/i_data_manager.h"

namespace Loomkit {

class DataManager final : public LoomkitModule, public IDataManager {
public:
    using IDataManager::AddData;
    using IDataManager::GetData;
    using IDataManager::HasData;
    using IDataManager::RemoveData;

    ~DataManager() override;

    int DataCount() const override { return static_cast<int>(m_linkedListDataInfos.size()); }
    Data* AddData(std::unique_ptr<Data> data, const Type& dataType, int priority) override;
    Data* AddData(std::unique_ptr<Data> data, int priority = 0) override;
    bool RemoveData(const Type& dataType) override;
    bool RemoveData(const Data* data) override;
    Data* FindData(const Type& dataType) const override;
    Data* GetData(const std::string& name) const override;
    bool HasData(const std::string& name) const override;
    std::vector<Data*> GetAllData() const override;
    void GetAllData(std::vector<Data*>& results) const override;
    void InitAllData() override;
    void LoadAllData() override;

    // Steps every loaded module in list order.
    void Update(float elapseSeconds, float realElapseSeconds) override;
    // Shuts the modules down from the last to the first and forgets them.
    void Shutdown() override;

private:
    void Erase(std::list<DataInfo*>::iterator position);

    // Keys compare by address, not by class name, so a lookup matches only when the same Type
    // object is passed.
    std::map<const Type*, DataInfo*> m_dicDataInfos;
    std::list<DataInfo*> m_linkedListDataInfos;
};

}  // namespace Loomkit
