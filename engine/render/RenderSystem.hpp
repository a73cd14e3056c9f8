#pragma once
// Draws the world once per frame into a window or an off-screen target: every enabled camera in depth
// order, and for each the registered drawables it sees, by sorting layer, then sorting order, then
// farther first, then creation order. Attached to the runtime, it draws in the frame's render step.

#include "engine/core/Result.hpp"
#include "engine/render/DrawBuffer.hpp"
#include "engine/render/RenderTarget.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class Drawable;
class Runtime;

class RenderSystem {
public:
    explicit RenderSystem(std::unique_ptr<RenderTarget> target);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static Result<std::unique_ptr<RenderSystem>> CreateWindowed(const std::string& title, int width,
                                                                int height, bool fullscreen = false);
    static Result<std::unique_ptr<RenderSystem>> CreateHeadless(int width, int height);

    RenderTarget& target() { return *target_; }
    // Where the drawables of every camera and the user interface put their triangles.
    DrawBuffer& drawBuffer() { return buffer_; }

    // Makes the runtime draw through this system every frame, until this system goes away.
    void Attach(Runtime& runtime);
    // Draws one frame and shows it; a window keeps its frame instead while the new one would look the same.
    void RenderFrame();
    // Makes a window draw its next frame whatever it looks like, as when its picture was lost (uncovered,
    // or the renderer reset).
    void Redraw();
    // Writes the last frame as a PNG.
    Result<void> SaveScreenshot(const std::filesystem::path& path);
    // The SDL draw calls (triangles, copies, fills) the last frame made.
    int drawCalls() const { return drawCalls_; }

private:
    struct Entry {
        long long sortingKey;
        float distance;
        std::uint64_t creationOrder;
        const Drawable* drawable;
    };

    void DrawFrame();
    void DrawCamera(const Camera& camera);

    std::unique_ptr<RenderTarget> target_;
    Runtime* attached_ = nullptr;
    DrawBuffer buffer_;
    std::vector<Entry> entries_;
    // Reused every frame, so that a steady frame draws without allocating.
    std::vector<Camera*> cameras_;
    int drawCalls_ = 0;
    // The fingerprint of the frame a window shows; none before the first, or when it must draw again.
    std::optional<std::uint64_t> shown_;
};

} // namespace Engine
