/*
 * Registers TypeStates and its two fields with the engine's reflection under their member names.
 */
#include "toolkit/core/state/TypeStates.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterTypeStates() {
    Engine::Reflect<TypeStates>("TypeStates").Field("type", &TypeStates::type).Field("ids", &TypeStates::ids);
}

} // namespace Brambleton::Tools
