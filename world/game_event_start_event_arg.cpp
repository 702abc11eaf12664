/*
 * Logs the number of a starting guide event and passes it on in an event taken from the pool.
 */
#include "world/game_event_start_event_arg.h"

#include "framework/core/base/loomkit_log.h"
#include "framework/core/pool/reference_pool.h"

GameEventStartEventArg* GameEventStartEventArg::Create(int gameEventID) {
    Loomkit::LoomkitLog::Debug("GameEventStart:{0}", gameEventID);
    auto* e = Loomkit::ReferencePool::Acquire<GameEventStartEventArg>();
    e->m_GameEventID = gameEventID;
    return e;
}
