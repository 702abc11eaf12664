#pragma once

#include "engine/app/rating_prompt.h"

namespace engine {

// Desktops have no store dialog: asking for a rating is an Info log line.
class DesktopRatingPrompt final : public RatingPrompt {
public:
    void ShowRate() override;
};

}  // namespace engine
