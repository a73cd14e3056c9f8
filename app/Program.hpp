#pragma once
// The program: reads the command line and runs what it asks for. Returns the process exit code
// (0 done, 1 failed, 2 bad command line).

#include <string>
#include <vector>

namespace Brambleton::Nookfinder::App {

int RunProgram(const std::vector<std::string>& arguments);

} // namespace Brambleton::Nookfinder::App
