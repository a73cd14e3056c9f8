/*
 * Awake caches the Image on the same object, and OnPlay and OnPause swap its sprite to show what
 * the next press will do. While no Image is held, both leave everything unchanged.
 */
#include "toolkit/promotion/pub/PlayPauseButton.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::TovelPub {

void PlayPauseButton::Awake() {
    img = GetComponent<Engine::Image>();
}

void PlayPauseButton::OnPause() {
    if (img != nullptr) {
        img->sprite = playButton;
    }
}

void PlayPauseButton::OnPlay() {
    if (img != nullptr) {
        img->sprite = pauseButton;
    }
}

void RegisterPlayPauseButton() {
    Engine::Reflect<PlayPauseButton>("PlayPauseButton")
        .Base<Engine::Component>()
        .Field("playButton", &PlayPauseButton::playButton)
        .Field("pauseButton", &PlayPauseButton::pauseButton);
}

} // namespace Brambleton::TovelPub
