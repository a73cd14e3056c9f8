#pragma once
// The version of the asset-package promotion format.

namespace Brambleton::TovelPub {

struct VersionPub {
    static constexpr int version = 1;
};

} // namespace Brambleton::TovelPub
