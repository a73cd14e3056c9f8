// The game's test program (the program's own pieces included).
#include "game/RegisterGame.hpp"
#include "support/TestProgram.hpp"

int main(int argc, char** argv) {
    Brambleton::Nookfinder::RegisterGame();
    return RunTestProgram(argc, argv);
}
