#pragma once
// What a family would notice in an act although it can be won: painted look-alikes of the things to find
// (decoys), things too small for a child's finger or whose touch areas overlap, hiding spots that stay under
// the tabs or the hint icon, a view that can be dragged past the edges of the picture, and things standing in
// plain sight or hidden whole by the scenery in front of their spots.

#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Brambleton::Nookfinder {
class GameManager;
}

namespace Brambleton::Nookfinder::App {

// The screen the checks measure on: the size the act is authored for, a 10-inch tablet's proportions.
inline constexpr float kCheckScreenWidth = 1280.0f;
inline constexpr float kCheckScreenHeight = 720.0f;
// A touch area 1.5 cm across on a 10-inch tablet at that size: a tap this far from a thing's centre must
// still find it.
inline constexpr float kTouchReachPixels = 45.0f;

// Between these shares of a hidden thing show at its spot: hidden for real, yet findable.
inline constexpr float kLeastShown = 1.0f / 3.0f;
inline constexpr float kMostShown = 2.0f / 3.0f;

// One message per problem, each naming the thing or the place.
std::vector<std::string> FamilyProblems(const GameManager& act, const Engine::Scene& scene);

} // namespace Brambleton::Nookfinder::App
