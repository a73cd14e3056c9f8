// The bare SDL2 program the engine's drawing is measured against: it reads a frame's draw list (written by
// RenderBench --record), works out once the fewest and cheapest SDL calls that give the same pixels, and
// replays them frame after frame in SDL's software renderer. Pictures are textures in the frame's own
// pixel layout; opaque ones are copied without blending; upright rectangles are copied with whole-pixel
// edges, cropped to what is visible, from a copy of their part of the picture made once at the size they
// are drawn (each pixel the mean of what it covers), so that no pixel is scaled as a frame is drawn;
// nothing is drawn under an opaque copy over the whole frame (not the clear, nor a background);
// everything else goes out as runs of triangles, each run in one call. It then checks its frame against
// the engine's, pixel for pixel.
//
//   SdlPeer FRAME.list FRAME.png   prints one line: the milliseconds a frame takes, and whether the
//                                  frames are identical (exit status 1 when they are not)
//
// Only SDL2 and SDL2_image: nothing of the engine.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr; // RGBA, kept for the parts made at the size they are drawn
    int width = 0;
    int height = 0;
    // Stays true until LoadPicture meets a pixel whose alpha is below 255. The white picture made
    // in main keeps this default, as all its pixels are solid.
    bool opaque = true;
};

// Part `from` of RGBA pixels at `width` x `height`: each new pixel the mean of the area it covers, colours
// weighed by their alpha.
SDL_Surface* Resample(const SDL_Surface* pixels, SDL_Rect from, int width, int height) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const double stepX = static_cast<double>(from.w) / width;
    const double stepY = static_cast<double>(from.h) / height;
    const auto overlap = [](double start, double end, int pixel) {
        return std::max(0.0, std::min(end, pixel + 1.0) - std::max(start, static_cast<double>(pixel)));
    };
    for (int y = 0; y < height; ++y) {
        const double top = y * stepY, bottom = std::min<double>(from.h, (y + 1) * stepY);
        for (int x = 0; x < width; ++x) {
            const double left = x * stepX, right = std::min<double>(from.w, (x + 1) * stepX);
            double sum[4] = {0, 0, 0, 0};
            for (int row = static_cast<int>(top); row < bottom && row < from.h; ++row) {
                const double down = overlap(top, bottom, row) / stepY;
                const Uint8* line =
                    static_cast<const Uint8*>(pixels->pixels) + (from.y + row) * pixels->pitch;
                for (int column = static_cast<int>(left); column < right && column < from.w; ++column) {
                    const Uint8* pixel = line + (from.x + column) * 4;
                    const double weight = down * overlap(left, right, column) / stepX * pixel[3];
                    for (int channel = 0; channel < 3; ++channel) {
                        sum[channel] += weight * pixel[channel];
                    }
                    sum[3] += weight;
                }
            }
            Uint8* target = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
            for (int channel = 0; channel < 3; ++channel) {
                target[channel] =
                    sum[3] > 0 ? static_cast<Uint8>(std::clamp(sum[channel] / sum[3] + 0.5, 0.0, 255.0)) : 0;
            }
            target[3] = static_cast<Uint8>(std::clamp(sum[3] + 0.5, 0.0, 255.0));
        }
    }
    return out;
}

// One SDL call of the replay.
struct Call {
    enum class Kind { Fill, Clip, Copy, Shade, Triangles } kind;
    Picture* picture = nullptr;
    SDL_Texture* sized = nullptr; // the picture's part at the size it is drawn, when that is not its own
    SDL_Rect source{};
    SDL_Rect area{};
    SDL_Color color{255, 255, 255, 255};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Picture LoadPicture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        std::fprintf(stderr, "cannot read %s: %s\n", file.string().c_str(), IMG_GetError());
        std::exit(2);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int row = 0; row < rgba->h && picture.opaque; ++row) {
        const Uint8* pixels = static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch;
        for (int column = 0; column < rgba->w; ++column) {
            if (pixels[column * 4 + 3] != 255) {
                picture.opaque = false;
                break;
            }
        }
    }
    picture.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
    SDL_UpdateTexture(picture.texture, nullptr, rgba->pixels, rgba->pitch);
    picture.pixels = rgba;
    return picture;
}

// Bounds of six corners, in target pixels and, separately, in texture coordinates.
struct Extent {
    float left, top, right, bottom, uLeft, vTop, uRight, vBottom;
};

