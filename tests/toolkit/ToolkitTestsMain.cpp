// The tool library's test program.
#include "support/TestProgram.hpp"
#include "toolkit/RegisterToolkit.hpp"

int main(int argc, char** argv) {
    Brambleton::Tools::RegisterToolkit();
    return RunTestProgram(argc, argv);
}
