#pragma once
// A content folder of its own for one test, with files written by the test; removed afterwards.

#include <filesystem>
#include <string>

namespace TestSupport {

class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes a file at the content-relative path, making folders as needed.
    void Write(const std::string& path, const std::string& text) const;

private:
    std::filesystem::path root_;
};

} // namespace TestSupport
