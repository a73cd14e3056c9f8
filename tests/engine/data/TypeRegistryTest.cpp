/*
 * Checks how the type registry handles names that are registered twice: the first registration
 * stays, the second is refused, and the conflict is kept as a message. Adding never fails at the
 * call itself; the conflicts surface later through Check(). The conflict tests use a registry of
 * their own, so their deliberate clashes do not reach the shared instance that the last test
 * checks.
 */
#include "engine/data/TypeRegistry.hpp"
#include "engine/data/Reflect.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Empty types that serve only for their distinct typeid. Their qualified names appear in the
// expected messages, so renaming them or moving them out of the anonymous namespace changes those
// texts.
struct First {};
struct Second {};

TEST(TypeRegistryTest, ASecondTypeUnderATakenNameIsRefusedAndNamesBoth) {
    Engine::TypeRegistry registry;
    Engine::TypeInfo& first = registry.Add(
        std::make_unique<Engine::TypeInfo>("Mover", Engine::TypeInfo::Kind::Record, typeid(First)));
    Engine::TypeInfo& second = registry.Add(
        std::make_unique<Engine::TypeInfo>("Mover", Engine::TypeInfo::Kind::Record, typeid(Second)));
    second.fields.emplace_back(); // the refused registration stays usable for the code that made it
    EXPECT_EQ(registry.Find("Mover"), &first);
    EXPECT_EQ(registry.Find(typeid(First)), &first);
    // The refused type cannot be found by its C++ type either, not just by the name it lost.
    EXPECT_EQ(registry.Find(typeid(Second)), nullptr);
    ASSERT_EQ(registry.Conflicts().size(), 1u);
    EXPECT_EQ(registry.Conflicts()[0],
              "The type name 'Mover' is registered by (anonymous namespace)::First and "
              "again by (anonymous namespace)::Second; the second is refused");
    const Engine::Result<void> checked = registry.Check();
    ASSERT_FALSE(checked);
    EXPECT_THAT(checked.error(), ::testing::HasSubstr(registry.Conflicts()[0]));
}

TEST(TypeRegistryTest, AFieldNameRegisteredTwiceIsRefusedAndNamesTheTypeAndTheField) {
    Engine::TypeRegistry registry;
    Engine::TypeInfo& type = registry.Add(
        std::make_unique<Engine::TypeInfo>("Mover", Engine::TypeInfo::Kind::Record, typeid(First)));
    registry.AddField(type, Engine::FieldInfo{"speed", {}, {}});
    registry.AddField(type, Engine::FieldInfo{"speed", {}, {}});
    // The refused field is not appended, so the list holds one "speed".
    EXPECT_EQ(type.fields.size(), 1u);
    EXPECT_EQ(registry.Conflicts(),
              std::vector<std::string>{"The type 'Mover' ((anonymous namespace)::First) registers the field "
                                       "'speed' twice; the second is refused"});
}

TEST(TypeRegistryTest, AProgramThatRegisteredEveryNameOnceStarts) {
    // Uses the shared instance, so it covers whatever was registered in this program before the
    // test runs.
    EXPECT_TRUE(Engine::TypeRegistry::Instance().Check());
}

} // namespace
