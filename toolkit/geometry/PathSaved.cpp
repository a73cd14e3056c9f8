/*
 * Registers PathSaved for reflection, with DataAsset as its base and path as its field.
 */
#include "toolkit/geometry/PathSaved.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

const auto registration =
    Engine::Reflect<PathSaved>("PathSaved").Base<Engine::DataAsset>().Field("path", &PathSaved::path);

} // namespace
} // namespace Brambleton::Tools
