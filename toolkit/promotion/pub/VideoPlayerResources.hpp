#pragma once
// Points the entry's video player at the entry's video in the package cache. A video not in the cache is
// fetched again once; an entry whose files name no video at all, or whose video cannot be fetched,
// loads without one (logged) instead of fetching for ever.

#include "toolkit/promotion/pub/AssetsResources.hpp"

#include "engine/core/Ref.hpp"
#include "engine/video/VideoPlayer.hpp"

namespace Brambleton::TovelPub {

class VideoPlayerResources : public AssetsResources {
public:
    Engine::Ref<Engine::VideoPlayer> vp;
    bool init = false;

    void Load() override;

private:
    bool redownloaded_ = false;
};

} // namespace Brambleton::TovelPub
