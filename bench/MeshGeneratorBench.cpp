// Triangulating an outline of 1,000 points by ear clipping (convex and star-shaped concave), and a whole
// build with its rim on a generator: the mesh, its normals, both texture coordinate sets.

#include "toolkit/geometry/MeshGenerator.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>

namespace {

using Brambleton::Tools::PlanarMeshGenerator::MeshGenerator;

constexpr int kPoints = 1000;

// Counter-clockwise round the origin; every other point pulled in for the concave outline (a star).
std::vector<Engine::Vector2> Outline(bool concave) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(0.0f, 0.4f);
    std::vector<Engine::Vector2> outline;
    for (int i = 0; i < kPoints; ++i) {
        const float angle =
            (static_cast<float>(i) + jitter(random)) * 2 * std::numbers::pi_v<float> / kPoints;
        const float radius = concave && i % 2 == 1 ? 8.0f : 10.0f;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

void EarClipping(benchmark::State& state) {
    std::vector<Engine::Vector3> points;
    for (const Engine::Vector2 point : Outline(state.range(0) != 0)) {
        points.push_back({point.x, point.y, 0});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeshGenerator::EarClipping(points));
    }
    state.SetLabel(state.range(0) != 0 ? "star" : "convex");
}
BENCHMARK(EarClipping)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BuildMeshWithRim(benchmark::State& state) {
    Engine::Harness harness{Engine::RuntimeOptions{.content = std::filesystem::temp_directory_path()}};
    Engine::GameObject* object = Engine::GameObject::Create("Pond");
    object->SetActive(false);
    auto* generator = object->AddComponent<MeshGenerator>();
    generator->points = Outline(state.range(0) != 0);
    generator->generateRim = true;
    object->SetActive(true);
    for (auto _ : state) {
        generator->BuildMesh();
    }
    state.SetLabel(state.range(0) != 0 ? "star" : "convex");
}
BENCHMARK(BuildMeshWithRim)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
