#pragma once
// An authored reference to a physics layer: `id` is the layer, `index` its place in the editor's list.

namespace Brambleton::Tools {

class LayerMaskEnum {
public:
    int index = 0;
    int id = 0;

    // The mask that selects this layer alone.
    int BitMask() const { return static_cast<int>(1U << (static_cast<unsigned>(id) % 32U)); }
};

} // namespace Brambleton::Tools
