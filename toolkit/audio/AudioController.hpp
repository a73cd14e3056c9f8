#pragma once
// A list of sound entries on an interactive object, played by index, by id, at random, in sequence or
// all at once through the audio pool.

#include "toolkit/audio/AudioContainer.hpp"
#include "toolkit/audio/AudioPlayer.hpp"
#include "toolkit/interaction/Controller.hpp"

namespace Brambleton::Tools {

class AudioController : public Controller<AudioPlayer, AudioContainer> {};

} // namespace Brambleton::Tools
