/*
 * Makes Delete callable by name and, at Start, registers the component under the type DeleteSave,
 * not its dynamic type.
 */
#include "toolkit/saves/DeleteSave.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration =
    Engine::Reflect<DeleteSave>("DeleteSave").Base<MonoSingletonBase>().Method("Delete", &DeleteSave::Delete);
} // namespace

void DeleteSave::Start() {
    RegisterAs(typeid(DeleteSave));
}

} // namespace Brambleton::Tools
