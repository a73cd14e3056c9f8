/*
 * Registers the dialog element record and its kinds with reflection. One record serves all kinds,
 * so their fields are registered side by side, and type decides which of them DialogBoxTemplate
 * reads.
 */
#include "toolkit/dialog/DialogElement.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

using Type = DialogElement::ElementType;

} // namespace

void RegisterDialogElement() {
    // Names are paired with enumerators, not with positions, so the order of this list does not
    // matter. A new kind needs an entry here and a case in DialogBoxTemplate::InitElements.
    Engine::RegisterEnum<Type>({{"None", Type::None},
                                {"Horizontal", Type::Horizontal},
                                {"Text", Type::Text},
                                {"TemplateObject", Type::TemplateObject},
                                {"Button", Type::Button}});
    Engine::Reflect<DialogElement>("DialogElement")
        .Field("type", &DialogElement::type)
        .Field("label", &DialogElement::label)
        .Field("sendData", &DialogElement::sendData)
        .Field("idData", &DialogElement::idData)
        .Field("horizontalTemplate", &DialogElement::horizontalTemplate)
        .Field("elements", &DialogElement::elements)
        .Field("textTemplate", &DialogElement::textTemplate)
        .Field("text", &DialogElement::text)
        .Field("imageTemplate", &DialogElement::imageTemplate)
        .Field("buttonTemplate", &DialogElement::buttonTemplate)
        .Field("buttonText", &DialogElement::buttonText)
        .Field("events", &DialogElement::events);
}

} // namespace Brambleton::Tools
