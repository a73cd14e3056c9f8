#pragma once
// What makes an act solvable beyond its placement: every hotspot can be brought into the part of the view
// the tabs leave free, and every hidden thing answers a touch at its hotspot.

#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Brambleton::Nookfinder {
class GameManager;
}

namespace Brambleton::Nookfinder::App {

// One message per problem; none when the act can be played to its end.
std::vector<std::string> SolvabilityProblems(const GameManager& act, const Engine::Scene& scene);

} // namespace Brambleton::Nookfinder::App
