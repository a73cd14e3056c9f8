#pragma once
// Writes asset-package archives (tar) for tests, hostile ones included: any entry path, links.

#include <string>
#include <vector>

namespace TestSupport {

struct PackageEntry {
    std::string path; // as stored in the archive, "pkg/file.png"
    std::string content;
    bool link = false; // a symbolic link to `content`
};

// The archive's bytes.
std::string WritePackage(const std::vector<PackageEntry>& entries);

// A 2x2 PNG of one colour.
std::string TinyPng(unsigned char r, unsigned char g, unsigned char b);

} // namespace TestSupport
