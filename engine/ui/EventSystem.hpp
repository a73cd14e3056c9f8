#pragma once
// Turns touches and the left mouse button into pointer events for the user interface: each frame it
// finds the topmost raycast-target graphic under every pointer and sends press, release, click, enter,
// leave and drag events to the handlers on that object or its ancestors. One per running scene set,
// made on demand.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/GraphicOrder.hpp"
#include "engine/ui/PointerEventData.hpp"

#include <vector>

namespace Engine {

class GameObject;

class EventSystem : public Component {
public:
    // The enabled event system; when there is none, one is made on an object of its own in the active
    // scene. Null only when no scene is running.
    static EventSystem* current();

    // How far (pixels) a pressed pointer moves before it drags; beyond it, a release is no click.
    int pixelDragThreshold = 10;

    // Whether the pointer (a finger id, or -1 for the mouse) is over a raycast-target graphic now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The object of the topmost raycast-target graphic at a screen point, or null.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* selected);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool movedBeyondThreshold = false;
    };

    void ProcessTouches();
    void ProcessMouse();
    // Ends what the mouse was doing when touches take over (the mouse then mirrors finger 0).
    void ReleaseMouse();
    Pointer& PointerFor(int pointerId, Vector2 position);
    void Track(Pointer& pointer, Vector2 position, GameObject* over);
    void Press(Pointer& pointer, GameObject* over);
    void Release(Pointer& pointer, GameObject* over);
    void Drag(Pointer& pointer);
    void EnterAndExit(PointerEventData& data, GameObject* entered);

    std::vector<Pointer> pointers_;
    Ref<GameObject> selected_;
    mutable std::vector<OrderedGraphic> graphics_;
    // After touches the mouse sits where finger 0 left it; it counts again once it moves or presses.
    bool mouseFollowsTouch_ = false;
    Vector2 touchMousePosition_;
};

} // namespace Engine
