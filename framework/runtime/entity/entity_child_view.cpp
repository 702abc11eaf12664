/*
 * Empties a view on its return to the pool, subscriptions first.
 */
#include "framework/runtime/entity/entity_child_view.h"

namespace LoomkitRuntime {

void EntityChildView::Clear() {
    m_EventSubscriber.Release();
    ReleaseChildViews();
    m_Root.Reset();
}

}  // namespace LoomkitRuntime
