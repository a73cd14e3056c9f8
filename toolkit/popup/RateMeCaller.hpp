#pragma once
// A "rate us" button: a click asks the scene's rate-me pop-up, through the parental gate when
// `withControl`. Removes its object where no rate-me manager counts play.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class RateMeCaller : public Engine::Component {
public:
    bool withControl = true;

protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
