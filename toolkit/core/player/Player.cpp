#include "toolkit/core/player/Player.hpp"

#include <stdexcept>

namespace Brambleton::Tools {

void Player<>::Abort() {
    abort = true;
}

void Player<>::Pause() {
    Pausing();
    pause = true;
}

void Player<>::Resume() {
    Resuming();
    pause = false;
}

void Player<>::Reset() {
    throw std::logic_error("Si c'est call, c'est que tu en as besoin, donc implemente le :]]]");
}

void Player<>::RaiseRelease() {
    for (std::size_t index = 0; index < onRelease.size(); ++index) {
        const PlayerEvent handler = onRelease[index];
        handler(this);
    }
}

} // namespace Brambleton::Tools
