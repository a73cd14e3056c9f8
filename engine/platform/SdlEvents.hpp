#pragma once
// Turns SDL's events into the engine's input and application events: fingers (normalised coordinates
// to drawable pixels, origin bottom-left), the real mouse (SDL's mouse copies of touches are ignored:
// the input layer mirrors finger 0 itself), the Escape and Android back keys, window close, the
// application going to and coming back from the background, and the renderer losing its textures.

#include <SDL_events.h>

#include <array>

namespace Engine {

class InputState;

struct SdlEventResult {
    bool quit = false;
    bool enteredBackground = false;
    bool enteredForeground = false;
    // The renderer lost its textures (the GPU device or its render targets were reset, as on Android):
    // every GPU copy has to be made again.
    bool renderReset = false;
    // The window has to be drawn again: uncovered, or shown again after being hidden.
    bool exposed = false;
};

class SdlEvents {
public:
    // Stops SDL from making mouse events out of touches and touches out of the mouse, and from probing a
    // Wayland session that is not there; call before SDL_Init.
    static void ConfigureHints();

    // Reads every pending event into the input state. Window and drawable sizes convert positions.
    SdlEventResult Pump(InputState& input, SDL_Window* window);
    SdlEventResult Handle(const SDL_Event& event, InputState& input, SDL_Window* window);

private:
    static constexpr int kFingers = 10;
    // Fingers are numbered as the platform the game was made for numbers them: the lowest free index
    // from 0 while down. SDL's own finger ids are large and arbitrary.
    int FingerIndex(SDL_FingerID finger, bool down);
    void ReleaseFinger(int index) { fingers_[static_cast<std::size_t>(index)] = kFree; }

    static constexpr SDL_FingerID kFree = -1;
    std::array<SDL_FingerID, kFingers> fingers_{kFree, kFree, kFree, kFree, kFree,
                                                kFree, kFree, kFree, kFree, kFree};
};

} // namespace Engine
