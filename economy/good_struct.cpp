/*
 * Adds and subtracts amounts of goods, refusing to mix kinds. The kinds are compared before any
 * arithmetic, and results are not clamped: 10 gold minus 15 gold gives -5 gold.
 */
#include "economy/good_struct.h"

#include <stdexcept>

#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/utility_text.h"

// Its kind is None, so adding it to an amount of gold throws; it cannot serve as a neutral start
// for a sum.
const GoodStruct GoodStruct::Zero{GoodType::None, 0};

namespace {

void RequireSameType(const GoodStruct& a, const GoodStruct& b, std::string_view format) {
    if (a.Type != b.Type)
        throw std::invalid_argument(Loomkit::Utility::Text::Format(
            format, Loomkit::EnumText::Name(a.Type), Loomkit::EnumText::Name(b.Type)));
}

}  // namespace

GoodStruct operator+(const GoodStruct& a, const GoodStruct& b) {
    RequireSameType(a, b, "GoodType:{0}!=GoodType:{1} cant add");
    return {a.Type, a.Count + b.Count};
}

GoodStruct operator-(const GoodStruct& a, const GoodStruct& b) {
    RequireSameType(a, b, "GoodType:{0}!=GoodType:{1}");
    return {a.Type, a.Count - b.Count};
}
