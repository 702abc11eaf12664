/*
 * Passes the engine's rating call on to KivRateMgr, which opens the dialog.
 */
#include "sdk/rate/kiv_rating_prompt.h"

#include "sdk/rate/kiv_rate_mgr.h"

namespace Kivrano {

void KivRatingPrompt::ShowRate() { KivRateMgr::ShowRate(); }

}  // namespace Kivrano
