#pragma once
// Named data that the buttons of a dialog box receive or fire: strings (an address for a link button, say)
// and selector lists. One record serves both kinds: `kind` says which.

#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/interaction/Selector.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

struct DialogBox_DataElement {
    enum class Kind : std::int32_t { None = 0, String = 1, Selector = 2 };

    Kind kind = Kind::None;
    GUIDSelectOverride label;
    // String records.
    std::string text;
    // Selector records.
    std::vector<Selector> triggers;

    bool IsString() const { return kind == Kind::String; }
    bool IsSelector() const { return kind == Kind::Selector; }
    // Fires the record's own selectors in order (a copy would cancel a timed one's timer as it ends).
    void FireTriggers() {
        for (Selector& selector : triggers) {
            selector.Fire();
        }
    }
};

class DialogBoxEventData : public ScriptableOverride<DialogBoxEventData> {
public:
    std::vector<DialogBox_DataElement> elements;

    void Init() override {}
    // The first record whose label's value is `id`, or null.
    DialogBox_DataElement* GetData(std::string_view id);
};

} // namespace Brambleton::Tools
