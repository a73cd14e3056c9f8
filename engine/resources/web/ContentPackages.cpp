#include "engine/resources/ContentPackages.hpp"

#include <emscripten/emscripten.h>

namespace Engine::ContentPackages {
namespace {

// The page knows the packages (its shell's requestContent); a page without them has everything.
EM_JS(float, RequestContent, (const char* path),
      { return Module.requestContent ? Module.requestContent(UTF8ToString(path)) : 1; });

} // namespace

float Arrived(const std::string& path) {
    return RequestContent(path.c_str());
}

} // namespace Engine::ContentPackages
