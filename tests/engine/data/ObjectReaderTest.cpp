/*
 * Loads scenes, templates and data assets from JSON text through a real Harness and checks the
 * objects that come out, or the error text. Sample and Spot are registered with the reflection
 * system under names that the JSON then uses for types, fields and methods. The fixture writes the
 * text to a temporary content folder and has the harness load it by its relative path. Object
 * references and event listeners are followed to the live objects to show that they were bound. A
 * separate test at the end covers changes to an event's listeners while it is being invoked.
 */
#include "engine/data/Event.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::GameObject;
using ::testing::HasSubstr;

namespace {

enum class Mood { Calm, Cheerful };

// Registered as a record of its own, so a list of these can be read field by field, including the
// object reference nested inside each element.
struct Spot {
    Engine::Vector2 where;
    Engine::Ref<GameObject> marker;
};

// A component with one field of each kind the loader reads.
class Sample : public Engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string title;
    Mood mood = Mood::Calm;
    Engine::Vector3 offset;
    Engine::Color tint;
    std::vector<Spot> spots;
    // In JSON a reference is a path such as \"Root/Child\". For a component, \":ReaderSample\" may
    // follow the path; without it the field's own type is looked for.
    Engine::Ref<GameObject> target;
    Engine::Ref<Sample> buddy;
    Engine::Event<> onPoke;
    Engine::Event<int> onCount;

    // Left out of the registration, so JSON cannot set it. It changes through Receive and Bump,
    // which makes it a record of the event calls that arrived.
    int received = 0;
    void Receive(int value) { received += value; }
    void Bump() { ++received; }
};

// These namespace-scope constants are initialised in the order written, before the tests run.
// Registration is their side effect; without it the names in the JSON below would be unknown.
const auto spotRegistration =
    Engine::Reflect<Spot>("ReaderSpot").Field("where", &Spot::where).Field("marker", &Spot::marker);
// Keep the strings in step with the JSON: \"ReaderSample\" serves as a component's type, as an
// event's component and after the colon in a reference. Methods must be listed here too before an
// event can name them.
const auto sampleRegistration = Engine::Reflect<Sample>("ReaderSample")
                                    .Base<Engine::Component>()
                                    .Field("count", &Sample::count)
                                    .Field("speed", &Sample::speed)
                                    .Field("flag", &Sample::flag)
                                    .Field("title", &Sample::title)
                                    .Field("mood", &Sample::mood)
                                    .Field("offset", &Sample::offset)
                                    .Field("tint", &Sample::tint)
                                    .Field("spots", &Sample::spots)
                                    .Field("target", &Sample::target)
                                    .Field("buddy", &Sample::buddy)
                                    .Field("onPoke", &Sample::onPoke)
                                    .Field("onCount", &Sample::onCount)
                                    .Method("Receive", &Sample::Receive)
                                    .Method("Bump", &Sample::Bump);
// Maps the JSON text to the enumeration value; a string outside this list, such as 'Grumpy', is
// reported as an error.
const bool moodNames = Engine::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Cheerful", Mood::Cheerful}});

class ObjectReaderTest : public ::testing::Test {
protected:
    // Takes the JSON array of root objects and wraps it in the scene's outer object. Each call
    // overwrites the same file, so a test can load several texts in turn. The text is not checked
    // here, which lets a case pass in broken JSON on purpose.
    Engine::Result<Engine::Scene*> Load(const std::string& objects) {
        content.Write("Scenes/Test.json", "{\"objects\": " + objects + "}");
        return harness.LoadScene("Scenes/Test.json");
    }
    // Must stay above harness, which takes its root while being constructed. Members are destroyed
    // in reverse order, so the folder also outlives the harness that reads from it.
    TestSupport::TempContent content;
    Engine::Harness harness{{.content = content.root()}};
};

