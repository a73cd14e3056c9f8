/*
 * Finds dialog data records by label, and registers the record, its kinds and the asset with
 * reflection.
 */
#include "toolkit/dialog/DialogBoxEventData.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

using Kind = DialogBox_DataElement::Kind;

} // namespace

// With records labelled a, b, b, asking for b gives the one at index 1; the one at index 2 is not
// reachable by label.
DialogBox_DataElement* DialogBoxEventData::GetData(std::string_view id) {
    for (DialogBox_DataElement& element : elements) {
        if (element.label.value == id) {
            // Points at the stored record, so FireTriggers runs its own selectors; growing
            // elements invalidates the pointer.
            return &element;
        }
    }
    return nullptr;
}

void RegisterDialogBoxEventData() {
    Engine::RegisterEnum<Kind>(
        {{"None", Kind::None}, {"String", Kind::String}, {"Selector", Kind::Selector}});
    Engine::Reflect<DialogBox_DataElement>("DialogBox_DataElement")
        .Field("kind", &DialogBox_DataElement::kind)
        .Field("label", &DialogBox_DataElement::label)
        .Field("text", &DialogBox_DataElement::text)
        .Field("triggers", &DialogBox_DataElement::triggers);
    Engine::Reflect<DialogBoxEventData>("DialogBoxEventData")
        .Base<ScriptableOverrideBase>()
        .Field("elements", &DialogBoxEventData::elements);
}

} // namespace Brambleton::Tools
