#pragma once
// The menu's UI element that widens with its parent, keeping its proportions, and never shrinks below its
// size when created (the tool library's Tools::UISizer without the kept size).

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brambleton::TovelLauncher::Menu {

class UISizer : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> parentToFit;
    Engine::Ref<Engine::RectTransform> thisTransform;
    Engine::Vector2 originalSize;
    // Height / width when created; kept for the authored data, not used.
    float ratio = 0;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Brambleton::TovelLauncher::Menu
