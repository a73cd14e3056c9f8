#pragma once
// A Bézier path kept as a data asset, so several objects can follow one authored path.

#include "toolkit/geometry/Curve.hpp"

#include "engine/data/DataAsset.hpp"

namespace Brambleton::Tools {

class PathSaved : public Engine::DataAsset {
public:
    Curve path;
};

} // namespace Brambleton::Tools
