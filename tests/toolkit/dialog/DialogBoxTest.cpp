// Dialog boxes built from data: elements in order inside rows, default templates, buttons that fire their
// selectors, hand a string record to a link button or close the dialog; each dialog built once and shown
// again as it was left. With NOOKFINDER_SHOTS set, a picture of the dialog is kept there.

#include "tests/engine/ui/UiFixture.hpp"

#include "tests/toolkit/interaction/InteractionProbes.hpp"

#include "toolkit/dialog/DialogBox.hpp"
#include "toolkit/dialog/DialogBoxCaller.hpp"
#include "toolkit/dialog/DialogBoxEventData.hpp"
#include "toolkit/dialog/PooledDialogBox.hpp"
#include "toolkit/outbound/LaunchLink.hpp"
#include "toolkit/promotion/pub/ReturnHome.hpp"

#include "engine/platform/Application.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Brambleton::Tools;

// Builds a text template as JSON, 60 units high and 640 wide unless told otherwise. The name and
// words go in unescaped, so a quote or backslash in them would break the JSON.
std::string Line(const std::string& name, const std::string& words, int size = 34, int width = 640) {
    return R"({"object": {"name": ")" + name + R"(", "transform": {"type": "RectTransform", "sizeDelta": [)" +
           std::to_string(width) + R"(, 60]}, "components": [{"type": "Text", "text": ")" + words +
           R"(", "fontSize": )" + std::to_string(size) +
           R"(, "alignment": "MiddleCenter", "color": [0.3, 0.2, 0.12, 1]}]}})";
}