TEST_F(ObjectReaderTest, ReadsEveryKindOfFieldAndWiresReferencesAndEvents) {
    Engine::Result<Engine::Scene*> scene = Load(R"([
      {"name": "Root", "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
       "components": [{"type": "ReaderSample", "count": 3, "speed": 1.5, "flag": true, "title": "fox",
                       "mood": "Cheerful", "offset": [1, 2, 3], "tint": [1, 0, 0],
                       "spots": [{"where": [4, 5], "marker": "Root/Child"}],
                       "target": "Root/Child", "buddy": "Root/Child:ReaderSample",
                       "onPoke": [{"target": "Root/Child", "component": "ReaderSample", "method": "Receive", "argument": 5},
                                  {"target": "Root/Child", "component": "GameObject", "method": "SetActive", "argument": false}],
                       "onCount": [{"target": "Root", "component": "ReaderSample", "method": "Receive", "dynamic": true}]}],
       "children": [{"name": "Child", "components": [{"type": "ReaderSample"}]}]}])");
    // Stops the test on a failed load, since the lines below dereference the scene; the loader's
    // own message is printed.
    ASSERT_TRUE(scene) << scene.error();
    GameObject* root = (*scene)->roots().front().get();
    auto* sample = root->GetComponent<Sample>();
    GameObject* child = root->transform()->Find("Child")->gameObject();
    EXPECT_EQ(sample->count, 3);
    EXPECT_FLOAT_EQ(sample->speed, 1.5f);
    EXPECT_TRUE(sample->flag);
    EXPECT_EQ(sample->title, "fox");
    EXPECT_EQ(sample->mood, Mood::Cheerful);
    EXPECT_FLOAT_EQ(sample->offset.z, 3);
    // The JSON gives three numbers for the colour, and the alpha left out becomes 1.
    EXPECT_FLOAT_EQ(sample->tint.a, 1);
    ASSERT_EQ(sample->spots.size(), 1u);
    // Child comes later in the text than the component that names it, so references have to be
    // resolved once the objects exist.
    EXPECT_EQ(sample->spots[0].marker.get(), child);
    EXPECT_EQ(sample->target.get(), child);
    EXPECT_EQ(sample->buddy.get(), child->GetComponent<Sample>());
    // Three rotation numbers are Euler angles in degrees, compared with a small tolerance because
    // of float rounding.
    EXPECT_NEAR(root->transform()->localEulerAngles().z, 90, 1e-3);

    // An event without parameters takes its listeners' arguments from the JSON: Receive gets 5 and
    // SetActive gets false. The second listener names GameObject as its component and so acts on
    // the object itself.
    sample->onPoke.Invoke();
    EXPECT_EQ(child->GetComponent<Sample>()->received, 5);
    EXPECT_FALSE(child->activeSelf());
    // A dynamic listener gets the value passed to Invoke. Root's own count was still 0, because
    // onPoke called Receive on Child, so it ends at 7.
    sample->onCount.Invoke(7);
    EXPECT_EQ(sample->received, 7);
}

TEST_F(ObjectReaderTest, ReportsEachProblemWithFileObjectAndField) {
    struct Case {
        const char* objects;
        // Matched as a part of the whole error, so a case may leave out the file name or the
        // object when another case already covers them.
        const char* message;
    };
    // The cases fail at different stages: parsing the text, reading a field, and binding names to
    // objects or methods. In the buddy case, B exists but lacks the component, which gives a
    // different message from a path that leads nowhere. Both integers of three thousand million
    // lie outside the 32-bit range, yet the positive and the negative one are worded differently.
    const Case cases[] = {
        {R"([{"name": "A", "components": [{"type": "Nope"}]}])",
         "Scenes/Test.json: A: components[0]: unknown component type 'Nope'"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "colour": 1}]}])",
         "Scenes/Test.json: A: ReaderSample.colour: unknown field of ReaderSample"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "count": "three"}]}])",
         "A: ReaderSample.count: expected an integer, got string"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "count": 3000000000}]}])",
         "A: ReaderSample.count: the integer 3000000000 is too large here"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "count": -3000000000}]}])",
         "A: ReaderSample.count: the integer -3000000000 is out of range [-2147483648, 2147483647]"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "mood": "Grumpy"}]}])",
         "unknown enumeration member 'Grumpy'"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "offset": [1, 2]}]}])",
         "A: ReaderSample.offset: expected a list of 3 numbers"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "spots": [{"where": [1, 1], "marker": "Gone"}]}]}])",
         "A: no object at path 'Gone'"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "buddy": "B"}]}, {"name": "B"}])",
         "A: 'B' has no ReaderSample"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "onPoke": [{"target": "A", "component": "ReaderSample", "method": "Fly"}]}]}])",
         "ReaderSample has no registered method 'Fly'"},
        {R"([{"name": "A", "components": [{"type": "ReaderSample", "onPoke": [{"target": "A", "component": "ReaderSample", "method": "Receive"}]}]}])",
         "Receive needs an argument (an integer)"},
        {R"([{"name": "A", "wobble": 1}])", "A: wobble: unknown object key"},
        {R"([{"name": "A", "template": "Templates/Missing.json"}])", "missing asset Templates/Missing.json"},
        {R"([{"name": "A", )", "not valid JSON"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.objects);
        Engine::Result<Engine::Scene*> scene = Load(test.objects);
        // Leaves the test at once if a load succeeds, as there would be no error to read on the
        // next line.
        ASSERT_FALSE(scene);
        EXPECT_THAT(scene.error(), HasSubstr(test.message));
    }
}

// One load has to name three faults: 1.5 for an integer, 1 for a boolean, and an unknown type in
// another object. Reading must therefore go on after a bad field and after a bad object.
TEST_F(ObjectReaderTest, AllProblemsOfAFileAreReportedTogether) {
    Engine::Result<Engine::Scene*> scene = Load(R"([
        {"name": "A", "components": [{"type": "ReaderSample", "count": 1.5, "flag": 1}]},
        {"name": "B", "components": [{"type": "Nope"}]}])");
    ASSERT_FALSE(scene);
    EXPECT_THAT(scene.error(), HasSubstr("ReaderSample.count"));
    EXPECT_THAT(scene.error(), HasSubstr("ReaderSample.flag"));
    EXPECT_THAT(scene.error(), HasSubstr("B: components[0]"));
}

