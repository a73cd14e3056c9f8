/*
 * Looks up the object's renderer in Awake, then writes one texture offset through it in
 * LateUpdate, or logs a single error and leaves the offset alone when the renderer or the material
 * index is unusable.
 */
#include "toolkit/graphics/ScrollingUVs.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Utils::Graphics {

void ScrollingUVs::Awake() {
    _renderer = GetComponent<Engine::Renderer>();
}

void ScrollingUVs::LateUpdate() {
    Engine::Renderer* renderer = _renderer.get();
    // Tested again every frame, so scrolling begins once materialIndex is put in range. The null
    // test must come first, as materialCount() is read through the pointer.
    if (renderer == nullptr || materialIndex < 0 || materialIndex >= renderer->materialCount()) {
        if (!reported_) {
            Engine::Log::Error("ScrollingUVs on " + gameObject()->name() +
                               (renderer == nullptr
                                    ? ": no renderer on the object"
                                    : ": no material " + std::to_string(materialIndex) + " on the renderer"));
            reported_ = true;
        }
        return;
    }
    static const std::string kBumpMap = "_BumpMap";
    // Binds to one of two existing strings, so no string is built per frame.
    const std::string& property = renderer->enabled() ? textureName : kBumpMap;
    // A rate of (0.5, 0) gives (1.5, 0) at 3 seconds, whatever the frame rate.
    renderer->SetTextureOffset(property, uvAnimationRate * Engine::Time::time());
}

void RegisterScrollingUVs() {
    Engine::Reflect<ScrollingUVs>("ScrollingUVs")
        .Base<Engine::Component>()
        .Field("materialIndex", &ScrollingUVs::materialIndex)
        .Field("uvAnimationRate", &ScrollingUVs::uvAnimationRate)
        .Field("textureName", &ScrollingUVs::textureName);
}

} // namespace Brambleton::Utils::Graphics
