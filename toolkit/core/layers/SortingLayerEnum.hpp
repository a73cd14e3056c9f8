#pragma once
// An authored reference to a sorting layer: `id` is the sorting-layer identifier, `index` its place in the
// editor's list.

namespace Brambleton::Tools {

class SortingLayerEnum {
public:
    int index = 0;
    int id = 0;
};

} // namespace Brambleton::Tools
