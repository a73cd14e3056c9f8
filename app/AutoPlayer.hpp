#pragma once
// Plays acts as a child would, only through touches at screen positions: it pans the picture with drags
// until a hidden thing is in view, taps it, waits for its flight and its tab, and goes on until the
// scene after the act has loaded. It knows where things hide by asking the act, as a child's eyes would.

#include "engine/core/Ref.hpp"
#include "engine/core/Result.hpp"
#include "engine/math/Vector2.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Harness;
class RenderSystem;
} // namespace Engine

namespace Brambleton::Nookfinder {
class GameManager;
}

namespace Brambleton::Nookfinder::App {

class AutoPlayer {
public:
    // Screenshots go to `screenshots` when it is not empty (which needs `graphics`).
    AutoPlayer(Engine::Harness& harness, Engine::RenderSystem* graphics, std::filesystem::path screenshots);

    enum class Until { Act, Story, All, InView };

    // Plays the act scene that is loaded until the scene that follows it has loaded; the error says
    // where it got stuck.
    Engine::Result<void> PlayAct();
    // Once the loaded act opens, prints each hidden thing a tap can reach without a pan, at its screen
    // position from the top left (where a browser's test taps), and the game time it opened at.
    Engine::Result<void> ShowInView();
    // Finds every hidden thing of the loaded act, until its victory has begun.
    Engine::Result<void> FindEverything();
    // From the start scene or the menu: taps the first open act not yet won of the story (index 0-4; -1:
    // each story in turn) and plays on until one act is won, the story is back in the menu, or every
    // story is.
    Engine::Result<void> PlayFromMenu(Until until, int story);

    int actsWon() const { return actsWon_; }
    int finds() const { return finds_; }
    double gameTime() const;

    // Taps at a screen position (down, a frame, up, a frame).
    void Tap(Engine::Vector2 screen);
    // Drags the picture until the thing is inside the part of the screen free of tabs and buttons.
    // Steps frames while it drags: the thing is held weakly, and its end (the act closing) is an error.
    Engine::Result<void> Reach(const Engine::Ref<Engine::GameObject>& thing);
    // Waits for the menu, scrolls the act's button into view and taps it until its act loads.
    Engine::Result<void> LaunchFromMenu(int story, int act);
    // Steps until the condition holds; the error names what was awaited.
    Engine::Result<void> WaitFor(const std::function<bool()>& condition, float seconds,
                                 const std::string& what);

private:
    // Waits for the loaded act to open and take touches.
    Engine::Result<Engine::Ref<GameManager>> WaitForOpenAct();
    Engine::Result<void> Find(GameManager& act, Engine::GameObject& thing, const std::string& kind);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    // A place to start a drag that is not over anything touchable.
    Engine::Vector2 FreeSpot() const;
    Engine::Vector2 ScreenOf(const Engine::GameObject& thing) const;
    bool InSafeArea(Engine::Vector2 screen) const;
    void Shoot(const std::string& name);
    // With screenshots, waits for the story's finale in the menu and keeps a picture of it.
    void KeepFinale(int story);

    Engine::Harness& harness_;
    Engine::RenderSystem* graphics_;
    std::filesystem::path screenshots_;
    int actsWon_ = 0;
    int finds_ = 0;
};

} // namespace Brambleton::Nookfinder::App
