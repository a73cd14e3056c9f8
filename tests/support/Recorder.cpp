/*
 * Keeps one journal for the whole process, shared by all recorders, so entries of different
 * objects stand in the order their hooks ran. Static initialisation registers the type with its
 * `label` field.
 */
#include "support/Recorder.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace TestSupport {
namespace {

const auto registration =
    Engine::Reflect<Recorder>("Recorder").Base<Engine::Component>().Field("label", &Recorder::label);

} // namespace

std::vector<std::string>& Recorder::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> Recorder::Take() {
    std::vector<std::string> taken;
    taken.swap(Journal());
    return taken;
}

void Recorder::Note(const char* hook) const {
    // An empty label falls back to the object's name.
    const std::string who = label.empty() ? name() : label;
    Journal().push_back(who + "." + hook);
}

} // namespace TestSupport
