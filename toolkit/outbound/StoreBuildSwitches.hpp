#pragma once
// Scene objects that exist only in some store builds. This build is for the Android store: the Amazon
// switch keeps its object, the partner switch removes its own.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class Disable_Object_Amazon : public Engine::Component {};

class Disable_Object_Partner : public Engine::Component {
protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
