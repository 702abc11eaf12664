/*
 * Owns the data modules through pooled records and drives them through init, load, update and
 * shutdown. Every record sits in two containers: a map keyed by type for lookup and a list sorted
 * by descending priority for stepping. AddData and Erase change both together, and a record goes
 * back to the pool only when it is leaving the manager.
 */
#include "framework/core/data/data_manager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

DataManager::~DataManager() {
    // After Shutdown the list is empty, so no record is released twice.
    for (DataInfo* info : m_linkedListDataInfos) ReferencePool::Release(info);
}

Data* DataManager::AddData(std::unique_ptr<Data> data, const Type& dataType, int priority) {
    if (!data) { throw LoomkitException("Can not add null data"); }
    // Checked before anything is stored, so a duplicate leaves both containers as they were; the
    // rejected module is destroyed with the parameter.
    if (m_dicDataInfos.count(&dataType) > 0) {
        throw LoomkitException("An item with the same key has already been added. Key: " +
                               dataType.FullName());
    }
    // Must come before the move below, which leaves data null.
    data->Name(dataType.FullName());
    DataInfo* info = DataInfo::Create(std::move(data), priority);
    m_dicDataInfos.emplace(&dataType, info);
    // Finds the first record of strictly lower priority, so equal priorities keep the order they
    // were added in. With 10, 5, 0 in the list, a new 5 goes between the old 5 and the 0. When
    // none is lower, the record goes to the end.
    const auto lower =
        std::find_if(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end(),
                     [priority](const DataInfo* other) { return other->Priority() < priority; });
    m_linkedListDataInfos.insert(lower, info);
    return info->GetData();
}

Data* DataManager::AddData(std::unique_ptr<Data> data, int priority) {
    if (!data) { throw LoomkitException("Can not add null data"); }
    // typeid on the object gives its run-time class, so the key is the concrete class even though
    // the pointer is to Data.
    const Type& dataType = Type::Of(typeid(*data));
    return AddData(std::move(data), dataType, priority);
}

bool DataManager::RemoveData(const Type& dataType) {
    const auto found = m_dicDataInfos.find(&dataType);
    if (found == m_dicDataInfos.end()) return false;
    // The map and the list hold the same record pointer, so this search succeeds for any record
    // found in the map.
    Erase(std::find(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end(), found->second));
    return true;
}

bool DataManager::RemoveData(const Data* data) {
    const auto found =
        std::find_if(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end(),
                     [data](const DataInfo* info) { return info->GetData() == data; });
    // A null argument matches nothing and returns false.
    if (data == nullptr || found == m_linkedListDataInfos.end()) return false;
    Erase(found);
    return true;
}

void DataManager::Erase(std::list<DataInfo*>::iterator position) {
    DataInfo* info = *position;
    // Removes by record rather than by key, because a caller that starts from a module pointer has
    // no key at hand. This scans the whole map.
    std::erase_if(m_dicDataInfos, [info](const auto& entry) { return entry.second == info; });
    m_linkedListDataInfos.erase(position);
    // Last, once neither container refers to the record any more.
    ReferencePool::Release(info);
}

Data* DataManager::FindData(const Type& dataType) const {
    const auto found = m_dicDataInfos.find(&dataType);
    return found == m_dicDataInfos.end() ? nullptr : found->second->GetData();
}

Data* DataManager::GetData(const std::string& name) const {
    for (const DataInfo* info : m_linkedListDataInfos) {
        // A linear search on the full class name given in AddData; the lookup by Type uses the map
        // instead.
        if (info->GetData()->Name() == name) return info->GetData();
    }
    return nullptr;
}

bool DataManager::HasData(const std::string& name) const { return GetData(name) != nullptr; }

std::vector<Data*> DataManager::GetAllData() const {
    std::vector<Data*> results;
    GetAllData(results);
    return results;
}

void DataManager::GetAllData(std::vector<Data*>& results) const {
    // Replaces what the caller's vector held, while its capacity can be reused.
    results.clear();
    for (const DataInfo* info : m_linkedListDataInfos) results.push_back(info->GetData());
}

void DataManager::InitAllData() {
    // Runs from highest priority to lowest. A module must not remove itself from within Init, Load
    // or OnUpdate, as that would erase the list node the loop stands on.
    for (DataInfo* info : m_linkedListDataInfos) info->GetData()->Init();
}

void DataManager::LoadAllData() {
    for (DataInfo* info : m_linkedListDataInfos) info->GetData()->Load();
}

void DataManager::Update(float elapseSeconds, float realElapseSeconds) {
    for (DataInfo* info : m_linkedListDataInfos) {
        // A module whose Load has not set IsLoaded(true) is skipped.
        if (info->GetData()->IsLoaded())
            info->GetData()->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void DataManager::Shutdown() {
    // Reverse order lets a low-priority module shut down while those ahead of it are still
    // running. Records are released in a second pass, so each module can still look up the others
    // during its Shutdown.
    for (auto it = m_linkedListDataInfos.rbegin(); it != m_linkedListDataInfos.rend(); ++it) {
        (*it)->GetData()->Shutdown();
    }
    for (DataInfo* info : m_linkedListDataInfos) ReferencePool::Release(info);
    m_linkedListDataInfos.clear();
    m_dicDataInfos.clear();
}

}  // namespace Loomkit