// Takes six indices, the corners of two triangles, and starts from the first so that the minimum
// and maximum need no special starting value.
Extent ExtentOf(const SDL_Vertex* v, const int* corners) {
    Extent e{v[corners[0]].position.x,  v[corners[0]].position.y,  v[corners[0]].position.x,
             v[corners[0]].position.y,  v[corners[0]].tex_coord.x, v[corners[0]].tex_coord.y,
             v[corners[0]].tex_coord.x, v[corners[0]].tex_coord.y};
    for (int i = 1; i < 6; ++i) {
        const SDL_Vertex& c = v[corners[i]];
        e.left = std::min(e.left, c.position.x);
        e.right = std::max(e.right, c.position.x);
        e.top = std::min(e.top, c.position.y);
        e.bottom = std::max(e.bottom, c.position.y);
        e.uLeft = std::min(e.uLeft, c.tex_coord.x);
        e.uRight = std::max(e.uRight, c.tex_coord.x);
        e.vTop = std::min(e.vTop, c.tex_coord.y);
        e.vBottom = std::max(e.vBottom, c.tex_coord.y);
    }
    return e;
}

// Every corner on the rectangle's edges.
bool AxisAligned(const SDL_Vertex* v, const int* corners, const Extent& e) {
    // Exact comparison of floats works here because the extent's values were taken unchanged from
    // these same corners. With x from 0 to 10, a corner at x = 5 lies on neither side and rules
    // the rectangle out.
    for (int i = 0; i < 6; ++i) {
        const SDL_FPoint p = v[corners[i]].position;
        if ((p.x != e.left && p.x != e.right) || (p.y != e.top && p.y != e.bottom)) {
            return false;
        }
    }
    // Corners that all fall on one line or point also pass the loop, so a box without width or
    // height is refused here.
    return e.right > e.left && e.bottom > e.top;
}

// An axis-aligned rectangle in one colour whose picture (if any) is neither turned nor mirrored.
bool Upright(const SDL_Vertex* v, const int* corners, const Extent& e, bool textured) {
    if (!AxisAligned(v, corners, e)) {
        return false;
    }
    // Each corner on the left must have the smallest u and each other corner a larger one, and
    // likewise for top and v. A mirrored picture has its largest u on the left and fails. So does
    // one whose u is the same everywhere, since its right corners then count as left in u but not
    // in position. Colours must match because a Copy or Shade carries just one.
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& c = v[corners[i]];
        const bool uOnLeft = c.tex_coord.x == e.uLeft;
        const bool vOnTop = c.tex_coord.y == e.vTop;
        if ((textured && (uOnLeft != (c.position.x == e.left) || vOnTop != (c.position.y == e.top))) ||
            std::memcmp(&c.color, &v[corners[0]].color, sizeof(SDL_Color)) != 0) {
            return false;
        }
    }
    return true;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// The copy of an upright rectangle: whole-pixel edges, cropped to the visible part; a part drawn at a
// size other than its own (more than a pixel off) is copied from that part made at the size it is drawn.
void AddCopy(SDL_Renderer* renderer, std::vector<Call>& calls, Picture* picture, const Extent& e,
             SDL_Color color, SDL_Rect visible) {
    const SDL_Rect area{Round(e.left), Round(e.top), Round(e.right) - Round(e.left),
                        Round(e.bottom) - Round(e.top)};
    SDL_Rect source{Round(e.uLeft * picture->width), Round(e.vTop * picture->height),
                    Round(e.uRight * picture->width) - Round(e.uLeft * picture->width),
                    Round(e.vBottom * picture->height) - Round(e.vTop * picture->height)};
    SDL_Rect shown;
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0 ||
        !SDL_IntersectRect(&area, &visible, &shown)) {
        return;
    }
    if (std::abs(source.w - area.w) <= 1 && std::abs(source.h - area.h) <= 1) {
        source.w = area.w;
        source.h = area.h;
        source.x = std::clamp(source.x, 0, std::max(0, picture->width - source.w));
        source.y = std::clamp(source.y, 0, std::max(0, picture->height - source.h));
    }
    Call call{Call::Kind::Copy};
    call.picture = picture;
    call.area = shown;
    call.color = color;
    call.source = {source.x + shown.x - area.x, source.y + shown.y - area.y, shown.w, shown.h};
    if (source.w != area.w || source.h != area.h) {
        SDL_Surface* sized = Resample(picture->pixels, source, area.w, area.h);
        call.sized = SDL_CreateTextureFromSurface(renderer, sized);
        SDL_FreeSurface(sized);
        call.source = {shown.x - area.x, shown.y - area.y, shown.w, shown.h};
    }
    calls.push_back(std::move(call));
}

