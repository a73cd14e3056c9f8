/*
 * Draws a JSON picture description onto a canvas. Render checks the size and format, reads the
 * palette and hands the shapes to a Drawer, which walks the nodes depth first: Inner works out
 * what a node inherits, and DrawNode then draws a shape, descends into a group, or draws a figure
 * once or scattered. Shapes become outlines in pixels, which Fill rasterises and blends. Faults in
 * a description are thrown as DescriptionError, and Render turns them into an error value. Figure
 * files are kept by the renderer once loaded.
 */
#include "tools/make/PictureRenderer.hpp"

#include "tools/make/Description.hpp"
#include "tools/make/Outlines.hpp"
#include "tools/make/Paint.hpp"
#include "tools/make/PathData.hpp"
#include "tools/make/Rasterizer.hpp"
#include "tools/make/Scatter.hpp"
#include "tools/make/Stroker.hpp"

#include <fstream>
#include <optional>
#include <sstream>

namespace Brambleton::Nookfinder::Make {

namespace {

using Palette = std::map<std::string, Color>;

// Stops a figure that uses itself, directly or through others, from recursing without end. Only
// uses count towards it, not groups.
constexpr int kMaxFigureDepth = 16;
// Largest width or height; Render checks it before the sizes are cast to int and the canvas is
// made.
constexpr int kMaxSize = 8192;

// What a node passes down to the nodes inside it.
struct Scope {
    // From the node's own coordinates to canvas pixels.
    Affine transform;
    // Borrowed from Render or from the DrawUse call that is running, which keeps it alive while
    // the nodes inside are drawn.
    const Palette* palette = nullptr;
    // Empty means no fill. An inherited gradient keeps the toLocal it was read with, so it runs on
    // across all the shapes that share it.
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    // Already scaled when it is read, so a scale further down does not change an inherited width.
    double strokeWidth = 0; // pixels
    // Product of the opacities from the root down to this node, applied to each shape separately,
    // so overlapping shapes in a faded group show through one another.
    float opacity = 1;
    int depth = 0;
    // A merged group draws all its strokes before any of its fills, so one outline goes round all of it.
    bool strokes = true;
    bool fills = true;
};

// Draws one picture onto one canvas. Both the renderer and the canvas are borrowed and must
// outlive it; the inherited state travels in Scope arguments, so a node cannot affect its
// siblings.
class Drawer {
public:
    Drawer(PictureRenderer& renderer, Canvas& canvas) : renderer_(renderer), canvas_(canvas) {}

    // List order is painting order: later nodes cover earlier ones.
    void DrawList(const Description& list, const Scope& scope) {
        for (std::size_t i = 0; i < list.Size(); ++i)
            DrawNode(list.At(i), scope);
    }

    static Palette ReadPalette(const Description& node, const Palette& outer) {
        Palette palette = outer;
        if (auto entries = node.Find("palette")) {
            if (!entries->json().is_object())
                entries->Fail("must be an object of named colours");
            // Each entry is resolved against the palette built so far, and the JSON library goes
            // through members in name order. "line" may therefore refer to "$ink", while "ink"
            // cannot refer to a "$line" from the same object.
            for (const auto& [name, unused] : entries->json().items())
                palette[name] = ReadColor((*entries)[name], palette);
        }
        return palette;
    }

