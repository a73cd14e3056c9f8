// The test programs run with the source tree's content and a data folder of their own, so that a test
// that forgets its temporary data folder never touches a player's save.
#include "engine/io/Paths.hpp"

namespace {

const bool identified = [] {
    Engine::Paths::SetIdentity({.organisation = "Brambleton",
                                .application = "NookfinderTests",
                                .identifier = "com.brambleton.nookfinder",
                                .sourceContent = NOOKFINDER_SOURCE_CONTENT});
    return true;
}();

} // namespace
