#pragma once
// Makes the button on its object delete the saved progress: a click asks the parental gate, and a right
// answer calls Delete() on the DeleteSave service.

#include "toolkit/localization/LocalizedData.hpp"

#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class DeleteSaveCaller : public Engine::Component {
public:
    // What the parental gate says the answer opens.
    LocalizedData gatePurpose;

protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
