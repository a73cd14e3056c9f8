/*
 * Keeps a tab's picture and its two counts, and can fill the tab's references from its child
 * layout. The off-clock count drops at the touch and the shown count when the thing lands, so the
 * two differ while things are in flight. SetCounter writes the shown count and, on request, sets
 * both to the same value.
 */
#include "game/act/OngletScript.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace Brambleton::Nookfinder {

namespace {

using Types = OngletScript::OngletTypes;

// The first child of the named child of the tab's first child, or none.
Engine::GameObject* LayoutHolder(Engine::Transform& tab, const std::string& name) {
    if (tab.childCount() == 0) {
        return nullptr;
    }
    // The path is first child, then the named child, then that one's first child; a gap at any
    // step gives null.
    Engine::Transform* holder = tab.GetChild(0)->Find(name);
    if (holder == nullptr || holder->childCount() == 0) {
        return nullptr;
    }
    return holder->GetChild(0)->gameObject();
}

} // namespace

void OngletScript::Awake() {
    animator = gameObject()->GetComponent<Engine::Animator>();
}

void OngletScript::SetSprite(Engine::Sprite* pSprite) {
    if (Engine::Image* image = bookmarkImage.get()) {
        image->sprite = pSprite;
    }
}

void OngletScript::SetCounter(int pCounter, bool resetOffClockToo) {
    internalCollectionCounter = pCounter;
    // Setting both suits a fresh count. On a landing it would undo touches: with 5 to find and two
    // in flight the off-clock count is 3, and the first landing would put it back to 4.
    if (resetOffClockToo) {
        internalCollectionCounterOffClock = pCounter;
    }
    if (Engine::Text* text = collectionCounter.get()) {
        text->SetText(std::to_string(pCounter));
    } else {
        Engine::Log::Warning("error : collection counter text wasn't properly set");
    }
}

bool OngletScript::DecreaseVisualCounter() {
    // The shown count stops at zero, and a further call at zero returns true again without
    // touching the text.
    if (internalCollectionCounter > 0) {
        SetCounter(internalCollectionCounter - 1, false);
    }
    return internalCollectionCounter == 0;
}

void OngletScript::AutoSet() {
    Engine::Transform& tab = *transform();
    if (tab.childCount() == 0) {
        return;
    }
    // Other tab types have no counter to look for. A counter that is not found is logged, and the
    // picture is still looked up.
    if (OngletType == OngletTypes::Collection) {
        if (Engine::GameObject* holder = LayoutHolder(tab, "Ctrl_Counter")) {
            if (Engine::Text* text = holder->GetComponent<Engine::Text>()) {
                collectionCounter = text;
            } else {
                Engine::Log::Error("Error :  collection counter not found ");
            }
        } else {
            Engine::Log::Error("Error :  Ctrl_Counter is missing ");
        }
    }
    Engine::GameObject* holder = LayoutHolder(tab, "Ctrl_Image");
    // A failed lookup leaves the reference as it was.
    if (holder == nullptr) {
        Engine::Log::Error("Error :  Ctrl_Image is missing ");
        return;
    }
    if (Engine::Image* image = holder->GetComponent<Engine::Image>()) {
        bookmarkImage = image;
    } else {
        Engine::Log::Error("Error :  Onglet Image not found ");
    }
}

void RegisterOngletScript() {
    Engine::RegisterEnum<Types>(
        {{"Character", Types::Character}, {"Unique", Types::Unique}, {"Collection", Types::Collection}});
    Engine::Reflect<OngletScript>("OngletScript")
        .Base<Engine::Component>()
        .Field("OngletType", &OngletScript::OngletType)
        .Field("bookmarkImage", &OngletScript::bookmarkImage)
        .Field("collectionCounter", &OngletScript::collectionCounter)
        .Method("SetSprite", &OngletScript::SetSprite)
        .Method("GetActualCounter", &OngletScript::GetActualCounter)
        .Method("DecreaseCounter", &OngletScript::DecreaseCounter)
        .Method("DecreaseVisualCounter", &OngletScript::DecreaseVisualCounter)
        .Method("AutoSet", &OngletScript::AutoSet);
}

} // namespace Brambleton::Nookfinder
