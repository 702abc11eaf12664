#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's one log sink: stderr and, once opened, a file. A line reads
// "<UTC time> <LEVEL> <message>". Debug lines are dropped unless verbose.
class Logger {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a log file (truncated); throws std::runtime_error naming the path when it cannot open.
    static void OpenFile(const std::string& path);
    static void SetVerbose(bool verbose);
    static bool Verbose();
    // Stops writing to stderr (tests that only want the file or a capture).
    static void SetConsole(bool enabled);
    static void Flush();
    static void CloseFile();

    // Every line written, for tests: set to a callback, cleared with nullptr.
    using Capture = void (*)(LogLevel level, std::string_view message, void* context);
    static void SetCapture(Capture capture, void* context);

    static const char* LevelName(LogLevel level);
};

}  // namespace engine
