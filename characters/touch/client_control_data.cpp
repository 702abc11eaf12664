/*
 * Takes joystick vectors from the reference pool, where their owner later releases them.
 */
#include "characters/touch/client_control_data.h"

#include "framework/core/pool/reference_pool.h"

ClientControlData* ClientControlData::Create() {
    return Loomkit::ReferencePool::Acquire<ClientControlData>();
}
