/*
 * Turns a button click into a rating request, or removes the button's object in Awake() when no
 * linker reports HaveLinker(). The pop-up is looked up at each click, so it may appear after the
 * button.
 */
#include "toolkit/popup/RateMeCaller.hpp"

#include "toolkit/popup/RateMeBase.hpp"
#include "toolkit/popup/RateMe_Linker.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {

void RateMeCaller::Awake() {
    const RateMe_Linker* linker = RateMe_Linker::Instance();
    if (linker == nullptr || !linker->HaveLinker()) {
        Engine::Destroy(gameObject());
        return;
    }
    if (auto* button = GetComponent<Engine::Button>()) {
        // withControl is copied here, so changing the field after Awake() has no effect on clicks.
        button->onClick.AddListener([withControl = withControl] {
            if (RateMeBase* rateMe = RateMeBase::Instance()) {
                withControl ? rateMe->AskRateMe() : rateMe->AskRateMe_NoControl();
            }
        });
    }
}

void RegisterRateMeCaller() {
    Engine::Reflect<RateMeCaller>("RateMeCaller")
        .Base<Engine::Component>()
        .Field("withControl", &RateMeCaller::withControl);
}

} // namespace Brambleton::Tools
