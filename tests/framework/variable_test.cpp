/*
 * Checks the pooled variable types: the text they give for a value or for null, access through
 * std::any, and what becomes of the value on release. Variables come from Create and go back
 * through ReferencePool::Release, and the fixture clears the pools after each test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "framework/core/fsm/operator_variable.h"
#include "framework/core/fsm/var_boolean.h"
#include "framework/core/fsm/var_double.h"
#include "framework/core/fsm/var_int32.h"
#include "framework/core/fsm/var_object.h"
#include "framework/core/fsm/var_single.h"
#include "framework/core/fsm/var_string.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/variables/var_game_object.h"
#include "framework/runtime/variables/var_vector3.h"

namespace {

// With this facet a stream that follows the locale prints 1.5 as 1,5.
struct CommaDecimalPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class VariableTest : public ::testing::Test {
protected:
    void TearDown() override { Loomkit::ReferencePool::ClearAll(); }
};

}  // namespace

TEST_F(VariableTest, TextFormIgnoresTheProcessLocale) {
    // The new locale owns the facet, which is created with a reference count of zero, so no delete
    // belongs here. The call returns the former global locale.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));
    struct Case {
        Loomkit::Variable* variable;
        std::string text;
    };
    const Case cases[] = {
        {Loomkit::VarSingle::Create(1.5f), "1.5"},
        {Loomkit::VarDouble::Create(-0.25), "-0.25"},
        {Loomkit::VarInt32::Create(42), "42"},
        {Loomkit::VarBoolean::Create(true), "True"},
        {Loomkit::VarString::Create("Bob"), "Bob"},
        {Loomkit::VarObject::Create(std::any()), "<Null>"},
        {Loomkit::OperatorVariable<int*>::Create(nullptr), "<Null>"},
        {LoomkitRuntime::VarGameObject::Create(nullptr), "<Null>"},
        {LoomkitRuntime::VarVector3::Create(engine::Vector3(1.5f, 0.f, -2.f)),
         engine::Vector3(1.5f, 0.f, -2.f).ToString()},
    };
    std::locale::global(previous);
    for (const Case& c : cases) {
        EXPECT_EQ(c.variable->ToString(), c.text);
        Loomkit::ReferencePool::Release(c.variable);
    }
}

TEST_F(VariableTest, UntypedAccessAndClearReachTheValue) {
    Loomkit::VarInt32* variable = Loomkit::VarInt32::Create(3);
    EXPECT_EQ(static_cast<int>(*variable), 3);
    EXPECT_EQ(&variable->Type(), &Loomkit::Type::Of<std::int32_t>());
    // A std::any is cast by exact type, without conversion: 9 is held as an int, the same type as
    // std::int32_t here, while a string throws bad_any_cast.
    variable->SetValue(std::any(9));
    EXPECT_EQ(std::any_cast<std::int32_t>(variable->GetValue()), 9);
    EXPECT_THROW(variable->SetValue(std::any(std::string("nine"))), std::bad_any_cast);

    Loomkit::ReferencePool::Release(variable);
    // Read in the pool, before anything reuses it.
    EXPECT_EQ(variable->Value(), 0) << "releasing clears the value";
    Loomkit::VarInt32* reused = Loomkit::VarInt32::Create(5);
    // The pool hands out the released object again, so a pointer kept past Release would show the
    // next user's value, here 5.
    EXPECT_EQ(reused, variable);
    EXPECT_EQ(reused->Value(), 5);
    Loomkit::ReferencePool::Release(reused);
}
