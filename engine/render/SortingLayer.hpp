#pragma once
// Named sorting layers, drawn in their list order (later layers on top). The list comes from the
// content's settings; "Default" always exists.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
public:
    // Replaces the layer list (bottom first); "Default" is added at the bottom when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // Position of the layer in the draw order; -1 for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    // A layer's identifier is its position in the list, as authored data names it ("Default" for an
    // identifier outside the list).
    static std::string_view IDToName(int id);
};

} // namespace Engine
