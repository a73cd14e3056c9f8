/*
 * Registers the controller's play position and its list of sound entries with reflection under
 * fixed string names, independent of the C++ identifiers.
 */
#include "toolkit/audio/AudioController.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = AudioController;
} // namespace

void RegisterAudioController() {
    Engine::Reflect<Self>("AudioController")
        .Base<Controller<>>()
        .Field<int>("positionPlay", &Self::positionPlay)
        .Field<std::vector<AudioContainer>>("resources", &Self::resources);
}

} // namespace Brambleton::Tools
