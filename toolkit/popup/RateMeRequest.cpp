/*
 * Keeps the rating thresholds on an object that outlives scene changes and notes at start whether
 * the player chose "remind me later".
 */
#include "toolkit/popup/RateMeRequest.hpp"

#include "toolkit/popup/RateMeBase.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Brambleton::Tools {
namespace {
using Self = RateMeRequest;
} // namespace

void RateMeRequest::Init() {
    MonoSingletonBase::Init();
    // Without this the object would go with its scene, taking the thresholds along.
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    // Read once: a "remind me later" chosen afterwards does not change delayed until the next
    // Init(). With no stored status the default 0 is FIRST, so delayed is false.
    delayed = Engine::StoredSettings::GetInt(RateMeBase::RATE_ME_STATUS, 0) ==
              static_cast<int>(RateMeBase::WaitPopUp::DELAYED);
}

void RegisterRateMeRequest() {
    Engine::Reflect<Self>("RateMeRequest")
        .Base<MonoSingletonBase>()
        .Field("daysCount", &Self::daysCount)
        .Field("sessionsCount", &Self::sessionsCount)
        .Field("experiencesCount", &Self::experiencesCount)
        .Field("delayedDaysCount", &Self::delayedDaysCount)
        .Field("delayedSessionsCount", &Self::delayedSessionsCount)
        .Field("delayedExperiencesCount", &Self::delayedExperiencesCount);
}

} // namespace Brambleton::Tools
