/*
 * Keeps the single rating prompt in a function-local static, created as the desktop one on first
 * use, so that Current has an object to return.
 */
#include "engine/app/rating_prompt.h"

#include "engine/app/desktop_rating_prompt.h"

namespace engine {

namespace {

std::unique_ptr<RatingPrompt>& Installed() {
    static std::unique_ptr<RatingPrompt> prompt = std::make_unique<DesktopRatingPrompt>();
    return prompt;
}

}  // namespace

RatingPrompt& RatingPrompt::Current() { return *Installed(); }

// Destroys the previous prompt, so a reference from Current must not be kept across this call.
void RatingPrompt::Install(std::unique_ptr<RatingPrompt> prompt) {
    Installed() = prompt ? std::move(prompt) : std::make_unique<DesktopRatingPrompt>();
}

}  // namespace engine
