/*
 * Packs two callbacks and a routine into a pooled object for a transition.
 */
#include "ui/transition_data.h"

#include <utility>

#include "framework/core/pool/reference_pool.h"

TransitionData* TransitionData::Create(std::function<void()> action1, std::function<void()> action2,
                                       engine::Routine waitIenumerator) {
    auto* data = Loomkit::ReferencePool::Acquire<TransitionData>();
    // The arguments arrive by value and are moved in, which avoids a second copy of their
    // captures.
    data->action1 = std::move(action1);
    data->action2 = std::move(action2);
    data->waitIenumerator = std::move(waitIenumerator);
    return data;
}
