#pragma once
// The development menu: in a development build only, adds two buttons to the menu canvas, one that wins
// every locked act and one ("Delete Save") that resets the progress with every act open, once the parental
// gate lets it through.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

namespace Brambleton::Nookfinder {

class MenuManager;

class MainMenu_CheatScript : public Engine::Component {
public:
    // Template of a UI button with a text among its children.
    Engine::Ref<Engine::GameObject> ButtonPrefab;
    Engine::Ref<Engine::Canvas> MenuCanvas;
    // Normalised anchors of the canvas between which each button stretches.
    Engine::Vector2 CornerTopRight;
    Engine::Vector2 CornerBottomLeft;
    Engine::Vector2 DeleteButtonCornerTopRight;
    Engine::Vector2 DeleteButtonCornerBottomLeft;
    Engine::Ref<MenuManager> menuManager;

protected:
    void Start() override;

private:
    // A copy of ButtonPrefab, last under the canvas and stretched between the anchors; null with the error
    // logged when the template has no button.
    Engine::Button* MakeButton(Engine::Vector2 topRight, Engine::Vector2 bottomLeft) const;
};

} // namespace Brambleton::Nookfinder
