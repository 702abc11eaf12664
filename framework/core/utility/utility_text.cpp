/*
 * Expands composite format strings in one left-to-right pass: literal runs are copied, doubled
 * braces become one, and each placeholder is parsed, checked against the arguments, then written
 * and padded in place. Format runs the pass over a per-thread buffer and returns a copy, while
 * AppendFormat writes straight into the caller's string. A stray brace or malformed placeholder
 * throws, and whatever was appended before that point stays in the output.
 */
#include "framework/core/utility/utility_text.h"

#include <cstddef>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/utility/number_formatter.h"

namespace Loomkit::Utility {

namespace {

constexpr std::size_t kBuilderCapacity = 1024;
// Both limits are exclusive: ReadNumber throws once a value reaches them, so 999999 is the largest
// index or width.
constexpr std::size_t kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

[[noreturn]] void Invalid() { throw LoomkitException("Format is invalid."); }

std::string& Builder() {
    thread_local std::string builder = [] {
        std::string s;
        s.reserve(kBuilderCapacity);
        return s;
    }();
    return builder;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" counts as 1
// and padding goes by code points, not bytes.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void SkipSpaces(std::string_view f, std::size_t& i) {
    while (i < f.size() && f[i] == ' ') ++i;
}

// Returns false and leaves i in place when there is no digit. Testing the limit after each digit
// keeps the value from overflowing on a long run of digits.
bool ReadNumber(std::string_view f, std::size_t& i, std::size_t limit, std::size_t& value) {
    if (i >= f.size() || f[i] < '0' || f[i] > '9') return false;
    value = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        value = value * 10 + static_cast<std::size_t>(f[i] - '0');
        if (value >= limit) Invalid();
        ++i;
    }
    return true;
}

}  // namespace

std::string Text::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string& builder = Builder();
    // Clearing keeps the capacity, and the return below copies, so the buffer stays with the
    // thread for the next call.
    builder.clear();
    AppendFormat(builder, format, args);
    return builder;
}

void Text::AppendArg(std::string& out, const FormatArg& arg, std::string_view format) {
    // Null writes nothing, so "{0,3}" gives three spaces for it. Bool, Char and Text ignore the
    // format.
    switch (arg.GetKind()) {
        case FormatArg::Kind::Null:
            break;
        case FormatArg::Kind::Bool:
            out += arg.BoolValue() ? "True" : "False";
            break;
        case FormatArg::Kind::Char:
            out += arg.CharValue();
            break;
        case FormatArg::Kind::Int:
            NumberFormatter::AppendInteger(out, arg.IntValue(), arg.IntegerSize(), format);
            break;
        case FormatArg::Kind::UInt:
            NumberFormatter::AppendUnsigned(out, arg.UIntValue(), arg.IntegerSize(), format);
            break;
        case FormatArg::Kind::Float:
            NumberFormatter::AppendFloat(out, static_cast<float>(arg.DoubleValue()), format);
            break;
        case FormatArg::Kind::Double:
            NumberFormatter::AppendDouble(out, arg.DoubleValue(), format);
            break;
        case FormatArg::Kind::Text:
            out += arg.TextValue();
            break;
    }
}

void Text::AppendFormat(std::string& out, std::string_view format,
                        std::span<const FormatArg> args) {
    if (format.data() == nullptr) Invalid();
    const std::size_t n = format.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Invalid();
        }
        if (c != '{') {
            std::size_t end = i;
            while (end < n && format[end] != '{' && format[end] != '}') ++end;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        // The index must follow the brace directly, so "{ 0}" is invalid. Spaces are accepted
        // after the index, after the comma and after the width, but not between "-" and the width.
        ++i;
        std::size_t index = 0;
        if (!ReadNumber(format, i, kMaxIndex, index)) Invalid();
        SkipSpaces(format, i);
        int width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            if (i < n && format[i] == '-') {
                leftAlign = true;
                ++i;
            }
            std::size_t value = 0;
            if (!ReadNumber(format, i, kMaxWidth, value)) Invalid();
            width = static_cast<int>(value);
            SkipSpaces(format, i);
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            // The item format runs to the first "}" and has no escapes, so braces cannot appear
            // inside it.
            std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Invalid();
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Invalid();
        ++i;
        if (index >= args.size()) Invalid();

        // Remembers where the argument starts, so padding can be measured and inserted after it is
        // written. With 42, "{0,5}" has length 2 and pad 3: the spaces go in front, or behind for
        // "{0,-5}". Longer text is never cut.
        const std::size_t before = out.size();
        AppendArg(out, args[index], itemFormat);
        const std::size_t length = CodePoints(std::string_view(out).substr(before));
        if (static_cast<std::size_t>(width) > length) {
            const std::size_t pad = static_cast<std::size_t>(width) - length;
            if (leftAlign)
                out.append(pad, ' ');
            else
                out.insert(before, pad, ' ');
        }
    }
}

}  // namespace Loomkit::Utility
