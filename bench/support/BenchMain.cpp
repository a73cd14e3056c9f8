// The main of every benchmark program: the game's types, then the benchmarks the command line names.
#include "game/RegisterGame.hpp"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Brambleton::Nookfinder::RegisterGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
