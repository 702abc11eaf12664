/*
 * Keeps a whole list under one preference key. Read splits the stored text and parses it piece by
 * piece, while Write joins the elements in the shared scratch buffer and stores the result. Set,
 * AddValue and RemoveValue hand their edit to Changed, which does the writing and notifying for
 * them. Elements are returned by value, so a list can't be altered past that route through the
 * index operator.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utility/text_convert.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/saved/bindable_save.h"
#include "framework/runtime/saved/saved_text.h"

namespace LoomkitRuntime {

// A saved list, stored as its elements' texts joined with ";" (the empty list is the empty
// text). Changing the list in place writes it whole and then notifies with the list, even
// when nothing was found to remove. A stored element that does not read as a T gives the
// default list.
template <Loomkit::TextConvertible T>
class BindableListSave final : public BindableSave<BindableListSave<T>, std::vector<T>> {
    using Base = BindableSave<BindableListSave<T>, std::vector<T>>;

public:
    using Base::Create;

    // Starts from an empty default list. The using line above keeps the two-argument Create
    // visible, which this overload would otherwise hide.
    static BindableListSave* Create(const std::string& saveKey) {
        return Base::Create(saveKey, std::vector<T>());
    }

    static std::vector<T> Read(const std::string& key, const std::vector<T>& defaultValue) {
        std::string& defaultText = SavedText::Scratch();
        // The store takes its default as text, so the default list is joined here and parsed back
        // below when the key is absent.
        Join(defaultText, defaultValue);
        const std::string stored = SavedText::Load(key, defaultText);
        std::vector<T> values;
        // Without this return, the loop would try to parse the empty text as one element.
        if (stored.empty()) return values;
        std::string_view rest(stored);
        while (true) {
            // For "1;2" end is 1, "1" is parsed and two characters are dropped; then end is npos,
            // substr takes all of "2" and the loop stops.
            const std::size_t end = rest.find(';');
            T element{};
            if (!Loomkit::TextConvert::TryParse(rest.substr(0, end), element)) {
                SavedText::ReportUnreadable(key, stored);
                // Elements already parsed are thrown away: with ints, "1;x;3" gives the default,
                // not a list holding 1.
                return defaultValue;
            }
            values.push_back(std::move(element));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        return values;
    }

    static void Write(const std::string& key, const std::vector<T>& value) {
        std::string& text = SavedText::Scratch();
        Join(text, value);
        SavedText::Store(key, text);
    }

    int Count() const { return static_cast<int>(this->Value().size()); }

    T operator[](int index) const { return this->Value()[CheckedIndex(index)]; }

    void Set(int index, const T& value) {
        // Checked before Changed runs, so a bad index throws with nothing changed, written or
        // notified.
        const std::size_t at = CheckedIndex(index);
        Changed([&](std::vector<T>& list) { list[at] = value; });
    }

    // Gives the position of the first equal element, or -1 if there is none.
    int IndexOf(const T& value) const {
        const auto& list = this->Value();
        const auto found = std::find(list.begin(), list.end(), value);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    void AddValue(const T& value) {
        Changed([&](std::vector<T>& list) { list.push_back(value); });
    }

    // Removes the first element equal to `value`.
    void RemoveValue(const T& value) {
        Changed([&](std::vector<T>& list) {
            const auto found = std::find(list.begin(), list.end(), value);
            if (found != list.end()) list.erase(found);
        });
    }

    void Clear() override {
        Base::Clear();
        // SetValue is also what Create uses to fill the value without writing or notifying, so
        // this step empties the list in memory and leaves the stored text alone.
        this->SetValue(std::vector<T>());
    }

private:
    // Appends to `out`, which must therefore come in empty, as Scratch() gives it. The ints 1, 2
    // and 3 become "1;2;3".
    static void Join(std::string& out, const std::vector<T>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ';';
            Loomkit::TextConvert::AppendText(out, values[i]);
        }
    }

    std::size_t CheckedIndex(int index) const {
        // With 3 elements, 0 to 2 pass and 3 or -1 throws. A negative index has to be caught
        // before the cast, which would turn it into a huge number.
        if (index < 0 || index >= Count()) {
            throw std::out_of_range(
                Loomkit::Utility::Text::Format("m_Value count:{0} <= idx:{1}", Count(), index));
        }
        return static_cast<std::size_t>(index);
    }

    template <class TChange>
    void Changed(TChange change) {
        // The write comes before the notification, so a callback that reads the store finds the
        // new list.
        change(this->MutableValue());
        Write(this->SaveKey(), this->Value());
        this->NotifyValueChanged();
    }
};

}  // namespace LoomkitRuntime
