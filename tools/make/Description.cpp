/*
 * Reads JSON through light views that pair a pointer to a value with the path that led there.
 * Stepping into a member or item gives a new view with a longer path, and the typed readers check
 * the value before converting it. Every mismatch ends in Fail, which throws with that path. The
 * views own no JSON, so the parsed document must outlive them.
 */
#include "tools/make/Description.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Nookfinder::Make {

Description Description::operator[](std::string_view key) const {
    auto found = Find(key);
    if (!found)
        Fail("needs \"" + std::string(key) + "\"");
    return *found;
}

// An absent key gives nullopt, but looking in something that is not an object fails. A member set
// to null counts as present, so its typed reader will complain about it.
std::optional<Description> Description::Find(std::string_view key) const {
    if (!value_->is_object())
        Fail("must be an object");
    auto it = value_->find(key);
    if (it == value_->end())
        return std::nullopt;
    // From "shapes[3]", the key "fill" leads to "shapes[3].fill"; at the top level, where the path
    // is empty, it is just "fill" with no leading dot.
    return Description(*it, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
}

Description Description::At(std::size_t index) const {
    // Size also rejects anything that is not an array, so the indexing below is valid.
    if (index >= Size())
        Fail("has no item " + std::to_string(index));
    return Description((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

std::size_t Description::Size() const {
    if (!value_->is_array())
        Fail("must be an array");
    return value_->size();
}

double Description::AsNumber() const {
    if (!value_->is_number())
        Fail("must be a number");
    return value_->get<double>();
}

int Description::AsInt() const {
    const double number = AsNumber();
    // 3.0 passes and 3.5 does not. The limit of 1e9 either way keeps the cast within the range of
    // a 32-bit int.
    if (number != std::floor(number) || std::abs(number) > 1e9)
        Fail("must be a whole number");
    return static_cast<int>(number);
}

bool Description::AsBool() const {
    if (!value_->is_boolean())
        Fail("must be true or false");
    return value_->get<bool>();
}

// The reference points into the JSON document, not into this view, so it stays valid after a
// temporary view is gone.
const std::string& Description::AsString() const {
    if (!value_->is_string())
        Fail("must be a string");
    return value_->get_ref<const std::string&>();
}

std::pair<double, double> Description::AsPair() const {
    const auto numbers = AsNumbers(2);
    return {numbers[0], numbers[1]};
}

std::vector<double> Description::AsNumbers(std::size_t count) const {
    const std::size_t size = Size();
    if (count > 0 && size != count)
        Fail("must hold " + std::to_string(count) + " numbers");
    // A count of 0 asks for a list of points: [1, 2, 3, 4] passes as two, while an empty list or
    // three numbers fail.
    if (count == 0 && (size == 0 || size % 2 != 0))
        Fail("must hold x, y pairs of numbers");
    std::vector<double> numbers;
    for (std::size_t i = 0; i < size; ++i)
        numbers.push_back(At(i).AsNumber());
    return numbers;
}

// The fallback covers only an absent key. A member of the wrong type fails instead of quietly
// taking the default, and Int and Bool keep the same rule.
double Description::Number(std::string_view key, double fallback) const {
    auto found = Find(key);
    return found ? found->AsNumber() : fallback;
}

int Description::Int(std::string_view key, int fallback) const {
    auto found = Find(key);
    return found ? found->AsInt() : fallback;
}

bool Description::Bool(std::string_view key, bool fallback) const {
    auto found = Find(key);
    return found ? found->AsBool() : fallback;
}

// Catches misspelt optional members, which the readers with fallbacks would otherwise pass over in
// silence.
void Description::AllowOnly(std::span<const std::string_view> keys) const {
    if (!value_->is_object())
        Fail("must be an object");
    for (const auto& [key, unused] : value_->items()) {
        if (key != "note" && std::find(keys.begin(), keys.end(), key) == keys.end())
            Fail("has an unknown member \"" + key + "\"");
    }
}

// The path becomes the subject of the sentence, as in "shapes[3] must be an object", so messages
// are worded to follow it.
void Description::Fail(std::string_view message) const {
    throw DescriptionError((path_.empty() ? std::string("top level") : path_) + " " + std::string(message));
}

} // namespace Brambleton::Nookfinder::Make
