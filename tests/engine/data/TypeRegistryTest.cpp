/*
 * Registers two C++ types under one name and checks that the first keeps it, while the clash is
 * recorded as a conflict naming both.
 */
#include "engine/data/TypeRegistry.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct First {};
struct Second {};

TEST(TypeRegistryTest, ASecondTypeUnderATakenNameIsRefusedAndNamesBoth) {
    Engine::TypeRegistry registry;
    Engine::TypeInfo& first = registry.Add(
        std::make_unique<Engine::TypeInfo>("Mover", Engine::TypeInfo::Kind::Record, typeid(First)));
    Engine::TypeInfo& second = registry.Add(
        std::make_unique<Engine::TypeInfo>("Mover", Engine::TypeInfo::Kind::Record, typeid(Second)));
    // Writing through the reference requires the registry to keep the refused TypeInfo alive, even
    // though no lookup returns it.
    second.fields.emplace_back(); // the refused registration stays usable for the code that made it
    EXPECT_EQ(registry.Find("Mover"), &first);
    EXPECT_EQ(registry.Find(typeid(First)), &first);
    // Refusal covers lookup by C++ type as well as by name.
    EXPECT_EQ(registry.Find(typeid(Second)), nullptr);
    ASSERT_EQ(registry.Conflicts().size(), 1u);
    EXPECT_THAT(registry.Conflicts()[0], ::testing::HasSubstr("'Mover'"));
    EXPECT_THAT(registry.Conflicts()[0], ::testing::HasSubstr(typeid(First).name()));
    EXPECT_THAT(registry.Conflicts()[0], ::testing::HasSubstr(typeid(Second).name()));
}

} // namespace
