#pragma once
// Names that come from outside (a server, a downloaded package) and are about to become part of a path:
// only plain file names pass, so none can climb out of the folder it is joined to.

#include <filesystem>
#include <string_view>

namespace Engine {

// Letters, digits, '_', '-' and '.', 1 to 128 of them, without ".." and not starting with a dot: no
// separators, no drive or root, no parent folder, no hidden file.
bool IsPlainFileName(std::string_view name);

// True when `path` lies strictly inside `root`, compared after resolving both (links included), and is
// not itself a link: the only folders a cache may delete with everything in them.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& root);

} // namespace Engine
