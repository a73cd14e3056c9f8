#pragma once
// The promotion badge of the menu: starts the promotion download and opens the panel once it is ready,
// behind the parental gate. Dormant in this build: it removes itself when created unless told to stay.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Image.hpp"

namespace Brambleton::Ads {

class AdsStamp : public Engine::Component {
public:
    bool parentalControl = true;
    bool removeOnCreate = true;
    Engine::Ref<Engine::Image> _stampImage;

    static bool Ready();

    void LoadAdsPanel();
    void DisplayAdsPanel();
    void SetAsReady();
    Engine::Routine MarkAsReadyWhenPossible();

protected:
    void Awake() override;
};

} // namespace Brambleton::Ads
