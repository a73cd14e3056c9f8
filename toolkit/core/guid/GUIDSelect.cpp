/*
 * Resolves a selected id to its display name, and registers both selector types for reflection.
 */
#include "toolkit/core/guid/GUIDSelect.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<GUIDSelect>("GUIDSelect")
                              .Field("data", &GUIDSelect::data)
                              .Field("value", &GUIDSelect::value);
const auto overrideRegistration =
    Engine::Reflect<GUIDSelectOverride>("GUIDSelectOverride").Base<GUIDSelect>();
} // namespace

std::string GUIDSelect::Name() const {
    // An unset or destroyed table reference falls back to the default table; when that is missing
    // too, the name is empty.
    GUIDData* table = data.get() != nullptr ? data.get() : ScriptableOverride<GUIDData>::GetDefaultData();
    return table != nullptr ? table->NameFromId(value) : std::string();
}

} // namespace Brambleton::Tools
