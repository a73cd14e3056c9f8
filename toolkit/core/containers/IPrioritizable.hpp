#pragma once
// What an element of a PriorityQueue tells about its order against another element.

namespace Brambleton::Tools {

template <typename T>
class IPrioritizable {
public:
    virtual ~IPrioritizable() = default;
    // Positive when this element must come after toCompare.
    virtual int Prioritize(const T& toCompare) const = 0;
};

} // namespace Brambleton::Tools