// Writes the templates, records and dialog that the tests share. Opened links are kept in a list
// instead of going to a browser.
class DialogBoxTest : public UiFixture {
protected:
    DialogBoxTest() {
        // Shared by both row templates. With child control and expansion off, the buttons and
        // lines keep the sizes their own templates give them.
        const std::string row =
            R"({"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": "MiddleCenter",
            "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false})";
        // Built elements become children of "Frame/Content", the path given as contentContainer.
        // The two default templates serve the buttons and texts that name none. The content is 420
        // high, and the dialog below needs three lines of 60, a row of 90 and three gaps of 24,
        // which makes 342.
        content.Write("Templates/Dialog/Frame.json",
                      R"({"object": {"name": "Dialog", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]},
              {"type": "DialogBoxTemplate", "contentContainer": "Frame/Content", "defaultButtonTemplate": {"asset": "Templates/Dialog/Button.json"},
               "defaultTextTemplate": {"asset": "Templates/Dialog/Line.json"}},
              {"type": "ReturnHome", "root": "."}],
            "children": [{"name": "Frame", "transform": {"type": "RectTransform", "sizeDelta": [800, 460]},
              "components": [{"type": "Image", "color": [1, 0.96, 0.86, 1]}],
              "children": [{"name": "Content", "transform": {"type": "RectTransform", "sizeDelta": [760, 420]},
                "components": [{"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter",
                  "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false}]}]}]}})");
        content.Write("Templates/Dialog/Line.json", Line("Line", "Built from data, kept in a pool"));
        content.Write("Templates/Dialog/Or.json", Line("Or", "or", 30, 80));
        // As wide as the "Or" line it holds, 80 units, so the outer row can place it like one more
        // item.
        content.Write(
            "Templates/Dialog/SmallRow.json",
            R"({"object": {"name": "Row", "transform": {"type": "RectTransform", "sizeDelta": [80, 90]}, "components": [)" +
                row + "]}}");
        content.Write("Templates/Dialog/Title.json", Line("Title", "Thank you for playing!", 44));
        // The outer row has room for its content: two buttons of 220, the inner row of 80 and two
        // gaps of 30 make 580 of the 700 units.
        content.Write(
            "Templates/Dialog/Row.json",
            R"({"object": {"name": "Row", "transform": {"type": "RectTransform", "sizeDelta": [700, 90]},
            "components": [)" +
                row + "]}}");
        content.Write(
            "Templates/Dialog/Button.json",
            R"({"object": {"name": "Button", "transform": {"type": "RectTransform", "sizeDelta": [220, 80]},
            "components": [{"type": "Image", "color": [0.55, 0.78, 0.5, 1], "raycastTarget": true}, {"type": "Button", "colors": {"fadeDuration": 0}}],
            "children": [{"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [220, 80]},
              "components": [{"type": "Text", "text": "OK", "fontSize": 32, "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}]}]}})");
        // The link written here differs from the one in the "site" record, so a test that finds
        // the record's link knows that it was handed over.
        content.Write(
            "Templates/Dialog/LinkButton.json",
            R"({"object": {"name": "Link", "transform": {"type": "RectTransform", "sizeDelta": [220, 80]},
            "components": [{"type": "Image", "color": [0.45, 0.6, 0.85, 1], "raycastTarget": true}, {"type": "Button", "colors": {"fadeDuration": 0}},
              {"type": "LaunchLink", "removeOnCreate": false, "useParentalControl": false, "link": "https://example.com/unused"}],
            "children": [{"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [220, 80]},
              "components": [{"type": "Text", "text": "Our website", "fontSize": 28, "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}]}]}})");
        // Elements and callers find a record by its label. String records carry text, Selector
        // records carry triggers. The last three are labelled like their kinds, and their values
        // start with "record-" to tell them from events that a dialog element holds itself, which
        // start with "events-".
        content.Write("Resources/DialogBoxEventData/Events.json",
                      R"({"type": "DialogBoxEventData", "elements": [
            {"kind": "String", "label": {"value": "site"}, "text": "https://www.brambleton.example"},
            {"kind": "Selector", "label": {"value": "note"}, "triggers": []},
            {"kind": "String", "label": {"value": "name"}, "text": "Ada"},
            {"kind": "Selector", "label": {"value": "Default"}, "triggers": [{"typeCondition": "Default", "selectedValues": [{"selectedValue": "record-Default"}]}]},
            {"kind": "Selector", "label": {"value": "Timed"}, "triggers": [{"typeCondition": "Timed", "min": 0.5, "selectedValues": [{"selectedValue": "record-Timed"}]}]},
            {"kind": "Selector", "label": {"value": "RangeTimed"}, "triggers": [{"typeCondition": "RangeTimed", "min": 0.2, "max": 0.6, "selectedValues": [{"selectedValue": "record-RangeTimed"}]}]}]})");
        // Covers the cases of the builder: an object with its own template, texts that fall back
        // to the default one, a row inside a row with a further button after it, a button that
        // sends a record, a plain button, and an element of kind "None" that adds nothing.
        content.Write("Resources/DialogBox/Thanks.json",
                      R"({"type": "DialogBox", "dialogBoxTemplate": {"asset": "Templates/Dialog/Frame.json"},
            "elements": [
              {"type": "TemplateObject", "label": "Title", "imageTemplate": {"asset": "Templates/Dialog/Title.json"}},
              {"type": "Text", "label": "Body"},
              {"type": "Horizontal", "label": "Buttons", "horizontalTemplate": {"asset": "Templates/Dialog/Row.json"}, "elements": [
                {"type": "Button", "label": "Site", "buttonTemplate": {"asset": "Templates/Dialog/LinkButton.json"},
                 "sendData": true, "idData": {"value": "site"}},
                {"type": "Horizontal", "label": "Inner", "horizontalTemplate": {"asset": "Templates/Dialog/SmallRow.json"}, "elements": [
                  {"type": "Text", "label": "Between", "textTemplate": {"asset": "Templates/Dialog/Or.json"}}]},
                {"type": "Button", "label": "Close"}]},
              {"type": "Text", "label": "Footer"},
              {"type": "None", "label": "Nothing"}]})");
        // The opener is set for the whole program and captures this fixture, so the destructor has
        // to take it out again before the fixture is gone. The empty result reports success to the
        // caller.
        Engine::Application::SetUrlOpener([this](const std::string& url) -> Engine::Result<void> {
            opened.push_back(url);
            return {};
        });
        LoadObjects(R"({"name": "Camera", "components": [{"type": "Camera"}]})");
    }
    ~DialogBoxTest() override { Engine::Application::SetUrlOpener({}); }

    // The name is relative to the Resources folder and has no extension. The result is null when
    // nothing is found, so the tests check it before use.
    DialogBox* Thanks() { return Engine::Resources::Load<DialogBox>("DialogBox/Thanks"); }

    // Lists direct children in sibling order, so a row inside the content shows up by its own name
    // and its buttons do not.
    std::vector<std::string> Names(Engine::Transform* parent) {
        std::vector<std::string> names;
        for (int index = 0; index < parent->childCount(); ++index) {
            names.push_back(parent->GetChild(index)->gameObject()->name());
        }
        return names;
    }

    // Taps the centre of the object's rectangle. Corners 0 and 2 lie opposite each other, so half
    // their sum is the middle: (100, 200) and (320, 280) give (210, 240). Using this as a screen
    // point holds for canvases that draw in screen space, and the object must have a
    // RectTransform.
    void TapOn(Engine::GameObject* object) {
        Engine::Vector3 corners[4];
        dynamic_cast<Engine::RectTransform*>(object->transform())->GetWorldCorners(corners);
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        harness.Tap({middle.x, middle.y});
    }

    std::vector<std::string> opened;
};

// The three kinds of selector that play something (at once, after a delay, after a drawn delay), and the
// three ways a dialog fires them: an element's own events, a selector record the element names, and a
// button of the scene that names a record.
TEST_F(DialogBoxTest, EverySelectorKindReachesItsControllerFromADialog) {
    // The names double as trigger conditions and as labels of the records in Events.json, so a
    // kind added here needs a record there too.
    const char* kinds[] = {"Default", "Timed", "RangeTimed"};
    std::string buttons;
    for (const char* kind : kinds) {
        const std::string name(kind);
        // Adds two buttons for the kind, such as "OwnTimed", which holds the event itself, and
        // "RecordTimed", which names the record. The delays are written for all three kinds.
        buttons += R"({"type": "Button", "label": "Own)" + name + R"(", "events": [{"typeCondition": ")" +
                   name + R"(", "min": 0.2, "max": 0.6, "selectedValues": [{"selectedValue": "events-)" +
                   name + R"("}]}]}, {"type": "Button", "label": "Record)" + name +
                   R"(", "idData": {"value": ")" + name + R"("}}, )";
    }
    // The loop ends each pair with a comma and a space; the last two characters are cut off, since
    // JSON allows no comma before the closing bracket.
    content.Write("Resources/DialogBox/Kinds.json",
                  R"({"type": "DialogBox", "dialogBoxTemplate": {"asset": "Templates/Dialog/Frame.json"},
            "elements": [)" +
                      buttons.substr(0, buttons.size() - 2) + "]}");
    std::string callers;
    for (const char* kind : kinds) {
        // The caller sits on the same object as its button, and its name is how the test finds
        // that button later.
        callers +=
            std::string(callers.empty() ? "" : ", ") + R"({"name": "Caller)" + kind +
            R"(", "components": [{"type": "Button"}, {"type": "EventDataCaller", "toCallOnRestore": {"value": ")" +
            kind + R"("}}]})";
    }
    LoadObjects(R"({"name": "Camera", "components": [{"type": "Camera"}]}, )" + callers);

    auto* target =
        Engine::GameObject::Create("Target")->AddComponent<InteractionProbes::RecordingController>();
    DialogBox* dialog = Engine::Resources::Load<DialogBox>("DialogBox/Kinds");
    ASSERT_NE(dialog, nullptr);
    // The JSON names no controller, so the selectors are pointed at the recorder by hand. This
    // happens before Show builds the buttons from these elements.
    for (DialogElement& element : dialog->elements) {
        for (Selector& selector : element.events) {
            selector.controller = target;
        }
    }
    // These are the shared default records, used by the dialog's buttons and the scene's callers
    // alike. String records have no triggers in the file, so the inner loop passes over them.
    for (DialogBox_DataElement& record : DialogBoxEventData::GetDefaultData()->elements) {
        for (Selector& selector : record.triggers) {
            selector.controller = target;
        }
    }
    DialogBox::Show(dialog);
    Engine::Transform* built = PooledDialogBox::Instance()->Built(dialog)->contentContainer.get();
    std::vector<std::string> expected;
    for (const char* kind : kinds) {
        const std::string name(kind);
        // Invoke runs the click handlers directly, so the buttons need not be laid out or
        // reachable by a tap.
        built->Find("Own" + name)
            ->gameObject()
            ->GetComponentInChildren<Engine::Button>(true)
            ->onClick.Invoke();
        built->Find("Record" + name)
            ->gameObject()
            ->GetComponentInChildren<Engine::Button>(true)
            ->onClick.Invoke();
        Find("Caller" + name)->GetComponent<Engine::Button>()->onClick.Invoke();
        // Three presses for a kind give two different calls, because the record is fired both by
        // the dialog and by the scene.
        expected.push_back("Play:events-" + name);
        expected.push_back("Play:record-" + name);
    }
    // Longer than the longest delay, 0.6 seconds, so the delayed selectors have played by the time
    // the calls are compared.
    harness.StepSeconds(1);
    // The drawn delay makes the order of the calls vary, so both lists are sorted. Sorting also
    // puts equal calls side by side, which std::unique needs.
    std::sort(target->calls.begin(), target->calls.end());
    std::vector<std::string> fired = target->calls;
    // Repeats are removed from the copy alone; the full list is still needed for the count at the
    // end.
    fired.erase(std::unique(fired.begin(), fired.end()), fired.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(std::count(target->calls.begin(), target->calls.end(), "Play:record-Timed"), 2)
        << "the record fired by the dialog's button and by the scene's";
}

// A text replacer in a button's template takes the string record that its element sends.
TEST_F(DialogBoxTest, AStringRecordReachesATextReplacer) {
    content.Write(
        "Templates/Dialog/Greeting.json",
        R"({"object": {"name": "Greeting", "transform": {"type": "RectTransform", "sizeDelta": [300, 80]},
        "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}],
        "children": [{"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [300, 80]},
          "components": [{"type": "Text", "text": "Hello {0}", "fontSize": 32}, {"type": "TextReplacer"}]}]}})");
    // The element has to set sendData as well as name the record, as the "Site" button of the
    // other dialog does.
    content.Write("Resources/DialogBox/Greeting.json",
                  R"({"type": "DialogBox", "dialogBoxTemplate": {"asset": "Templates/Dialog/Frame.json"},
            "elements": [{"type": "Button", "label": "Hello", "buttonTemplate": {"asset": "Templates/Dialog/Greeting.json"},
                          "sendData": true, "idData": {"value": "name"}}]})");
    DialogBox* greeting = Engine::Resources::Load<DialogBox>("DialogBox/Greeting");
    ASSERT_NE(greeting, nullptr);
    DialogBox::Show(greeting);
    harness.Step(2);
    Engine::Transform* built = PooledDialogBox::Instance()->Built(greeting)->contentContainer.get();
    // The built object is called "Hello" after the element's label, not "Greeting" after its
    // template, while children such as "Label" keep their template names. The record's text takes
    // the place of {0}.
    EXPECT_EQ(built->Find("Hello/Label")->gameObject()->GetComponent<Engine::Text>()->text(), "Hello Ada");
}