    // Paints the whole canvas, under everything drawn after.
    void Cover(const Description& paint, const Scope& scope) {
        // The rectangle is already in pixels, hence the identity transform. A background of "none"
        // leaves the canvas as it is.
        if (auto fill = ReadPaint(paint, scope))
            Fill({PolygonOutline({},
                                 {{0, 0},
                                  {1.0 * canvas_.width(), 0},
                                  {1.0 * canvas_.width(), 1.0 * canvas_.height()},
                                  {0, 1.0 * canvas_.height()}},
                                 true)},
                 *fill, 1.0f);
    }

private:
    void DrawNode(const Description& node, const Scope& outer) {
        static constexpr std::string_view kinds[] = {"circle", "ellipse", "rect",  "polygon", "line",
                                                     "path",   "star",    "group", "use",     "scatter"};
        std::string_view kind;
        // Goes through all the kinds instead of stopping at the first, so that a node naming two
        // shapes is reported.
        for (std::string_view candidate : kinds) {
            if (node.Has(candidate)) {
                if (!kind.empty())
                    node.Fail("is both a \"" + std::string(kind) + "\" and a \"" + std::string(candidate) +
                              "\"");
                kind = candidate;
            }
        }
        if (kind.empty())
            node.Fail(
                "names no shape (circle, ellipse, rect, polygon, line, path, star, group, use, scatter)");
        // Allows the options of all kinds at once, so this catches misspelt members but not an
        // option that the node's own kind does not use.
        node.AllowOnly({kind,       "at",       "rotate",      "scale",  "flip",       "opacity",
                        "fill",     "stroke",   "strokeWidth", "radius", "tips",       "colors",
                        "area",     "avoid",    "count",       "seed",   "scaleRange", "rotateRange",
                        "flipHalf", "variants", "spacing",     "merge"});
        const Scope scope = Inner(node, outer);
        if (kind == "group" && node.Bool("merge", false)) {
            // Draws the list twice, strokes first and fills over them, which hides the inner half
            // of each stroke. The second pass restores scope.fills rather than true: inside the
            // stroke pass of an outer merged group it is false and must stay so.
            Scope pass = scope;
            pass.fills = false;
            DrawList(node["group"], pass);
            pass.fills = scope.fills;
            pass.strokes = false;
            DrawList(node["group"], pass);
        } else if (kind == "group") {
            DrawList(node["group"], scope);
        } else if (kind == "use") {
            DrawUse(node, node["use"], scope, node.Find("colors"));
        } else if (kind == "scatter") {
            DrawScatter(node, scope);
        } else {
            DrawShape(node, kind, scope);
        }
    }

    // Starts from a copy of the outer scope and replaces only what the node names. The transform
    // is settled first, since paints and stroke width depend on it.
    Scope Inner(const Description& node, const Scope& outer) const {
        Scope scope = outer;
        Affine local;
        if (auto at = node.Find("at")) {
            const auto [x, y] = at->AsPair();
            local = Affine::Translate(x, y);
        }
        if (auto rotate = node.Find("rotate"))
            local = local * Affine::Rotate(rotate->AsNumber());
        double sx = 1, sy = 1;
        if (auto scale = node.Find("scale")) {
            if (scale->json().is_array())
                std::tie(sx, sy) = scale->AsPair();
            else
                sx = sy = scale->AsNumber();
        }
        // Negates the horizontal scale only, so scale [2, 3] with flip becomes (-2, 3).
        if (node.Bool("flip", false))
            sx = -sx;
        // The rightmost factor acts first: scale, rotate, move, then the outer transform. With at
        // [10, 0], rotate 90 and scale 2, the point (1, 0) goes to (2, 0), then (0, 2), then (10,
        // 2).
        scope.transform = outer.transform * local * Affine::Scale(sx, sy);
        scope.opacity = outer.opacity * static_cast<float>(node.Number("opacity", 1.0));
        // "none" yields an empty paint, which switches off an inherited fill; leaving the member
        // out keeps it.
        if (auto fill = node.Find("fill"))
            scope.fill = ReadPaint(*fill, scope);
        if (auto stroke = node.Find("stroke"))
            scope.stroke = ReadPaint(*stroke, scope);
        // An uneven scale of 2 by 3 widens by the square root of 6, so a width of 4 becomes about
        // 9.8 pixels.
        if (auto width = node.Find("strokeWidth"))
            scope.strokeWidth = width->AsNumber() * scope.transform.MeanScale();
        return scope;
    }

    // The scope is taken by value, since the palette and depth set here hold only for the figure's
    // inside.
    void DrawUse(const Description& node, const Description& name, Scope scope,
                 const std::optional<Description>& colors) {
        if (scope.depth >= kMaxFigureDepth)
            node.Fail("nests figures too deeply (does a figure use itself?)");
        const std::string& path = name.AsString();
        Palette palette;
        try {
            // The reference points into the renderer's store and must stay valid while nested
            // figures are added to it.
            const Description figure(renderer_.Figure(path), "");
            figure.AllowOnly({"palette", "shapes"});
            // Starts from nothing, so a figure does not see the colours of the picture that uses
            // it unless they are handed over through "colors".
            palette = ReadPalette(figure, {});
            if (colors) {
                if (!colors->json().is_object())
                    colors->Fail("must be an object of named colours");
                // Values are looked up in the caller's palette, so this has to come before
                // scope.palette is replaced: {"body": "$red"} means the caller's red. Palette
                // entries of the figure that refer to "$body" were resolved above and keep the
                // figure's own colour.
                for (const auto& [key, unused] : colors->json().items())
                    palette[key] = ReadColor((*colors)[key], *scope.palette);
            }
            scope.palette = &palette;
            ++scope.depth;
            DrawList(figure["shapes"], scope);
        } catch (const DescriptionError& error) {
            // Paths in the inner message start at the figure's root, so the figure's name is put
            // in front; nested uses add one name per level.
            name.Fail("(" + path + "): " + error.what());
        }
    }

