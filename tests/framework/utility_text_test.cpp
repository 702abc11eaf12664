/*
 * Runs Text::Format over tables of format strings and compares the results with exact expected
 * text. The syntax is that of .NET composite formatting, where an item reads
 * {index,alignment:format} and doubled braces stand for one. One table holds accepted formats, the
 * other malformed ones, which have to throw LoomkitException with one fixed message. A last test
 * makes a failing call directly before a good one to show that nothing carries over.
 */
#include "framework/core/utility/utility_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_exception.h"

using Loomkit::FormatArg;
using Loomkit::Utility::Text;

namespace {

// Offers its text only through ToString, so the case that formats it shows that a class with this
// method can be passed as an argument.
struct Named {
    std::string ToString() const { return "named"; }
};

struct FormatCase {
    const char* name;
    // The callable hides the argument types, so one table can mix int, float, string and class
    // arguments, and Format runs only when the loop calls it.
    std::function<std::string()> run;
    const char* expected;
};

}  // namespace

TEST(UtilityTextFormat, ComposesLikeTheGameExpects) {
    // Ties round away from zero: 0.125 with 0.00 gives 0.13, and 2.5 with F0 gives 3. A negative
    // value that rounds to zero loses its sign, so -0.04 with F1 is 0.0. Plain doubles take
    // exponent form at 1e15 and at 0.00001, while 123456789012345 and 0.0001 stay in plain digits.
    // Alignment counts characters and not bytes: one character of three UTF-8 bytes in width 3
    // gets two spaces. With x8, -1 shows the 32 bits of an int as eight f digits.
    const std::vector<FormatCase> cases = {
        {"int", [] { return Text::Format("{0}", 5); }, "5"},
        {"negative int", [] { return Text::Format("{0}", -12); }, "-12"},
        {"int64 max", [] { return Text::Format("{0}", 9223372036854775807LL); },
         "9223372036854775807"},
        {"double", [] { return Text::Format("{0}", 1.5); }, "1.5"},
        {"negative double",
         [] { return Text::Format("{0}|{1:0.0}|{2:F1}|{3:E1}", -1.5, -2.25, -0.04, -1.0f); },
         "-1.5|-2.3|0.0|-1.0E+000"},
        {"whole double", [] { return Text::Format("{0}", 3.0); }, "3"},
        {"shortest round trip", [] { return Text::Format("{0}", 0.1); }, "0.1"},
        {"large double", [] { return Text::Format("{0}", 1e15); }, "1E+15"},
        {"fifteen digits", [] { return Text::Format("{0}", 123456789012345.0); },
         "123456789012345"},
        {"small double", [] { return Text::Format("{0}", 0.0001); }, "0.0001"},
        {"tiny double", [] { return Text::Format("{0}", 0.00001); }, "1E-05"},
        {"float", [] { return Text::Format("{0}", 0.1f); }, "0.1"},
        {"large float", [] { return Text::Format("{0}", 1e8f); }, "1E+08"},
        {"bool", [] { return Text::Format("{0}/{1}", true, false); }, "True/False"},
        {"text", [] { return Text::Format("a{0}c", std::string("b")); }, "abc"},
        {"object text", [] { return Text::Format("{0}", Named{}); }, "named"},
        {"reordered", [] { return Text::Format("{1}{0}{1}", "a", "b"); }, "bab"},
        {"braces", [] { return Text::Format("{{{0}}}", 7); }, "{7}"},
        {"right align", [] { return Text::Format("[{0,5}]", 42); }, "[   42]"},
        {"left align", [] { return Text::Format("[{0,-5}]", 42); }, "[42   ]"},
        {"align counts characters", [] { return Text::Format("[{0,3}]", "\xE9\x87\x91"); },
         "[  \xE9\x87\x91]"},
        {"clock", [] { return Text::Format("{0:00}:{1:00}", 5, 7); }, "05:07"},
        {"clock overflow", [] { return Text::Format("{0:00}", 123); }, "123"},
        {"fps", [] { return Text::Format("FPS: {0:.00} ({1:.00} ms)", 59.94, 16.683); },
         "FPS: 59.94 (16.68 ms)"},
        {"no leading zero", [] { return Text::Format("{0:.00}", 0.5); }, ".50"},
        {"custom rounds half away", [] { return Text::Format("{0:0.00}", 0.125); }, "0.13"},
        {"optional digits", [] { return Text::Format("{0:0.##}|{1:0.##}", 2.0, 2.5); }, "2|2.5"},
        {"custom groups", [] { return Text::Format("{0:#,##0.0}", 1234.56); }, "1,234.6"},
        {"custom percent", [] { return Text::Format("{0:0%}", 0.5); }, "50%"},
        {"sections", [] { return Text::Format("{0:0;(0);zero}|{1:0;(0);zero}", -5, 0); },
         "(5)|zero"},
        {"custom literal", [] { return Text::Format("{0:0'x'}", 3); }, "3x"},
        {"custom exponent", [] { return Text::Format("{0:0.00E+00}", 12345); }, "1.23E+04"},
        {"D4", [] { return Text::Format("{0:D4}", 0); }, "0000"},
        {"D4 negative", [] { return Text::Format("{0:D4}", -42); }, "-0042"},
        {"F2", [] { return Text::Format("{0:F2}", 3.14159); }, "3.14"},
        {"F0 tie", [] { return Text::Format("{0:F0}", 2.5); }, "3"},
        {"N0", [] { return Text::Format("{0:N0}", 1234567); }, "1,234,567"},
        {"N2 negative", [] { return Text::Format("{0:N2}", -1234.5); }, "-1,234.50"},
        {"X", [] { return Text::Format("{0:X}", 255); }, "FF"},
        {"x8 of int", [] { return Text::Format("{0:x8}", -1); }, "ffffffff"},
        {"P1", [] { return Text::Format("{0:P1}", 0.256); }, "25.6%"},
        {"E2", [] { return Text::Format("{0:E2}", 12345.0); }, "1.23E+004"},
        {"G3", [] { return Text::Format("{0:G3}", 1234.5); }, "1.23E+03"},
        {"array of arguments",
         [] {
             // The arguments may also come as one vector of FormatArg, whose elements of different
             // types fill {0} to {3} by position.
             return Text::Format("{0}-{1}-{2}-{3}", std::vector<FormatArg>{1, 2.5, "c", 'd'});
         },
         "1-2.5-c-d"},
        {"no arguments", [] { return Text::Format("plain"); }, "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(UtilityTextFormat, RejectsBadFormats) {
    // The default string_view has a null data pointer, unlike an empty literal. {1} fails because
    // the single argument has index 0, and D accepts integers only, so 1.5 is refused.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing format", [] { Text::Format(std::string_view{}, 1); }},
        {"open brace", [] { Text::Format("{", 1); }},
        {"lone close brace", [] { Text::Format("a}b", 1); }},
        {"unclosed item", [] { Text::Format("{0", 1); }},
        {"index past arguments", [] { Text::Format("{1}", 1); }},
        {"not an index", [] { Text::Format("{a}", 1); }},
        {"empty alignment", [] { Text::Format("{0,}", 1); }},
        {"D on a double", [] { Text::Format("{0:D2}", 1.5); }},
        {"unknown letter", [] { Text::Format("{0:Q}", 5); }},
    };
    // The explicit try and catch gives access to the message, which EXPECT_THROW does not expose.
    // An exception of an unrelated type is not caught here and fails the test.
    for (const auto& [name, run] : cases) {
        try {
            run();
            ADD_FAILURE() << name << " did not throw";
        } catch (const Loomkit::LoomkitException& e) {
            EXPECT_STREQ(e.what(), "Format is invalid.") << name;
        }
    }
}

TEST(UtilityTextFormat, ABadCallLeavesTheNextOneClean) {
    // The literal abc stands before the bad index, so it may already have been written when the
    // call throws. If it were kept, the next result would be abc1 instead of 1.
    EXPECT_THROW(Text::Format("abc{9}", 1), Loomkit::LoomkitException);
    EXPECT_EQ(Text::Format("{0}", 1), "1");
}
