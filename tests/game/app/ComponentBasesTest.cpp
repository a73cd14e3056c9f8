// Every component type of every layer is registered with its component base, so that the methods every
// component has (SetEnabled) can be called on it from scene events.

#include "engine/data/TypeRegistry.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ComponentBasesTest, EveryComponentTypeReachesTheComponentBase) {
    const Engine::TypeInfo* component = Engine::TypeRegistry::Instance().Find("Component");
    ASSERT_NE(component, nullptr);
    std::vector<std::string> orphans;
    Engine::TypeRegistry::Instance().ForEachType([&](const Engine::TypeInfo& type) {
        if (type.kind() == Engine::TypeInfo::Kind::Component && !type.IsA(*component)) {
            orphans.push_back(type.name());
        }
    });
    EXPECT_TRUE(orphans.empty()) << "registered without their base: " << ::testing::PrintToString(orphans);
}

} // namespace
