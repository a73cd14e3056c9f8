/*
 * Gives a test a randomly named folder under the system's temporary directory, fills it on request
 * and deletes the whole tree on destruction.
 */
#include "support/TempContent.hpp"

#include <fstream>
#include <random>

namespace TestSupport {

TempContent::TempContent() {
    std::random_device entropy;
    root_ = std::filesystem::temp_directory_path() / ("nookfinder-test-" + std::to_string(entropy()));
    std::filesystem::create_directories(root_);
}

TempContent::~TempContent() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void TempContent::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace TestSupport
