/*
 * Sets the overlay's scaling once, at Init, from the main camera's aspect.
 */
#include "toolkit/outbound/LogoItem.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace Brambleton::Tools {

void LogoItem::Init() {
    MonoSingleton::Init();
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) {
        const Engine::Camera* camera = Engine::Camera::main();
        // An aspect of 0.56 gives 0 (width); 1.78, exactly 1 or no camera gives 1 (height).
        scaler->matchWidthOrHeight = camera != nullptr && camera->aspect() < 1 ? 0.0f : 1.0f;
    }
}

void RegisterLogoItem() {
    Engine::Reflect<LogoItem>("LogoItem").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
