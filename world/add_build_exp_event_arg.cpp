/*
 * Takes the event argument from the pool; it has no data to fill.
 */
#include "world/add_build_exp_event_arg.h"

#include "framework/core/pool/reference_pool.h"

AddBuildExpEventArg* AddBuildExpEventArg::Create() {
    return Loomkit::ReferencePool::Acquire<AddBuildExpEventArg>();
}
