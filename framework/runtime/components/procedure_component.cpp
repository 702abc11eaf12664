/*
 * Turns the configured list of class names into procedure objects and starts the procedure machine
 * with them. Start launches the Startup routine, which creates the objects, hands them to the
 * module, waits for the end of the frame and then enters the entrance procedure. Until Initialize
 * succeeds the objects belong to this component, so each earlier failure path must give them back
 * to the reference pool.
 */
#include "framework/runtime/components/procedure_component.h"

#include <exception>
#include <memory>

#include "engine/app/application.h"
#include "engine/assets/field_reader.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/fsm/i_fsm_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

void ProcedureComponent::Awake() {
    LoomkitComponent::Awake();
    m_ProcedureManager = Loomkit::LoomkitEntry::GetModule<Loomkit::IProcedureManager>();
    if (!m_ProcedureManager) { Log::Fatal("Procedure manager is invalid."); }
}

void ProcedureComponent::Start() { StartRoutine(Startup()); }

engine::Routine ProcedureComponent::Startup() {
    std::vector<Loomkit::ProcedureBase*> procedures;
    if (!CreateProcedures(procedures)) {
        // CreateProcedures has already logged the cause and released its objects, so the empty
        // message avoids a second log line while still failing the run.
        Fail({});
        co_return;
    }
    // Reached when the entrance name matches no listed name, including when the list is empty.
    if (m_EntranceProcedure == nullptr) {
        ReleaseAll(procedures);
        Fail("Entrance procedure is invalid.");
        co_return;
    }
    try {
        // Manager is called inside the try, so a module that has gone is reported like a failed
        // initialisation.
        Manager().Initialize(Loomkit::LoomkitEntry::GetModule<Loomkit::IFsmManager>(), procedures);
    } catch (const std::exception& error) {
        // The machine was not made, so the procedures are still ours.
        ReleaseAll(procedures);
        Fail(error.what());
        co_return;
    }
    co_yield engine::WaitForEndOfFrame{};
    // The machine is told the entrance's run-time class, not the object. After the successful
    // Initialize, m_EntranceProcedure is a borrowed pointer.
    Manager().StartProcedure(&Loomkit::Type::Of(typeid(*m_EntranceProcedure)));
}

void ProcedureComponent::ReleaseAll(std::vector<Loomkit::ProcedureBase*>& procedures) {
    for (Loomkit::ProcedureBase* procedure : procedures) {
        Loomkit::ReferencePool::Release(procedure);
    }
    procedures.clear();
    // Cleared together with the list, since it points at one of the objects just released.
    m_EntranceProcedure = nullptr;
}

void ProcedureComponent::Fail(const std::string& message) {
    if (!message.empty()) { Log::Error(message); }
    engine::Application::Fail(message.empty() ? "the procedures could not be created" : message);
}

// Stops at the first bad name: with A, B, C listed and B unknown, A is released and C is not
// tried.
bool ProcedureComponent::CreateProcedures(std::vector<Loomkit::ProcedureBase*>& procedures) {
    procedures.reserve(m_AvailableProcedureTypeNames.size());
    m_EntranceProcedure = nullptr;
    for (const std::string& name : m_AvailableProcedureTypeNames) {
        std::unique_ptr<Loomkit::ProcedureBase> procedure;
        if (engine::TypeRegistry::Find(name) == nullptr) {
            Log::Error("Can not find procedure type '" + name + "'.");
        } else {
            // An exception while creating counts the same as a null result, so both end in the one
            // error below.
            try {
                procedure = engine::TypeRegistry::Create<Loomkit::ProcedureBase>(name);
            } catch (const std::exception&) { procedure = nullptr; }
            if (procedure == nullptr) {
                Log::Error("Can not create procedure instance '" + name + "'.");
            }
        }
        if (procedure == nullptr) {
            ReleaseAll(procedures);
            return false;
        }
        // The comparison is exact, so the entrance must be spelled as in the list. If the name is
        // listed twice, the later object wins.
        if (name == m_EntranceProcedureTypeName) { m_EntranceProcedure = procedure.get(); }
        // The reserve above guarantees room, so this push cannot throw and lose the pointer just
        // released from its owner.
        procedures.push_back(procedure.release());
    }
    return true;
}

Loomkit::IProcedureManager& ProcedureComponent::Manager() const {
    Loomkit::IProcedureManager* manager = m_ProcedureManager.Get();
    if (manager == nullptr) {
        throw Loomkit::LoomkitException("Procedure manager is invalid.");
    }
    return *manager;
}

void ProcedureComponent::ReadFields(engine::FieldReader& reader, ProcedureComponent& component) {
    reader.Field("m_AvailableProcedureTypeNames", component.m_AvailableProcedureTypeNames);
    reader.Field("m_EntranceProcedureTypeName", component.m_EntranceProcedureTypeName);
}

}  // namespace LoomkitRuntime
