/*
 * Counts its creations in the stored settings and, once enough are counted, passes each later one
 * on to the pop-up as a rating request.
 */
#include "toolkit/popup/RequestRateMeBySessionCount.hpp"

#include "toolkit/popup/RateMeBase.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/StoredSettings.hpp"

namespace Brambleton::Tools {

void RequestRateMeBySessionCount::Awake() {
    const int counted = Engine::StoredSettings::GetInt(COUNT_KEY, 0);
    // With the default 3, the first three creations raise the count from 0 to 3 and stop; the
    // fourth asks. The count then stays at 3, so later ones ask too.
    if (counted < sessionCountBeforeRequest) {
        Engine::StoredSettings::SetInt(COUNT_KEY, counted + 1);
        if (Engine::Result<void> saved = Engine::StoredSettings::Save(); !saved) {
            Engine::Log::Error("RequestRateMeBySessionCount: " + saved.error());
        }
        return;
    }
    if (RateMeBase* rateMe = RateMeBase::Instance()) {
        rateMe->RequestRateMe();
    }
}

void RegisterRequestRateMeBySessionCount() {
    Engine::Reflect<RequestRateMeBySessionCount>("RequestRateMeBySessionCount")
        .Base<Engine::Component>()
        .Field("sessionCountBeforeRequest", &RequestRateMeBySessionCount::sessionCountBeforeRequest);
}

} // namespace Brambleton::Tools
