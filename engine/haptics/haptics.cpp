/*
 * Holds the one installed player, created as the desktop player on first use.
 */
#include "engine/haptics/haptics.h"

#include "engine/haptics/desktop_haptics.h"

namespace engine {

namespace {

std::unique_ptr<Haptics>& InstalledHaptics() {
    static std::unique_ptr<Haptics> haptics = std::make_unique<DesktopHaptics>();
    return haptics;
}

}  // namespace

Haptics& Haptics::Current() { return *InstalledHaptics(); }

// The previous player is destroyed here, ending references obtained from Current().
void Haptics::Install(std::unique_ptr<Haptics> haptics) {
    InstalledHaptics() = haptics ? std::move(haptics) : std::make_unique<DesktopHaptics>();
}

}  // namespace engine