// One drawing entry of the list, with three indices to a triangle. No picture means plain colour,
// and a clip of zero size means the whole target.
struct Batch {
    Picture* picture = nullptr;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

void AddBatch(SDL_Renderer* renderer, std::vector<Call>& calls, const Batch& batch, int width, int height) {
    Call clip{Call::Kind::Clip};
    clip.area = batch.clip;
    calls.push_back(clip);
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect visible = whole;
    if (batch.clip.w > 0 && batch.clip.h > 0) {
        SDL_IntersectRect(&batch.clip, &whole, &visible);
    }
    Call run{Call::Kind::Triangles};
    run.picture = batch.picture;
    std::map<int, int> runIndex;
    const auto endRun = [&] {
        // Plain colour: each triangle its own corners of the white picture, which its colours tint.
        if (batch.picture == nullptr && !run.indices.empty()) {
            std::vector<SDL_Vertex> expanded;
            for (std::size_t i = 0; i < run.indices.size(); ++i) {
                SDL_Vertex v = run.vertices[static_cast<std::size_t>(run.indices[i])];
                const float corners[3][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}};
                v.tex_coord = {corners[i % 3][0], corners[i % 3][1]};
                expanded.push_back(v);
            }
            run.vertices = expanded;
            run.indices.clear();
            for (std::size_t i = 0; i < run.vertices.size(); ++i) {
                run.indices.push_back(static_cast<int>(i));
            }
        }
        if (!run.indices.empty()) {
            calls.push_back(std::move(run));
        }
        run = Call{Call::Kind::Triangles};
        run.picture = batch.picture;
        runIndex.clear();
    };
    const auto addTriangles = [&](const int* corners, int count) {
        for (int i = 0; i < count; ++i) {
            const auto [found, added] = runIndex.emplace(corners[i], static_cast<int>(run.vertices.size()));
            if (added) {
                run.vertices.push_back(batch.vertices[static_cast<std::size_t>(corners[i])]);
            }
            run.indices.push_back(found->second);
        }
    };
    const std::size_t count = batch.indices.size();
    for (std::size_t first = 0; first < count;) {
        const int* corners = batch.indices.data() + first;
        if (first + 6 <= count) {
            const Extent e = ExtentOf(batch.vertices.data(), corners);
            if (batch.picture == nullptr && Upright(batch.vertices.data(), corners, e, false)) {
                endRun();
                Call shade{Call::Kind::Shade};
                shade.area = {Round(e.left), Round(e.top), Round(e.right) - Round(e.left),
                              Round(e.bottom) - Round(e.top)};
                shade.color = batch.vertices[static_cast<std::size_t>(corners[0])].color;
                calls.push_back(shade);
                first += 6;
                continue;
            }
            if (batch.picture != nullptr && Upright(batch.vertices.data(), corners, e, true)) {
                endRun();
                AddCopy(renderer, calls, batch.picture, e,
                        batch.vertices[static_cast<std::size_t>(corners[0])].color, visible);
                first += 6;
                continue;
            }
            // SDL would take the two triangles of an axis-aligned rectangle for a copy: one per call.
            if (AxisAligned(batch.vertices.data(), corners, e)) {
                endRun();
                addTriangles(corners, 3);
                endRun();
                addTriangles(corners + 3, 3);
                endRun();
                first += 6;
                continue;
            }
            addTriangles(corners, 6);
            first += 6;
            continue;
        }
        addTriangles(corners, 3);
        first += 3;
    }
    endRun();
}

