#pragma once
// What one pointer (a finger, or a mouse button) did in one frame, as the touch dispatcher hands it to
// touchables and listeners: a small value, copied, never shared.

#include "engine/math/Ray.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <cstdint>

namespace Brambleton::Tools {

struct PointerData {
    // ForcePress is never produced; the dispatch ignores it.
    enum class TypeEvent : std::int32_t {
        Release = 0,
        Drag = 1,
        Stay = 2,
        Press = 3,
        ForcePress = 4,
        Cancel = 5
    };
    static constexpr int TypeEventCount = 6;

    PointerData(Engine::Vector2 pointerPos, TypeEvent type, int pointerID)
        : type(type), pointerPos(pointerPos), idPointer(pointerID) {}

    TypeEvent Type() const { return type; }
    Engine::Vector2 PointerPos() const { return pointerPos; }
    int IdPointer() const { return idPointer; }

    TypeEvent type;
    // Screen pixels, origin bottom-left.
    Engine::Vector2 pointerPos;
    // The finger id; -1, -2, -3 for mouse buttons 0, 1, 2 (and -1 in the release-all record).
    int idPointer;
    // Where the ray cast that delivered a press hit (z = 0 for a 2D hit); zero when not ray-cast.
    Engine::Vector3 HitPosition;
    // The surface normal at that hit; zero for 2D hits and for records that were not ray-cast.
    Engine::Vector3 HitNormal;
    // From the main camera through pointerPos; empty when there was no main camera.
    Engine::Ray Ray;
};

} // namespace Brambleton::Tools
