/*
 * Fills a pooled finish event with the two numbers by which listeners recognise it.
 */
#include "world/game_event_finish_event_arg.h"

#include "framework/core/pool/reference_pool.h"

GameEventFinishEventArg* GameEventFinishEventArg::Create(int worldID, int gameEventID) {
    auto* e = Loomkit::ReferencePool::Acquire<GameEventFinishEventArg>();
    e->m_WorldID = worldID;
    e->m_GameEventID = gameEventID;
    return e;
}
