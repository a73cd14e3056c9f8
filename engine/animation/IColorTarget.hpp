#pragma once
// What animation clips write colour curves to: sprite renderers, images and texts implement it.

#include "engine/math/Color.hpp"

namespace Engine {

class IColorTarget {
public:
    virtual Color color() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~IColorTarget() = default;
};

} // namespace Engine
