/*
 * Registers a small class family and checks that the registry finds types by name, knows their
 * bases and interfaces, creates instances and converts them to a base. Instances travel as
 * shared_ptr<void>, so the type entry has to supply the pointer adjustment that the compiler would
 * normally make.
 */
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

struct IShape {
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};
struct INamed {
    virtual ~INamed() = default;
    virtual const char* Label() const = 0;
};
struct Base {
    virtual ~Base() = default;
    // A known value: reading 7 through an upcast pointer shows that it points at the Base part.
    int baseValue = 7;
};
// With three polymorphic bases, the IShape and INamed parts lie at other addresses than the start
// of the object, so a void pointer to Square cannot simply be reinterpreted as either.
struct Square : Base, IShape, INamed {
    int Sides() const override { return 4; }
    const char* Label() const override { return "square"; }
};

// Within one source file these run from top to bottom, so the interfaces and Base are registered
// before Square refers to them.
const auto regShape = engine::TypeRegistration<IShape>("IShape").AsInterface();
const auto regNamed = engine::TypeRegistration<INamed>("INamed").AsInterface();
const auto regBase = engine::TypeRegistration<Base>("Base");
const auto regSquare = engine::TypeRegistration<Square>("Square")
                           .FullName("Test.Shapes.Square", "Test.Module")
                           .Base<Base>()
                           .Interface<IShape, INamed>();

TEST(TypeRegistryTest, FindsByNamesAndKnowsTheHierarchy) {
    auto& registry = engine::TypeRegistry::Instance();
    const engine::TypeInfo* square = registry.Find("Square");
    ASSERT_NE(square, nullptr);
    // The short and the full name must lead to the same entry.
    EXPECT_EQ(registry.Find("Test.Shapes.Square"), square);
    EXPECT_EQ(square->ModuleName(), "Test.Module");
    EXPECT_EQ(square->Base(), registry.Find<Base>());
    EXPECT_TRUE(square->IsA<IShape>());
    EXPECT_TRUE(square->IsA<Base>());
    EXPECT_FALSE(registry.Find<Base>()->IsA<IShape>());
    EXPECT_TRUE(registry.Find<IShape>()->IsAbstract());
    EXPECT_FALSE(registry.Find<IShape>()->CanCreate());
    EXPECT_EQ(square->AllInterfaces().size(), 2u);
    EXPECT_EQ(registry.Find("Nope"), nullptr);
}

TEST(TypeRegistryTest, CreatesByNameAndUpcastsAcrossMultipleInheritance) {
    const engine::TypeInfo* square = engine::TypeRegistry::Instance().Find("Square");
    std::shared_ptr<void> instance = square->Create();
    ASSERT_NE(instance, nullptr);
    // Upcast returns a void pointer already moved to the INamed part. Only then is the static cast
    // valid; casting instance directly would read the wrong part of the object.
    auto named = std::static_pointer_cast<INamed>(
        square->Upcast(instance, *engine::TypeRegistry::Instance().Find<INamed>()));
    auto shape = std::static_pointer_cast<IShape>(
        square->Upcast(instance, *engine::TypeRegistry::Instance().Find<IShape>()));
    auto base = std::static_pointer_cast<Base>(
        square->Upcast(instance, *engine::TypeRegistry::Instance().Find<Base>()));
    EXPECT_STREQ(named->Label(), "square");
    EXPECT_EQ(shape->Sides(), 4);
    EXPECT_EQ(base->baseValue, 7);
    // The entry asked decides, not the object behind the pointer: instance is a Square with an
    // IShape part, but Base is not registered with that interface, so the result is null.
    EXPECT_EQ(engine::TypeRegistry::Instance().Find<Base>()->Upcast(
                  instance, *engine::TypeRegistry::Instance().Find<IShape>()),
              nullptr);
}

} // namespace
