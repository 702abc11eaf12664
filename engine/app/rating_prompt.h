#pragma once

#include <memory>

namespace engine {

// The store's in-app rating dialog. The SDK layer installs the real one; until then the
// desktop prompt only logs that the player was asked.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void ShowRate() = 0;

    static RatingPrompt& Current();
    // nullptr puts the desktop prompt back.
    static void Install(std::unique_ptr<RatingPrompt> prompt);
};

}  // namespace engine
