/*
 * Reports any content path as fully arrived and fetches nothing.
 */
#include "engine/resources/ContentPackages.hpp"

namespace Engine::ContentPackages {

float Arrived(const std::string&) {
    return 1;
}

} // namespace Engine::ContentPackages
