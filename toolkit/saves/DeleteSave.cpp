/*
 * Start registers with a fixed type rather than the object's own, so a derived service answers
 * lookups for DeleteSave.
 */
#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void DeleteSave::Start() {
    RegisterAs(typeid(DeleteSave));
}

void RegisterDeleteSave() {
    Engine::Reflect<DeleteSave>("DeleteSave").Base<MonoSingletonBase>().Method("Delete", &DeleteSave::Delete);
}

} // namespace Brambleton::Tools