TEST_F(ObjectReaderTest, TemplateCopiesPointInsideThemselvesAndKeepOutsideReferences) {
    // The paths here start below the template's root, \"Tail\" rather than \"Fox/Tail\", while the
    // scene test above starts its paths with the root's name.
    content.Write("Templates/Fox.json", R"({"object": {"name": "Fox",
        "components": [{"type": "ReaderSample", "target": "Tail", "buddy": "Tail:ReaderSample",
                        "onPoke": [{"target": "Tail", "component": "ReaderSample", "method": "Bump"}]}],
        "children": [{"name": "Tail", "components": [{"type": "ReaderSample"}]}]}})");
    Engine::Result<Engine::Object*> asset = harness.runtime().assets().Load("Templates/Fox.json");
    ASSERT_TRUE(asset) << asset.error();
    auto* fox = dynamic_cast<GameObject*>(*asset);
    ASSERT_NE(fox, nullptr);
    GameObject* outside = GameObject::Create("Outside");
    // Added to the loaded template itself, before it is copied, so both copies inherit the
    // reference. Outside is not below Fox, so there is no copied counterpart to point to.
    fox->GetComponent<Sample>()->spots.push_back({{1, 1}, outside});

    GameObject* first = Engine::Instantiate(*fox);
    GameObject* second = Engine::Instantiate(*fox, {3, 0, 0}, Engine::Quaternion::identity());
    for (GameObject* copy : {first, second}) {
        auto* sample = copy->GetComponent<Sample>();
        GameObject* tail = copy->transform()->Find("Tail")->gameObject();
        // Each copy must refer to its own Tail. A reference carried over unchanged would point at
        // the template's Tail and fail here.
        EXPECT_EQ(sample->target.get(), tail);
        EXPECT_EQ(sample->buddy.get(), tail->GetComponent<Sample>());
        EXPECT_EQ(sample->spots[0].marker.get(), outside);
        sample->onPoke.Invoke();
        // Exactly one call for each copy: its listener is bound to its own Tail, and invoking one
        // copy's event does not reach the other's.
        EXPECT_EQ(tail->GetComponent<Sample>()->received, 1);
    }
    EXPECT_FLOAT_EQ(second->transform()->position().x, 3);
    // Two invocations took place, yet the template's Tail heard neither, so its listener was
    // rebound in the copies and not shared.
    EXPECT_EQ(fox->transform()->Find("Tail")->gameObject()->GetComponent<Sample>()->received, 0);
}

// The first instance changes name, position and count, and the second changes nothing. Its
// \"Leaf\" and 1 show that overrides stay with their instance and do not write back to the
// template.
TEST_F(ObjectReaderTest, SceneInstancesOfTemplatesTakeOverrides) {
    content.Write("Templates/Leaf.json",
                  R"({"object": {"name": "Leaf", "components": [{"type": "ReaderSample", "count": 1}]}})");
    Engine::Result<Engine::Scene*> scene = Load(R"([
        {"template": "Templates/Leaf.json", "name": "Big Leaf", "transform": {"position": [2, 0, 0]},
         "components": [{"type": "ReaderSample", "count": 9}]},
        {"template": "Templates/Leaf.json"}])");
    ASSERT_TRUE(scene) << scene.error();
    const auto& roots = (*scene)->roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "Big Leaf");
    EXPECT_EQ(roots[0]->GetComponent<Sample>()->count, 9);
    // The override is applied to the ReaderSample that came with the template. Adding a second one
    // would make this three.
    EXPECT_EQ(roots[0]->components().size(), 2u);
    EXPECT_EQ(roots[1]->name(), "Leaf");
    EXPECT_EQ(roots[1]->GetComponent<Sample>()->count, 1);
}

TEST_F(ObjectReaderTest, DataAssetsLoadThroughTheRegistry) {
    content.Write("Data/Broken.json", R"({"type": "Unknown"})");
    Engine::Result<Engine::Object*> broken = harness.runtime().assets().Load("Data/Broken.json");
    ASSERT_FALSE(broken);
    EXPECT_THAT(broken.error(), HasSubstr("unknown data asset type 'Unknown'"));
}

} // namespace

namespace {

TEST(EventTest, ListenersThatRemoveThemselvesWhileCalledSkipNoOne) {
    Engine::Event<int> event;
    std::vector<std::string> heard;
    // Declared ahead of the lambda, which captures it by reference. It holds the real id by the
    // time Invoke runs the listener, because AddListener has returned by then.
    Engine::Event<int>::ListenerId first = 0;
    first = event.AddListener([&](int value) {
        heard.push_back("first " + std::to_string(value));
        event.RemoveListener(first);
    });
    event.AddListener([&](int value) { heard.push_back("second " + std::to_string(value)); });
    // Adds a new listener on every call. The one added during Invoke(1) is first heard in
    // Invoke(2), and the one added during Invoke(2) is not heard at all, hence a single \"late\".
    event.AddListener([&](int) { event.AddListener([&](int) { heard.push_back("late"); }); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "second 2", "late"}));
}

} // namespace
