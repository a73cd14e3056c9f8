#pragma once
// Scrolls the texture on its object's renderer: the texture property's offset is the rate times the
// game time since the start, recomputed every frame after the updates (never accumulated). While the
// renderer is disabled it moves the "_BumpMap" property instead, as the original effect did.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Utils::Graphics {

class ScrollingUVs : public Engine::Component {
public:
    int materialIndex = 0;
    Engine::Vector2 uvAnimationRate{1, 0}; // texture offset per second of game time
    std::string textureName = "_MainTex";
    Engine::Ref<Engine::Renderer> _renderer;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool reported_ = false; // a scene fault is logged once, not every frame
};

} // namespace Brambleton::Utils::Graphics
