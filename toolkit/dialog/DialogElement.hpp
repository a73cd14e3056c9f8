#pragma once
// One element of a dialog box, in display order: a row of further elements, a text, a picture (any
// template) or a button. One record serves every kind: `type` says which, and the fields of that kind are
// read; the others stay empty.

#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/interaction/Selector.hpp"
#include "toolkit/localization/TranslationData.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Tools {

struct DialogElement {
    enum class ElementType : std::int32_t {
        None = 0,
        Horizontal = 1,
        Text = 2,
        TemplateObject = 3,
        Button = 4
    };

    ElementType type = ElementType::None;
    // The built object's name.
    std::string label;
    // Whether the element's button hands its data record to its IDialogButton.
    bool sendData = false;
    // Names a record of the default DialogBoxEventData.
    GUIDSelectOverride idData;

    // Horizontal: the row's container and what stands in it.
    Engine::Ref<Engine::GameObject> horizontalTemplate;
    std::vector<DialogElement> elements;
    // Text: the line's template (the dialog's default when unset) and its text.
    Engine::Ref<Engine::GameObject> textTemplate;
    TranslationData text;
    // TemplateObject: any template, typically a picture.
    Engine::Ref<Engine::GameObject> imageTemplate;
    // Button: its template (the dialog's default when unset), its label and what a click fires.
    Engine::Ref<Engine::GameObject> buttonTemplate;
    TranslationData buttonText;
    std::vector<Selector> events;

    ElementType DialogElementType() const { return type; }
};

} // namespace Brambleton::Tools