    void DrawScatter(const Description& node, const Scope& scope) {
        ScatterRule rule;
        rule.area = ReadArea(node["area"]);
        if (auto avoid = node.Find("avoid")) {
            for (std::size_t i = 0; i < avoid->Size(); ++i)
                rule.avoid.push_back(ReadArea(avoid->At(i)));
        }
        rule.count = node["count"].AsInt();
        // Without a seed the value is fixed at 1 rather than varying from run to run.
        rule.seed = static_cast<std::uint64_t>(node.Int("seed", 1));
        if (auto range = node.Find("scaleRange"))
            std::tie(rule.minScale, rule.maxScale) = range->AsPair();
        if (auto range = node.Find("rotateRange"))
            std::tie(rule.minRotate, rule.maxRotate) = range->AsPair();
        rule.flip = node.Bool("flipHalf", false);
        rule.spacing = node.Number("spacing", 0);
        const auto variants = node.Find("variants");
        // One nominal variant when no colour sets are given, so zero can only come from an empty
        // list, and variants is set when Fail is called on it.
        rule.variants = variants ? variants->Size() : 1;
        if (rule.variants == 0)
            variants->Fail("must hold at least one set of colours");

        const Description what = node["scatter"];
        for (const Placement& placement : PlaceScatter(rule)) {
            Scope copy = scope;
            // Placements are in the scatter node's coordinates. Each copy is scaled and perhaps
            // mirrored, then turned about its own origin, then moved into place.
            copy.transform =
                scope.transform * Affine::Translate(placement.at.x, placement.at.y) *
                Affine::Rotate(placement.rotate) *
                Affine::Scale(placement.flipped ? -placement.scale : placement.scale, placement.scale);
            // A string names a figure, which takes the colours of the chosen variant. Anything
            // else is drawn as a nested node, with its own members applied on top of the
            // placement.
            if (what.json().is_string()) {
                DrawUse(node, what, copy,
                        variants ? std::optional<Description>(variants->At(placement.variant))
                                 : std::nullopt);
            } else {
                DrawNode(what, copy);
            }
        }
    }

    static Area ReadArea(const Description& node) {
        const auto n = node.AsNumbers(4);
        if (n[2] < 0 || n[3] < 0)
            node.Fail("must be [x, y, width, height] with no negative size");
        return {n[0], n[1], n[2], n[3]};
    }

    // The geometry is turned into pixel outlines once, and both the fill and the stroke are made
    // from them.
    void DrawShape(const Description& node, std::string_view kind, const Scope& scope) {
        const Description geometry = node[kind];
        const Affine& t = scope.transform;
        std::vector<Polyline> lines;
        if (kind == "circle") {
            const auto n = geometry.AsNumbers(3);
            lines.push_back(EllipseOutline(t, {n[0], n[1]}, n[2], n[2]));
        } else if (kind == "ellipse") {
            const auto n = geometry.AsNumbers(4);
            lines.push_back(EllipseOutline(t, {n[0], n[1]}, n[2], n[3]));
        } else if (kind == "rect") {
            const auto n = geometry.AsNumbers(4);
            lines.push_back(RoundedRectOutline(t, {n[0], n[1]}, {n[2], n[3]}, node.Number("radius", 0)));
        } else if (kind == "polygon" || kind == "line") {
            lines.push_back(PolygonOutline(t, Points(geometry), kind == "polygon"));
        } else if (kind == "star") {
            const auto n = geometry.AsNumbers(4);
            const int tips = node.Int("tips", 5);
            // The default of 5 passes, so a failure here means that "tips" is present and can be
            // named in the message.
            if (tips < 3)
                node["tips"].Fail("must be at least 3");
            lines.push_back(StarOutline(t, {n[0], n[1]}, tips, n[2], n[3]));
        } else {
            // Subpaths without Z stay open, which matters for their strokes.
            auto parsed = ParsePathData(geometry.AsString(), t, false);
            if (!parsed)
                geometry.Fail(parsed.error());
            lines = std::move(*parsed);
        }
        // A line ignores a fill, even one inherited from its group. The stroke comes second, so it
        // lies over the edge of the fill.
        if (scope.fills && scope.fill && kind != "line")
            Fill(lines, *scope.fill, scope.opacity);
        // The outline and the width are both in pixels here, so an uneven scale does not make the
        // stroke thicker in one direction. A stroke without a width draws nothing.
        if (scope.strokes && scope.stroke && scope.strokeWidth > 0)
            Fill(StrokeOutline(lines, scope.strokeWidth), *scope.stroke, scope.opacity);
    }

