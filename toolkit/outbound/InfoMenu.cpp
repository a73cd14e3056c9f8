/*
 * Runs a tabbed pop-up: Init collects the tab buttons and the scrolling pages, and Display passes
 * the parental gate before it resets the pages, opens the pop-up and starts the routine that
 * selects the default tab. The selection invokes the tab's own click event, so it runs the same
 * listeners as a press, including the page reset added in Init.
 */
#include "toolkit/outbound/InfoMenu.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/outbound/GateKeeper.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

template <typename T>
std::vector<Engine::Ref<T>> AllUnder(const Engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return {found.begin(), found.end()};
}

} // namespace

void InfoMenu::Init() {
    PopUpBase::Init();
    if (_pagesContainer == nullptr) {
        Engine::Log::Error("InfoMenu: Pages Container is not set.");
    }
    if (_tabsContainer == nullptr) {
        Engine::Log::Error("InfoMenu: Tabs Container is not set.");
        // Without tabs the pages are not collected either, so ResetScrollRects has nothing to do.
        // Missing pages alone still leave the tabs wired.
        return;
    }
    _tabs = AllUnder<Engine::Button>(*_tabsContainer);
    for (const Engine::Ref<Engine::Button>& tab : _tabs) {
        // The listener holds a Ref instead of a bare `this`, so a click after the menu is gone
        // does nothing.
        tab->onClick.AddListener([self = Engine::Ref<InfoMenu>(this)] {
            if (InfoMenu* menu = self.get()) {
                menu->ResetScrollRects();
            }
        });
    }
    _scrollRects = _pagesContainer != nullptr ? AllUnder<Engine::ScrollRect>(*_pagesContainer)
                                              : std::vector<Engine::Ref<Engine::ScrollRect>>{};
}

Engine::Button* InfoMenu::DefautlTab() {
    // A tab wired in the scene wins; otherwise the first live tab is taken and remembered. The
    // result is null when there is none.
    if (_defaultTab == nullptr) {
        for (const Engine::Ref<Engine::Button>& tab : _tabs) {
            if (tab != nullptr) {
                _defaultTab = tab;
                break;
            }
        }
    }
    return _defaultTab.get();
}

void InfoMenu::ResetScrollRects() {
    for (const Engine::Ref<Engine::ScrollRect>& page : _scrollRects) {
        if (page != nullptr) {
            page->SetVerticalNormalizedPosition(1.0f);
        }
    }
}

void InfoMenu::Display() {
    GateKeeper::Run(
        true, *this,
        [self = Engine::Ref<InfoMenu>(this)] {
            // `self` needs no null test here: GateKeeper was given this menu as owner and, with
            // the gate on, runs the action only while the owner lives.
            self->ResetScrollRects();
            // The qualified call opens the pop-up itself; InfoMenu's own Display would ask the
            // gate again.
            self->PopUpBase::Display();
            CoroutineHolder::HoldCoroutine(SelectDefaultTab(*self), self.get());
        },
        gatePurpose);
}

Engine::Routine InfoMenu::SelectDefaultTab(InfoMenu& menu) {
    // The tab is selected only at the end of the frame, after the pop-up's Display has been
    // called.
    co_await Engine::WaitForEndOfFrame{};
    if (Engine::Button* tab = menu.DefautlTab()) {
        tab->onClick.Invoke();
    }
}

void RegisterInfoMenu() {
    Engine::Reflect<InfoMenu>("InfoMenu")
        .Base<PopUpBase>()
        .Field("_tabsContainer", &InfoMenu::_tabsContainer)
        .Field("_defaultTab", &InfoMenu::_defaultTab)
        .Field("_pagesContainer", &InfoMenu::_pagesContainer)
        .Field("gatePurpose", &InfoMenu::gatePurpose)
        .Method("Display", &InfoMenu::Display);
}

} // namespace Brambleton::Tools