void Replay(SDL_Renderer* renderer, const std::vector<Call>& calls, const Picture& white, bool clear) {
    SDL_RenderSetClipRect(renderer, nullptr);
    if (clear) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Call& call : calls) {
        switch (call.kind) {
        case Call::Kind::Fill:
            SDL_RenderSetClipRect(renderer, &call.area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, 255);
            SDL_RenderFillRect(renderer, &call.area);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            break;
        case Call::Kind::Shade:
            SDL_SetRenderDrawColor(renderer, call.color.r, call.color.g, call.color.b, call.color.a);
            SDL_RenderFillRect(renderer, &call.area);
            break;
        case Call::Kind::Clip:
            SDL_RenderSetClipRect(renderer, call.area.w > 0 ? &call.area : nullptr);
            break;
        case Call::Kind::Copy: {
            SDL_Texture* texture = call.sized != nullptr ? call.sized : call.picture->texture;
            const bool blend = !call.picture->opaque || call.color.a != 255;
            SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, call.color.r, call.color.g, call.color.b);
            SDL_SetTextureAlphaMod(texture, call.color.a);
            SDL_RenderCopy(renderer, texture, &call.source, &call.area);
            break;
        }
        case Call::Kind::Triangles: {
            // Plain colour as a white picture: SDL fills see-through triangles through a temporary surface
            // each.
            const Picture* picture = call.picture != nullptr ? call.picture : &white;
            SDL_Texture* texture = picture->texture;
            const bool blend =
                !picture->opaque || std::any_of(call.vertices.begin(), call.vertices.end(),
                                                [](const SDL_Vertex& v) { return v.color.a != 255; });
            SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_RenderGeometry(renderer, texture, call.vertices.data(),
                               static_cast<int>(call.vertices.size()), call.indices.data(),
                               static_cast<int>(call.indices.size()));
            break;
        }
        }
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: SdlPeer FRAME.list FRAME.png\n");
        return 2;
    }
    const std::filesystem::path listFile = argv[1];
    std::ifstream list(listFile);
    std::string word;
    int width = 0;
    int height = 0;
    list >> word >> width >> height;
    if (word != "target" || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s is not a draw list\n", argv[1]);
        return 2;
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);

    Picture white;
    white.width = 4;
    white.height = 4;
    white.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
    const std::vector<Uint32> whitePixels(16, 0xffffffffu);
    SDL_UpdateTexture(white.texture, nullptr, whitePixels.data(), 16);
    std::map<std::string, Picture> pictures;
    std::vector<Call> calls;
    while (list >> word) {
        if (word == "fill") {
            Call fill{Call::Kind::Fill};
            int r = 0, g = 0, b = 0;
            list >> fill.area.x >> fill.area.y >> fill.area.w >> fill.area.h >> r >> g >> b;
            fill.color = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255};
            calls.push_back(fill);
            continue;
        }
        Batch batch;
        std::string name;
        std::size_t vertexCount = 0;
        std::size_t indexCount = 0;
        list >> name >> batch.clip.x >> batch.clip.y >> batch.clip.w >> batch.clip.h >> vertexCount >>
            indexCount;
        if (name != "none") {
            auto found = pictures.find(name);
            if (found == pictures.end()) {
                found = pictures.emplace(name, LoadPicture(renderer, listFile.parent_path() / name)).first;
            }
            batch.picture = &found->second;
        }
        batch.vertices.resize(vertexCount);
        for (SDL_Vertex& v : batch.vertices) {
            int r = 0, g = 0, b = 0, a = 0;
            list >> v.position.x >> v.position.y >> r >> g >> b >> a >> v.tex_coord.x >> v.tex_coord.y;
            v.color = {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b),
                       static_cast<Uint8>(a)};
        }
        batch.indices.resize(indexCount);
        for (int& index : batch.indices) {
            list >> index;
        }
        AddBatch(renderer, calls, batch, width, height);
    }
    // What an opaque copy over the whole frame hides is not drawn, the clear neither; the clip in force
    // for it stays.
    bool clear = true;
    for (std::size_t at = calls.size(); at-- > 0;) {
        const Call& call = calls[at];
        if (call.kind == Call::Kind::Copy && call.picture->opaque && call.color.a == 255 &&
            call.area.x == 0 && call.area.y == 0 && call.area.w == width && call.area.h == height) {
            std::vector<Call> shown;
            for (std::size_t before = at; before-- > 0;) {
                if (calls[before].kind == Call::Kind::Clip) {
                    shown.push_back(std::move(calls[before]));
                    break;
                }
            }
            std::move(calls.begin() + static_cast<long>(at), calls.end(), std::back_inserter(shown));
            calls = std::move(shown);
            clear = false;
            break;
        }
    }

    // A tenth of a second (at least one frame), ten times over or for two seconds, whichever ends first
    // after three rounds; the best round, as the machine may be shared and whatever else runs only ever
    // slows a round down.
    Replay(renderer, calls, white, clear);
    std::vector<double> rounds;
    double total = 0;
    for (int round = 0; round < 10 && (round < 3 || total < 2.0); ++round) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        double seconds = 0;
        while (frames < 1 || seconds < 0.1) {
            Replay(renderer, calls, white, clear);
            ++frames;
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        rounds.push_back(seconds * 1000.0 / frames);
        total += seconds;
    }
    std::sort(rounds.begin(), rounds.end());

    SDL_Surface* ours = IMG_Load(argv[2]);
    long different = -1;
    if (ours != nullptr) {
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(ours, SDL_PIXELFORMAT_RGBA32, 0);
        different = 0;
        for (int row = 0; row < height; ++row) {
            const Uint32* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                                              row * frame->pitch);
            const Uint32* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(theirs->pixels) +
                                                              row * theirs->pitch);
            for (int column = 0; column < width; ++column) {
                // The frame has no alpha: only colours count.
                different += (a[column] & 0x00ffffffu) != (b[column] & 0x00ffffffu) ? 1 : 0;
            }
        }
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
    const std::filesystem::path peerFrame = listFile.parent_path() / (listFile.stem().string() + ".peer.png");
    IMG_SavePNG(frame, peerFrame.string().c_str());
    std::printf("%.4f %ld\n", rounds.front(), different);
    return different == 0 ? 0 : 1;
}
