/*
 * Reads SVG path text into flattened outlines in pixels. Read loops over the text and keeps the
 * command in force, and Step carries out one command with its numbers, mostly through LineTo or
 * Curve, which append to the last polyline. The pen stays in the path's own coordinates, as
 * relative commands need; points are transformed only as they are stored. A failed step leaves its
 * reason in error_, which Read returns.
 */
#include "tools/make/PathData.hpp"

#include "tools/make/Outlines.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace Brambleton::Nookfinder::Make {

namespace {

// Good for one Read, which moves the outlines out. The text is only viewed, so it must outlive the
// reader.
class PathReader {
public:
    PathReader(std::string_view data, const Affine& transform, bool closeAll)
        : data_(data), transform_(transform), closeAll_(closeAll) {}

    Engine::Result<std::vector<Polyline>> Read() {
        char command = 0;
        while (SkipSpace(), position_ < data_.size()) {
            if (std::isalpha(static_cast<unsigned char>(data_[position_]))) {
                command = data_[position_++];
            } else if (command == 0) {
                return Fail("path data must start with a command");
            } else if (command == 'M' || command == 'm') {
                // In "M 0 0 10 0 10 10" the last two pairs are therefore lines.
                command = command == 'M' ? 'L' : 'l'; // numbers after a move are lines
            }
            if (!Step(command))
                return Engine::Fail(error_);
            // Z takes no numbers, so keeping it in force would repeat it without moving on through
            // the text. A number straight after Z is refused instead.
            if (command == 'Z' || command == 'z')
                command = 0;
        }
        Finish();
        return std::move(lines_);
    }

private:
    bool Step(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        // Taken once per command, so all points of a relative curve are measured from where the
        // curve starts.
        const Vec2 base = relative ? current_ : Vec2{};
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M': {
            auto p = Point(base);
            if (!p)
                return false;
            // Drops a previous move that drew nothing, before the new outline becomes the last
            // one.
            Finish();
            start_ = current_ = *p;
            lines_.push_back({{transform_.Apply(*p)}, closeAll_});
            lastControl_.reset();
            return true;
        }
        case 'L': {
            auto p = Point(base);
            return p && LineTo(*p);
        }
        case 'H': {
            auto x = Number();
            return x && LineTo({*x + base.x, current_.y});
        }
        case 'V': {
            auto y = Number();
            return y && LineTo({current_.x, *y + base.y});
        }
        case 'C':
        case 'S': {
            std::optional<Vec2> c1 = Reflected(true);
            if (std::toupper(static_cast<unsigned char>(command)) == 'C')
                c1 = Point(base);
            // Each point is read only if the one before succeeded, so error_ keeps the first
            // failure.
            auto c2 = c1 ? Point(base) : std::nullopt;
            auto to = c2 ? Point(base) : std::nullopt;
            if (!to)
                return false;
            if (!Curve({current_, *c1, *c2, *to}, 4))
                return false;
            lastControl_ = {*c2, true};
            return true;
        }
        case 'Q':
        case 'T': {
            std::optional<Vec2> c = Reflected(false);
            if (std::toupper(static_cast<unsigned char>(command)) == 'Q')
                c = Point(base);
            auto to = c ? Point(base) : std::nullopt;
            if (!to)
                return false;
            if (!Curve({current_, *c, *to, {}}, 3))
                return false;
            lastControl_ = {*c, false};
            return true;
        }
        case 'Z':
            // An explicit Z closes the outline whatever closeAll_ says, and the pen goes back to
            // its first point.
            if (!lines_.empty())
                lines_.back().closed = true;
            current_ = start_;
            lastControl_.reset();
            return true;
        default:
            error_ = std::string("unknown path command '") + command + "'";
            return false;
        }
    }

    // The first control point of a smooth curve mirrors the last one of the curve before.
    std::optional<Vec2> Reflected(bool cubic) const {
        // With the pen at (30, 10) and the last control point at (20, 0), the mirror is (40, 20).
        // After a curve of the other kind, or no curve, the pen's own position serves.
        if (lastControl_ && lastControl_->second == cubic)
            return current_ * 2.0 - lastControl_->first;
        return current_;
    }

    bool LineTo(Vec2 p) {
        if (!Started())
            return false;
        lines_.back().points.push_back(transform_.Apply(p));
        current_ = p;
        // A straight line ends a chain of smooth curves, so a following S or T has nothing to
        // mirror.
        lastControl_.reset();
        return true;
    }

    bool Curve(std::array<Vec2, 4> local, int count) {
        if (!Started())
            return false;
        std::array<Vec2, 4> p;
        double length = 0;
        for (int i = 0; i < count; ++i) {
            // Transforming the control points transforms the whole curve, so the flattening can
            // work in pixels. The control polygon is at least as long as the curve, which makes
            // its length a cautious basis for the segment count.
            p[i] = transform_.Apply(local[i]);
            if (i > 0)
                length += Length(p[i] - p[i - 1]);
        }
        const int segments = CurveSegments(length);
        // Starts at 1 because the pen's position was stored by an earlier command; the last step
        // has t at exactly 1, the end point.
        for (int s = 1; s <= segments; ++s) {
            const double t = static_cast<double>(s) / segments, u = 1.0 - t;
            const Vec2 point = count == 4 ? p[0] * (u * u * u) + p[1] * (3 * u * u * t) +
                                                p[2] * (3 * u * t * t) + p[3] * (t * t * t)
                                          : p[0] * (u * u) + p[1] * (2 * u * t) + p[2] * (t * t);
            lines_.back().points.push_back(point);
        }
        current_ = local[count - 1];
        return true;
    }

    bool Started() {
        if (lines_.empty())
            error_ = "path data must start with M";
        return !lines_.empty();
    }

    void Finish() {
        // A single point has no line or area to draw.
        if (!lines_.empty() && lines_.back().points.size() < 2)
            lines_.pop_back();
    }

    std::optional<Vec2> Point(Vec2 base) {
        auto x = Number();
        auto y = x ? Number() : std::nullopt;
        if (!y)
            return std::nullopt;
        return Vec2{*x + base.x, *y + base.y};
    }

    std::optional<double> Number() {
        SkipSpace();
        double value = 0;
        const char* begin = data_.data() + position_;
        const char* end = data_.data() + data_.size();
        // from_chars accepts a leading minus but no plus.
        if (begin != end && *begin == '+')
            ++begin;
        auto [stop, code] = std::from_chars(begin, end, value);
        if (code != std::errc()) {
            error_ = "expected a number at character " + std::to_string(position_ + 1);
            return std::nullopt;
        }
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5. After a failure the position stays where the number should have begun.
        position_ = static_cast<std::size_t>(stop - data_.data());
        return value;
    }

    void SkipSpace() {
        // Commas count as space, so "10,20" and "10 20" read alike.
        while (position_ < data_.size() &&
               (std::isspace(static_cast<unsigned char>(data_[position_])) || data_[position_] == ','))
            ++position_;
    }

    Engine::Error Fail(std::string message) { return Engine::Fail(std::move(message)); }

    std::string_view data_;
    Affine transform_;
    bool closeAll_;
    std::size_t position_ = 0;
    // Pen position and first point of the current subpath, both before the transform.
    Vec2 current_{}, start_{};
    std::optional<std::pair<Vec2, bool>> lastControl_; // control point, and whether it was cubic
    std::vector<Polyline> lines_;
    std::string error_;
};

} // namespace

Engine::Result<std::vector<Polyline>> ParsePathData(std::string_view data, const Affine& transform,
                                                    bool closeAll) {
    return PathReader(data, transform, closeAll).Read();
}

} // namespace Brambleton::Nookfinder::Make
