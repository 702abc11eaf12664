#pragma once

#include "framework/core/procedure/procedure_subscriber_base.h"

// The resting state of play; it leaves only on a world change request.
class ProcedureBattle final : public Loomkit::ProcedureSubscriberBase {};
