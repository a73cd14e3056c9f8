#pragma once
// The tool library's UI element that widens with its parent, keeping its proportions, and never shrinks
// below its size when created. The size it last took is kept in `_tempSize`.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brambleton::Tools {

class UISizer : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> parentToFit;
    Engine::Ref<Engine::RectTransform> thisTransform;
    Engine::Vector2 originalSize;
    // Height / width when created; kept for the authored data, not used.
    float ratio = 0;
    Engine::Vector2 _tempSize;

    // The size of an element first `originalSize` big in a parent `parentWidth` wide: the parent's width
    // with the original proportions when the parent is wider, else the original size.
    static Engine::Vector2 SizeToFit(float parentWidth, Engine::Vector2 originalSize);
    // Takes the own UI transform and its size; false (logged) when the object has no UI transform.
    static bool TakeOwnSize(Engine::Component& sizer, Engine::Ref<Engine::RectTransform>& thisTransform,
                            Engine::Vector2& originalSize, float& ratio);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Brambleton::Tools
