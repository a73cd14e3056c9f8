// The engine's test program.
#include "engine/RegisterEngine.hpp"
#include "support/TestProgram.hpp"

int main(int argc, char** argv) {
    Engine::RegisterEngine();
    return RunTestProgram(argc, argv);
}
