/*
 * Turns events into JSON lines and appends them to one process-wide file. Open chooses the file,
 * Write formats a line through AppendLine and flushes it, and Close ends the recording; while no
 * file is open, Write returns at once. Line gives the same text without touching the file. The
 * shared state has no lock, so calls must come from one thread at a time.
 */
#include "sdk/analytics/event_sink.h"

#include "framework/core/utility/utc_ticks.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Kivrano {
namespace {

struct SinkFile {
    std::ofstream stream;
    std::string path;
    std::string line;  // kept between events so writing one allocates nothing
};

SinkFile& File() {
    // Built on first use, so it is ready even for callers that run during static initialization.
    static SinkFile file;
    return file;
}

// Escapes what JSON forbids inside a string. Bytes of 0x80 and above pass unchanged, so UTF-8 text
// stays intact.
void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Without the cast, a signed char would make UTF-8 bytes negative and send them
                // into this branch.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

// Visitor with one overload for each EventValue alternative; it appends to the string it refers
// to.
struct ValueWriter {
    std::string& out;
    void operator()(const std::string& text) const { AppendQuoted(out, text); }
    void operator()(std::int64_t number) const {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        out.append(buffer, result.ptr);
    }
    void operator()(bool flag) const { out += flag ? "true" : "false"; }
    void operator()(double number) const {
        // JSON has no notation for NaN or infinity.
        if (!std::isfinite(number)) {
            out += "null";
            return;
        }
        char buffer[32];
        // Gives the shortest text that reads back as the same double: 0.1 stays "0.1" and 5.0
        // becomes "5".
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
        out.append(buffer, result.ptr);
    }
};

// The game's clock: a headless run stamps its events in game time.
std::int64_t UtcMilliseconds() {
    return (Loomkit::UtcTicks::Now() - Loomkit::UtcTicks::UnixEpochTicks) /
           Loomkit::UtcTicks::TicksPerMillisecond;
}

}  // namespace

void EventSink::Open(const std::string& path) {
    // The old recording ends first, so if the new file cannot be opened the sink is left closed
    // with an empty path.
    Close();
    SinkFile& file = File();
    file.stream.open(path, std::ios::out | std::ios::trunc);
    if (!file.stream) throw std::runtime_error("cannot write the analytics file " + path);
    file.path = path;
}

void EventSink::Close() {
    SinkFile& file = File();
    if (file.stream.is_open()) file.stream.close();
    // Drops error flags left by a failed write or open, so they do not carry over to the next
    // file.
    file.stream.clear();
    file.path.clear();
}

bool EventSink::IsOpen() { return File().stream.is_open(); }

// Refers to the shared string, so its content changes with the next Open or Close.
const std::string& EventSink::Path() { return File().path; }

void EventSink::Write(std::string_view service, std::string_view event, const EventParams& params) {
    SinkFile& file = File();
    if (!file.stream.is_open()) return;
    // Flushed a line at a time: a run that is killed keeps every event sent before.
    file.line.clear();
    AppendLine(file.line, UtcMilliseconds(), service, event, params);
    // The line break is added here and not in AppendLine, so Line returns the bare object.
    file.line.push_back('\n');
    file.stream.write(file.line.data(), static_cast<std::streamsize>(file.line.size()));
    file.stream.flush();
}

std::string EventSink::Text(const EventValue& value) {
    // Text is returned as it is, without the quotes and escapes ValueWriter would add.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Capitalized here for event names, while the JSON output uses lowercase true and false.
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    std::string out;
    std::visit(ValueWriter{out}, value);
    return out;
}

std::string EventSink::Line(std::int64_t utcMilliseconds, std::string_view service,
                            std::string_view event, const EventParams& params) {
    std::string line;
    AppendLine(line, utcMilliseconds, service, event, params);
    return line;
}

void EventSink::AppendLine(std::string& line, std::int64_t utcMilliseconds,
                           std::string_view service, std::string_view event,
                           const EventParams& params) {
    line += "{\"t\": ";
    ValueWriter{line}(utcMilliseconds);
    line += ", \"service\": ";
    AppendQuoted(line, service);
    line += ", \"event\": ";
    AppendQuoted(line, event);
    line += ", \"params\": {";
    // Parameters keep their order, and repeated keys are written repeatedly. Two entries, a = 1
    // and b = true, give "a": 1, "b": true between the braces.
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) line += ", ";
        AppendQuoted(line, params[i].first);
        line += ": ";
        std::visit(ValueWriter{line}, params[i].second);
    }
    line += "}}";
}

}  // namespace Kivrano
