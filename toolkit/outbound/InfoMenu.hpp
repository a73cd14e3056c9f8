#pragma once
// The grown-ups' information pop-up: tabs over scrolling pages (about and credits, privacy, contact). It
// opens behind the parental gate, with every page scrolled to the top and the default tab selected at the
// end of the frame in which it shows.

#include "toolkit/localization/LocalizedData.hpp"
#include "toolkit/popup/PopUpBase.hpp"

#include "engine/ui/ScrollRect.hpp"

#include <vector>

namespace Brambleton::Tools {

class InfoMenu : public PopUpBase {
public:
    static InfoMenu* Instance() { return Lookup<InfoMenu>(); }

    Engine::Ref<Engine::GameObject> _tabsContainer;
    std::vector<Engine::Ref<Engine::Button>> _tabs;
    Engine::Ref<Engine::Button> _defaultTab;
    Engine::Ref<Engine::GameObject> _pagesContainer;
    std::vector<Engine::Ref<Engine::ScrollRect>> _scrollRects;
    // What the parental gate says the answer opens.
    LocalizedData gatePurpose;

    int OffsetCanvas() const override { return 10; }
    void Init() override;
    void Display() override;

    // The tab selected on opening: the authored one, else the first tab, found on first use and kept.
    Engine::Button* DefautlTab();
    void ResetScrollRects();

private:
    // Held with the menu as its owner.
    static Engine::Routine SelectDefaultTab(InfoMenu& menu);
};

} // namespace Brambleton::Tools
