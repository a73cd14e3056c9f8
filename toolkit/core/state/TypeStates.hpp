#pragma once
// One kind of component and the game states in which it is active.

#include <string>
#include <vector>

namespace Brambleton::Tools {

struct TypeStates {
    // The registered name of the component kind.
    std::string type;
    // The ids of the states in which that kind is active.
    std::vector<std::string> ids;
};

} // namespace Brambleton::Tools
