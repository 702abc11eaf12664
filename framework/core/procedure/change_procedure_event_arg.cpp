/*
 * Builds pooled requests to change procedure and settles who owns the value they carry. Create
 * hands the value to the event; TakeDataValue passes it to a handler and leaves null behind, so
 * Clear releases just what was not taken.
 */
#include "framework/core/procedure/change_procedure_event_arg.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

ChangeProcedureEventArg* ChangeProcedureEventArg::Create(const Type* procedureType) {
    // The empty name means no data to store.
    return Create(procedureType, std::string(), nullptr);
}

ChangeProcedureEventArg* ChangeProcedureEventArg::Create(const Type* procedureType,
                                                         std::string dataName,
                                                         Variable* dataValue) {
    ChangeProcedureEventArg* e = ReferencePool::Acquire<ChangeProcedureEventArg>();
    e->m_ProcedureType = procedureType;
    e->m_DataName = std::move(dataName);
    e->m_DataValue = dataValue;
    return e;
}

Variable* ChangeProcedureEventArg::TakeDataValue() { return std::exchange(m_DataValue, nullptr); }

void ChangeProcedureEventArg::Clear() {
    m_ProcedureType = nullptr;
    m_DataName.clear();
    if (Variable* left = TakeDataValue()) { ReferencePool::Release(left); }
}

}  // namespace Loomkit
