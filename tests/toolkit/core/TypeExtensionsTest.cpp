/*
 * Checks the query that lists the registered types below a given one. It answers with the type
 * information entered by the registrations here, so each test type is both derived in C++ and
 * registered with its base.
 */
#include "toolkit/core/extensions/TypeExtensions.hpp"

#include "engine/data/Reflect.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Brambleton::Tools::Extensions;
using testing::ElementsAre;

// KindA sits below KindB so that sorting by name and walking down from the root give different
// orders.
struct KindRoot : Engine::Component {};
struct KindB : KindRoot {};
struct KindA : KindB {};
struct KindAbstract : KindRoot {
    virtual void Act() = 0;
};
struct KindUnderAbstract : KindAbstract {
    void Act() override {}
};
struct KindElsewhere : Engine::Component {};

const auto rootRegistration = Engine::Reflect<KindRoot>("CoreTestKindRoot").Base<Engine::Component>();
const auto bRegistration = Engine::Reflect<KindB>("CoreTestKindB").Base<KindRoot>();
const auto aRegistration = Engine::Reflect<KindA>("CoreTestKindA").Base<KindB>();
const auto abstractRegistration = Engine::Reflect<KindAbstract>("CoreTestKindAbstract").Base<KindRoot>();
const auto underRegistration =
    Engine::Reflect<KindUnderAbstract>("CoreTestKindUnderAbstract").Base<KindAbstract>();
const auto elsewhereRegistration =
    Engine::Reflect<KindElsewhere>("CoreTestKindElsewhere").Base<Engine::Component>();

std::vector<std::string> Names(const std::vector<const Engine::TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const Engine::TypeInfo* type : types) {
        names.push_back(type->name());
    }
    return names;
}

TEST(TypeExtensionsTest, ChildrenAreTheConcreteDescendantsSortedByName) {
    // The root itself and the abstract type are left out, yet KindUnderAbstract is still reached
    // through the latter; KindElsewhere shares nothing but the Component base.
    EXPECT_THAT(Names(GetChildrenTypeOf<KindRoot>(false)),
                ElementsAre("CoreTestKindA", "CoreTestKindB", "CoreTestKindUnderAbstract"));
    EXPECT_THAT(Names(GetChildrenTypeOf<KindB>(false)), ElementsAre("CoreTestKindA"));
    EXPECT_THAT(Names(GetChildrenTypeOf<KindA>(false)), testing::IsEmpty());
}

TEST(TypeExtensionsTest, IncludeBaseAddsAConcreteBaseFirstAndListsUnwrapToTheirElement) {
    // KindB comes ahead of KindA although it sorts after it: the base is put first and the sorting
    // covers the rest.
    EXPECT_THAT(Names(GetChildrenTypeOf<std::vector<KindB>>(true)),
                ElementsAre("CoreTestKindB", "CoreTestKindA"));
    // An abstract base is left out even when asked for.
    EXPECT_THAT(Names(GetChildrenTypeOf<KindAbstract>(true)), ElementsAre("CoreTestKindUnderAbstract"));
}

} // namespace
