/*
 * Registers the two fields of TypeStates with the engine's reflection, during static
 * initialisation.
 */
#include "toolkit/core/state/TypeStates.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

const auto registration =
    Engine::Reflect<TypeStates>("TypeStates").Field("type", &TypeStates::type).Field("ids", &TypeStates::ids);

} // namespace
} // namespace Brambleton::Tools
