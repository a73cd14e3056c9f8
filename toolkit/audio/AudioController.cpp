#include "toolkit/audio/AudioController.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = AudioController;
const auto registration = Engine::Reflect<Self>("AudioController")
                              .Base<Controller<>>()
                              .Field<int>("positionPlay", &Self::positionPlay)
                              .Field<std::vector<AudioContainer>>("resources", &Self::resources)
                              .Method("Play", static_cast<void (Self::*)(int)>(&Self::Play))
                              .Method("Pause", static_cast<void (Self::*)()>(&Self::Pause))
                              .Method("Resume", static_cast<void (Self::*)()>(&Self::Resume))
                              .Method("Abort", static_cast<void (Self::*)()>(&Self::Abort));
} // namespace
} // namespace Brambleton::Tools
