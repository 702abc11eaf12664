/*
 * Keeps an entity logic's availability and visibility flags and switches its game object to match.
 */
#include "framework/runtime/entity/entity_logic.h"

#include "engine/core/game_object.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity.h"

namespace LoomkitRuntime {

void EntityLogic::Visible(bool visible) {
    if (!m_Available) {
        Log::Warning("Entity '{0}' is not available.", Name());
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    InternalSetVisible(visible);
}

void EntityLogic::OnInit(const std::any& /*userData*/) {
    if (m_CachedTransform == nullptr) m_CachedTransform = GetTransform();
    m_Entity = GetComponent<LoomkitRuntime::Entity>();
}

void EntityLogic::OnShow(const std::any& /*userData*/) {
    m_Available = true;
    // Availability is set first, because Visible(true) only logs a warning and returns while
    // m_Available is false.
    Visible(true);
}

void EntityLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {
    // Hiding comes before m_Available is cleared, or the object would stay active.
    Visible(false);
    m_Available = false;
    m_EventSubscriber.Release();
}

void EntityLogic::InternalSetVisible(bool visible) { GetGameObject()->SetActive(visible); }

}  // namespace LoomkitRuntime
