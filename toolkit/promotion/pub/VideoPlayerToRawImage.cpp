/*
 * Drives a video player whose picture is copied into a RawImage, with the children serving as its
 * controls. Prepare hides the controls and makes the image transparent, and a coroutine reveals
 * both once the player is prepared. A Play that comes before then is kept in the play flag and
 * carried out by the coroutine. The static instances list lets the one that starts playing hide
 * the others; entries join in Awake and leave in OnDestroy.
 */
#include "toolkit/promotion/pub/VideoPlayerToRawImage.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Brambleton::TovelPub {
namespace {

using Self = VideoPlayerToRawImage;

void SetAlpha(Engine::RawImage& image, float alpha) {
    Engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

void VideoPlayerToRawImage::Awake() {
    Engine::Log::Info("Loaded with version 1");
    instances.emplace_back(this);
}

void VideoPlayerToRawImage::OnDestroy() {
    std::erase_if(instances,
                  [this](const Engine::Ref<Self>& entry) { return entry == nullptr || entry.get() == this; });
}

// Runs its body once, from Prepare or Hide, whichever comes first: another instance's Play may
// hide this one before it was ever prepared.
void VideoPlayerToRawImage::SetUp() {
    if (init) {
        return;
    }
    init = true;
    ri = GetComponent<Engine::RawImage>();
    if (ri != nullptr) {
        ri->raycastTarget = false;
    }
    vp = GetComponent<Engine::VideoPlayer>();
    if (vp != nullptr) {
        auto* source = GetComponent<Engine::AudioSource>();
        // An existing AudioSource is used with its own settings; only one added here has
        // playOnAwake turned off.
        if (source == nullptr) {
            source = gameObject()->AddComponent<Engine::AudioSource>();
            source->playOnAwake = false;
        }
        vp->audioTarget = source;
        vp->audioVolume = 0.5f;
    }
    slider = gameObject()->GetComponentInChildren<Engine::Slider>(true);
    if (slider != nullptr) {
        slider->SetRange(0, 1);
    }
    button = gameObject()->GetComponentInChildren<PlayPauseButton>(true);
}

void VideoPlayerToRawImage::ShowChildren(bool shown) {
    Engine::Transform* own = transform();
    for (int index = 0; index < own->childCount(); ++index) {
        own->GetChild(index)->gameObject()->SetActive(shown);
    }
}

void VideoPlayerToRawImage::Prepare() {
    SetUp();
    if (vp == nullptr || ri == nullptr) {
        Engine::Log::Error("VideoPlayerToRawImage on " + gameObject()->name() +
                           " needs a VideoPlayer and a RawImage");
        return;
    }
    ShowChildren(false);
    // The object must be active before the coroutine is started on it below.
    gameObject()->SetActive(true);
    SetAlpha(*ri, 0);
    vp->Prepare();
    ready = false;
    StartCoroutine(AssignWhenPrepared());
}

Engine::Routine VideoPlayerToRawImage::AssignWhenPrepared() {
    // Also ends when the player is gone, since waiting for isPrepared alone would then never
    // finish; the check after it leaves without touching the image.
    co_await Engine::WaitUntil{[this] { return vp == nullptr || vp->isPrepared(); }};
    if (vp == nullptr || ri == nullptr) {
        co_return;
    }
    ShowChildren(true);
    SetAlpha(*ri, 1);
    ri->texture = vp->texture();
    ri->raycastTarget = true;
    ready = true;
    if (play) {
        Play();
    }
}

void VideoPlayerToRawImage::Play() {
    // ShowAndPlay relies on this: Prepare has just set ready to false, so its Play only sets the
    // flag, and AssignWhenPrepared calls Play again with ready true.
    if (!ready) {
        play = true;
        return;
    }
    play = false;
    if (vp->isPlaying()) {
        if (button != nullptr) {
            button->OnPause();
        }
        vp->Pause();
        return;
    }
    if (button != nullptr) {
        button->OnPlay();
    }
    if (shutOtherInstancesOnPlay) {
        // Walks a copy, so a change to instances during a Hide cannot invalidate the loop.
        for (const Engine::Ref<Self>& other : std::vector<Engine::Ref<Self>>(instances)) {
            if (other != nullptr && other.get() != this) {
                other->Hide();
            }
        }
    }
    vp->Play();
}

void VideoPlayerToRawImage::ShowAndPlay() {
    Prepare();
    Play();
}

void VideoPlayerToRawImage::Hide() {
    SetUp();
    ShowChildren(false);
    if (vp != nullptr) {
        vp->Stop();
    }
    if (ri != nullptr) {
        ri->raycastTarget = false;
    }
}

void VideoPlayerToRawImage::OnDisable() {
    Hide();
}

void RegisterVideoPlayerToRawImage() {
    Engine::Reflect<Self>("VideoPlayerToRawImage")
        .Base<Engine::Component>()
        .Field("shutOtherInstancesOnPlay", &Self::shutOtherInstancesOnPlay)
        .Method("ShowAndPlay", &Self::ShowAndPlay)
        .Method("Play", &Self::Play)
        .Method("Hide", &Self::Hide);
}

} // namespace Brambleton::TovelPub
