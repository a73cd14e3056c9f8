/*
 * Builds a dialog's object tree from its data and wires its buttons. Initialize points
 * currentContainer at the content container and walks the elements; their templates are
 * instantiated under currentContainer, which a row moves to itself while its own elements are
 * built. InitData looks up the element's data record, passes it on to the first IDialogButton
 * found in the copy, and adds a click listener. That listener works later with the record and
 * components captured while building.
 */
#include "toolkit/dialog/DialogBoxTemplate.hpp"

#include "toolkit/dialog/DialogBox.hpp"
#include "toolkit/dialog/DialogBoxEventData.hpp"
#include "toolkit/dialog/IDialogButton.hpp"
#include "toolkit/localization/Translation.hpp"
#include "toolkit/promotion/pub/ReturnHome.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/ui/Canvas.hpp"

namespace Brambleton::Tools {
namespace {

using Self = DialogBoxTemplate;

constexpr int kDialogOrder = 1000;

// The first component of the object, then of its children depth-first, that a dialog can drive.
Engine::Component* FindDialogButton(Engine::GameObject& object) {
    // The cast tests for the interface, but the component itself is returned, so that InitData can
    // keep it in a Ref until the click.
    for (const auto& component : object.components()) {
        if (dynamic_cast<IDialogButton*>(component.get()) != nullptr) {
            return component.get();
        }
    }
    Engine::Transform* own = object.transform();
    for (int index = 0; index < own->childCount(); ++index) {
        // One child's subtree is finished before the next sibling, so a match deep under child 0
        // wins over one directly on child 1.
        if (Engine::Component* found = FindDialogButton(*own->GetChild(index)->gameObject())) {
            return found;
        }
    }
    return nullptr;
}

// Fires the selectors themselves, never copies: a timed selector's pending timer belongs to the selector
// and ends with it.
void FireAll(std::vector<Selector>& selectors) {
    for (Selector& selector : selectors) {
        selector.Fire();
    }
}

} // namespace

bool DialogBoxTemplate::IsActive() const {
    return gameObject()->activeInHierarchy();
}

void DialogBoxTemplate::SetActive(bool active) {
    gameObject()->SetActive(active);
    transform()->SetAsLastSibling();
}

void DialogBoxTemplate::Initialize(const DialogBox& toInstanciate) {
    // Must come before InitElements, since Copy builds nothing while currentContainer is null.
    currentContainer = contentContainer;
    if (auto* canvas = GetComponent<Engine::Canvas>()) {
        canvas->sortingOrder = kDialogOrder;
    }
    InitElements(toInstanciate.elements);
    SetActive(false);
}

Engine::GameObject* DialogBoxTemplate::Copy(const Engine::GameObject* original, const std::string& label) {
    if (original == nullptr || currentContainer == nullptr) {
        Engine::Log::Error("DialogBoxTemplate on " + gameObject()->name() +
                           ": no template or container for '" + label + "'");
        // Null makes InitElements skip this element, along with the nested elements of a row, and
        // go on with the next one.
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*original, currentContainer.get());
    if (!label.empty()) {
        copy->SetName(label);
    }
    return copy;
}

void DialogBoxTemplate::GiveText(Engine::GameObject& object, const TranslationData& text) {
    if (auto* translation = object.GetComponentInChildren<Translation>(true)) {
        translation->translations = text.reference;
        translation->category = text.category;
        translation->catName = text.catName;
        translation->entry = text.entry;
        translation->entName = text.entName;
        translation->Reenable();
    }
}

void DialogBoxTemplate::InitElements(const std::vector<DialogElement>& elements) {
    using Type = DialogElement::ElementType;
    for (const DialogElement& element : elements) {
        switch (element.DialogElementType()) {
        case Type::Horizontal:
            if (Engine::GameObject* row = Copy(element.horizontalTemplate.get(), element.label)) {
                // Nested elements are built inside the row, then the row's parent becomes the
                // container again. For a row holding a and b, followed by c, a and b land in the
                // row and c beside it.
                currentContainer = row->transform();
                InitElements(element.elements);
                currentContainer = row->transform()->parent();
            }
            break;
        case Type::Text:
            if (Engine::GameObject* line = Copy(element.textTemplate != nullptr ? element.textTemplate.get()
                                                                                : defaultTextTemplate.get(),
                                                element.label)) {
                InitData(*line, element, nullptr);
                GiveText(*line, element.text);
            }
            break;
        case Type::TemplateObject:
            if (Engine::GameObject* picture = Copy(element.imageTemplate.get(), element.label)) {
                InitData(*picture, element, nullptr);
            }
            break;
        case Type::Button:
            if (Engine::GameObject* made =
                    Copy(element.buttonTemplate != nullptr ? element.buttonTemplate.get()
                                                           : defaultButtonTemplate.get(),
                         element.label)) {
                auto* button = made->GetComponentInChildren<Engine::Button>(true);
                if (button != nullptr) {
                    // The listener owns this copy of the events and is mutable so that FireAll can
                    // fire those very selectors, which last as long as the listener.
                    button->onClick.AddListener([events = element.events]() mutable { FireAll(events); });
                }
                // A template without a button still gets its data and text here, but no click
                // listener.
                InitData(*made, element, button);
                GiveText(*made, element.buttonText);
            }
            break;
        case Type::None:
            break;
        }
    }
}

void DialogBoxTemplate::InitData(Engine::GameObject& from, const DialogElement& element,
                                 Engine::Button* button) {
    Engine::Component* driven = FindDialogButton(from);
    DialogBoxEventData* events = DialogBoxEventData::GetDefaultData();
    DialogBox_DataElement* data = events != nullptr ? events->GetData(element.idData.value) : nullptr;
    // sendData limits only what the IDialogButton receives: when it is off, OnInit and OnClick get
    // null, yet a Selector record still fires on a click.
    const DialogBox_DataElement* handed = element.sendData ? data : nullptr;
    if (driven != nullptr) {
        // The cast cannot give null, because FindDialogButton chose this component by the same
        // cast.
        dynamic_cast<IDialogButton*>(driven)->OnInit(handed);
    }
    if (button == nullptr) {
        return;
    }
    // hadDriven keeps the answer from build time, so a driven component that is gone by the time
    // of the click does not turn this into a plain closing button.
    button->onClick.AddListener([data, handed, driven = Engine::Ref<Engine::Component>(driven),
                                 hadDriven = driven != nullptr,
                                 frame = Engine::Ref<Engine::GameObject>(gameObject())] {
        // A Selector record takes the place of the closing step, even on a plain button. The
        // driven component, if still there, gets its OnClick in either case.
        if (data != nullptr && data->IsSelector()) {
            data->FireTriggers();
        } else if (!hadDriven && frame != nullptr) {
            // A plain button closes the dialog.
            if (auto* close = frame->GetComponentInChildren<TovelPub::ReturnHome>(true)) {
                close->OnTouch();
            }
        }
        if (auto* target = dynamic_cast<IDialogButton*>(driven.get())) {
            target->OnClick(handed);
        }
    });
}

void RegisterDialogBoxTemplate() {
    // currentContainer is left out because it is working state, set again by Initialize.
    Engine::Reflect<Self>("DialogBoxTemplate")
        .Base<Engine::Component>()
        .Field("contentContainer", &Self::contentContainer)
        .Field("defaultButtonTemplate", &Self::defaultButtonTemplate)
        .Field("defaultTextTemplate", &Self::defaultTextTemplate);
}

} // namespace Brambleton::Tools
