#pragma once
// The commit the program was built from (git's short name, "-dirty" when the tree had changes, or
// "unknown"), written by the build into one generated file of its own.

namespace Brambleton::Nookfinder::App {

extern const char* const kBuildCommit;

} // namespace Brambleton::Nookfinder::App
