#pragma once
// `nookfinder progress`: loads or creates the save file as the game's start does, optionally resets it or
// opens every act, and prints one line per story.

#include "app/CommandLine.hpp"

#include <string>

namespace Brambleton::Nookfinder::App {

int RunProgress(const CommandLine& line);
// "story K: S1 S2 S3" for each story of the progress in memory.
std::string DescribeProgress();

} // namespace Brambleton::Nookfinder::App
