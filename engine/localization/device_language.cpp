/*
 * Finds the user's language by picking a locale text and mapping it to a SystemLanguage.
 * LocaleText goes through the sources in order of precedence, and FromLocale reduces the text to a
 * lower-case language code and looks it up in a table. Chinese is handled apart, because its
 * region or script decides the result. Nothing is cached, so an Override takes effect at the next
 * call of Current.
 */
#include "engine/localization/device_language.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/app/command_line.h"

namespace engine {

namespace {

// A local static is built on first use, so an override may be set even while other globals are
// being initialized.
std::string& OverrideCode() {
    static std::string code;
    return code;
}

// Changes ASCII letters alone and so does not depend on the C locale, as std::tolower would.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Code {
    std::string_view code;
    SystemLanguage language;
};

// Codes must be lower case, since they are compared with lowered text. Several codes may share a
// language, as he and iw do. Keep the array size equal to the number of entries: spare ones would
// have an empty code and match a text like "_US".
constexpr std::array<Code, 44> kCodes = {{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},     {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},      {"ms", SystemLanguage::Malay},
}};

// Takes the lowered remainder with its separator: "_tw" gives traditional, "-hans" simplified, and
// an empty one plain Chinese.
SystemLanguage Chinese(std::string_view rest) {
    // Region or script after the language: TW, HK, MO and Hant are traditional script.
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (rest.find(traditional) != std::string_view::npos)
            return SystemLanguage::ChineseTraditional;
    for (std::string_view simplified : {"cn", "sg", "hans"})
        if (rest.find(simplified) != std::string_view::npos)
            return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh_tw". Without a dot or @ the
    // search yields npos and the whole text is kept.
    const std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    // Tested after the cut, so "C.UTF-8" counts as English too, as does the empty text LocaleText
    // returns when no source is set.
    if (text.empty() || text == "c" || text == "posix") return SystemLanguage::English;
    const std::size_t end = text.find_first_of("_-");
    // "pt-BR" splits into "pt" and "-br". Both views point into the local text and must not leave
    // this function.
    const std::string_view language = std::string_view(text).substr(0, end);
    const std::string_view rest =
        end == std::string::npos ? std::string_view() : std::string_view(text).substr(end);
    if (language == "zh") return Chinese(rest);
    for (const Code& code : kCodes)
        if (code.code == language) return code.language;
    return SystemLanguage::Unknown;
}

std::string DeviceLanguage::LocaleText() {
    if (!OverrideCode().empty()) return OverrideCode();
    if (const std::string& option = CommandLine::Current().language; !option.empty()) return option;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over like an unset one.
        if (value && *value) return value;
    }
    return {};
}

SystemLanguage DeviceLanguage::Current() { return FromLocale(LocaleText()); }

void DeviceLanguage::Override(std::string code) { OverrideCode() = std::move(code); }

}  // namespace engine
