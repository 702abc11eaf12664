#pragma once

#include <string>
#include <string_view>

#include "framework/core/utility/text_convert.h"

namespace LoomkitRuntime {

// Reading and writing saved values that the preference store keeps as text.
class SavedText {
public:
    // The value under `key`; the default when the key is absent. A text that does not read
    // as a T is reported at Warning and gives the default; the store keeps the text.
    template <Loomkit::TextConvertible T>
    static T Read(const std::string& key, const T& defaultValue) {
        std::string& defaultText = Scratch();
        Loomkit::TextConvert::AppendText(defaultText, defaultValue);
        const std::string stored = Load(key, defaultText);
        T value = defaultValue;
        if (!Loomkit::TextConvert::TryParse(stored, value)) {
            ReportUnreadable(key, stored);
            return defaultValue;
        }
        return value;
    }

    template <Loomkit::TextConvertible T>
    static void Write(const std::string& key, const T& value) {
        std::string& text = Scratch();
        Loomkit::TextConvert::AppendText(text, value);
        Store(key, text);
    }

    static std::string Load(const std::string& key, const std::string& defaultText);
    static void Store(const std::string& key, const std::string& text);
    // Logs at Warning that the text under `key` is unreadable and the default is used.
    static void ReportUnreadable(const std::string& key, std::string_view text);
    // A per-thread text buffer, emptied, that keeps its capacity between writes.
    static std::string& Scratch();
};

}  // namespace LoomkitRuntime
