#pragma once

#include "framework/core/fsm/fsm_state.h"

namespace Loomkit {

class IProcedureManager;

// A top-level state of the application; every hook does nothing unless overridden.
class ProcedureBase : public FsmState<IProcedureManager> {};

}  // namespace Loomkit

#include "framework/core/procedure/i_procedure_manager.h"
