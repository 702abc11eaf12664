/*
 * Lists why a play request failed and turns each reason into a readable name. The names are string
 * literals, so the returned views stay valid for the whole run.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Loomkit {

enum class PlaySoundErrorCode : std::uint8_t {
    Unknown = 0,
    SoundGroupNotExist = 1,
    SoundGroupHasNoAgent = 2,
    LoadAssetFailure = 3,
    IgnoredDueToLowPriority = 4,
    SetSoundAssetFailure = 5,
};

constexpr std::string_view PlaySoundErrorCodeName(PlaySoundErrorCode code) {
    switch (code) {
        case PlaySoundErrorCode::SoundGroupNotExist:
            return "SoundGroupNotExist";
        case PlaySoundErrorCode::SoundGroupHasNoAgent:
            return "SoundGroupHasNoAgent";
        case PlaySoundErrorCode::LoadAssetFailure:
            return "LoadAssetFailure";
        case PlaySoundErrorCode::IgnoredDueToLowPriority:
            return "IgnoredDueToLowPriority";
        case PlaySoundErrorCode::SetSoundAssetFailure:
            return "SetSoundAssetFailure";
        // Listed instead of a default label, so compilers can warn about an enumerator added
        // without a name. Values outside the enum also end at the last return.
        case PlaySoundErrorCode::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Loomkit
