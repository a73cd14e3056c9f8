#pragma once
// The text of a .txt file under the content folder.

#include "engine/core/Object.hpp"

#include <string>

namespace Engine {

class TextAsset : public Object {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace Engine
