#pragma once
// Closes a panel or dialog: deactivates its root, on a call or when the back key (Escape) goes down; a
// back key it answers is not seen again in that frame.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::TovelPub {

class ReturnHome : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> root;

    void OnTouch();

protected:
    void Update() override;
};

} // namespace Brambleton::TovelPub
