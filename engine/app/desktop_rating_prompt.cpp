/*
 * Writes one fixed Info line and returns without showing a dialog.
 */
#include "engine/app/desktop_rating_prompt.h"

#include "engine/core/logger.h"

namespace engine {

void DesktopRatingPrompt::ShowRate() { Logger::Info("rating prompt requested"); }

}  // namespace engine
