// nookfinder-make [--check] SOURCE_DIR OUT_DIR: makes the project's pictures and sounds from their
// descriptions, or checks that the committed outputs match them.

#include "tools/make/ContentBuilder.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

// Exit status 2 marks a bad command line, apart from the 1 that main returns for a report that is
// not ok.
int Usage() {
    std::fprintf(stderr, "usage: nookfinder-make [--check] SOURCE_DIR OUT_DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using Brambleton::Nookfinder::Make::ContentBuilder;
    bool check = false;
    int first = 1;
    // The option is recognised only in first place; it moves `first`, the index of SOURCE_DIR,
    // from 1 to 2.
    if (argc > 1 && std::string_view(argv[1]) == "--check") {
        check = true;
        first = 2;
    }
    // Exactly two arguments must remain: with --check argc is 4 and first is 2.
    if (argc - first != 2)
        return Usage();
    const std::filesystem::path source = argv[first];
    if (!std::filesystem::is_directory(source)) {
        std::fprintf(stderr, "nookfinder-make: %s is not a folder\n", argv[first]);
        return 2;
    }
    const auto report = ContentBuilder(source, argv[first + 1]).Build(check);
    // Errors and outdated paths go to stderr, leaving stdout to the list of written files.
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "error: %s\n", error.c_str());
    for (const std::string& path : report.outdated)
        std::fprintf(stderr, "outdated: %s (run nookfinder-make without --check)\n", path.c_str());
    for (const std::string& path : report.written)
        std::printf("wrote %s\n", path.c_str());
    return report.ok() ? 0 : 1;
}
