#pragma once
// A web-link button: opens its address (a store page or a web page) behind the parental gate. The
// web-link buttons are dormant in this build: each removes itself when created unless told to stay.

#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools {

class LaunchLink : public Engine::Component {
public:
    std::string link;
    bool useParentalControl = true;
    bool removeOnCreate = true;

    void OnClick();

    // Opens an https or store address; anything else (an empty link included) opens nothing and is logged.
    static bool Open(const std::string& address);

protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
