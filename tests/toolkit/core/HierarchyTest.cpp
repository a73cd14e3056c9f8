/*
 * Checks searches through a tree of game objects, by component type, predicate, depth-aware
 * callback or object name, along with path texts and recursive visits. All tests use one small
 * tree with two components on the root, an object without any in the middle and an inactive child.
 * These make visit order, depth counting and the handling of inactive objects visible in the
 * resulting labels.
 */
#include "toolkit/core/GameActions.hpp"
#include "toolkit/core/extensions/HierarchyExtensions.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brambleton::Tools::GameActions;
using namespace Brambleton::Tools::Extensions;
using Engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// The label identifies a component in the expected lists, independently of the name of its object.
struct Tagged : Engine::Component {
    std::string label;
};

// Keeps the order of the hits, so the comparisons check the search order as well as the content.
std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
    std::vector<std::string> labels;
    for (const Tagged* tagged : found) {
        labels.push_back(tagged->label);
    }
    return labels;
}

// Root(r1, r2)
//   Plain                 no component
//     Deep(d)
//   Second(s)  inactive
class HierarchyTest : public ::testing::Test {
protected:
    // The harness member already exists when this body creates objects. Plain is created before
    // Second, and that child order is what the expected lists rely on.
    HierarchyTest() {
        root = GameObject::Create("Root");
        plain = GameObject::Create("Plain", root->transform());
        deep = GameObject::Create("Deep", plain->transform());
        second = GameObject::Create("Second", root->transform());
        Tag(root, "r1");
        Tag(root, "r2");
        Tag(deep, "d");
        Tag(second, "s");
        second->SetActive(false);
    }

    static void Tag(GameObject* object, const std::string& label) {
        object->AddComponent<Tagged>()->label = label;
    }

    Engine::Harness harness;
    GameObject* root;
    GameObject* plain;
    GameObject* deep;
    GameObject* second;
};

TEST_F(HierarchyTest, SearchesGoDepthFirstInChildOrderIncludingInactiveObjects) {
    // The subtree of Plain is finished before its sibling Second, which puts d ahead of s.
    EXPECT_THAT(Labels(GetComponentsHierarchy<Tagged>(*root)), ElementsAre("r1", "r2", "d", "s"));
    EXPECT_EQ(GetComponentHierarchy<Tagged>(*root)->label, "r1");
    // Plain has no such component itself, so the search goes on into its child.
    EXPECT_EQ(GetComponentHierarchy<Tagged>(*plain)->label, "d");
    EXPECT_EQ(GetComponentHierarchy<Tagged>(*root, [](Tagged* t) { return t->label == "s"; })->label, "s");
    // A predicate that rejects everything gives null, so callers must test the result before using
    // it.
    EXPECT_EQ(GetComponentHierarchy<Tagged>(*root, [](Tagged*) { return false; }), nullptr);
    // A component works as the starting point too.
    EXPECT_EQ(GetComponentHierarchy<Tagged>(*deep->transform())->label, "d");
}

TEST_F(HierarchyTest, DepthGrowsOnlyBelowObjectsThatContributed) {
    std::vector<std::string> seen;
    // The return value tells whether the component contributes. If none on an object does, its
    // children get the same depth as the object: both root components are refused, so Deep and
    // Second stay at the starting depth of 5.
    GetComponentsHierarchy<Tagged>(*root, 5, [&](Tagged* t, int depth) {
        seen.push_back(t->label + "@" + std::to_string(depth));
        return t->label != "r1" && t->label != "r2"; // the root contributes nothing
    });
    EXPECT_THAT(seen, ElementsAre("r1@5", "r2@5", "d@5", "s@5"));

    seen.clear();
    // Now the root contributes at depth 0, and what lies below it starts at 1.
    GetComponentsHierarchy<Tagged>(*root, 0, [&](Tagged* t, int depth) {
        seen.push_back(t->label + "@" + std::to_string(depth));
        return true;
    });
    // Plain has no component, so Deep stays one below the root.
    EXPECT_THAT(seen, ElementsAre("r1@0", "r2@0", "d@1", "s@1"));
}

TEST_F(HierarchyTest, GameActionsFindByObjectName) {
    struct Case {
        const char* name;
        bool caseSensitive;
        const char* expected; // label of the first hit, "" for none
    };
    // The name is that of the object, not the label. This search needs the whole name, so "Dee"
    // finds nothing, while ignoring case lets "DEEP" find Deep.
    for (const Case& c :
         {Case{"Deep", true, "d"}, Case{"deep", true, ""}, Case{"DEEP", false, "d"}, Case{"Dee", true, ""}}) {
        Tagged* found = GameActions::GetComponentHierarchy<Tagged>(*root, c.name, c.caseSensitive);
        EXPECT_EQ(found != nullptr ? found->label : "", c.expected) << c.name;
    }
    // Names containing the text; the children of objects that do not match are searched too.
    EXPECT_THAT(Labels(GameActions::GetComponentsHierarchy<Tagged>(*root, "e", true)), ElementsAre("d", "s"));
    // One matching object yields all its components, here both of the root's. The match on part of
    // a name also follows the case flag, as the next check shows.
    EXPECT_THAT(Labels(GameActions::GetComponentsHierarchy<Tagged>(*root, "ROO", false)),
                ElementsAre("r1", "r2"));
    EXPECT_THAT(GameActions::GetComponentsHierarchy<Tagged>(*root, "ROO", true), IsEmpty());
    // This overload takes a predicate instead of a name; rejecting d does not stop the search from
    // reaching s.
    EXPECT_THAT(
        Labels(GameActions::GetComponentsHierarchy<Tagged>(*root, [](Tagged* t) { return t->label != "d"; })),
        ElementsAre("r1", "r2", "s"));
}

TEST_F(HierarchyTest, PathsAndRecursiveActions) {
    // The path starts at the topmost ancestor and ends with the object itself; an object without a
    // parent gives just its own name.
    EXPECT_EQ(HierarchyPath(*deep->transform()), "Root/Plain/Deep");
    EXPECT_EQ(HierarchyPath(*root->transform()), "Root");

    std::vector<std::string> visited;
    RecusiveAction(*root->transform(), [&](Engine::Transform& t) { visited.push_back(t.name()); });
    // Parents come before their children, and the inactive Second is visited too.
    EXPECT_THAT(visited, ElementsAre("Root", "Plain", "Deep", "Second"));
}

} // namespace
