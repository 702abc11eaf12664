/*
 * Supplies the event object from the reference pool; it carries no data.
 */
#include "world/recover_show_game_event.h"

#include "framework/core/pool/reference_pool.h"

RecoverShowGameEvent* RecoverShowGameEvent::Create() {
    return Loomkit::ReferencePool::Acquire<RecoverShowGameEvent>();
}