    static std::vector<Vec2> Points(const Description& node) {
        // A count of 0 accepts any even number of values, read as x, y pairs.
        const auto n = node.AsNumbers(0);
        std::vector<Vec2> points;
        for (std::size_t i = 0; i + 1 < n.size(); i += 2)
            points.push_back({n[i], n[i + 1]});
        return points;
    }

    // The paint is a copy, so multiplying its opacity does not build up in the scope that other
    // shapes share.
    void Fill(const std::vector<Polyline>& lines, Paint paint, float opacity) {
        paint.opacity *= opacity;
        // Worked out once, as a solid paint has the same colour at all pixels; other kinds are
        // evaluated pixel by pixel below.
        const Color uniform = paint.At({0, 0});
        rasterizer_.Fill(
            lines, canvas_.width(), canvas_.height(), [&](int y, int x0, std::span<const float> row) {
                for (std::size_t i = 0; i < row.size(); ++i) {
                    if (row[i] <= 0.0f)
                        continue;
                    const int x = x0 + static_cast<int>(i);
                    // Textures are sampled at the pixel's centre, hence the 0.5; the coverage in
                    // row[i] softens the edges.
                    canvas_.Blend(x, y, paint.IsUniform() ? uniform : paint.At({x + 0.5, y + 0.5}), row[i]);
                }
            });
    }

    static Color ReadColor(const Description& node, const Palette& palette) {
        const std::string& text = node.AsString();
        // "$ink" looks up "ink" in the palette given, which holds colours that are already
        // resolved.
        if (!text.empty() && text[0] == '$') {
            auto it = palette.find(text.substr(1));
            if (it == palette.end())
                node.Fail("names the colour \"" + text.substr(1) + "\", which no palette holds");
            return it->second;
        }
        auto color = ParseColor(text);
        if (!color)
            node.Fail("must be a colour (\"#rrggbb\", \"#rrggbbaa\" or \"$name\"), not \"" + text + "\"");
        return *color;
    }

    static std::vector<ColorStop> ReadStops(const Description& node, const Palette& palette) {
        const std::size_t count = node.Size();
        if (count < 2)
            node.Fail("must hold at least two colours");
        std::vector<ColorStop> stops;
        for (std::size_t i = 0; i < count; ++i) {
            const Description stop = node.At(i);
            if (stop.json().is_array()) {
                if (stop.Size() != 2)
                    stop.Fail("must be [position, colour]");
                stops.push_back({static_cast<float>(stop.At(0).AsNumber()), ReadColor(stop.At(1), palette)});
                // ColorAt searches upwards, so a given position may not fall behind the previous
                // one. An equal position is allowed and gives a hard edge.
                if (i > 0 && stops[i].at < stops[i - 1].at)
                    stop.Fail("comes before the stop ahead of it");
            } else {
                // A bare colour is placed by its index: three of them sit at 0, 0.5 and 1.
                stops.push_back(
                    {static_cast<float>(i) / static_cast<float>(count - 1), ReadColor(stop, palette)});
            }
        }
        return stops;
    }

