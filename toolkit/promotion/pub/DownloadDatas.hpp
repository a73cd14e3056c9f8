#pragma once
// One package list: the main list that names the packages, or a package's own manifest (which shares its
// first line). The text layout:
//   line 0      a 21-character label, then the version in decimal ("AssetPackageVersion: 5")
//   lines 1-3   the rest of the header, not read
//   then 4 lines per entry: not read; "Name: <package>"; not read; "Value: <place in the panel's list>"
// (the text after the first colon, trimmed).

#include "engine/resources/AssetPackage.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::TovelPub {

struct BundleDatas {
    int tries = 0;
    std::string name;
    bool isDone = false;
    int oldVersion = -1; // of the cached package manifest before this download
    int version = -1;    // of the cached package manifest after it
    bool shouldUpdate = false;
    std::string mainAssetTemplate;
    int value = 0;
    std::shared_ptr<Engine::AssetPackage> bundle;
};

struct DownloadDatas {
    static constexpr int manifestHeader = 4;
    static constexpr int bundleInfosSize = 4;
    static constexpr std::size_t kVersionLabelLength = 21;

    int version = -1;
    bool shouldUpdate = false;
    std::vector<BundleDatas> datas;
    int tries = 0;

    // Any fault (a version or value that is not a number, an entry without its colon, a package name that
    // is not a plain file name) gives version -1 with no entries and says why in `error`. A last entry cut
    // short by the end of the text is left out.
    static DownloadDatas Parse(std::string_view text, std::string* error = nullptr);
    // The version line alone, -1 when it cannot be read.
    static int ParseVersion(std::string_view text);

    BundleDatas* Find(std::string_view name);
};

} // namespace Brambleton::TovelPub
