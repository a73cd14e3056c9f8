#pragma once
// A store button of the package panel: opens the app's store page behind the parental gate.

#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::TovelPub {

class AdsLink : public Engine::Component {
public:
    std::string urlGoogle;
    std::string urlIOS;
    std::string urlAmazon;
    std::string url;
    bool parentalControl = true;

    void OnTouch();

protected:
    void Awake() override;
};

} // namespace Brambleton::TovelPub
