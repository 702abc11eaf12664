#pragma once

#include <vector>

#include "framework/core/base/type.h"
#include "framework/core/procedure/procedure_base.h"

namespace Loomkit {

class IFsmManager;

// The procedure module: one state machine (owner = the manager, empty name) whose states
// are the procedures.
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    // Creates the procedure machine; it takes ownership of the procedures.
    virtual void Initialize(IFsmManager* fsmManager,
                            const std::vector<ProcedureBase*>& procedures) = 0;
    virtual void StartProcedure(const Type* procedureType) = 0;
    virtual bool HasProcedure(const Type* procedureType) const = 0;
    virtual ProcedureBase* GetProcedure(const Type* procedureType) const = 0;
    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;

    template <class T>
    void StartProcedure() {
        StartProcedure(&Type::Of<T>());
    }
    template <class T>
    bool HasProcedure() const {
        return HasProcedure(&Type::Of<T>());
    }
    template <class T>
    T* GetProcedure() const {
        return dynamic_cast<T*>(GetProcedure(&Type::Of<T>()));
    }
};

}  // namespace Loomkit
