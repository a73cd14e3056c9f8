#pragma once
// Keeps the best hits of a query in a caller's fixed buffer, in order, without allocating.

namespace Engine {

// Inserts hit into results[0, count), which is ordered by before; when the buffer is full the last hit
// falls out (or hit is dropped if it sorts last). Equal hits keep their arrival order. Returns the new count.
template <typename Hit, typename Before>
int InsertOrderedHit(Hit* results, int count, int capacity, const Hit& hit, Before before) {
    if (count == capacity) {
        if (count == 0 || !before(hit, results[count - 1])) {
            return count;
        }
        --count;
    }
    int at = count;
    for (; at > 0 && before(hit, results[at - 1]); --at) {
        results[at] = results[at - 1];
    }
    results[at] = hit;
    return count + 1;
}

// Layer numbers run from 0 to 31; a mask of -1 takes all of them.
constexpr bool LayerInMask(int layer, int layerMask) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

} // namespace Engine
