#pragma once
// The store page of one platform.

#include "toolkit/core/platform/Platform.hpp"

#include <string>

namespace Brambleton::Tools {

struct StoreLink {
    Platform platform = Platform::NONE;
    std::string link;
};

} // namespace Brambleton::Tools
