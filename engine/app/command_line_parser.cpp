/*
 * Turns argv into a CommandLine with CLI11. Describe binds each option to a field, or to a local
 * string for the window size and UTC time, and validators reject bad text while CLI11 parses. The
 * conversions that follow can therefore rely on well-formed input. Only a successful parse
 * replaces CommandLine::Current(); help and errors come back as text in the result and leave it
 * untouched.
 */
#include "engine/app/command_line_parser.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

namespace engine {
namespace {

constexpr int kBadArguments = 2;

// As with the other validators here, an empty return accepts the value and any other text becomes
// the error message.
CLI::Validator WindowSizeValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // Five digits at most keep stoi within range, so 99999x1 gets as far as the size limit
            // and is refused there. A leading zero, as in 0x600, doesn't match.
            static const std::regex pattern("([1-9][0-9]{0,4})x([1-9][0-9]{0,4})");
            std::smatch match;
            if (!std::regex_match(value, match, pattern))
                return "window size must be WxH, for example 750x1334";
            if (std::stoi(match[1]) > 16384 || std::stoi(match[2]) > 16384)
                return "window size is at most 16384x16384";
            return {};
        },
        "WxH");
}

// Keeps 0 out of what can be typed, so a 0 in frames, untilWorld or atFrame means the option was
// not given.
CLI::Validator AtLeastOne() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            try {
                std::size_t used = 0;
                // stoll stops at the first character it can't use: "10x" yields 10 with used at 2
                // of 3 characters, and is refused.
                if (std::stoll(value, &used) >= 1 && used == value.size()) return {};
            } catch (const std::exception&) {}
            // Text without a number, or with one too large for long long, makes stoll throw and
            // gets this message too.
            return "must be a whole number of at least 1, got " + value;
        },
        "N>=1");
}

CLI::Validator AboveZero() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            try {
                std::size_t used = 0;
                const double number = std::stod(value, &used);
                // stod accepts "inf", which is above 0, so isfinite has to refuse it; NaN already
                // fails the comparison.
                if (number > 0.0 && std::isfinite(number) && used == value.size()) return {};
            } catch (const std::exception&) {}
            return "must be a number above 0, got " + value;
        },
        "S>0");
}

// "2026-12-30T08:00:00Z" as seconds since 1970-01-01 00:00 UTC; none when malformed or not a
// real date and time.
std::optional<long long> ParseUtc(const std::string& value) {
    static const std::regex pattern(
        "([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})Z");
    std::smatch match;
    if (!std::regex_match(value, match, pattern)) return std::nullopt;
    const std::chrono::year_month_day date{
        std::chrono::year{std::stoi(match[1])},
        std::chrono::month{static_cast<unsigned>(std::stoi(match[2]))},
        std::chrono::day{static_cast<unsigned>(std::stoi(match[3]))}};
    const int hour = std::stoi(match[4]);
    const int minute = std::stoi(match[5]);
    const int second = std::stoi(match[6]);
    // ok() refuses dates such as 2026-02-30 but accepts year 0, hence the separate year test. A
    // leap second written as :60 is refused.
    if (!date.ok() || std::stoi(match[1]) < 1 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const auto days = std::chrono::sys_days{date}.time_since_epoch().count();
    // 1970-01-02T01:00:30Z gives 1 * 86400 + 3600 + 30 = 90030. The cast matters because the sum
    // outgrows a 32-bit int in 2038.
    return static_cast<long long>(days) * 86400 + hour * 3600 + minute * 60 + second;
}

CLI::Validator UtcValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (ParseUtc(value)) return {};
            return "must be a UTC time like 2026-12-30T08:00:00Z, got " + value;
        },
        "TIME");
}

