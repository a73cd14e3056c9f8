/*
 * Matches an authored parameter name against an object's state machine once, then writes a value
 * to that parameter. The member Play runs Init and hands its fields to the static Play, which
 * keeps no state and so also serves callers that bring their own values.
 */
#include "toolkit/animation/DataEnum_Animation.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Brambleton::Tools {
namespace {

using Base = DataEnum<Engine::GameObject>;

// Compared in invariant (ASCII) lower case, without making lowered copies.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Giving both ends makes the lengths count, so "Open" and "OpenDoor" differ. The unsigned char
    // parameters keep tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void DataEnum_Animation::Init() {
    if (init) {
        return;
    }
    // Marked before the search, so a search that finds no state machine or no match is not
    // repeated by later calls.
    init = true;
    if (item.get() != nullptr && animator.get() == nullptr) {
        animator = item->GetComponent<Engine::Animator>();
    }
    const Engine::Animator* an = animator.get();
    if (an == nullptr) {
        return;
    }
    for (const Engine::AnimatorControllerParameter& parameter : an->parameters()) {
        if (EqualsIgnoreCase(parameter.name, trigger)) {
            // The setters receive the state machine's own spelling: an authored "open" becomes
            // "Open" if the parameter is called that.
            trigger = parameter.name;
            type = parameter.type;
            return;
        }
    }
}

void DataEnum_Animation::Play() {
    Init();
    Play(item.get(), animator.get(), trigger, forceEnabled, type, 0);
}

void DataEnum_Animation::Play(Engine::GameObject* gm, Engine::Animator* an, const std::string& trigger,
                              bool forceEnabled, ParameterType type, float value) {
    if (gm == nullptr) {
        return;
    }
    // The two words are tested before forceEnabled, which would otherwise activate an object that
    // is about to be switched off. They also win over a parameter of the same name.
    if (EqualsIgnoreCase(trigger, "disable")) {
        gm->SetActive(false);
        return;
    }
    if (EqualsIgnoreCase(trigger, "enable")) {
        gm->SetActive(true);
        if (an != nullptr) {
            an->SetEnabled(true);
        }
        return;
    }
    if (forceEnabled) {
        gm->SetActive(true);
    }
    // An object can stay inactive in the hierarchy after SetActive(true), when a parent is
    // inactive; the parameter is then left alone.
    if (an == nullptr || !gm->activeInHierarchy()) {
        return;
    }
    an->SetEnabled(true);
    switch (type) {
    case ParameterType::Float:
        an->SetFloat(trigger, value);
        break;
    // For instance, 2.5 becomes 2 and 3.5 becomes 4.
    case ParameterType::Int:
        // nearbyint rounds in the default mode, to nearest with halves to even.
        an->SetInteger(trigger, static_cast<int>(std::nearbyint(value)));
        break;
    case ParameterType::Bool:
        an->SetBool(trigger, value != 0);
        break;
    case ParameterType::Trigger:
        an->SetTrigger(trigger);
        break;
    }
}

void RegisterDataEnum_Animation() {
    Engine::Reflect<Base>("DataEnum<GameObject>")
        .Field("init", &Base::init)
        .Field("item", &Base::item)
        .Field("trigger", &Base::trigger)
        .Field("index", &Base::index);
    Engine::Reflect<DataEnum_Animation>("DataEnum_Animation")
        .Base<Base>()
        .Field("animator", &DataEnum_Animation::animator)
        .Field("type", &DataEnum_Animation::type)
        .Field("forceEnabled", &DataEnum_Animation::forceEnabled);
}

} // namespace Brambleton::Tools
