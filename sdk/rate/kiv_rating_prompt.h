#pragma once

#include "engine/app/rating_prompt.h"

namespace Kivrano {

// The store-rating call the system data module makes, answered by the SDK layer.
class KivRatingPrompt final : public engine::RatingPrompt {
public:
    void ShowRate() override;
};

}  // namespace Kivrano
