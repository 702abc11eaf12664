/*
 * Formats log lines once and sends them to stderr, an optional file and an optional capture
 * callback. Debug, Info, Warning and Error all go through Write, which works on the single shared
 * Sink under its mutex. OpenFile, CloseFile and SetCapture swap the destinations under the same
 * mutex, so a line in progress never sees one change midway.
 */
#include "engine/core/logger.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct Sink {
    std::mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    // Null while no file is open; Write and Flush test it.
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
    bool consoleEnabled = true;
    bool verbose = false;
    Logger::Capture capture = nullptr;
    void* captureContext = nullptr;
    // The line being written, kept (under the mutex) so a steady run logs without allocating.
    std::string line;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

// "YYYY-MM-DDTHH:MM:SS.mmmZ" into text; returns its length.
std::size_t UtcNow(char (&text)[96]) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Keeps the part below a second, which the time_t conversion cannot hold: 12345 ms since the
    // epoch leaves 345.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm utc{};
    // Fills a local struct, unlike gmtime, whose result is shared between threads.
    gmtime_r(&seconds, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024-01.
    const int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                      utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                      static_cast<int>(ms.count()));
    if (length <= 0) return 0;
    // snprintf returns the length it wanted to write, so the result is capped at the 95 characters
    // that fit before the terminator.
    return std::min(static_cast<std::size_t>(length), sizeof text - 1);
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is treated as Info here and in LevelName.
    return spdlog::level::info;
}

}  // namespace

const char* Logger::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

void Logger::Write(LogLevel level, std::string_view message) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Runs before the verbose check, so the callback also receives Debug messages that are then
    // dropped. The mutex is held and not recursive: a callback that logs would deadlock.
    if (sink.capture) sink.capture(level, message, sink.captureContext);
    if (level == LogLevel::Debug && !sink.verbose) return;
    char stamp[96];
    std::string& line = sink.line;
    // assign reuses the capacity left from earlier lines.
    line.assign(stamp, UtcNow(stamp));
    line += ' ';
    line += LevelName(level);
    line += ' ';
    line += message;
    line += '\n';
    if (sink.consoleEnabled) { std::fwrite(line.data(), 1, line.size(), stderr); }
    if (sink.file) {
        // The line is formatted here; the file sink only adds it (its pattern is the bare message).
        spdlog::details::log_msg msg(spdlog::source_loc{}, "", ToSpd(level),
                                     spdlog::string_view_t(line.data(), line.size() - 1));
        // The message was passed without its newline because spdlog's formatter adds one.
        sink.file->log(msg);
    }
}

void Logger::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Logger::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Logger::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Logger::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Logger::OpenFile(const std::string& path) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    try {
        // The flag truncates an existing file. If opening throws, the assignment never happens and
        // a previously opened file stays in use.
        sink.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        // Prints the bare message, as the line already carries its time and level.
        sink.file->set_pattern("%v");
    } catch (const spdlog::spdlog_ex& e) {
        throw std::runtime_error("cannot open log file '" + path + "': " + e.what());
    }
}

void Logger::SetVerbose(bool verbose) { TheSink().verbose = verbose; }
bool Logger::Verbose() { return TheSink().verbose; }
void Logger::SetConsole(bool enabled) { TheSink().consoleEnabled = enabled; }

void Logger::Flush() {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    std::fflush(stderr);
    if (sink.file) sink.file->flush();
}

void Logger::CloseFile() {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    if (sink.file) sink.file->flush();
    // Drops the sink, so later lines skip the file until OpenFile is called again.
    sink.file.reset();
}

void Logger::SetCapture(Capture capture, void* context) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Callback and context change under one lock, so Write never pairs a new callback with the old
    // context.
    sink.capture = capture;
    sink.captureContext = context;
}

}  // namespace engine
