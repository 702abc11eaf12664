/*
 * Checks the values that keep themselves in PlayerPrefs: the form each kind is stored in, reading
 * back, notifications, list edits and damaged text. A test creates a saved value for a key,
 * assigns through it and then looks at the store directly, or fills the store first and creates
 * the value afterwards. Instances come from Create and go back through ReferencePool::Release. The
 * store is shared and several tests use the same short keys, so it is emptied before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_double_save.h"
#include "framework/runtime/saved/bindable_enum_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/runtime/saved/bindable_list_save.h"
#include "framework/runtime/saved/bindable_long_save.h"
#include "framework/runtime/saved/bindable_string_save.h"
#include "support/log_capture.h"

enum class Shade { Red, Green, Blue };

// Gives the enum save the text for each Shade; a value is stored by name ("Blue"), not by number.
template <>
struct Loomkit::EnumTraits<Shade> {
    static constexpr std::pair<Shade, std::string_view> Names[] = {
        {Shade::Red, "Red"}, {Shade::Green, "Green"}, {Shade::Blue, "Blue"}};
};

namespace {

using engine::PlayerPrefs;
using namespace LoomkitRuntime;

class SavedValueTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override {
        PlayerPrefs::DeleteAll();
        Loomkit::ReferencePool::ClearAll();
    }
};

// With this facet in the global locale, a locale-aware stream would write 0.1 as "0,1".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// T is deduced from both arguments, so they must have exactly the same type; hence std::int64_t{0}
// and std::string() at the calls. The instance is released at once, and what remains to be checked
// is the entry in the store.
template <class TSave, class T>
void Assign(const std::string& key, const T& defaultValue, const T& value) {
    auto* saved = TSave::Create(key, defaultValue);
    saved->Value(value);
    Loomkit::ReferencePool::Release(saved);
}

}  // namespace

TEST_F(SavedValueTest, EachKindSitsInTheStoreInItsOwnForm) {
    // The locale takes ownership of the facet created with new, so nothing here deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Assign<BindableBoolSave>("bool.true", false, true);
    Assign<BindableBoolSave>("bool.false", true, false);
    Assign<BindableIntSave>("int", 0, -7);
    Assign<BindableFloatSave>("float", 0.0f, 2.5f);
    Assign<BindableLongSave>("long", std::int64_t{0}, std::int64_t{-5});
    Assign<BindableLongSave>("long.big", std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
    Assign<BindableDoubleSave>("double.tenth", 0.0, 0.1);
    Assign<BindableDoubleSave>("double.third", 0.0, 1.0 / 3.0);
    Assign<BindableDoubleSave>("double.huge", 0.0, 1e20);
    Assign<BindableDoubleSave>("double.whole", 0.0, 1234567.0);
    Assign<BindableStringSave>("string", std::string(), std::string("a;b"));
    Assign<BindableEnumSave<Shade>>("enum", Shade::Red, Shade::Blue);
    Assign<BindableListSave<int>>("list", std::vector<int>(), std::vector<int>{3, 1, 2});
    // The old locale returns before the checks, so only the writing ran under the decimal comma.
    std::locale::global(previous);

    // The default -1 is neither stored form of a bool, so a missing key can't pass for false.
    EXPECT_EQ(PlayerPrefs::GetInt("bool.true", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("bool.false", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 2.5f);
    // Long, double, enum and list values are kept as text. A double takes the digits needed to
    // read back the same number: 0.1 stays "0.1", 1/3 takes sixteen digits, and a whole number has
    // no decimal point.
    const std::pair<const char*, const char*> texts[] = {
        {"long", "-5"},           {"long.big", "9223372036854775807"},
        {"double.tenth", "0.1"},  {"double.third", "0.3333333333333333"},
        {"double.huge", "1E+20"}, {"double.whole", "1234567"},
        {"string", "a;b"},        {"enum", "Blue"},
        {"list", "3;1;2"}};
    for (const auto& [key, text] : texts)
        EXPECT_EQ(PlayerPrefs::GetString(key, "<none>"), text) << key;
}

TEST_F(SavedValueTest, ValuesReadBackAsWritten) {
    // Picked to strain the text form: fractions without an exact binary value, very small and very
    // large exponents, and both ends of the positive double range.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             -2.5e-300,
                             1e20,
                             123456789.125,
                             -0.0,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        Assign<BindableDoubleSave>("d", 0.0, value);
        // The default 7.0 is not among the values, so a load that fell back to it would fail the
        // check.
        auto* loaded = BindableDoubleSave::Create("d", 7.0);
        EXPECT_EQ(loaded->Value(), value) << PlayerPrefs::GetString("d");
        Loomkit::ReferencePool::Release(loaded);
    }
    Assign<BindableEnumSave<Shade>>("e", Shade::Red, Shade::Green);
    auto* shade = BindableEnumSave<Shade>::Create("e", Shade::Red);
    EXPECT_EQ(shade->Value(), Shade::Green);
    Loomkit::ReferencePool::Release(shade);
}

TEST_F(SavedValueTest, RepeatedValueNotifiesOnceAndWritesTwice) {
    auto* saved = BindableIntSave::Create("coins", 0);
    int notifications = 0;
    saved->Register([&](const int&) { ++notifications; });
    saved->Value(4);
    // Removing the key behind the object's back makes the second write visible: assigning 4 again
    // must restore the entry, though listeners hear nothing because the value did not change.
    PlayerPrefs::DeleteKey("coins");
    saved->Value(4);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), 4);
    Loomkit::ReferencePool::Release(saved);
}

TEST_F(SavedValueTest, FreshKeyReadsTheDefaultAndWritesNothingUntilAssigned) {
    auto* saved = BindableIntSave::Create("fresh", 9);
    auto* text = BindableDoubleSave::Create("fresh.double", 1.5);
    EXPECT_EQ(saved->Value(), 9);
    EXPECT_EQ(text->Value(), 1.5);
    // Neither Create nor reading stores the default; the key appears with the first assignment.
    EXPECT_FALSE(PlayerPrefs::HasKey("fresh"));
    EXPECT_FALSE(PlayerPrefs::HasKey("fresh.double"));
    Loomkit::ReferencePool::Release(saved);
    Loomkit::ReferencePool::Release(text);
}

TEST_F(SavedValueTest, ListRoundTripRemovalAndEmptying) {
    PlayerPrefs::SetString("list", "3;1;2");
    auto* list = BindableListSave<int>::Create("list");
    EXPECT_EQ(list->Value(), (std::vector<int>{3, 1, 2}));
    std::vector<std::vector<int>> notified;
    list->Register([&](const std::vector<int>& v) { notified.push_back(v); });

    // The argument is a value, not a position: later RemoveValue(3) takes the 3 out of {3, 2}, a
    // list with no position 3.
    list->RemoveValue(1);
    EXPECT_EQ(PlayerPrefs::GetString("list"), "3;2");
    // 42 is not in the list, so the content stays, yet listeners are told again; that is the
    // second {3, 2} below.
    list->RemoveValue(42);
    list->RemoveValue(3);
    list->RemoveValue(2);
    EXPECT_EQ(PlayerPrefs::GetString("list", "<none>"), "");
    EXPECT_EQ(notified, (std::vector<std::vector<int>>{{3, 2}, {3, 2}, {2}, {}}));
    Loomkit::ReferencePool::Release(list);

    // The emptied list keeps its key, so loading gives an empty list and not the default {5}.
    auto* loaded = BindableListSave<int>::Create("list", std::vector<int>{5});
    EXPECT_TRUE(loaded->Value().empty());
    Loomkit::ReferencePool::Release(loaded);
}

TEST_F(SavedValueTest, ListEditsByPosition) {
    // The default {a, b} becomes {a, b, c} after AddValue, and Set(0, "z") then replaces the first
    // entry.
    auto* list = BindableListSave<std::string>::Create("names", std::vector<std::string>{"a", "b"});
    list->AddValue("c");
    list->Set(0, "z");
    EXPECT_EQ(PlayerPrefs::GetString("names"), "z;b;c");
    EXPECT_EQ(list->IndexOf("c"), 2);
    EXPECT_EQ(list->IndexOf("q"), -1);
    EXPECT_EQ((*list)[1], "b");
    try {
        (void)(*list)[3];
        // Reading position 3 of a three-element list must throw, so reaching this line is a
        // failure.
        FAIL();
    } catch (const std::out_of_range& e) { EXPECT_STREQ(e.what(), "m_Value count:3 <= idx:3"); }
    EXPECT_THROW(list->Set(-1, "x"), std::out_of_range);
    Loomkit::ReferencePool::Release(list);
}

TEST_F(SavedValueTest, DamagedTextFallsBackToDefaultAndStaysUntilAssigned) {
    // The capture has to exist before the Create calls, because the warnings are written while the
    // stored text is being read.
    testsupport::LogCapture log;
    PlayerPrefs::SetString("d", "12,5");
    PlayerPrefs::SetString("l", "12x");
    PlayerPrefs::SetString("e", "Purple");
    // One bad element is enough to reject the whole list; 1 and 3 are not kept.
    PlayerPrefs::SetString("v", "1;x;3");

    auto* d = BindableDoubleSave::Create("d", 2.0);
    auto* l = BindableLongSave::Create("l", std::int64_t{3});
    auto* e = BindableEnumSave<Shade>::Create("e", Shade::Green);
    auto* v = BindableListSave<int>::Create("v", std::vector<int>{4});
    EXPECT_EQ(d->Value(), 2.0);
    EXPECT_EQ(l->Value(), 3);
    EXPECT_EQ(e->Value(), Shade::Green);
    EXPECT_EQ(v->Value(), std::vector<int>{4});

    const std::pair<const char*, const char*> kept[] = {
        {"d", "12,5"}, {"l", "12x"}, {"e", "Purple"}, {"v", "1;x;3"}};
    ASSERT_EQ(log.Lines().size(), 4u);
    // Warnings come in the order of the Create calls, so line i belongs to kept[i]. Each names
    // both the key and the rejected text, and the text itself is still in the store.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(PlayerPrefs::GetString(kept[i].first), kept[i].second);
        const std::string& line = log.Lines()[i];
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(line.rfind("Warning: ", 0), 0u) << line;
        EXPECT_NE(line.find(std::string("'") + kept[i].first + "'"), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("'") + kept[i].second + "'"), std::string::npos) << line;
    }

    // 2.0 equals the fallback already held, but an assignment writes even without a change, and
    // that replaces the damaged text.
    d->Value(2.0);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "2");
    // The four pointers have different types, so the list names the common base they convert to.
    for (Loomkit::IReference* r : std::initializer_list<Loomkit::IReference*>{d, l, e, v}) {
        Loomkit::ReferencePool::Release(r);
    }
}

TEST_F(SavedValueTest, StoreHoldsTheFinalValueWhenACallbackAssignsAgain) {
    auto* saved = BindableIntSave::Create("clamped", 0);
    saved->Register([&](const int& v) {
        // Assigning 50 calls this, which assigns 10 and so calls it again; 10 is not above 10, and
        // the nesting ends. The outer assignment must not write its 50 after the inner one has
        // stored 10.
        if (v > 10) saved->Value(10);
    });
    saved->Value(50);
    EXPECT_EQ(saved->Value(), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("clamped"), 10);
    Loomkit::ReferencePool::Release(saved);
}

TEST_F(SavedValueTest, RemoveValueDeletesTheDoubleKey) {
    auto* saved = BindableDoubleSave::Create("gone", 0.0);
    saved->Value(3.0);
    saved->RemoveValue();
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // Only the stored entry goes; the object keeps 3.0 in memory.
    EXPECT_EQ(saved->Value(), 3.0);
    Loomkit::ReferencePool::Release(saved);
}
