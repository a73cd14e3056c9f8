/*
 * Registers the saved-path asset with reflection, exposing its one curve as "path".
 */
#include "toolkit/geometry/PathSaved.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterPathSaved() {
    Engine::Reflect<PathSaved>("PathSaved").Base<Engine::DataAsset>().Field("path", &PathSaved::path);
}

} // namespace Brambleton::Tools
