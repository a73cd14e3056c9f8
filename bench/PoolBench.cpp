// A simulated minute (60 s at 1/60) of 1,000 short sounds (every fourth on a speaker) and 1,000 short
// effects played through the pools: heap allocations while warming up (pre-made emitters, the first
// minute growing the pools to the peak of overlapping plays) and once warm, and the cost of one play call.

#include "toolkit/audio/PooledAudioManager.hpp"
#include "toolkit/fx/PooledFxManager.hpp"

#include "tests/toolkit/audio/PcmWav.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"

#include "bench/support/AllocationCounter.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Brambleton::Tools::AudioClipBank;
using Brambleton::Tools::DataEnum_AudioClipBank;
using Brambleton::Tools::PooledAudioManager;
using Brambleton::Tools::PooledFxManager;

constexpr int kFramesPerMinute = 3600;
constexpr int kPlaysPerMinute = 1000;

// A content folder of its own: a quarter-second clip, the default emitter and a 0.3-second spark.
class BenchContent {
public:
    BenchContent()
        : root_(std::filesystem::temp_directory_path() /
                ("nookfinder-poolbench-" + std::to_string(getpid()))) {
        Write("Sounds/Tick.wav", AudioFixtures::PcmWav(0.25f));
        Write("Resources/AudioPool.json",
              R"({"object": {"components": [{"type": "AudioSource", "playOnAwake": false}]}})");
        Write("Banks/Clips.json",
              R"({"type": "AudioClipBank", "audioClips": [{"asset": "Sounds/Tick.wav"}]})");
        Write("Templates/Spark.json", R"({"object": {"components": [{"type": "ParticleSystem",
            "playOnAwake": false, "duration": 0.3, "rateOverTime": 40, "startLifetime": 0.4, "maxParticles": 20}]}})");
    }
    ~BenchContent() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root_;
};

// Plays through one minute, spreading the plays evenly over its frames; returns the time spent in the
// play calls.
std::chrono::nanoseconds PlayOneMinute(Engine::Harness& harness, const DataEnum_AudioClipBank& tick,
                                       const Engine::GameObject& spark) {
    static const std::string speaker = "ui";
    static const std::string noSpeaker;
    std::chrono::nanoseconds playing{0};
    int played = 0;
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
        const int due = (frame + 1) * kPlaysPerMinute / kFramesPerMinute;
        const auto start = std::chrono::steady_clock::now();
        for (; played < due; ++played) {
            const float x = static_cast<float>(played % 7);
            PooledAudioManager::PlaySound(&tick, nullptr, {x, 0, 0}, 1, false, nullptr,
                                          played % 4 == 0 ? speaker : noSpeaker);
            PooledFxManager::PlayFX(&spark, {x, 1, 0});
        }
        playing += std::chrono::steady_clock::now() - start;
        harness.Step();
    }
    return playing;
}

void BM_PooledMinute(benchmark::State& state) {
    const BenchContent content;
    Engine::Harness harness(Engine::RuntimeOptions{.content = content.root()});
    Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Silent);
    auto* bank = dynamic_cast<AudioClipBank*>(*Engine::AssetStore::Current().Load("Banks/Clips.json"));
    auto* spark =
        dynamic_cast<Engine::GameObject*>(*Engine::AssetStore::Current().Load("Templates/Spark.json"));
    const DataEnum_AudioClipBank tick(bank, "Tick");
    const std::size_t start = BenchSupport::AllocationCount();
    PooledAudioManager::Instance();
    PooledFxManager::Instance();
    PlayOneMinute(harness, tick, *spark);

    const std::size_t before = BenchSupport::AllocationCount();
    std::chrono::nanoseconds playing{0};
    for (auto _ : state) {
        playing += PlayOneMinute(harness, tick, *spark);
    }
    // Read before the counters are written: adding one allocates.
    const std::size_t warm = BenchSupport::AllocationCount() - before;
    const double minutes = static_cast<double>(state.iterations());
    state.counters["allocs/warm-up"] = static_cast<double>(before - start);
    state.counters["allocs/minute"] = static_cast<double>(warm) / minutes;
    // A sound and an effect each time.
    state.counters["ns/play"] = static_cast<double>(playing.count()) / (minutes * kPlaysPerMinute * 2);
    Engine::AudioSystem::Close();
}

BENCHMARK(BM_PooledMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
