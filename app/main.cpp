/*
 * Passes the command-line arguments, without the program's name, to RunProgram.
 */
#include "app/Program.hpp"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return Brambleton::Nookfinder::App::RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
