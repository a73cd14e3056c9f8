#pragma once
// Pop-ups in a headless scene, as a pop-up's template lays them out: a root with a canvas and the pop-up
// component, a panel shown and hidden by the onShow and onQuit selectors, a close button at the top right
// and, for the parental gate, four answer slots, ten digit keys and an erase key. Taps go through the event
// system; the back key is the Escape key.

#include "tests/engine/ui/UiFixture.hpp"

#include "toolkit/backkey/Exit.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/popup/PopUpBase.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/UtcClock.hpp"

#include <string>
#include <vector>

namespace PopUpTest {

// Notes what a pop-up's selectors and callers tell it, in order.
class PopUpJournal : public Engine::Component {
public:
    static std::vector<std::string>& Entries();
    void Note(std::string what) { Entries().push_back(std::move(what)); }
};

class PopUpScene : public UiFixture {
public:
    // A pop-up root object of this component type, with its panel (inactive until shown), close button and
    // `panelChildren` (JSON objects, comma-separated, may be empty); `fields` are more members of the
    // component ("key": value, ...).
    static std::string PopUp(const std::string& name, const std::string& type, const std::string& fields = "",
                             const std::string& panelChildren = "");
    // The parental gate's root object.
    static std::string Gate();
    // A root object carrying the given components (JSON, comma-separated).
    static std::string Holder(const std::string& name, const std::string& components);

protected:
    PopUpScene();
    ~PopUpScene() override;

    void Tap(const std::string& path);
    void PressBack() { harness.PressKey(Engine::KeyCode::Escape); }
    // Taps the digits of the number on the gate's keys.
    void TypeYear(int year);

    bool TouchPaused() const;
    bool Quit() { return harness.runtime().quitRequested(); }
    Brambleton::Tools::Exit& ExitStack() const { return *Brambleton::Tools::Exit::Instance(); }
    // The top register's object name, or "" for an empty stack.
    std::string TopOfStack() const;
};

} // namespace PopUpTest
