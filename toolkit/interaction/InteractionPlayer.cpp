/*
 * Turns a list of selectors into one timed run. Hold fires them and folds their lifetimes and
 * delays into a single countdown, Updating runs it down, and pause, resume and abort are passed on
 * to the same selectors.
 */
#include "toolkit/interaction/InteractionPlayer.hpp"

#include "toolkit/interaction/InteractionController.hpp"

#include "engine/runtime/Time.hpp"

namespace Brambleton::Tools {

void InteractionPlayer::SetLifetime(float value) {
    if (value == -1) {
        // While Hold gathers values, -1 sticks: after 2, -1 and 5 the lifetime is still -1.
        lifetime = -1;
    } else if (lifetime != -1 && value > lifetime) {
        lifetime = value;
    }
}

void InteractionPlayer::Hold() {
    loop = false;
    lifetime = 0;
    if (elements != nullptr) {
        for (Selector& selector : *elements) {
            selector.Fire();
            // A nested interaction's own lifetime does not hold this one; only its start delay does.
            if (dynamic_cast<InteractionController*>(selector.controller.get()) == nullptr) {
                SetLifetime(selector.GetLifetime());
            }
            // The longer value counts, not the sum: a lifetime of 2 and a delay of 3 give 3.
            SetLifetime(selector.GetDelay());
        }
    }
    // The endless mark becomes the loop flag, since a lifetime of -1 would itself meet the release
    // condition.
    if (lifetime == -1) {
        lifetime = 0;
        loop = true;
    }
    Player::Hold();
}

void InteractionPlayer::Releasing() {
    if (!abort || elements == nullptr) {
        return;
    }
    for (Selector& selector : *elements) {
        selector.Abort();
    }
}

void InteractionPlayer::Updating() {
    if (!pause && !loop) {
        lifetime -= Engine::Time::deltaTime();
    }
}

void InteractionPlayer::Pausing() {
    if (elements == nullptr) {
        return;
    }
    for (Selector& selector : *elements) {
        selector.Pause();
    }
}

void InteractionPlayer::Resuming() {
    if (elements == nullptr) {
        return;
    }
    for (Selector& selector : *elements) {
        selector.Resume();
    }
}

} // namespace Brambleton::Tools