TEST_F(DialogBoxTest, ADialogIsBuiltOnceFromItsElementsInOrder) {
    DialogBox* thanks = Thanks();
    ASSERT_NE(thanks, nullptr);
    DialogBox::Show(thanks);
    PooledDialogBox& pool = *PooledDialogBox::Instance();
    DialogBoxTemplate* frame = pool.Built(thanks);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsActive());
    Engine::Transform* content = frame->contentContainer.get();
    // Four names for five elements: "None" leaves no object behind.
    EXPECT_EQ(Names(content), (std::vector<std::string>{"Title", "Body", "Buttons", "Footer"}));
    EXPECT_EQ(Names(content->Find("Buttons")), (std::vector<std::string>{"Site", "Inner", "Close"}))
        << "after the inner row, elements go back into the outer row";
    EXPECT_EQ(Names(content->Find("Buttons/Inner")), std::vector<std::string>{"Between"});
    EXPECT_EQ(content->Find("Body")->gameObject()->GetComponent<Engine::Text>()->text(),
              "Built from data, kept in a pool")
        << "a text without its own template uses the default one";
    EXPECT_EQ(content->Find("Buttons/Site")->gameObject()->GetComponent<LaunchLink>()->link,
              "https://www.brambleton.example")
        << "the string record reaches the link button when the dialog is built";

    // The picture and the taps depend on where the layout groups put the buttons, so some frames
    // pass first.
    harness.Step(2);
    if (const char* folder = std::getenv("NOOKFINDER_SHOTS")) {
        // The same size as the scaler's reference resolution, so a unit of the templates is one
        // pixel in the picture.
        auto graphics = std::move(Engine::RenderSystem::CreateHeadless(1280, 720)).value();
        graphics->Attach(harness.runtime());
        harness.Step();
        ASSERT_TRUE(graphics->SaveScreenshot(std::filesystem::path(folder) / "dialog.png").ok());
    }

    // The opened address is the record's, which shows that the link was replaced in the button and
    // is also used when it is pressed.
    TapOn(content->Find("Buttons/Site")->gameObject());
    harness.Step();
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.brambleton.example"});
    EXPECT_TRUE(frame->IsActive()) << "a link button does not close the dialog";

    // The dialog is still open here, so this covers a second Show without a close in between; the
    // one further down covers a Show after closing.
    DialogBox::Show(thanks);
    EXPECT_EQ(pool.dialogBoxes.size(), 1u) << "shown twice, built once";
    TapOn(content->Find("Buttons/Close")->gameObject());
    harness.Step();
    EXPECT_FALSE(frame->IsActive()) << "a plain button closes the dialog";
    DialogBox::Show(thanks);
    EXPECT_TRUE(frame->IsActive());
    EXPECT_EQ(pool.dialogBoxes.size(), 1u);
    // Building the elements again into the same frame would have left eight children here.
    EXPECT_EQ(Names(content).size(), 4u) << "shown again as it was left";
}

} // namespace
