#pragma once
// Shows its object (the delete-save controls) only where the DeleteSave service can delete the progress,
// or, with `reverse`, only where it cannot.

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class Enable_GameObject_Saves : public Engine::Component {
public:
    bool reverse = false;

protected:
    void OnEnable() override;
};

} // namespace Brambleton::Tools
