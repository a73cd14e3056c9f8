// Drawing frames in SDL's software renderer at 1280 x 720: each act of the game as a child first sees it
// and the menu, with the game's own settings (sorting layers and their order), and 100 to 10,000 sprites,
// upright and turned, small and large. Time per frame, heap allocations per frame (malloc included, so SDL's
// own count too), the SDL draw calls of a frame and the texture memory the frame's pictures take.
// BM_AcceleratedActFrame draws the acts through a GPU renderer (SDL's off-screen video driver and OpenGL,
// when the machine has them), for the draw calls a GPU is sent, and then plays ten seconds of the act for the
// most calls any frame takes while its scenery moves. With --record=DIR each case also writes its frame's
// draw list and picture there, for the bare SDL program in bench/peer to replay (bench/render-ratios runs
// both and compares them).

#include "app/WindowRun.hpp"
#include "game/RegisterGame.hpp"
#include "game/act/GameManager.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include "bench/support/AllocationCounter.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const char* const kStories[] = {"Forest", "Seaside", "Farm", "City", "NightSky"};

std::filesystem::path recordFolder;

// Writes the frame's draw list: the clear, each camera's background, then every batch with its texture,
// clip, vertices and indices. Each texture's pixels go beside it as a PNG the first time it is seen.
class DrawListRecorder {
public:
    DrawListRecorder(const std::filesystem::path& list) : out_(list) {
        out_ << "target " << kWidth << ' ' << kHeight << '\n';
        for (const Engine::Camera* camera : Engine::Camera::allCameras()) {
            const Engine::Rect area = camera->pixelRect();
            const Engine::Color32 color = Engine::ToColor32(camera->backgroundColor);
            out_ << "fill " << std::lround(area.xMin()) << ' ' << kHeight - std::lround(area.yMax()) << ' '
                 << std::lround(area.width) << ' ' << std::lround(area.height) << ' ' << int{color.r} << ' '
                 << int{color.g} << ' ' << int{color.b} << '\n';
        }
    }

    void Record(const Engine::DrawBatch& batch) {
        std::string name = "none";
        if (batch.texture != nullptr) {
            name = "texture-" + std::to_string(batch.texture->GetInstanceID()) + ".png";
            if (saved_.insert(name).second) {
                Save(*batch.texture, recordFolder / name);
            }
        }
        out_ << "batch " << name << ' ' << batch.clip.x << ' ' << batch.clip.y << ' ' << batch.clip.w << ' '
             << batch.clip.h << ' ' << batch.vertices.size() << ' ' << batch.indices.size() << '\n';
        out_.precision(9);
        for (const SDL_Vertex& vertex : batch.vertices) {
            out_ << vertex.position.x << ' ' << vertex.position.y << ' ' << int{vertex.color.r} << ' '
                 << int{vertex.color.g} << ' ' << int{vertex.color.b} << ' ' << int{vertex.color.a} << ' '
                 << vertex.tex_coord.x << ' ' << vertex.tex_coord.y << '\n';
        }
        for (const int index : batch.indices) {
            out_ << index << ' ';
        }
        out_ << '\n';
    }

private:
    static void Save(const Engine::Texture& texture, const std::filesystem::path& file) {
        if (texture.LoadPixels()) {
            if (Engine::Result<std::vector<std::uint8_t>> png = texture.EncodeToPNG()) {
                [[maybe_unused]] const Engine::Result<void> written = Engine::WriteAllBytesAtomic(file, *png);
            }
        }
    }

    std::ofstream out_;
    std::set<std::string> saved_;
};