// CLI11 keeps references to o, window and utc and writes to them during the parse, so they must
// outlive it.
void Describe(CLI::App& app, CommandLine& o, std::string& window, std::string& utc) {
    app.description("Salon: an idle hair-salon game. Without --headless a window opens.");
    app.add_flag("--headless", o.headless,
                 "run without a window, on a fixed frame time, as fast as possible");
    auto* frames = app.add_option("--frames", o.frames, "stop after N frames")->check(AtLeastOne());
    auto* seconds = app.add_option("--seconds", o.seconds, "stop after S seconds of game time")
                        ->check(AboveZero());
    // CLI11 applies an exclusion in both directions, so declaring it on one of the two options is
    // enough.
    frames->excludes(seconds);
    // The each callback runs only when --dt appears, which tells an explicit 1/60 from the
    // default.
    app.add_option("--dt", o.dt, "fixed frame time in seconds (headless default 1/60)")
        ->check(CLI::Range(0.0001, 1.0))
        ->each([&o](const std::string&) { o.dtGiven = true; });
    app.add_option("--seed", o.seed, "seed of the random generator (default 1)");
    app.add_option("--save", o.save, "save file (default $XDG_DATA_HOME/salon/save.db)");
    app.add_option("--assets", o.assets, "assets folder (default: assets next to the program)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--language", o.language, "language of the texts")
        ->check(CLI::IsMember({"en", "zh"}));
    auto* autoplay = app.add_flag("--autoplay", o.autoplay, "let the bot play");
    // The need is one-way: --until-world without --autoplay is an error, but --autoplay works
    // alone.
    app.add_option("--until-world", o.untilWorld,
                   "with --autoplay: stop once the bot has opened world N and it is shown")
        ->check(AtLeastOne())
        ->needs(autoplay);
    auto* record = app.add_option("--record", o.record, "record the input to FILE");
    auto* replay =
        app.add_option("--replay", o.replay, "replay the input of FILE")->check(CLI::ExistingFile);
    record->excludes(replay);
    autoplay->excludes(replay);
    auto* shot = app.add_option("--screenshot", o.screenshot, "write a PNG screenshot to FILE");
    app.add_option("--at-frame", o.atFrame, "frame of the screenshot (default: the last)")
        ->check(AtLeastOne())
        ->needs(shot);
    app.add_option("--window", window, "window size")->check(WindowSizeValidator());
    app.add_option("--log", o.log, "also write the log to FILE");
    app.add_option("--analytics", o.analytics, "write analytics events to FILE");
    app.add_option("--consent", o.consent, "answer the consent question without asking")
        ->check(CLI::IsMember({"accept", "decline"}));
    app.add_option("--ads", o.ads,
                   "ad network settings for this run, e.g. fill=0.9,latency=1.5,fail-show=0");
    app.add_flag("--verbose", o.verbose, "also log Debug lines");
    app.add_option("--utc", utc,
                   "the game's UTC at start, e.g. 2026-12-30T08:00:00Z (the clock then moves "
                   "with game time)")
        ->check(UtcValidator());
}

}  // namespace

CommandLineParser::Result CommandLineParser::Parse(int argc, const char* const* argv) {
    CLI::App app("", "salon");
    CommandLine options;
    std::string window;
    std::string utc;
    Describe(app, options, window, utc);
    Result result;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first, or --help would end as
        // an error with status 2.
        result.output = app.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = kBadArguments;
        result.output =
            std::string("salon: ") + error.what() + "\nRun with --help for the options.\n";
        return result;
    }
    if (!window.empty()) {
        // "750x1334" has its x at index 3, giving 750 and 1334. Without --window both sizes stay
        // 0, the default.
        const std::size_t x = window.find('x');
        options.windowWidth = std::stoi(window.substr(0, x));
        options.windowHeight = std::stoi(window.substr(x + 1));
    }
    if (!utc.empty()) {
        options.utcGiven = true;
        // Dereferenced without a test because UtcValidator accepted this same text through
        // ParseUtc during the parse.
        options.utcUnixSeconds = *ParseUtc(utc);
    }
    CommandLine::Current() = options;
    result.options = options;
    return result;
}

}  // namespace engine
