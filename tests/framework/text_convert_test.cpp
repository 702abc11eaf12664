/*
 * Checks the conversion between text and numbers, booleans and enumerations. Tables of inputs
 * state which texts must parse and which must be refused, and a small enumeration with its own
 * name table covers conversion by member name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/text_convert.h"

// The gap between 0 and 3 makes a member's value differ from its position in the name table.
enum class Mood { Calm = 0, Angry = 3 };

template <>
struct Loomkit::EnumTraits<Mood> {
    static constexpr std::pair<Mood, std::string_view> Names[] = {{Mood::Calm, "Calm"},
                                                                  {Mood::Angry, "Angry"}};
};

using Loomkit::TextConvert;

TEST(TextConvertTest, ReadsWhatItWritesAndRejectsTheRest) {
    struct Case {
        std::string_view text;
        bool ok;
        double value;
    };
    // Surrounding spaces, a leading plus and exponents are accepted. Decimal commas, hexadecimal,
    // infinity, NaN, trailing letters and empty text are not.
    const Case doubles[] = {{"1.5", true, 1.5},    {" -2 ", true, -2}, {"+3", true, 3},
                            {"1E+20", true, 1e20}, {"1,5", false, 0},  {"", false, 0},
                            {"inf", false, 0},     {"0x10", false, 0}, {"nan", false, 0},
                            {"1.5x", false, 0},    {"-", false, 0}};
    for (const Case& c : doubles) {
        double value = 0;
        EXPECT_EQ(TextConvert::TryParse(c.text, value), c.ok) << c.text;
        if (c.ok) { EXPECT_EQ(value, c.value) << c.text; }
    }
    // 99999999999 is all digits but exceeds the 32-bit maximum of 2147483647, so it must fail and
    // not wrap.
    const std::pair<std::string_view, bool> ints[] = {{"12", true},           {"-5", true},
                                                      {"+-5", false},         {"5.0", false},
                                                      {"99999999999", false}, {"", false}};
    for (const auto& [text, ok] : ints) {
        int value = 0;
        EXPECT_EQ(TextConvert::TryParse(text, value), ok) << text;
    }
    bool flag = false;
    // The flag starts false, is set to true and then back to false, so both calls must really
    // write their result.
    EXPECT_TRUE(TextConvert::TryParse("true", flag) && flag);
    EXPECT_TRUE(TextConvert::TryParse("False", flag) && !flag);
    EXPECT_FALSE(TextConvert::TryParse("1", flag));
}

TEST(TextConvertTest, EnumerationsGoByMemberName) {
    EXPECT_EQ(TextConvert::ToText(Mood::Angry), "Angry");
    // A value without a name is written as its number, yet the reverse does not hold: the text 3
    // is not a defined name, although Angry has that value. Names are also case-sensitive.
    EXPECT_EQ(Loomkit::EnumText::Name(static_cast<Mood>(7)), "7");
    Mood mood = Mood::Calm;
    EXPECT_TRUE(TextConvert::TryParse("Angry", mood));
    EXPECT_EQ(mood, Mood::Angry);
    EXPECT_FALSE(TextConvert::TryParse("angry", mood));
    EXPECT_FALSE(Loomkit::EnumText::IsDefined<Mood>("3"));
    EXPECT_EQ(TextConvert::ToText(std::int64_t{-5}), "-5");
    EXPECT_EQ(TextConvert::ToText(true), "True");
}
