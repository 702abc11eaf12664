/*
 * Holds the untemplated half of SavedText: the store calls, the warning and the buffer that the
 * templates in the header build their text in.
 */
#include "framework/runtime/saved/saved_text.h"

#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_log.h"

namespace LoomkitRuntime {

std::string SavedText::Load(const std::string& key, const std::string& defaultText) {
    return engine::PlayerPrefs::GetString(key, defaultText);
}

void SavedText::Store(const std::string& key, const std::string& text) {
    engine::PlayerPrefs::SetString(key, text);
}

void SavedText::ReportUnreadable(const std::string& key, std::string_view text) {
    Loomkit::LoomkitLog::Warning(
        "Saved value '{0}' holds unreadable text '{1}'; the default is used until the value is "
        "assigned.",
        key, text);
}

// Each call empties the same buffer, so text from an earlier call on this thread must be used
// before the next one.
std::string& SavedText::Scratch() {
    thread_local std::string buffer;
    buffer.clear();
    return buffer;
}

}  // namespace LoomkitRuntime
