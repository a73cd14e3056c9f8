/*
 * Builds pop-up scenes as JSON text and drives them with simulated taps. PopUp joins the pieces
 * made by the small helpers above it, and Gate fills PopUp with the parental gate's own panel.
 * Objects and components refer to each other by path strings, so the name given to PopUp also
 * decides the targets of its selectors and its close button. Strings go into the JSON unescaped,
 * so a name or text holding a quote would break the scene. The constructor and destructor bracket
 * each test with an empty journal and a fixed clock.
 */
#include "PopUpScene.hpp"

#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/data/Reflect.hpp"

namespace PopUpTest {
namespace {

// The scene JSON names the type and its method as strings, so both must be registered under
// exactly these names before a scene with a journal loads; this initializer does it at program
// start.
const auto journalRegistration = Engine::Reflect<PopUpJournal>("PopUpJournal")
                                     .Base<Engine::Component>()
                                     .Method("Note", &PopUpJournal::Note);

std::string Note(const std::string& journal, const std::string& what) {
    return R"({"target": ")" + journal +
           R"(", "component": "PopUpJournal", "method": "Note", "argument": ")" + what + R"("})";
}

// The argument is a bare JSON boolean, not a quoted string: Activate("Gate/Panel", true) ends in
// "argument": true}.
std::string Activate(const std::string& path, bool active) {
    return R"({"target": ")" + path + R"(", "component": "GameObject", "method": "SetActive", "argument": )" +
           (active ? "true" : "false") + "}";
}

// The entry must be one of the resource names PopUp declares on the same root: show, hide, wrong
// or right.
std::string Fire(const std::string& name, const std::string& entry) {
    return R"({"controller": ")" + name +
           R"(:InteractionController", "selectedValues": [{"selectedValue": ")" + entry + R"("}]})";
}

// A square button centred on x, y. The zero fade duration makes colour changes immediate, and
// children is a comma-separated JSON list that may be empty.
std::string Button(const std::string& name, float x, float y, float size, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(size) +
           ", " + std::to_string(size) +
           R"(]}, "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button", "colors": {"fadeDuration": 0}}],
             "children": [)" +
           children + "]}";
}

} // namespace

// One list for the whole process, shared by the journals of all pop-ups, so the order of notes
// across several pop-ups is kept too.
std::vector<std::string>& PopUpJournal::Entries() {
    static std::vector<std::string> entries;
    return entries;
}

PopUpScene::PopUpScene() {
    // The static list outlives a test, so the notes of an earlier one would still be there.
    PopUpJournal::Entries().clear();
    // 2026: a gate opened today asks for 2008 or earlier, and 1926 or later.
    Engine::UtcClock::Set(Engine::UtcClock::At({2026, 100}));
}

PopUpScene::~PopUpScene() {
    // The time is set through a static call and would otherwise stay fixed for the tests that
    // follow.
    Engine::UtcClock::Set(std::nullopt);
}

