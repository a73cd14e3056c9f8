#pragma once
// Asks for a rating from the `sessionCountBeforeRequest` + 1-th time it is created on (counted under
// "rateme" in the stored settings).

#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools {

class RequestRateMeBySessionCount : public Engine::Component {
public:
    static inline const std::string COUNT_KEY = "rateme";

    int sessionCountBeforeRequest = 3;

protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
