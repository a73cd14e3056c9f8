#pragma once
// Content that may arrive after the start. In the browser the menu's files come first and each story's
// files in a package of their own, fetched the first time one of its scenes loads; on a desktop every
// file is there from the start.

#include <string>

namespace Engine::ContentPackages {

// How much of the package holding the content file at `path` (under the content folder) has arrived:
// 1 once all of it is there. Asks for the package when it is not there yet.
float Arrived(const std::string& path);

} // namespace Engine::ContentPackages
