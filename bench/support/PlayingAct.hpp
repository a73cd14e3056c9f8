#pragma once
// An act in play for a benchmark: a data folder of its own, the engine at 1280 x 720 (drawing off-screen
// when asked), the act loaded and past its intro. What went wrong, if anything, is in error(); the data
// folder goes with the object.

#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Harness.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace BenchSupport {

class PlayingAct {
public:
    PlayingAct(const std::filesystem::path& content, const std::string& scene, bool render,
               const std::string& dataFolder);
    ~PlayingAct();
    PlayingAct(const PlayingAct&) = delete;
    PlayingAct& operator=(const PlayingAct&) = delete;

    Engine::Harness& harness() { return harness_; }
    // Empty while the act plays.
    const std::string& error() const { return error_; }

private:
    // First: the data folder and the screen are set before the engine starts.
    std::filesystem::path data_;
    Engine::Harness harness_;
    std::unique_ptr<Engine::RenderSystem> graphics_;
    std::string error_;
};

} // namespace BenchSupport
