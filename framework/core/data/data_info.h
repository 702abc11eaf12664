/*
 * Ties a module to its status and priority in a record that can be pooled.
 */
#pragma once

#include <memory>

#include "framework/core/data/data.h"
#include "framework/core/data/data_status.h"
#include "framework/core/pool/i_reference.h"

namespace Loomkit {

// The data manager's record of one module; it owns the module.
class DataInfo final : public IReference {
public:
    // Takes over the module and throws when it is null; the record comes from ReferencePool.
    static DataInfo* Create(std::unique_ptr<Data> data, int priority);

    // Borrowed: valid until Clear, null after it.
    Data* GetData() const { return m_Data.get(); }
    DataStatus Status() const { return m_Status; }
    void Status(DataStatus status) { m_Status = status; }
    int Priority() const { return m_Priority; }

    void Clear() override;

private:
    std::unique_ptr<Data> m_Data;
    DataStatus m_Status = DataStatus::None;
    int m_Priority = 0;
};

}  // namespace Loomkit
