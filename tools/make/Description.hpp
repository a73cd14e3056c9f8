#pragma once
// A place in a JSON description, with the path that leads to it ("shapes[3].fill.stops[1]"), so that
// every complaint about a description can say where the fault is.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Brambleton::Nookfinder::Make {

// Thrown while a description is read; the file's reader turns it into an error value.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Description {
public:
    Description(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

    const nlohmann::json& json() const { return *value_; }
    const std::string& path() const { return path_; }

    bool Has(std::string_view key) const { return value_->is_object() && value_->contains(key); }
    // The member `key`, which must exist.
    Description operator[](std::string_view key) const;
    std::optional<Description> Find(std::string_view key) const;
    Description At(std::size_t index) const;
    std::size_t Size() const; // of an array, which this must be

    double AsNumber() const;
    int AsInt() const;
    bool AsBool() const;
    const std::string& AsString() const;
    // [x, y]
    std::pair<double, double> AsPair() const;
    // An array of exactly `count` numbers, or of any even count when `count` is 0.
    std::vector<double> AsNumbers(std::size_t count) const;

    double Number(std::string_view key, double fallback) const;
    int Int(std::string_view key, int fallback) const;
    bool Bool(std::string_view key, bool fallback) const;

    // Fails on any member not named here ("note" is always allowed, for the writer's own remarks).
    void AllowOnly(std::initializer_list<std::string_view> keys) const {
        AllowOnly(std::span<const std::string_view>(keys.begin(), keys.size()));
    }
    void AllowOnly(std::span<const std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view message) const;

private:
    const nlohmann::json* value_;
    std::string path_;
};

} // namespace Brambleton::Nookfinder::Make
