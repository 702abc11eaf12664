/*
 * Registers a small class hierarchy by name and checks that the registry creates, relates and
 * lists its types. The suite setup fills the shared registry once, and the tests then ask it by
 * short name, by full name and by type. The second test pins the messages for creations that must
 * fail and the refusal of a name that is taken.
 */
#include "engine/core/type_registry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Shape {
    virtual ~Shape() = default;
    virtual int Corners() const = 0;
};
struct Polygon : Shape {
    // Returns 0 so that the 4 corners of a Square prove the most derived type was built.
    int Corners() const override { return 0; }
};
struct Square : Polygon {
    int Corners() const override { return 4; }
};
struct Unrelated {
    virtual ~Unrelated() = default;
};
class Marker : public Component {};

class TypeRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TypeRegistry::Register<Shape>("Shape", "Geometry.Shape");
        TypeRegistry::Register<Polygon, Shape>("Polygon", "Geometry.Polygon");
        TypeRegistry::Register<Square, Polygon>("Square", "Geometry.Square");
        TypeRegistry::Register<Unrelated>("Unrelated");
        TypeRegistry::Register<Marker, Component>("Marker");
    }
};

TEST_F(TypeRegistryTest, CreatesByEitherNameAsAnyRegisteredBase) {
    EXPECT_EQ(4, TypeRegistry::Create<Shape>("Square")->Corners());
    EXPECT_EQ(4, TypeRegistry::Create<Polygon>("Geometry.Square")->Corners());
    EXPECT_EQ(4, TypeRegistry::Create<Square>("Square")->Corners());
    EXPECT_TRUE(TypeRegistry::IsA("Square", "Shape"));
    EXPECT_TRUE(TypeRegistry::IsA<Polygon>("Geometry.Square"));
    EXPECT_FALSE(TypeRegistry::IsA("Shape", "Square"));
    EXPECT_FALSE(TypeRegistry::IsA<Shape>("Unrelated"));
    // Shape is missing from its own list; Square is in it although it derives from Shape only
    // through Polygon.
    EXPECT_EQ((std::vector<std::string>{"Polygon", "Square"}), TypeRegistry::NamesOf<Shape>());
    EXPECT_EQ("Geometry.Square", TypeRegistry::Find<Square>()->fullName);
}

TEST_F(TypeRegistryTest, RefusesUnknownAbstractForeignAndDuplicateNames) {
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"Circle", "type 'Circle' is not registered"},
        {"Shape", "type 'Shape' cannot be created (abstract or no default constructor)"},
        {"Unrelated", "type 'Unrelated' is not a Shape"},
    };
    for (const auto& c : cases) {
        try {
            TypeRegistry::Create<Shape>(c.name);
            ADD_FAILURE() << c.name;
        } catch (const std::invalid_argument& error) { EXPECT_STREQ(c.message, error.what()); }
    }
    // Square already belongs to another type, so this registration throws.
    EXPECT_THROW((TypeRegistry::Register<Unrelated>("Square")), std::logic_error);
}

}  // namespace
}  // namespace engine
