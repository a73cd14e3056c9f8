#pragma once
// The badge of the package panel: once the panel's frame is there, a click opens it.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::TovelPub {

class StampAds : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> mainFrame;

    void OnTouch();

protected:
    Engine::Routine StartRoutine();
    void Start() override;
};

} // namespace Brambleton::TovelPub