    // Gradients and textures are laid out in the coordinates of the node that names them.
    std::optional<Paint> ReadPaint(const Description& node, const Scope& scope) const {
        if (node.json().is_string()) {
            if (node.AsString() == "none")
                return std::nullopt;
            return Paint::Solid(ReadColor(node, *scope.palette));
        }
        static constexpr std::pair<std::string_view, Paint::Kind> kinds[] = {
            {"linear", Paint::Kind::Linear},
            {"radial", Paint::Kind::Radial},
            {"noise", Paint::Kind::Noise},
            {"stripes", Paint::Kind::Stripes},
            {"dots", Paint::Kind::Dots}};
        Paint paint;
        std::string_view name;
        // If two kinds are named, the later in the table wins here and AllowOnly then rejects the
        // other as an unknown member.
        for (const auto& [candidate, kind] : kinds) {
            if (node.Has(candidate)) {
                name = candidate;
                paint.kind = kind;
            }
        }
        if (name.empty())
            node.Fail("must be a colour, \"none\", or an object with linear, radial, noise, stripes or dots");
        node.AllowOnly({name, "stops", "octaves", "seed", "angle", "wave", "sharpness", "radius", "jitter"});
        paint.stops = ReadStops(node["stops"], *scope.palette);
        // Painting asks for colours by pixel, so the node's transform is inverted once here and
        // stored with the paint.
        paint.toLocal = scope.transform.Inverse();
        const Description main = node[name];
        switch (paint.kind) {
        case Paint::Kind::Linear: {
            const auto n = main.AsNumbers(4);
            paint.from = {n[0], n[1]};
            paint.to = {n[2], n[3]};
            break;
        }
        case Paint::Kind::Radial: {
            const auto n = main.AsNumbers(3);
            paint.from = {n[0], n[1]};
            // ValueAt divides by this radius, and by the scale of the textures below, so zero must
            // be refused.
            paint.radius = Positive(main, n[2]);
            break;
        }
        case Paint::Kind::Noise:
            paint.scale = Positive(main, main.AsNumber());
            paint.octaves = node.Int("octaves", 3);
            paint.seed = static_cast<std::uint32_t>(node.Int("seed", 1));
            break;
        case Paint::Kind::Stripes:
            paint.scale = Positive(main, main.AsNumber());
            paint.angle = node.Number("angle", 0);
            paint.wave = node.Number("wave", 0);
            paint.sharpness = node.Number("sharpness", 1);
            break;
        case Paint::Kind::Dots:
            paint.scale = Positive(main, main.AsNumber());
            // By default a dot is half as wide as the spacing: 20 gives a radius of 5.
            paint.radius = node.Number("radius", paint.scale / 4);
            paint.jitter = node.Number("jitter", 0);
            paint.seed = static_cast<std::uint32_t>(node.Int("seed", 1));
            break;
        case Paint::Kind::Solid:
            break;
        }
        return paint;
    }

    static double Positive(const Description& node, double value) {
        // Written as a negation so that a NaN fails as well.
        if (!(value > 0))
            node.Fail("must be above zero");
        return value;
    }

    PictureRenderer& renderer_;
    Canvas& canvas_;
    Rasterizer rasterizer_;
};

} // namespace

// An unreadable file and malformed JSON both come back as error values that begin with the file's
// name.
Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Engine::Fail(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        return Engine::Fail(file.string() + ": not valid JSON: " + error.what());
    }
}

PictureRenderer::PictureRenderer(std::filesystem::path sourceRoot) : sourceRoot_(std::move(sourceRoot)) {}

// Loads a figure on first use and keeps it under the path as written, so later changes to the file
// are not seen by this renderer. Failures are thrown, for DrawUse to add the place of the use.
const nlohmann::json& PictureRenderer::Figure(const std::string& path) {
    auto it = figures_.find(path);
    if (it != figures_.end())
        return it->second;
    if (!path.ends_with(".figure.json"))
        throw DescriptionError("\"" + path + "\" is not a figure (*.figure.json)");
    auto json = ReadJsonFile(sourceRoot_ / path);
    if (!json)
        throw DescriptionError(json.error());
    return figures_.emplace(path, std::move(*json)).first->second;
}

Engine::Result<Canvas> PictureRenderer::Render(const nlohmann::json& picture, const std::string& name) {
    try {
        const Description root(picture, "");
        root.AllowOnly({"size", "background", "palette", "shapes", "format"});
        // The format is only checked here; the drawing does not depend on it.
        if (auto format = root.Find("format");
            format && format->AsString() != "png" && format->AsString() != "jpeg")
            format->Fail("must be \"png\" or \"jpeg\"");
        const auto [width, height] = root["size"].AsPair();
        // The numbers arrive as doubles, so 64.5 is refused rather than cut to 64.
        if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize || width != std::floor(width) ||
            height != std::floor(height))
            root["size"].Fail("must be whole numbers of pixels from 1 to " + std::to_string(kMaxSize));
        Canvas canvas(static_cast<int>(width), static_cast<int>(height));
        const Palette palette = Drawer::ReadPalette(root, {});
        Drawer drawer(*this, canvas);
        // Starts with no fill, no stroke and zero stroke width, so a shape that is given no paint,
        // by itself or by a group, leaves no mark.
        Scope scope;
        scope.palette = &palette;
        if (auto background = root.Find("background"))
            drawer.Cover(*background, scope);
        drawer.DrawList(root["shapes"], scope);
        return canvas;
    } catch (const DescriptionError& error) {
        return Engine::Fail(name + ": " + error.what());
    }
}

} // namespace Brambleton::Nookfinder::Make
