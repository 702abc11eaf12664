/*
 * Makes pooled params and resets them for reuse.
 */
#include "framework/core/sound/play_sound_params.h"

#include "framework/core/pool/reference_pool.h"

namespace Loomkit {

PlaySoundParams* PlaySoundParams::Create() {
    PlaySoundParams* params = ReferencePool::Acquire<PlaySoundParams>();
    params->m_Referenced = true;
    return params;
}

void PlaySoundParams::Clear() {
    // Kept aside because the assignment below would turn a pooled object's mark to false.
    const bool referenced = m_Referenced;
    *this = PlaySoundParams();
    m_Referenced = referenced;
}

}  // namespace Loomkit
