#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/procedure/i_procedure_manager.h"
#include "framework/runtime/components/loomkit_component.h"

namespace engine {
class FieldReader;
}

namespace LoomkitRuntime {

// Builds the procedure machine in the first frame: every listed class is created by its
// full name through the engine's type registry, the machine is initialised with them in
// list order and, at the end of that frame, started in the entrance procedure. A name that
// cannot be resolved or created, or a machine that cannot be made, stops the startup with an
// error log, releases every procedure made and fails the run.
class ProcedureComponent final : public LoomkitComponent {
public:
    void Awake() override;
    void Start() override;

    const std::vector<std::string>& AvailableProcedureTypeNames() const {
        return m_AvailableProcedureTypeNames;
    }
    void AvailableProcedureTypeNames(std::vector<std::string> names) {
        m_AvailableProcedureTypeNames = std::move(names);
    }
    const std::string& EntranceProcedureTypeName() const { return m_EntranceProcedureTypeName; }
    void EntranceProcedureTypeName(std::string name) {
        m_EntranceProcedureTypeName = std::move(name);
    }

    Loomkit::ProcedureBase* CurrentProcedure() const { return Manager().CurrentProcedure(); }
    float CurrentProcedureTime() const { return Manager().CurrentProcedureTime(); }
    template <class T>
    bool HasProcedure() const {
        return Manager().HasProcedure<T>();
    }
    bool HasProcedure(const Loomkit::Type* type) const { return Manager().HasProcedure(type); }
    template <class T>
    T* GetProcedure() const {
        return Manager().GetProcedure<T>();
    }
    Loomkit::ProcedureBase* GetProcedure(const Loomkit::Type* type) const {
        return Manager().GetProcedure(type);
    }

    static void ReadFields(engine::FieldReader& reader, ProcedureComponent& component);

private:
    engine::Routine Startup();
    // The listed procedures, created in order; false (logged, nothing kept) on the first failure.
    bool CreateProcedures(std::vector<Loomkit::ProcedureBase*>& procedures);
    Loomkit::IProcedureManager& Manager() const;
    void ReleaseAll(std::vector<Loomkit::ProcedureBase*>& procedures);
    // Logs the message at Error level (when there is one) and fails the run.
    static void Fail(const std::string& message);

    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
    Loomkit::ProcedureBase* m_EntranceProcedure = nullptr;
    // Reads as none once the framework has shut its modules down.
    Loomkit::ModuleRef<Loomkit::IProcedureManager> m_ProcedureManager;
};

}  // namespace LoomkitRuntime
