/*
 * Turns marked-up UTF-8 text into runs of UTF-32 text that share one style. The parser walks the
 * bytes once and keeps the open styles on a stack, whose top entry styles the plain text collected
 * so far. An accepted tag first flushes that text as a run, then changes the stack; a rejected tag
 * is left in the text. The decoder and the colour parser also serve callers directly and keep no
 * state.
 */
#include "engine/render/rich_text.h"

#include <charconv>

namespace engine {

namespace {

// Each entry holds the complete style, not just what its tag changed, so popping one entry
// restores colour, weight and size together.
struct Style {
    RenderColor color;
    bool bold;
    int size;
    char tag;  // 'c', 'b', 's' or 0 for the base style
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a tag at the start of `rest`; returns its length or 0 when it is not a tag.
std::size_t ReadTag(std::string_view rest, std::vector<Style>& stack) {
    // The caller passes text that starts with '<', so the body begins at index 1. For "<b>x" close
    // is 2, the body is "b" and 3 is returned.
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view body = rest.substr(1, close - 1);
    const Style top = stack.back();
    // Only the innermost open tag can be closed, and the base style stays on the stack. In
    // "<b><size=20></b>" the top entry is 's', so "</b>" is refused and becomes text.
    auto pop = [&](char tag) {
        if (stack.size() > 1 && stack.back().tag == tag) {
            stack.pop_back();
            return true;
        }
        return false;
    };
    if (body == "b") {
        stack.push_back({top.color, true, top.size, 'b'});
    } else if (body == "/b") {
        if (!pop('b')) return 0;
    } else if (body == "/color") {
        if (!pop('c')) return 0;
    } else if (body == "/size") {
        if (!pop('s')) return 0;
    } else if (body.starts_with("color=")) {
        // Starts from the enclosing colour so that a six-digit value inherits its alpha.
        RenderColor color = top.color;
        if (!RichText::ParseHexColor(body.substr(6), color)) return 0;
        stack.push_back({color, top.bold, top.size, 'c'});
    } else if (body.starts_with("size=")) {
        const std::string_view digits = body.substr(5);
        int size = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // The whole value must be a positive number that fits an int: "12px", "0" and an empty
        // value all make the tag plain text.
        if (error != std::errc() || end != digits.data() + digits.size() || size <= 0) return 0;
        stack.push_back({top.color, top.bold, size, 's'});
    } else {
        return 0;
    }
    return close + 1;
}

}  // namespace

// Writes `color` only on success. "#FF8000" gives 1, 128/255 (about 0.502) and 0, and leaves the
// alpha the caller passed in.
bool RichText::ParseHexColor(std::string_view hex, RenderColor& color) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexValue(hex[i * 2]), lo = HexValue(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], hex.size() == 8 ? channels[3] : color.a};
    return true;
}

std::u32string RichText::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    DecodeInto(utf8, out);
    return out;
}

void RichText::DecodeInto(std::string_view utf8, std::u32string& out) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow; a stray continuation byte
        // matches no pattern, gets 0 and is treated as broken.
        const std::size_t extra = (c >> 5) == 0x6    ? 1
                                  : (c >> 4) == 0xE  ? 2
                                  : (c >> 3) == 0x1E ? 3
                                                     : 0;
        bool ok = extra > 0 && i + extra < utf8.size();
        // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. E2
        // 82 AC starts with 0x2, becomes 0x82, then 0x20AC.
        char32_t code = c & (0x3Fu >> extra);
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(utf8[i + k]);
            ok = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3Fu);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips one byte only, so decoding can pick up again at a valid character right after
            // the broken lead byte.
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
}

std::vector<TextRun> RichText::Parse(std::string_view utf8, RenderColor color, int size, bool bold,
                                     bool richText) {
    std::vector<TextRun> runs;
    Parse(utf8, color, size, bold, richText, runs);
    return runs;
}

void RichText::Parse(std::string_view utf8, RenderColor color, int size, bool bold, bool richText,
                     std::vector<TextRun>& runs) {
    // Scratch kept between parses, so that a warm parse allocates nothing.
    thread_local std::vector<Style> stack;
    thread_local std::vector<Style> trial;
    stack.assign(1, Style{color, bold, size, 0});
    // Counts the runs filled by this parse; older entries in `runs` are overwritten in place, and
    // the surplus is cut off at the end.
    std::size_t used = 0;
    std::size_t pendingFrom = 0, pendingTo = 0;  // the plain text since the last tag
    auto flush = [&] {
        if (pendingTo == pendingFrom) return;
        const Style& s = stack.back();
        if (used == runs.size()) runs.emplace_back();
        TextRun& run = runs[used++];
        run.text.clear();
        DecodeInto(utf8.substr(pendingFrom, pendingTo - pendingFrom), run.text);
        run.color = s.color;
        run.bold = s.bold;
        run.size = s.size;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            // ReadTag changes a copy, because the text before the tag must still be flushed with
            // the old style. The swap therefore has to come after flush().
            trial = stack;
            const std::size_t length = ReadTag(utf8.substr(i), trial);
            if (length > 0) {
                flush();
                stack.swap(trial);
                i += length;
                pendingFrom = pendingTo = i;
                continue;
            }
        }
        // Stepping by single bytes is fine in UTF-8: the byte for '<' does not occur inside a
        // multi-byte character.
        ++i;
        pendingTo = i;
    }
    flush();
    runs.resize(used);
}

}  // namespace engine
