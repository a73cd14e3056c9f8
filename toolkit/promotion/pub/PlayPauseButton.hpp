#pragma once
// The play/pause button of a video entry: shows the play picture while paused, the pause picture while
// playing.

#include "engine/core/Ref.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace Brambleton::TovelPub {

class PlayPauseButton : public Engine::Component {
public:
    Engine::Ref<Engine::Sprite> playButton;
    Engine::Ref<Engine::Sprite> pauseButton;
    Engine::Ref<Engine::Image> img;

    void OnPlay();
    void OnPause();

protected:
    void Awake() override;
};

} // namespace Brambleton::TovelPub