// Draws frames of whatever the harness has loaded; the first one recorded when asked.
void MeasureFrames(benchmark::State& state, Engine::RenderSystem& graphics, const std::string& name) {
    // The first frames draw the texts into their shared pages as they go; a recorded frame finds them there.
    for (int warm = 0; warm < 3; ++warm) {
        graphics.RenderFrame();
    }
    const bool record = !recordFolder.empty() && !std::filesystem::exists(recordFolder / (name + ".list"));
    if (record) {
        auto recorder = std::make_shared<DrawListRecorder>(recordFolder / (name + ".list"));
        graphics.drawBuffer().SetBatchObserver(
            [recorder](const Engine::DrawBatch& batch) { recorder->Record(batch); });
        graphics.Redraw();
        graphics.RenderFrame();
        graphics.drawBuffer().SetBatchObserver(nullptr);
    }
    const std::size_t before = BenchSupport::AllocationCount();
    for (auto _ : state) {
        // A window would keep showing a frame that looks the same.
        graphics.Redraw();
        graphics.RenderFrame();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(BenchSupport::AllocationCount() - before) / frames;
    state.counters["draw calls"] = graphics.drawCalls();
    state.counters["texture MB"] = static_cast<double>(graphics.target().textureBytes()) / 1e6;
    if (record) {
        (void)graphics.SaveScreenshot(recordFolder / (name + ".png"));
    }
    state.SetLabel(name);
}

struct DataFolder {
    DataFolder() {
        std::filesystem::create_directories(path);
        Engine::Paths::SetPersistentDataPath(path);
    }
    ~DataFolder() {
        Engine::Paths::SetPersistentDataPath({});
        std::filesystem::remove_all(path);
    }
    std::filesystem::path path = std::filesystem::temp_directory_path() / "nookfinder-render-bench";
};

Engine::Result<std::unique_ptr<Engine::RenderSystem>> Accelerated() {
    // A GPU renderer without a screen; a display the environment names is used instead.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("DISPLAY") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateWindowed("RenderBench", kWidth, kHeight);
    if (graphics && (*graphics)->target().software()) {
        return Engine::Fail("no GPU renderer here");
    }
    return graphics;
}

// Scenes 0 to 14 are the acts, 15 the menu.
void MeasureScene(benchmark::State& state, bool accelerated) {
    const bool menu = state.range(0) == 15;
    const std::string act =
        menu ? "Main_Menu"
             : std::string(kStories[state.range(0) / 3]) + "_Act_" + std::to_string(state.range(0) % 3 + 1);
    DataFolder data;
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        accelerated ? Accelerated() : Engine::RenderSystem::CreateHeadless(kWidth, kHeight);
    if (!graphics) {
        state.SkipWithError(graphics.error().c_str());
        return;
    }
    if (!Brambleton::Nookfinder::App::LoadContentSettings(harness.runtime())) {
        state.SkipWithError("the content's settings do not load");
        return;
    }
    Brambleton::Nookfinder::SaveManager::Instance();
    if (!harness.LoadScene(act)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    if (menu) {
        harness.StepSeconds(2.0f);
    } else {
        harness.StepUntil([] { return !Brambleton::Nookfinder::GameManager::Instance()->Inputlocked(); },
                          600);
    }
    MeasureFrames(state, **graphics, (accelerated ? "Accelerated_" : "") + act);
    if (accelerated) {
        int most = 0;
        for (int frame = 0; frame < 600; ++frame) {
            harness.Step();
            (*graphics)->Redraw();
            (*graphics)->RenderFrame();
            most = std::max(most, (*graphics)->drawCalls());
        }
        state.counters["most draw calls"] = most;
    }
}

void BM_ActFrame(benchmark::State& state) {
    MeasureScene(state, false);
}

void BM_AcceleratedActFrame(benchmark::State& state) {
    MeasureScene(state, true);
}

// Sprites scattered over the frame at their own size, a hundred pixels to the unit: a small picture
// (32 px) or a large one (160 px), upright or each turned by its own angle.
void BM_Sprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool turned = state.range(1) != 0;
    const bool large = state.range(2) != 0;
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateHeadless(kWidth, kHeight);
    Engine::Result<Engine::Object*> picture = harness.runtime().assets().Load(
        large ? "Pictures/Common/HintIcon.png" : "Pictures/Common/SoftParticle.png");
    if (!graphics || !picture) {
        state.SkipWithError("no renderer or no picture");
        return;
    }
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>()->orthographicSize = kHeight / 200.0f;
    std::mt19937 random(17);
    std::uniform_real_distribution<float> across(-kWidth / 200.0f, kWidth / 200.0f);
    std::uniform_real_distribution<float> up(-kHeight / 200.0f, kHeight / 200.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    for (int index = 0; index < count; ++index) {
        Engine::GameObject* object = Engine::GameObject::Create("Sprite");
        object->transform()->SetPosition({across(random), up(random), 0});
        if (turned) {
            object->transform()->SetEulerAngles({0, 0, angle(random)});
        }
        object->AddComponent<Engine::SpriteRenderer>()->sprite = dynamic_cast<Engine::Sprite*>(*picture);
    }
    harness.Step();
    MeasureFrames(state, **graphics,
                  "Sprites_" + std::to_string(count) + (turned ? "_turned" : "_upright") +
                      (large ? "_large" : "_small"));
}

BENCHMARK(BM_ActFrame)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcceleratedActFrame)->DenseRange(0, 15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}, {0, 1}})
    ->ArgNames({"count", "turned", "large"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    Brambleton::Nookfinder::RegisterGame();
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "--record=", 9) == 0) {
            recordFolder = argv[index] + 9;
            std::filesystem::create_directories(recordFolder);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