std::string PopUpScene::PopUp(const std::string& name, const std::string& type, const std::string& fields,
                              const std::string& panelChildren) {
    // With name "Gate" the panel is "Gate/Panel" and the quit button "Gate/Panel/Close:Button".
    const std::string panel = name + "/Panel";
    // The blocker's anchors run from 0 to 1 with no extra size, so it covers the whole panel and
    // catches taps there. Close spans 520 to 600 by 260 to 340 from the centre, inside the 640 by
    // 360 half extents of the reference resolution.
    std::string children = R"({"name": "Blocker", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image", "raycastTarget": true}]}, )" +
                           Button("Close", 560, 300, 80);
    if (!panelChildren.empty()) {
        children += ", " + panelChildren;
    }
    // Each selector switches the panel before it writes its note. The extra fields come last in
    // the component, with their leading comma only when there are some. Tests that close a pop-up
    // must step past the half second of delayQuit.
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"}, "components": [
        {"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]},
        {"type": "PopUpJournal"},
        {"type": "InteractionController", "resources": [
          {"name": {"value": "show"}, "events": [)" +
           Activate(panel, true) + ", " + Note(name, name + " shown") + R"(]},
          {"name": {"value": "hide"}, "events": [)" +
           Activate(panel, false) + ", " + Note(name, name + " closing") + R"(]},
          {"name": {"value": "wrong"}, "events": [)" +
           Note(name, "wrong") + R"(]},
          {"name": {"value": "right"}, "events": [)" +
           Note(name, "right") + R"(]}]},
        {"type": ")" +
           type + R"(", "panel": ")" + panel + R"(", "delayQuit": 0.5,
         "buttonsQuit": [")" +
           panel + R"(/Close:Button"], "onShow": [)" + Fire(name, "show") + R"(], "onQuit": [)" +
           Fire(name, "hide") + "]" + (fields.empty() ? "" : ", " + fields) + R"(}],
      "children": [{"name": "Panel", "active": false, "transform": {"type": "RectTransform", "anchorMin": [0, 0],
        "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [)" +
           children + "]}]}";
}

// Lays out a single slot and a single key; TypeYear needs keys named by digit under Keys, so those
// must exist by the time it taps.
std::string PopUpScene::Gate() {
    const std::string slot =
        R"({"name": "Slot", "transform": {"type": "RectTransform", "sizeDelta": [80, 100]},
        "components": [{"type": "Image"}], "children": [
          {"name": "Number", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "text": "0"}]},
          {"name": "Marker", "transform": {"type": "RectTransform", "sizeDelta": [40, 8]}, "components": [{"type": "Image"}]}]})";
    const std::string layout = R"("components": [{"type": "HorizontalLayoutGroup", "spacing": 12,
        "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false,
        "childForceExpandHeight": false, "childAlignment": "MiddleCenter"}])";
    const std::string answers =
        R"({"name": "Answers", "transform": {"type": "RectTransform", "anchoredPosition": [0, 120],
        "sizeDelta": [400, 100]}, )" +
        layout + R"(, "children": [)" + slot + "]}";
    const std::string key = Button("Key", 0, 0, 96,
                                   R"({"name": "Label", "transform": {"type": "RectTransform"},
                                       "components": [{"type": "Text", "text": "?"}]})");
    const std::string keys =
        R"({"name": "Keys", "transform": {"type": "RectTransform", "anchoredPosition": [0, -80],
        "sizeDelta": [1100, 100]}, )" +
        layout + R"(, "children": [)" + key + "]}";
    const std::string erase =
        R"({"name": "Erase", "transform": {"type": "RectTransform", "anchoredPosition": [320, 120],
        "sizeDelta": [96, 96]}, "children": [)" +
        Button("Key", 0, 0, 96) + "]}";
    // These paths are written out in full and must change together with the name "Gate" passed to
    // PopUp below.
    const std::string gateFields = R"("rootAnswers": "Gate/Panel/Answers", "rootButtons": "Gate/Panel/Keys",
        "buttonErase": "Gate/Panel/Erase", "yearRange": {"limitMin": 0, "limitMax": 150, "min": 18, "max": 100},
        "onWrongAnswer": [)" + Fire("Gate", "wrong") +
                                   R"(], "onRightAnswer": [)" + Fire("Gate", "right") + "]";
    return PopUp("Gate", "ParentalCheckManager", gateFields, answers + ", " + keys + ", " + erase);
}

std::string PopUpScene::Holder(const std::string& name, const std::string& components) {
    return R"({"name": ")" + name + R"(", "components": [)" + components + "]}";
}

void PopUpScene::Tap(const std::string& path) {
    // Where the element is drawn: laid out as the event system lays it out before its hit tests.
    Engine::LayoutRebuilder::RebuildPending();
    Engine::Vector3 corners[4];
    Engine::RectTransform* rect = RectOf(path);
    // A failed assertion leaves only this method; the calling test goes on without the tap.
    ASSERT_NE(rect, nullptr) << path;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (10, 20) and (90, 100)
    // give (50, 60).
    const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    harness.Tap({middle.x, middle.y});
}

// 1980 becomes taps on the keys 1, 9, 8 and 0, in that order.
void PopUpScene::TypeYear(int year) {
    const std::string digits = std::to_string(year);
    for (const char digit : digits) {
        Tap("Gate/Panel/Keys/" + std::string(1, digit));
    }
}

bool PopUpScene::TouchPaused() const {
    // Without a touch manager nothing counts as paused.
    const auto* touch = Brambleton::Tools::TouchEventManager::TryGetInstance();
    return touch != nullptr && !touch->IsRunning();
}

std::string PopUpScene::TopOfStack() const {
    const auto& stack = ExitStack().toInterract;
    return stack.Count() > 0 && stack.Peek() != nullptr ? stack.Peek()->gameObject()->name() : std::string();
}

} // namespace PopUpTest
