#pragma once
// Shows a video player's picture in a raw image with play, pause and hide; only one such video plays at a
// time: playing one hides every other.

#include "toolkit/promotion/pub/PlayPauseButton.hpp"

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/video/VideoPlayer.hpp"

#include <vector>

namespace Brambleton::TovelPub {

class VideoPlayerToRawImage : public Engine::Component {
public:
    static inline std::vector<Engine::Ref<VideoPlayerToRawImage>> instances;

    bool shutOtherInstancesOnPlay = true;
    Engine::Ref<Engine::VideoPlayer> vp;
    Engine::Ref<Engine::RawImage> ri;
    // The first slider among the children, set to the range 0 to 1.
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<PlayPauseButton> button;
    bool init = false;
    bool ready = false;
    bool play = false;

    void ShowAndPlay();
    void Prepare();
    // Toggles play and pause once ready; before that, plays as soon as it is.
    void Play();
    void Hide();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void ShowChildren(bool shown);
    Engine::Routine AssignWhenPrepared();
};

} // namespace Brambleton::TovelPub
