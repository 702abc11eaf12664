/*
 * Fills a pooled record with a module and empties it again for reuse.
 */
#include "framework/core/data/data_info.h"

#include <utility>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

DataInfo* DataInfo::Create(std::unique_ptr<Data> data, int priority) {
    // Checked before Acquire, so a rejected call takes no record from the pool.
    if (!data) { throw LoomkitException("Data is invalid"); }
    DataInfo* info = ReferencePool::Acquire<DataInfo>();
    info->m_Data = std::move(data);
    info->m_Status = DataStatus::None;
    info->m_Priority = priority;
    return info;
}

void DataInfo::Clear() {
    // Destroys the owned module, so pointers from GetData dangle afterwards.
    m_Data.reset();
    m_Status = DataStatus::None;
    m_Priority = 0;
}

}  // namespace Loomkit
